// SPDX-License-Identifier: MIT
#pragma once

#include "apps/client/payment/domain/payment_pack.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The packs of one purchase page with the one selected.
class PaymentPackListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by PaymentPageModel")
public:
    enum Roles { PackIdRole = Qt::UserRole + 1, TitleKeyRole, PriceRole, CoinsRole, BestValueRole, SelectedRole };

    explicit PaymentPackListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<PaymentPack> &packs() const { return m_packs; }
    int selectedIndex() const { return m_selected; }
    // -1 clears the selection; an index out of range changes nothing.
    void setSelectedIndex(int index);

private:
    QList<PaymentPack> m_packs;
    int m_selected = -1;
};
