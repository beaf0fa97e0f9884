// SPDX-License-Identifier: MIT
#pragma once

#include "route_table.h"

#include <QAbstractListModel>
#include <QQmlEngine>

class RoutePage;

// The pages of one navigator, outermost first; the last is shown, the others stay alive beneath.
class RoutePageModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Read through Router.pages()")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Roles { RoutePageRole = Qt::UserRole + 1, QmlRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    RoutePage *pageAt(int row) const { return m_pages.value(row); }

    // One entry per page with the match it belongs to. A page whose identity is unchanged at
    // its position is kept and updated; any other is replaced.
    struct Entry {
        RouteLevel level;
        RouteMatch match;
    };
    void setEntries(const QList<Entry> &entries);

signals:
    void countChanged();

private:
    QList<RoutePage *> m_pages;
};
