// SPDX-License-Identifier: MIT
#pragma once

#include "core/scope/user_scope.h"
#include "helpers/state_store.h"

#include <QObject>
#include <QPointer>

#include <functional>

// The store of type T a view model reads: the current scope's, followed across
// sign-ins, so a view that outlives a user reads the next user's store and never the gone one.
template<class T> class ScopedStore {
public:
    // `changed` runs after every state change of the store and after the store was replaced.
    ScopedStore(QObject *owner, std::function<void()> changed) : m_owner(owner), m_changed(std::move(changed))
    {
        QObject::connect(&ScopeHolder::instance(), &ScopeHolder::scopeChanged, owner, [this] {
            bind(ScopeHolder::current<T>());
            m_changed();
        });
        bind(ScopeHolder::current<T>());
    }

    T *get() const { return m_store.data(); }
    T *operator->() const { return m_store.data(); }
    explicit operator bool() const { return !m_store.isNull(); }

private:
    void bind(T *store)
    {
        QObject::disconnect(m_connection);
        m_store = store;
        if (store)
            m_connection = QObject::connect(store, &StateStoreBase::stateChanged, m_owner, [this] { m_changed(); });
    }

    QObject *m_owner;
    std::function<void()> m_changed;
    QPointer<T> m_store;
    QMetaObject::Connection m_connection;
};
