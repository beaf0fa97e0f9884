// SPDX-License-Identifier: MIT
#pragma once

#include "home_pin_style.h"
#include "model/geolocation.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

// The five pin types of the filters with their look and whether each is selected.
class HomePinTypeListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by HomeMapFilters")
public:
    enum Roles { NameRole = Qt::UserRole + 1, LabelKeyRole, ColorRole, IconRole, SelectedRole };

    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setSelection(const QList<HomePinType> &selected);

private:
    QList<HomePinType> m_selected;
};

// The sixteen mission categories of the filters and whether each is selected.
class HomeCategoryListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by HomeMapFilters")
public:
    enum Roles { NameRole = Qt::UserRole + 1, LabelKeyRole, SelectedRole };

    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setSelection(const QList<CategoryEnum> &selected);
    static CategoryEnum categoryAt(int row);

private:
    QList<CategoryEnum> m_selected;
};
