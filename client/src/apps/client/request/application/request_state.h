// SPDX-License-Identifier: MIT
#pragma once

#include "model/mission.h"
#include "model/mission_link.h"
#include "services/failures/failure_status.h"

#include <QList>
#include <QString>

#include <optional>

// One row of the worker's requests: the link they sent and the mission it is for.
struct DisplayRequest {
    MissionLink link;
    Mission mission;

    // The mission's files as a plain list.
    QList<MediaStorableFile> files() const { return mission.files().value_or(QList<MediaStorableFile>()); }

    bool operator==(const DisplayRequest &) const = default;
    quint32 hashCode() const;
};

// The one value RequestProvider publishes; replaced whole on every change.
// `loadError` is set while the last full load failed, so the screens can offer a retry
// instead of claiming that there are no requests.
struct RequestState {
    QList<DisplayRequest> requestList;
    qint64 requestListIndex = 0;
    qint64 requestListPageSize = 0;
    qint64 requestListTotalCount = 0;
    QString query;
    bool isLoading = true;
    std::optional<FailureStatus> loadError;

    const QList<DisplayRequest> &requests() const { return requestList; }

    bool operator==(const RequestState &) const = default;
    quint32 hashCode() const;
    QString toString() const;
    friend size_t qHash(const RequestState &state, size_t seed = 0) noexcept { return state.hashCode() ^ seed; }
};
