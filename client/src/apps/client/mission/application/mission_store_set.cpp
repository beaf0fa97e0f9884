// SPDX-License-Identifier: MIT
#include "mission_store_set.h"

// Joins the state changes of the mission stores present at the call to one callback; null stores
// are skipped, and the receiver's destruction disconnects it.
void MissionStoreSet::connectChanged(QObject *receiver, const std::function<void()> &changed) const
{
    for (StateStoreBase *store :
         {static_cast<StateStoreBase *>(open.data()), static_cast<StateStoreBase *>(draft.data()),
          static_cast<StateStoreBase *>(actions.data()), static_cast<StateStoreBase *>(mine.data())}) {
        if (store)
            QObject::connect(store, &StateStoreBase::stateChanged, receiver, changed);
    }
}
