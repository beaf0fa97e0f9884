// SPDX-License-Identifier: MIT
#pragma once

#include "model/common.h"
#include "model/geolocation.h"
#include "model/mission.h"
#include "model/pin.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>

// The home map's pin-type filter: the missions, then the four kinds of other pins.
enum class AllPinTypeEnum { mission, public_, historic, event, store };

// Whether a list item is a mission (mission card) or another pin (pin card).
enum class MyPinType { mission, other };

namespace pintypes {

// The five types in declaration order.
const QList<AllPinTypeEnum> &allPinTypes();
// "mission", "public", "historic", "event", "store".
QString name(AllPinTypeEnum type);
std::optional<AllPinTypeEnum> fromName(QStringView name);
// "AllPinTypeEnum.public", "MyPinType.mission".
QString text(AllPinTypeEnum type);
QString text(MyPinType type);
// The back end's pin kind; none for `mission`, which has none.
std::optional<PinTypeEnum> pinKind(AllPinTypeEnum type);

} // namespace pintypes

class DisplayPin;
// Display pins are shared and never changed; two are equal only when they are the same object.
using DisplayPinPtr = std::shared_ptr<const DisplayPin>;

// One item of the home map and of the mission lists, built from a mission, a public mission
// summary or a pin.
class DisplayPin {
public:
    DisplayPin(Geolocation geolocation, QString id, QString title);

    Geolocation geolocation;
    QString id;
    QString title;
    std::optional<QString> description;
    std::optional<LimitedUser> proposalUser;
    std::optional<QString> address;
    std::optional<DateTime> createdDate;
    std::optional<QList<MediaStorableFile>> files;
    MissionStatus missionStatus = MissionStatus::published;
    PinTypeEnum pinType = PinTypeEnum::unknownDefaultOpenApi;
    std::optional<Date> pinDate;
    CategoryEnum category = CategoryEnum::other;
    MyPinType myPinType = MyPinType::other;

    // A mission as the my-missions list shows it (kind `other`; files never none).
    static DisplayPinPtr fromMission(const Mission &mission);
    // A mission on the signed-in home map: as above, of kind `mission`.
    static DisplayPinPtr fromMapMission(const Mission &mission);
    // A public mission summary on the signed-out home map.
    static DisplayPinPtr fromMissionBase(const MissionBase &summary);
    // A pin for a signed-in user (its date is the pin's "defore_date"), or, signed out, its
    // id, title, place and kind only.
    static DisplayPinPtr fromPin(const Pin &pin);
    static DisplayPinPtr fromPublicPin(const Pin &pin);

    // One item per id, where the id first occurs, with the data of its last occurrence.
    static QList<DisplayPinPtr> uniqueById(const QList<DisplayPinPtr> &pins);

private:
    static DisplayPin missionFields(const Mission &mission);
};
