// SPDX-License-Identifier: MIT
#pragma once

#include "core/helpers/keyed_rows_model.h"

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One notification of the bell's list.
struct NotificationRow {
    qint64 id = 0;
    QString title;
    QString message;
    bool isRead = false;
    bool operator==(const NotificationRow &) const = default;
};

// The bell's list, in the order of the notification source. A new list keeps the
// notifications that stay at its ends: one marked read only changes its row.
class NotificationListModel : public KeyedRowsModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by AppBarModel")
public:
    enum Role { IdRole = Qt::UserRole + 1, TitleRole, MessageRole, IsReadRole };

    explicit NotificationListModel(QObject *parent = nullptr);

    void setRows(QList<NotificationRow> next);
    const QList<NotificationRow> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<NotificationRow> m_rows;
};
