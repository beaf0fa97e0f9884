// SPDX-License-Identifier: MIT
#include "home_filter_models.h"

#include "core/config/value_constants.h"

// Two flat list models that join a catalogue, pin types or mission categories, with the current
// selection. Rows and their order come from HomePinStyles and ValueConstants, and the models
// themselves store only what is selected. setSelection replaces that list and emits dataChanged
// for the selected role, upon which views read it again through data.
int HomePinTypeListModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent asks for the children of a row; a flat list has none.
    return parent.isValid() ? 0 : int(HomePinStyles::allTypes().size());
}

QVariant HomePinTypeListModel::data(const QModelIndex &index, int role) const
{
    // Checked before at() below, which requires a row within the list.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const HomePinType type = HomePinStyles::allTypes().at(index.row());
    const HomePinStyle &style = HomePinStyles::style(type);
    switch (role) {
    case NameRole:
        return style.name;
    case LabelKeyRole:
        return style.labelKey;
    case ColorRole:
        return style.color;
    case IconRole:
        return style.icon;
    case SelectedRole:
        return m_selected.contains(type);
    default:
        return {};
    }
}

QHash<int, QByteArray> HomePinTypeListModel::roleNames() const
{
    // QML delegates read the roles under these names, so a renamed one has to be changed there
    // too.
    return {{NameRole, "name"},
            {LabelKeyRole, "labelKey"},
            {ColorRole, "pinColor"},
            {IconRole, "icon"},
            {SelectedRole, "selected"}};
}

void HomePinTypeListModel::setSelection(const QList<HomePinType> &selected)
{
    // Order counts here: [a, b] after [b, a] is taken as a change and costs one extra signal.
    if (selected == m_selected)
        return;
    m_selected = selected;
    // An empty list has no first or last index to announce.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {SelectedRole});
}

int HomeCategoryListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(ValueConstants::categoryMission().size());
}

CategoryEnum HomeCategoryListModel::categoryAt(int row)
{
    // A row outside the list gives CategoryEnum::other instead of failing, so callers need no
    // range check.
    return ValueConstants::categoryMission().value(row, CategoryEnum::other);
}

QVariant HomeCategoryListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const CategoryEnum category = categoryAt(index.row());
    switch (role) {
    case NameRole:
        return category.name();
    case LabelKeyRole:
        // A category named "x" gets the label key "category_x".
        return QStringLiteral("category_") + category.name();
    case SelectedRole:
        return m_selected.contains(category);
    default:
        return {};
    }
}

QHash<int, QByteArray> HomeCategoryListModel::roleNames() const
{
    return {{NameRole, "name"}, {LabelKeyRole, "labelKey"}, {SelectedRole, "selected"}};
}

void HomeCategoryListModel::setSelection(const QList<CategoryEnum> &selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    // The whole range is announced without working out which rows differ; naming the role spares
    // views the others.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {SelectedRole});
}
