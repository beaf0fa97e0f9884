// SPDX-License-Identifier: MIT
#pragma once

#include "core/scope/user_scope.h"
#include "helpers/state_store.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <type_traits>

// The store of type T a view model reads: the current scope's, followed across
// sign-ins, so a view that outlives a user reads the next user's store and never the gone one.
// `announces` is the store's change signal, its stateChanged when none is named; the scope
// itself (T = UserScope) announces a reload of its user. T may be incomplete where the member
// is declared.
template<class T, auto announces = nullptr> class ScopedStore {
public:
    struct Follow {
        // After every change the store announces; none: its changes are not followed.
        std::function<void()> changed;
        // After every change of scope, once the new scope's store (or none) is bound.
        std::function<void()> replaced;
        // Where the store is found, given the current scope's own (null signed out); none: the
        // scope's own.
        std::function<T *(T *inScope)> find;
    };

    // `changed` runs after every state change of the store and after the store was replaced.
    ScopedStore(QObject *owner, std::function<void()> changed) : ScopedStore(owner, Follow{changed, changed, {}}) {}

    ScopedStore(QObject *owner, Follow follow) : m_owner(owner), m_follow(std::move(follow))
    {
        QObject::connect(&ScopeHolder::instance(), &ScopeHolder::scopeChanged, owner, [this] {
            bind(lookup());
            if (m_follow.replaced)
                m_follow.replaced();
        });
        bind(lookup());
    }

    // One store handed in (tests, or a view made for one store), never replaced.
    ScopedStore(QObject *owner, Follow follow, T *store) : m_owner(owner), m_follow(std::move(follow)) { bind(store); }

    ScopedStore(const ScopedStore &) = delete;
    ScopedStore &operator=(const ScopedStore &) = delete;

    T *get() const { return m_store.data(); }
    T *operator->() const { return m_store.data(); }
    explicit operator bool() const { return !m_store.isNull(); }

private:
    T *lookup() const
    {
        T *inScope = nullptr;
        if constexpr (std::is_same_v<T, UserScope>)
            inScope = ScopeHolder::instance().scope(ScopeReadKey());
        else
            inScope = ScopeHolder::current<T>(ScopeReadKey());
        return m_follow.find ? m_follow.find(inScope) : inScope;
    }

    void bind(T *store)
    {
        QObject::disconnect(m_connection);
        m_store = store;
        if (!store || !m_follow.changed)
            return;
        if constexpr (std::is_null_pointer_v<decltype(announces)>)
            m_connection = QObject::connect(store, &T::stateChanged, m_owner, [this] { m_follow.changed(); });
        else
            m_connection = QObject::connect(store, announces, m_owner, [this] { m_follow.changed(); });
    }

    QObject *m_owner;
    Follow m_follow;
    QPointer<T> m_store;
    QMetaObject::Connection m_connection;
};
