// SPDX-License-Identifier: MIT
// A store of the scope and a view over it, for the planted reads beside.
#pragma once

#include "core/scope/scoped_store.h"

class PlantedStore : public QObject {
    Q_OBJECT
public:
    int count() const { return 0; }
signals:
    void stateChanged();
};
