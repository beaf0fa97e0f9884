// SPDX-License-Identifier: MIT
#include "mission_state.h"

#include "core/config/value_constants.h"

namespace {

// Hash of each kind of field, combined in declaration order.
struct MissionStateHasher {
    // Running value, replaced by each add(), so it depends on every field added so far.
    quint32 h = 0;

    static quint32 of(const QString &v) { return rec::hashOf(v); }
    static quint32 of(qint64 v) { return rec::hashOf(v); }
    static quint32 of(bool v) { return rec::hashOf(v); }
    static quint32 of(const Decimal &v) { return rec::hashOf(v); }
    static quint32 of(const QByteArray &v) { return quint32(qHash(v)); }
    static quint32 of(const GeoPoint &v)
    {
        return rec::combine(quint32(qHash(v.latitude)), quint32(qHash(v.longitude)));
    }
    // The product wraps at 32 bits and the mask then keeps the low 29: a value of 1 gives
    // 0x1E3779B1, and 0 gives 0.
    static quint32 of(AllPinTypeEnum v) { return quint32(v) * 0x9E3779B1u & 0x1FFFFFFF; }
    template<typename T> static quint32 of(const std::shared_ptr<const T> &v)
    {
        // Hashes the address and not the content, in step with shared_ptr's own equality, which
        // compares pointers too.
        return quint32(qHash(static_cast<const void *>(v.get())));
    }
    // Taken by types that have a hashCode() member; the constraint keeps this overload from
    // competing for the others.
    template<typename T>
    requires requires(const T &t) { t.hashCode(); }
    static quint32 of(const T &v) { return v.hashCode(); }
    template<typename T> static quint32 of(const std::optional<T> &v) { return v ? of(*v) : rec::AbsentHash; }
    template<typename T> static quint32 of(const QList<T> &list)
    {
        // Elements are folded in one after another from 0, so an empty list gives finish(0).
        quint32 out = 0;
        for (const T &e : list)
            out = rec::combine(out, of(e));
        return rec::finish(out);
    }
    // Entry order does not count.
    template<typename K, typename V> static quint32 of(const QMap<K, V> &map)
    {
        // Addition gives the same sum in any order. Each entry is finished first, so that a key
        // stays tied to its own value. The sum may wrap, and an empty map gives 0.
        quint32 out = 0;
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            out += rec::finish(rec::combine(of(it.key()), of(it.value())));
        return out & 0x1FFFFFFF;
    }

    template<typename T> MissionStateHasher &add(const T &v)
    {
        h = rec::combine(h, of(v));
        return *this;
    }
};

// Text of each kind of field: absent as "null", lists as "[a, b]", the map as "{k: v}".
struct MissionStatePrinter {
    QString out;
    bool first = true;

    static QString of(const QString &v) { return v; }
    static QString of(qint64 v) { return QString::number(v); }
    static QString of(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
    static QString of(const Decimal &v) { return v.toString(); }
    static QString of(const QByteArray &v)
    {
        QStringList bytes;
        // The cast makes bytes above 127 print as positive numbers where char is signed: 0xFF
        // prints as 255, not -1.
        for (char c : v)
            bytes << QString::number(quint8(c));
        return QLatin1Char('[') + bytes.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    static QString of(const GeoPoint &v)
    {
        // 17 significant digits are enough to tell any two doubles apart, at the price of text
        // such as 0.10000000000000001 for 0.1.
        return QStringLiteral("LatLng(%1, %2)").arg(v.latitude, 0, 'g', 17).arg(v.longitude, 0, 'g', 17);
    }
    static QString of(AllPinTypeEnum v) { return pintypes::text(v); }
    // Prints the id alone, read through the pointer, so the pin must not be null.
    static QString of(const DisplayPinPtr &v) { return QStringLiteral("DisplayPin(") + v->id + QLatin1Char(')'); }
    static QString of(const UploadPart &v) { return QStringLiteral("MultipartFile(") + v->fileName + QLatin1Char(')'); }
    template<typename T>
    requires requires(const T &t) { t.toString(); }
    static QString of(const T &v) { return v.toString(); }
    // A present value is printed by the overload for its own type, so an optional list that is
    // present but empty prints "[]", not "null".
    template<typename T> static QString of(const std::optional<T> &v) { return v ? of(*v) : QStringLiteral("null"); }
    template<typename T> static QString of(const QList<T> &list)
    {
        QStringList items;
        for (const T &e : list)
            items << of(e);
        return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    // Values go through of() again, so a chat without an accepted worker prints as "{c1: null}".
    template<typename K, typename V> static QString of(const QMap<K, V> &map)
    {
        QStringList items;
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            items << of(it.key()) + QStringLiteral(": ") + of(it.value());
        return QLatin1Char('{') + items.join(QStringLiteral(", ")) + QLatin1Char('}');
    }

    template<typename T> MissionStatePrinter &add(const char *name, const T &v)
    {
        // The separator goes before every field but the first, so the text never ends in a comma.
        if (!first)
            out += QStringLiteral(", ");
        first = false;
        out += QLatin1String(name) + QStringLiteral(": ") + of(v);
        return *this;
    }
};

// Every field in declaration order, for the hash and the text form alike.
template<typename Visit> void visitMissionStateFields(const MissionState &s, Visit &&visit)
{
    // A new field of MissionState has to be added here by hand. The defaulted operator== picks it
    // up by itself, but the hash and the text would leave it out. Moving a line changes the order
    // in both results.
    visit("title", s.title);
    visit("description", s.description);
    visit("proposalUser", s.proposalUser);
    visit("media", s.media);
    visit("address", s.address);
    visit("geolocationExpand", s.geolocationExpand);
    visit("categories", s.categories);
    visit("category", s.category);
    visit("statusMission", s.statusMission);
    visit("photosUploads", s.photosUploads);
    visit("deletedMediaIds", s.deletedMediaIds);
    visit("photoThumbnails", s.photoThumbnails);
    visit("mission", s.mission);
    visit("rate", s.rate);
    visit("review", s.review);
    visit("myMissionList", s.myMissionList);
    visit("allMissionList", s.allMissionList);
    visit("otherPinsList", s.otherPinsList);
    visit("allPinsList", s.allPinsList);
    visit("typeSelected", s.typeSelected);
    visit("categoriesSelected", s.categoriesSelected);
    visit("searchCentre", s.searchCentre);
    visit("searchRadius", s.searchRadius);
    visit("missionListIndex", s.missionListIndex);
    visit("missionListpageSize", s.missionListpageSize);
    visit("missionListTotalCount", s.missionListTotalCount);
    visit("hasLinkMission", s.hasLinkMission);
    visit("hasLinkInProgressMissionPoster", s.hasLinkInProgressMissionPoster);
    visit("missionRequestLinks", s.missionRequestLinks);
    visit("acceptedTaskloristPerChat", s.acceptedTaskloristPerChat);
    visit("allDataLoaded", s.allDataLoaded);
    visit("query", s.query);
    visit("isLoading", s.isLoading);
    visit("isLoadingSendRequest", s.isLoadingSendRequest);
    visit("isListLoading", s.isListLoading);
}

} // namespace

// Initialises categoriesSelected in each default-constructed state; copyWith() copies the current
// selection and does not come back here.
QList<CategoryEnum> MissionState::defaultCategories()
{
    return ValueConstants::categoryMission();
}

// Nothing is cached: every call walks all the fields, with each list and the map in full. The type
// name goes in first, so the hash does not start from the fields alone.
quint32 MissionState::hashCode() const
{
    MissionStateHasher hasher;
    hasher.add(QStringLiteral("MissionState"));
    // The field name is ignored, so only values count. The generic lambda keeps each field's
    // static type, which is what selects the of() overload.
    visitMissionStateFields(*this, [&hasher](const char *, const auto &value) { hasher.add(value); });
    return rec::finish(hasher.h);
}

QString MissionState::toString() const
{
    MissionStatePrinter printer;
    // The same visitor as in hashCode(), this time using the names, so the text lists the fields
    // in the order they are hashed.
    visitMissionStateFields(*this, [&printer](const char *name, const auto &value) { printer.add(name, value); });
    return QStringLiteral("MissionState(") + printer.out + QLatin1Char(')');
}
