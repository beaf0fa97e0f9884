// SPDX-License-Identifier: MIT
// Two entry objects against a seeded test back end, as the application builds them:
// the facade's with the token interceptor and the identity service's without.
#pragma once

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

template<typename T>
struct Outcome {
    std::optional<T> value;
    std::exception_ptr error;
    bool done = false;

    template<typename E>
    std::optional<E> errorAs() const
    {
        try {
            if (error)
                std::rethrow_exception(error);
        } catch (const E &e) {
            return e;
        } catch (...) {
        }
        return std::nullopt;
    }
};

template<typename T>
QCoro::Task<> captureInto(QCoro::Task<T> task, Outcome<T> *out)
{
    try {
        out->value = co_await std::move(task);
    } catch (...) {
        out->error = std::current_exception();
    }
    out->done = true;
}

// Runs the task to its end on the event loop (no nested loop in product code: tests only).
template<typename T>
Outcome<T> await(QCoro::Task<T> task)
{
    Outcome<T> out;
    auto runner = captureInto(std::move(task), &out);
    if (!QTest::qWaitFor([&] { return out.done; }, 20000))
        out.error = std::make_exception_ptr(std::runtime_error("timed out"));
    return out;
}

struct ApiFixture {
    ApiFixture() : backend(testbackend::startSeededBackend())
    {
        facadeClient.setBaseUrl(backend->baseUrl());
        identityClient.setBaseUrl(backend->baseUrl());
    }

    // Signs in through the identity entry object and hands the token to the facade's.
    bool signIn(const QString &login, const QString &password)
    {
        auto out = await(identity.getAuthenticationApi().forAccessTokenMemberTokenLoginMemberPost(login, password));
        if (!out.value || !out.value->data)
            return false;
        accessToken = out.value->data->accessToken();
        refreshToken = out.value->data->refreshToken();
        facade.setOAuthToken(accessToken);
        backend->clearRequests();
        return true;
    }

    std::unique_ptr<testbackend::TestBackend> backend;
    HttpClient facadeClient;
    HttpClient identityClient;
    std::shared_ptr<OAuthInterceptor> oauth = std::make_shared<OAuthInterceptor>();
    VxServicesApi facade{facadeClient, standardSerializers(), {oauth}};
    VxServicesApi identity{identityClient, standardSerializers()};
    QString accessToken;
    QString refreshToken;
};
