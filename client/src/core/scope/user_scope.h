// SPDX-License-Identifier: MIT
#pragma once

#include "model/user.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>
#include <typeindex>

// The pass to read the current scope once rather than follow it. A view never holds one: it
// follows the scope through ScopedStore. The composition root (ScopeRoot, in client/src/app/,
// which no feature may include) makes passes and hands one to each adapter it builds that
// reads a store of the current scope when it is called.
class ScopeReadKey {
    ScopeReadKey() = default;
    template<class, auto> friend class ScopedStore;
    friend class ScopeRoot;
};

// The stores of one signed-in user (or, with an empty user id, of nobody: the public map). The
// composition root builds one scope per user and deletes it at sign-out or when the user
// changes; the stores are its children and go with it, so an answer that arrives later finds
// its store gone instead of landing in the next user's.
class UserScope : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString userId READ userId CONSTANT)
    Q_PROPERTY(bool signedIn READ signedIn CONSTANT)
public:
    explicit UserScope(QString userId, QObject *parent = nullptr);
    // The scope of the user the session holds: "me" of the views, with the values it was loaded with.
    explicit UserScope(const CurrentUser &user, QObject *parent = nullptr);
    ~UserScope() override;

    const QString &userId() const { return m_userId; }
    bool signedIn() const { return !m_userId.isEmpty(); }
    // The scope's user as last loaded; none signed out, or where only the id is known.
    const std::optional<CurrentUser> &user() const { return m_user; }
    // The session reloaded its user: the scope keeps the new values and emits userReloaded.
    // Another user's values are not taken: that user gets a scope of its own.
    void reloadUser(const std::optional<CurrentUser> &user);

    // Takes ownership of `store`; one store per type.
    template<class T> T *add(T *store)
    {
        store->setParent(this);
        m_stores.insert(std::type_index(typeid(T)), store);
        return store;
    }

    template<class T> T *find(ScopeReadKey) const
    {
        return static_cast<T *>(m_stores.value(std::type_index(typeid(T))).data());
    }

signals:
    // The session reloaded this scope's own user (new coins, a new photo). Another user's
    // session never reaches the scope: it gets a scope of its own.
    void userReloaded();

private:
    QString m_userId;
    std::optional<CurrentUser> m_user;
    QHash<std::type_index, QPointer<QObject>> m_stores;
};

// The one current scope of the process. The composition root replaces it; views that outlive
// a sign-in follow scopeChanged and read the new scope's stores.
class ScopeHolder : public QObject {
    Q_OBJECT
public:
    // Made on first use; it ends with the application object, and deletes then the scopes it
    // still holds (the current one, and one replaced whose deletion the event loop did not run).
    static ScopeHolder &instance();
    ~ScopeHolder() override;

    UserScope *scope(ScopeReadKey) const { return m_scope; }
    // Emits scopeChanged, then deletes the previous scope once control is back in the event loop.
    void replace(UserScope *next);
    // The end of a client (a test's, before its back end goes): no scope any more, and every
    // scope still held deleted now, with its stores, their sockets, network managers and replies.
    void clear();

    // The current scope's store of type T, or null (signed out, or before the start).
    template<class T> static T *current(ScopeReadKey key)
    {
        const UserScope *scope = instance().m_scope;
        return scope ? scope->find<T>(key) : nullptr;
    }

signals:
    void scopeChanged();

private:
    ScopeHolder() = default;
    QPointer<UserScope> m_scope;
    // Replaced, their deletion still to come.
    QList<QPointer<UserScope>> m_leaving;
};
