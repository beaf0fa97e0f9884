// SPDX-License-Identifier: MIT
#include "my_mission_rows_model.h"

#include "my_missions_rules.h"

// Passes the rows of a DisplayPinListModel through as they are and adds card roles, which the
// mymissions functions work out from a row's raw status, category, date and id. setPins swaps the
// source and falls back to m_none, so the proxy has a source from construction on. The added
// values are computed on each read and not cached.
MyMissionRowsModel::MyMissionRowsModel(QObject *parent)
    : QIdentityProxyModel(parent), m_none(new DisplayPinListModel(this))
{
    setSourceModel(m_none);
}

void MyMissionRowsModel::setPins(DisplayPinListModel *pins)
{
    QAbstractItemModel *next = pins ? pins : m_none;
    // Setting a source model resets the proxy and makes views rebuild their rows, so the same list
    // given twice is left alone.
    if (next != sourceModel())
        setSourceModel(next);
}

QVariant MyMissionRowsModel::data(const QModelIndex &index, int role) const
{
    // The split is by number: a source role at or above StatusToneRole would no longer reach the
    // source.
    if (role < StatusToneRole)
        return QIdentityProxyModel::data(index, role);
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // Reads a raw value of the same row as text; a value the source lacks becomes an empty string.
    const auto source = [&](DisplayPinListModel::Role of) { return QIdentityProxyModel::data(index, of).toString(); };
    const QString status = source(DisplayPinListModel::MissionStatusRole);
    switch (role) {
    case StatusToneRole:
        return int(mymissions::statusTone(status));
    case StatusLabelKeyRole:
        return mymissions::statusLabelKey(status);
    case CategoryLabelKeyRole:
        return mymissions::categoryLabelKey(source(DisplayPinListModel::CategoryRole));
    case CategoryImageRole:
        // The picture path is relative, so the prefix makes it loadable from QML: "a/b.png"
        // becomes "qrc:/a/b.png".
        return QStringLiteral("qrc:/") + mymissions::categoryImage(source(DisplayPinListModel::CategoryRole));
    case CreatedDateTextRole:
        return mymissions::formatCreatedDate(source(DisplayPinListModel::CreatedDateRole));
    case IdTextRole:
        return mymissions::idText(source(DisplayPinListModel::PinIdRole));
    case ChipTappableRole:
        return mymissions::chipTappable(status);
    case MenuEntriesRole:
        return mymissions::menuEntries(status);
    case SwipeActionsRole:
        return mymissions::swipeActions(status);
    case SwipeExtentRole:
        return mymissions::swipeExtent(status);
    }
    return {};
}

QHash<int, QByteArray> MyMissionRowsModel::roleNames() const
{
    // Extends the source's names instead of replacing them, so a delegate can use raw and derived
    // roles side by side.
    QHash<int, QByteArray> names = QIdentityProxyModel::roleNames();
    names.insert({{StatusToneRole, "statusTone"},
                  {StatusLabelKeyRole, "statusLabelKey"},
                  {CategoryLabelKeyRole, "categoryLabelKey"},
                  {CategoryImageRole, "categoryImage"},
                  {CreatedDateTextRole, "createdDateText"},
                  {IdTextRole, "idText"},
                  {ChipTappableRole, "chipTappable"},
                  {MenuEntriesRole, "menuEntries"},
                  {SwipeActionsRole, "swipeActions"},
                  {SwipeExtentRole, "swipeExtent"}});
    return names;
}
