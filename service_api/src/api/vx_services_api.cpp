// SPDX-License-Identifier: MIT
#include "vx_services_api.h"
#include "auth/oauth_interceptor.h"
#include "http/http_client.h"

VxServicesApi::VxServicesApi(HttpClient &client, const SerializerRegistry &serializers,
                             const std::vector<std::shared_ptr<Interceptor>> &interceptors)
    : m_client(&client), m_serializers(&serializers)
{
    for (const auto &interceptor : interceptors)
        client.addInterceptor(interceptor);
}

void VxServicesApi::setOAuthToken(const QString &token)
{
    for (const auto &interceptor : m_client->interceptors()) {
        if (auto oauth = std::dynamic_pointer_cast<OAuthInterceptor>(interceptor)) {
            oauth->tokens[QStringLiteral("OAuth2PasswordBearer")] = token;
            return;
        }
    }
}
