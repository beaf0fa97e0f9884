// SPDX-License-Identifier: MIT
#include "vx_services_api.h"
#include "http/http_client.h"

// Keeps plain pointers to the client and registry, so both must outlive this object, and adds the
// interceptors to the shared client itself, where other users of that client meet them too.
VxServicesApi::VxServicesApi(HttpClient &client, const SerializerRegistry &serializers,
                             const std::vector<std::shared_ptr<Interceptor>> &interceptors)
    : m_client(&client), m_serializers(&serializers)
{
    for (const auto &interceptor : interceptors)
        client.addInterceptor(interceptor);
}
