// SPDX-License-Identifier: MIT
#pragma once

#include "api/authentication_api.h"
#include "api/chat_api.h"
#include "api/missions_api.h"
#include "api/notifications_api.h"
#include "api/password_api.h"
#include "api/payment_api.h"
#include "api/pins_api.h"
#include "api/users_api.h"

#include <QString>

#include <memory>
#include <vector>

class HttpClient;
class Interceptor;
class SerializerRegistry;

// The entry object of the back end's REST client. It neither owns nor configures the
// client: the repository that built it sets the base address and keeps the client alive.
class VxServicesApi {
public:
    // Appends `interceptors`, in order, after those the client already has.
    VxServicesApi(HttpClient &client, const SerializerRegistry &serializers,
                  const std::vector<std::shared_ptr<Interceptor>> &interceptors = {});

    HttpClient &httpClient() const { return *m_client; }
    const SerializerRegistry &serializers() const { return *m_serializers; }

    // Each call builds a new group object over the same client and registry.
    MissionsApi getMissionsApi() const { return MissionsApi(*m_client, *m_serializers); }
    UsersApi getUsersApi() const { return UsersApi(*m_client, *m_serializers); }
    PasswordApi getPasswordApi() const { return PasswordApi(*m_client, *m_serializers); }
    AuthenticationApi getAuthenticationApi() const { return AuthenticationApi(*m_client, *m_serializers); }
    ChatApi getChatApi() const { return ChatApi(*m_client, *m_serializers); }
    NotificationsApi getNotificationsApi() const { return NotificationsApi(*m_client, *m_serializers); }
    PaymentApi getPaymentApi() const { return PaymentApi(*m_client, *m_serializers); }
    PinsApi getPinsApi() const { return PinsApi(*m_client, *m_serializers); }

private:
    HttpClient *m_client;
    const SerializerRegistry *m_serializers;
};
