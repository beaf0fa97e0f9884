// SPDX-License-Identifier: MIT
// The same view as it is written: its store and the user through ScopedStore. It builds.
#include "planted_store.h"

class PlantedView : public QObject {
public:
    PlantedView()
        : m_scope(this, ScopedStore<UserScope, &UserScope::userReloaded>::Follow{}),
          m_store(this, {.changed = {}, .replaced = {}, .find = [this](PlantedStore *inScope) {
                             return m_scope && m_scope->signedIn() ? inScope : nullptr;
                         }})
    {
    }
    int count() const { return m_store ? m_store->count() : 0; }
    QString userId() const { return m_scope ? m_scope->userId() : QString(); }

private:
    ScopedStore<UserScope, &UserScope::userReloaded> m_scope;
    ScopedStore<PlantedStore> m_store;
};
