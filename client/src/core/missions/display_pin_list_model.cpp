// SPDX-License-Identifier: MIT
#include "display_pin_list_model.h"

// Exposes a list of shared display pins to QML as rows with named roles. setPins swaps the whole
// list inside a model reset, data() reads one field of one pin per call, and roleNames() ties the
// role numbers to the names delegates use. Optional fields that are none come out as empty
// strings, so a delegate sees the same for "none" and "empty".
DisplayPinListModel::DisplayPinListModel(QObject *parent) : QAbstractListModel(parent) {}

void DisplayPinListModel::setPins(const QList<DisplayPinPtr> &pins)
{
    // Pins compare by identity, so equal lists hold the very same items.
    if (pins == m_pins)
        return;
    // The old count has to be read before the swap. Replacing three pins by three others resets
    // the rows but sends no countChanged.
    const int before = count();
    beginResetModel();
    m_pins = pins;
    // countChanged follows the end of the reset, so its listeners already see the new rows.
    endResetModel();
    if (count() != before)
        emit countChanged();
}

int DisplayPinListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: items have no children, so a valid parent has zero rows.
    return parent.isValid() ? 0 : count();
}

QVariant DisplayPinListModel::data(const QModelIndex &index, int role) const
{
    // Checks the row against the current list, since an index can outlive the list it was made
    // for.
    if (!index.isValid() || index.row() < 0 || index.row() >= count())
        return {};
    // The reference stays valid for this call because m_pins holds the shared pointer.
    const DisplayPin &pin = *m_pins.at(index.row());
    switch (role) {
    case PinIdRole:
        return pin.id;
    case Qt::DisplayRole:
    case TitleRole:
        return pin.title;
    case DescriptionRole:
        return pin.description.value_or(QString());
    case LatitudeRole:
        return pin.geolocation.latitude().toDouble();
    case LongitudeRole:
        return pin.geolocation.longitude().toDouble();
    case AddressRole:
        return pin.address.value_or(QString());
    case PosterIdRole:
        return pin.proposalUser ? pin.proposalUser->id() : QString();
    case PosterNameRole:
        if (!pin.proposalUser)
            return QString();
        // The login stands in only when the public name is none; a public name that is present but
        // empty is returned as it is.
        return pin.proposalUser->publicName().value_or(pin.proposalUser->login());
    case CreatedDateRole:
        return pin.createdDate ? pin.createdDate->toIso8601() : QString();
    case MissionStatusRole:
        return pin.missionStatus.wireValue();
    case PinTypeRole:
        return pin.pinType.wireValue();
    case CategoryRole:
        return pin.category.wireValue();
    case IsMissionRole:
        return pin.myPinType == MyPinType::mission;
    case FirstFileIdRole:
        // Both checks are needed: files can be none (summaries, public pins) or an empty list, and
        // first() requires an element.
        return pin.files && !pin.files->isEmpty() ? pin.files->first().fileId() : QString();
    case PinDateRole:
        return pin.pinDate ? pin.pinDate->toString() : QString();
    default:
        return {};
    }
}

// This replaces the base class's names, so Qt::DisplayRole has no name here and QML reads the
// title as "title". The strings are the delegates' interface: renaming one breaks its bindings.
QHash<int, QByteArray> DisplayPinListModel::roleNames() const
{
    // clang-format off
    return {
        {PinIdRole, "pinId"}, {TitleRole, "title"}, {DescriptionRole, "description"},
        {LatitudeRole, "latitude"}, {LongitudeRole, "longitude"}, {AddressRole, "address"},
        {PosterIdRole, "posterId"}, {PosterNameRole, "posterName"}, {CreatedDateRole, "createdDate"},
        {MissionStatusRole, "missionStatus"}, {PinTypeRole, "pinType"}, {CategoryRole, "category"},
        {IsMissionRole, "isMission"}, {FirstFileIdRole, "firstFileId"}, {PinDateRole, "pinDate"},
    };
    // clang-format on
}
