// SPDX-License-Identifier: MIT
#include "display_pin.h"

#include <QHash>

namespace pintypes {

// Names the pin-type filter's values and turns missions, mission summaries and pins into the one
// item type the map and lists show. Each factory fills a local, still mutable DisplayPin and then
// moves or copies it into a shared const object, so all fields must be set before that step.
// Fields a source lacks keep their header defaults. Lists of the results can then go through
// uniqueById, which merges repeated ids.
const QList<AllPinTypeEnum> &allPinTypes()
{
    static const QList<AllPinTypeEnum> all{AllPinTypeEnum::mission, AllPinTypeEnum::public_, AllPinTypeEnum::historic,
                                           AllPinTypeEnum::event, AllPinTypeEnum::store};
    return all;
}

// These strings are also what fromName compares against, so changing one changes both directions.
// A value outside the enum gives an empty string.
QString name(AllPinTypeEnum type)
{
    switch (type) {
    case AllPinTypeEnum::mission:
        return QStringLiteral("mission");
    case AllPinTypeEnum::public_:
        return QStringLiteral("public");
    case AllPinTypeEnum::historic:
        return QStringLiteral("historic");
    case AllPinTypeEnum::event:
        return QStringLiteral("event");
    case AllPinTypeEnum::store:
        return QStringLiteral("store");
    }
    return {};
}

// Searches allPinTypes() by name, so a type left out of that list could never be found. The match
// is exact and case-sensitive: "public" gives public_, "Public" gives none.
std::optional<AllPinTypeEnum> fromName(QStringView text)
{
    for (AllPinTypeEnum type : allPinTypes()) {
        if (name(type) == text)
            return type;
    }
    return std::nullopt;
}

QString text(AllPinTypeEnum type)
{
    return QStringLiteral("AllPinTypeEnum.") + name(type);
}

QString text(MyPinType type)
{
    return type == MyPinType::mission ? QStringLiteral("MyPinType.mission") : QStringLiteral("MyPinType.other");
}

// A caller must handle none before asking for pins of a kind, since the mission filter has no
// counterpart in PinTypeEnum.
std::optional<PinTypeEnum> pinKind(AllPinTypeEnum type)
{
    switch (type) {
    case AllPinTypeEnum::mission:
        return std::nullopt;
    case AllPinTypeEnum::public_:
        return PinTypeEnum::public_;
    case AllPinTypeEnum::historic:
        return PinTypeEnum::historic;
    case AllPinTypeEnum::event:
        return PinTypeEnum::event;
    case AllPinTypeEnum::store:
        return PinTypeEnum::store;
    }
    return std::nullopt;
}

} // namespace pintypes

// Parameters and members share names: inside each pair of parentheses the name means the
// parameter, outside it the member.
DisplayPin::DisplayPin(Geolocation geolocation, QString id, QString title)
    : geolocation(std::move(geolocation)), id(std::move(id)), title(std::move(title))
{
}

// Shared by fromMission and fromMapMission. It leaves myPinType at `other`, and pinType and
// pinDate at their defaults; absent files become an empty list.
DisplayPin DisplayPin::missionFields(const Mission &mission)
{
    DisplayPin pin(mission.geolocation(), mission.id(), mission.title());
    pin.description = mission.description();
    pin.proposalUser = mission.proposalUser();
    pin.address = mission.address();
    pin.createdDate = mission.createdDate();
    pin.category = mission.category();
    pin.missionStatus = mission.missionStatus();
    pin.files = mission.files().value_or(QList<MediaStorableFile>());
    return pin;
}

DisplayPinPtr DisplayPin::fromMission(const Mission &mission)
{
    return std::make_shared<const DisplayPin>(missionFields(mission));
}

// Sets the kind on the local copy, because nothing can be changed once the pin sits behind a
// pointer to const.
DisplayPinPtr DisplayPin::fromMapMission(const Mission &mission)
{
    DisplayPin pin = missionFields(mission);
    pin.myPinType = MyPinType::mission;
    return std::make_shared<const DisplayPin>(std::move(pin));
}

// A summary fills only place, id and title here, so status and category read as the defaults
// `published` and `other`, not as data from the back end.
DisplayPinPtr DisplayPin::fromMissionBase(const MissionBase &summary)
{
    DisplayPin pin(summary.geolocation(), summary.id(), summary.title());
    pin.myPinType = MyPinType::mission;
    return std::make_shared<const DisplayPin>(std::move(pin));
}

DisplayPinPtr DisplayPin::fromPin(const Pin &source)
{
    DisplayPin pin(source.geolocation(), source.id(), source.title());
    pin.description = source.description();
    pin.proposalUser = source.proposalUser();
    pin.createdDate = source.createdDate();
    pin.pinType = source.pinType();
    pin.pinDate = source.deforeDate();
    pin.files = source.files().value_or(QList<MediaStorableFile>());
    return std::make_shared<const DisplayPin>(std::move(pin));
}

// Description, user, dates and files stay none, unlike in fromPin, where files is at least an
// empty list.
DisplayPinPtr DisplayPin::fromPublicPin(const Pin &source)
{
    DisplayPin pin(source.geolocation(), source.id(), source.title());
    pin.pinType = source.pinType();
    return std::make_shared<const DisplayPin>(std::move(pin));
}

// Ids map to positions in the output, so the result keeps first-occurrence order in a single pass.
// For a1, b1, a2, where a1 and a2 share an id, a2 replaces a1 at position 0 and the result is a2,
// b1. Every pointer must be non-null, as each is dereferenced.
QList<DisplayPinPtr> DisplayPin::uniqueById(const QList<DisplayPinPtr> &pins)
{
    QList<DisplayPinPtr> out;
    out.reserve(pins.size());
    QHash<QString, qsizetype> slot;
    for (const DisplayPinPtr &pin : pins) {
        const auto it = slot.constFind(pin->id);
        if (it == slot.constEnd()) {
            slot.insert(pin->id, out.size());
            out.append(pin);
        } else {
            out[*it] = pin;
        }
    }
    return out;
}
