// SPDX-License-Identifier: MIT
#pragma once

#include "app/scope_root.h"
#include "core/scope/user_scope.h"
#include "core/services/auth/auth_state_source.h"
#include "model/user.h"
#include "wire_json.h"

#include <functional>
#include <optional>

// The one user a fake session signs in.
struct FakeUser {
    QString id = QStringLiteral("u1");
    std::optional<QString> photoId;
    qint64 freeCoins = 2;
    qint64 paidCoins = 3;
};

// The user as the session loads it.
inline CurrentUser fakeCurrentUser(const FakeUser &user)
{
    WireJson json = parseWireJson(QByteArrayLiteral(
        R"({"id":"u","login":"amina","full_name":null,"email":null,"mobile_number":null,"photo_id":null,)"
        R"("account_type":"member","account_status":"active","profile":"member",)"
        R"("created_at":"2024-01-11T09:00:00.000Z","last_login":null,"account_verification":true,)"
        R"("public_name":null,"prefered_language":"fr","work_gallery":[],"rating":null,"free_coins":0,)"
        R"("paid_coins":0})"));
    json["id"] = user.id.toStdString();
    if (user.photoId)
        json["photo_id"] = user.photoId->toStdString();
    json["free_coins"] = user.freeCoins;
    json["paid_coins"] = user.paidCoins;
    return CurrentUser::fromJson(json);
}

// The session as the root frames see it: signed in or out, with one fixed user. The scope
// follows it as the client's does: the user's own scope while signed in, the signed-out one
// otherwise, replaced before the session tells its listeners.
class FakeSession : public AuthStateSource {
public:
    // The stores every new scope gets (the home map's start position, say).
    using ScopeStores = std::function<void(UserScope &scope)>;

    explicit FakeSession(bool connected, FakeUser user = {}, ScopeStores stores = {})
        : m_connected(connected), m_user(std::move(user)), m_stores(std::move(stores))
    {
    }

    bool isConnected() const override { return m_connected; }
    // Announces the state even when it did not change, as a token refresh does.
    void setConnected(bool connected)
    {
        m_connected = connected;
        follow();
        emit authStateChanged();
    }
    // A reload of the signed-in user with new values.
    void reload(FakeUser user)
    {
        m_user = std::move(user);
        setConnected(m_connected);
    }
    // Puts the scope of the session now in place: a new one when the user changed, else the same
    // one with the user's values reloaded.
    void follow()
    {
        const QString userId = m_connected ? m_user.id : QString();
        UserScope *scope = ScopeRoot::scope();
        if (scope && scope->userId() == userId) {
            scope->reloadUser(m_connected ? std::optional<CurrentUser>(fakeCurrentUser(m_user)) : std::nullopt);
            return;
        }
        auto *next = m_connected ? new UserScope(fakeCurrentUser(m_user)) : new UserScope(QString());
        if (m_stores)
            m_stores(*next);
        ScopeHolder::instance().replace(next);
    }

private:
    bool m_connected;
    FakeUser m_user;
    ScopeStores m_stores;
};
