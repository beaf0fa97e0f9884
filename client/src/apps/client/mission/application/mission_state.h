// SPDX-License-Identifier: MIT
#pragma once

#include "display_pin.h"

#include "http/request_options.h"
#include "map/geo_point.h"
#include "model/geolocation.h"
#include "model/mission.h"
#include "model/mission_link.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <memory>
#include <optional>

// A new local photo waiting for upload; shared, and compared by identity.
using UploadPart = std::shared_ptr<const MultipartFile>;

// The one value MissionProvider publishes: the mission forms, the open mission with its
// requests, the user's mission list, the home map's lists and filters, the chat's accepted
// workers and the loading flags. A published state is never changed: the holder builds the
// next one with copyWith() and replaces it whole. Collections are Qt's implicitly shared
// containers, so a copy shares every value it does not replace, and a reader holding a
// const state cannot change what it sees.
//
// Equality, hash and text form go through the 35 fields in declaration order; display pins
// and upload parts compare by identity, everything else by value (lists deeply, the map
// regardless of order).
struct MissionState {
    // 1. form title; the open mission's
    QString title;
    // 2. form description
    QString description;
    // 3. carried only
    QString proposalUser;
    // 4. file ids of the open mission's attachments
    QList<QString> media;
    // 5. address of the place picked for a new mission
    QString address;
    // 6. place picked for a new mission
    std::optional<Geolocation> geolocationExpand;
    // 7. carried only
    QList<QString> categories;
    // 8. form category; the open mission's
    std::optional<CategoryEnum> category;
    // 9. status of the open mission
    std::optional<MissionStatus> statusMission;
    // 10. new photos, in photoThumbnails' order
    std::optional<QList<UploadPart>> photosUploads;
    // 11. attachments to delete on the next update
    QList<QString> deletedMediaIds;
    // 12. bytes of the new photos
    QList<QByteArray> photoThumbnails;
    // 13. the open mission
    std::optional<Mission> mission;
    // 14. stars of the rating form (0 to 5)
    qint64 rate = 0;
    // 15. review of the rating form
    std::optional<QString> review;
    // 16. loaded pages of the user's missions
    QList<DisplayPinPtr> myMissionList;
    // 17. home map: missions
    QList<DisplayPinPtr> allMissionList;
    // 18. home map: other pins
    QList<DisplayPinPtr> otherPinsList;
    // 19. home map: missions, then other pins
    QList<DisplayPinPtr> allPinsList;
    // 20. the home map's selected pin types
    QList<AllPinTypeEnum> typeSelected = pintypes::allPinTypes();
    // 21. the home map's selected categories: every one but the fallback at first
    QList<CategoryEnum> categoriesSelected = defaultCategories();
    // 22. centre of the last map search
    std::optional<GeoPoint> searchCentre;
    // 23. its radius in metres
    std::optional<Decimal> searchRadius;
    // 24. last page loaded into myMissionList
    qint64 missionListIndex = 0;
    // 25. its page size
    qint64 missionListpageSize = 0;
    // 26. the user's missions on the back end
    qint64 missionListTotalCount = 0;
    // 27. the worker's request on the open mission
    std::optional<MissionLink> hasLinkMission;
    // 28. the worker's link in progress with its poster
    std::optional<MissionLink> hasLinkInProgressMissionPoster;
    // 29. the requests of the open mission
    std::optional<QList<MissionLink>> missionRequestLinks;
    // 30. chat id -> accepted worker's id
    QMap<QString, std::optional<QString>> acceptedTaskloristPerChat;
    // 31. myMissionList holds every mission
    bool allDataLoaded = false;
    // 32. title filter of the my-missions list
    QString query;
    // 33. an operation on the open mission or a rating runs
    bool isLoading = false;
    // 34. a request for the open mission is being sent
    bool isLoadingSendRequest = false;
    // 35. a page of the my-missions list is loading
    bool isListLoading = false;

    // A copy with `change` applied to it; fields it does not touch keep (and share) their values.
    template<typename Change> MissionState copyWith(Change &&change) const
    {
        MissionState next = *this;
        change(next);
        return next;
    }

    friend bool operator==(const MissionState &, const MissionState &) = default;
    quint32 hashCode() const;
    friend size_t qHash(const MissionState &state, size_t seed = 0) noexcept { return state.hashCode() ^ seed; }
    // "MissionState(title: …, description: …, …)".
    QString toString() const;

    static QList<CategoryEnum> defaultCategories();
};
