// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>

#include <optional>

class AuthService;
class CurrentUser;
class Locator;
class UserScope;

// Builds the scope of the user the session holds (none: nobody) with its stores from the
// registered services.
UserScope *buildUserScope(const std::optional<CurrentUser> &user, Locator &locator);
// The same for a user known by id alone: the scope carries no user values.
UserScope *buildUserScope(const QString &userId, Locator &locator);
// The notification, report and other-user profile stores of a signed-in user's scope.
void addCommunityStores(UserScope &scope, Locator &locator);

// Keeps the current scope in step with the signed-in user: a new scope for every other user
// (or for nobody), the previous one deleted with everything it held.
class ScopeFollower : public QObject {
    Q_OBJECT
public:
    ScopeFollower(AuthService *auth, Locator &locator, QObject *parent = nullptr);
    ~ScopeFollower() override;

private:
    void follow();

    QPointer<AuthService> m_auth;
    Locator &m_locator;
};
