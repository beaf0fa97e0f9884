// SPDX-License-Identifier: MIT
// Views that read the scope once instead of following it, one spelling a function. Each line
// marked "refused" must fail to build, and no other.
#include "planted_store.h"

// The holder's lookup of a store.
int countByLookup()
{
    const PlantedStore *store = ScopeHolder::current<PlantedStore>(); // refused
    return store ? store->count() : 0;
}

// The holder's scope.
QString userIdOfTheScope()
{
    const UserScope *scope = ScopeHolder::instance().scope(); // refused
    return scope ? scope->userId() : QString();
}

// A pass the view makes itself.
int countWithAMadePass()
{
    const PlantedStore *store = ScopeHolder::current<PlantedStore>({}); // refused
    return store ? store->count() : 0;
}

// A store looked up at each call in a scope the view follows, instead of the store followed.
class PlantedView : public QObject {
public:
    PlantedView() : m_scope(this, ScopedStore<UserScope, &UserScope::userReloaded>::Follow{}) {}
    int count() const
    {
        const PlantedStore *store = m_scope ? m_scope->find<PlantedStore>() : nullptr; // refused
        return store ? store->count() : 0;
    }

private:
    ScopedStore<UserScope, &UserScope::userReloaded> m_scope;
};
