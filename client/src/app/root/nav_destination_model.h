// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One chip or item of a bar, as it shows now.
struct NavDestinationRow {
    QString labelKey;
    QString icon;
    QString routeName;
    bool active = false;
    QString badgeText;
    QString tourKey;
    bool operator==(const NavDestinationRow &) const = default;
};

// The destinations of a bar. The same destinations in the same order only change their rows
// (a route change moves `active`, a new unread count its badge), so the items and their
// animations stay; another layout's destinations replace the list.
class NavDestinationModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by AppBarModel")
public:
    enum Role { LabelKeyRole = Qt::UserRole + 1, IconRole, RouteNameRole, ActiveRole, BadgeTextRole, TourKeyRole };

    explicit NavDestinationModel(QObject *parent = nullptr);

    void setRows(const QList<NavDestinationRow> &next);
    const QList<NavDestinationRow> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<NavDestinationRow> m_rows;
};
