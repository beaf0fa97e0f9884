// SPDX-License-Identifier: MIT
#pragma once

#include "core/missions/display_pin_list_model.h"

#include <QIdentityProxyModel>
#include <QtQml/qqmlregistration.h>

// The poster's missions as the cards draw them: the store's rows as they are (same rows, same
// resets), each with what its card shows and offers for its status, category and date. Texts
// are translation keys, so that a change of language redraws them.
class MyMissionRowsModel : public QIdentityProxyModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by MyMissionsViewModel")
public:
    enum Role {
        // Past the store's roles.
        StatusToneRole = Qt::UserRole + 100,
        StatusLabelKeyRole,
        CategoryLabelKeyRole,
        CategoryImageRole, // a resource URL
        CreatedDateTextRole,
        IdTextRole,
        ChipTappableRole,
        MenuEntriesRole,
        SwipeActionsRole,
        SwipeExtentRole,
    };
    Q_ENUM(Role)

    explicit MyMissionRowsModel(QObject *parent = nullptr);

    // The store's list; none: no rows.
    void setPins(DisplayPinListModel *pins);
    int count() const { return rowCount(); }

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    // Stands in for a missing store, so that the role names never change under a view. A child:
    // it ends after the proxy has let go of it.
    DisplayPinListModel *m_none;
};
