// SPDX-License-Identifier: MIT
#pragma once

#include "profile_state.h"

#include "helpers/latest_request.h"
#include "helpers/state_store.h"

#include <QCoro/QCoroTask>

#include <memory>

class VxServiceClientService;

// The ratings the signed-in user received, in that user's scope.
class ProfileRatingsStore : public StateStore<ProfileRatingsState> {
    Q_OBJECT
public:
    struct Dependencies {
        std::shared_ptr<VxServiceClientService> backend;
        QString userId;
    };

    explicit ProfileRatingsStore(Dependencies dependencies, QObject *parent = nullptr);

    // Reads the ratings again; a failure empties them and keeps its text. Never throws. Of
    // overlapping loads (a Retry, the reload after a rating) the one started last is shown.
    QCoro::Task<> load();

private:
    Dependencies m_deps;
    LatestRequest m_loads;
};
