// SPDX-License-Identifier: MIT
// Two entry objects against a seeded test back end, as the application builds them:
// the facade's with the token interceptor and the identity service's without.
#pragma once

#include "../support/task_outcome.h"
#include "api/vx_services_api.h"
#include "api_routes.h"
#include "auth/oauth_interceptor.h"
#include "http/http_client.h"
#include "model/serializer_registry.h"
#include "test_backend.h"

#include <QCoro/QCoroTask>
#include <QTest>

#include <exception>
#include <memory>
#include <optional>

struct ApiFixture {
    ApiFixture() : backend(testbackend::startSeededBackend())
    {
        facadeClient.setBaseUrl(backend->baseUrl());
        identityClient.setBaseUrl(backend->baseUrl());
    }

    // Signs in through the identity entry object and hands the token to the facade's.
    bool signIn(const QString &login, const QString &password)
    {
        auto out = runToEnd(identity.getAuthenticationApi().forAccessTokenMemberTokenLoginMemberPost(login, password));
        if (!out.value || !out.value->data)
            return false;
        accessToken = out.value->data->accessToken();
        refreshToken = out.value->data->refreshToken();
        bearer->set(accessToken);
        backend->clearRequests();
        return true;
    }

    std::unique_ptr<testbackend::TestBackend> backend;
    HttpClient facadeClient;
    HttpClient identityClient;
    std::shared_ptr<BearerToken> bearer = std::make_shared<BearerToken>();
    std::shared_ptr<OAuthInterceptor> oauth = std::make_shared<OAuthInterceptor>(bearer);
    VxServicesApi facade{facadeClient, standardSerializers(), {oauth}};
    VxServicesApi identity{identityClient, standardSerializers()};
    QString accessToken;
    QString refreshToken;
};
