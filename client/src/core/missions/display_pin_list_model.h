// SPDX-License-Identifier: MIT
#pragma once

#include "display_pin.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// A list of display pins for QML (the home map's pins, the user's missions). It follows the
// list it is given: a different list object resets it, the same one changes nothing.
class DisplayPinListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Handed out by the mission and map stores")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        PinIdRole = Qt::UserRole + 1,
        TitleRole,
        DescriptionRole,
        LatitudeRole,
        LongitudeRole,
        AddressRole,
        PosterIdRole,
        PosterNameRole,
        CreatedDateRole, // ISO 8601 text, empty when unknown
        MissionStatusRole, // wire value, e.g. "published"
        PinTypeRole, // wire value, e.g. "Historic"; "unknown_default_open_api" for missions
        CategoryRole, // wire value, e.g. "Plumbing"
        IsMissionRole, // mission card (true) or pin card
        FirstFileIdRole, // the first attachment's id, empty without one
        PinDateRole, // "yyyy-MM-dd", empty without one
    };
    Q_ENUM(Role)

    explicit DisplayPinListModel(QObject *parent = nullptr);

    void setPins(const QList<DisplayPinPtr> &pins);
    const QList<DisplayPinPtr> &pins() const { return m_pins; }
    int count() const { return int(m_pins.size()); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QList<DisplayPinPtr> m_pins;
};
