// SPDX-License-Identifier: MIT
#pragma once

#include "model/payment.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// One line of the receipt table: a translated label (by key) or a fixed one, and the value.
struct ReceiptRow {
    QString labelKey;
    QString fixedLabel;
    QString value;

    bool operator==(const ReceiptRow &) const = default;
};

// The receipt table of a confirmed order.
class ReceiptRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by PaymentSuccessModel")
public:
    enum Roles { LabelKeyRole = Qt::UserRole + 1, FixedLabelRole, ValueRole };

    using QAbstractListModel::QAbstractListModel;

    // Nine rows; the mobile receipt adds the processor's transaction as the third.
    static QList<ReceiptRow> rowsFor(const OrderValidation &validation, bool mobile);
    // The transaction time in Algeria (one hour past the time given), "dd/MM/yyyy HH:mm:ss";
    // "-" without one.
    static QString dateText(const std::optional<DateTime> &date);
    // "success" as the translated "payment_Accepted"; other states by their wire name.
    static QString statusText(const PaymentStatus &status);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<ReceiptRow> &rows() const { return m_rows; }
    void setRows(QList<ReceiptRow> rows);

private:
    QList<ReceiptRow> m_rows;
};
