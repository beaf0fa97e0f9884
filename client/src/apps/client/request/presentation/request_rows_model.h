// SPDX-License-Identifier: MIT
#pragma once

#include "core/helpers/keyed_rows_model.h"

#include "request_card_rules.h"

#include <QtQml/qqmlregistration.h>

// The cards of the worker's requests, one row per request; the roles carry the names the
// cards read. A new list keeps the rows whose requests stay at its ends, so the next page only
// inserts and a removed request only removes its card.
class RequestRowsModel : public KeyedRowsModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by MyRequestsModel")
public:
    enum Role {
        LinkIdRole = Qt::UserRole + 1,
        MissionIdRole,
        ChatIdRole,
        StatusRole,
        StatusLabelKeyRole,
        StatusToneRole,
        TitleRole,
        DescriptionRole,
        AddressRole,
        DateRole,
        CategoryKeyRole,
        CategoryImageRole,
        PhotoPathRole,
        LatitudeRole,
        LongitudeRole,
        CanShowLocationRole,
        CanOpenChatRole,
        CanRemoveRole,
    };

    explicit RequestRowsModel(QObject *parent = nullptr);

    void setRows(QList<requestcards::Card> next);
    const QList<requestcards::Card> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<requestcards::Card> m_rows;
};
