// SPDX-License-Identifier: MIT
#include "receipt_rows_model.h"

#include "services/localization/locale_format.h"

#include <QLocale>

namespace {

// Turns a validated order into the lines of the receipt table and serves them to views as a flat
// list. rowsFor builds the rows without needing a model, setRows puts them in place, and data
// hands out one part of a row per role. Absent optional values become placeholder text while the
// rows are built: "N/A" for texts, "-" for the date.
QString receiptOrNotAvailable(const std::optional<QString> &value)
{
    return value ? *value : QStringLiteral("N/A");
}

} // namespace

QString ReceiptRowsModel::dateText(const std::optional<DateTime> &date)
{
    if (!date)
        return QStringLiteral("-");
    return localeformat::dateTime(date->toQDateTime().addSecs(3600));
}

QString ReceiptRowsModel::statusText(const PaymentStatus &status)
{
    // A paid order reads as such in every language; other states are shown as the back end names them.
    return status == PaymentStatus::success ? qtTrId("payment_Accepted") : status.name();
}

// Labels stay translation keys, but the status and the amount are finished text. After a language
// change the rows must be built again for those two to follow.
QList<ReceiptRow> ReceiptRowsModel::rowsFor(const OrderValidation &v, bool mobile)
{
    QList<ReceiptRow> rows{
        {QStringLiteral("generic_Result"), {}, receiptOrNotAvailable(v.respCodeDesc())},
        {QStringLiteral("order_Id"), {}, v.providerId()},
    };
    if (mobile)
        rows.append({QStringLiteral("payment_Transaction"), {}, receiptOrNotAvailable(v.authorizationResponseId())});
    rows.append({
        {QStringLiteral("order_Number"), {}, v.orderId()},
        {QStringLiteral("payment_Product_Id"), {}, v.productId()},
        {QStringLiteral("generic_Amount"), {}, localeformat::amount(v.amount().toString())},
        {QStringLiteral("generic_status"), {}, statusText(v.orderStatus())},
        {QStringLiteral("authorization_Code"), {}, receiptOrNotAvailable(v.approvalCode())},
        {QStringLiteral("payment_Method"), {}, QStringLiteral("CIB Card")},
        {QStringLiteral("date_And_Time"), {}, dateText(v.transactionDate())},
    });
    return rows;
}

int ReceiptRowsModel::rowCount(const QModelIndex &parent) const
{
    // A row has no children, so a valid parent counts 0; Qt expects this of a flat list.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ReceiptRowsModel::data(const QModelIndex &index, int role) const
{
    // The upper bound catches an index kept from before a reset to fewer rows.
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const ReceiptRow &row = m_rows.at(index.row());
    switch (role) {
    case LabelKeyRole:
        return row.labelKey;
    case FixedLabelRole:
        return row.fixedLabel;
    case ValueRole:
        return row.value;
    default:
        return {};
    }
}

QHash<int, QByteArray> ReceiptRowsModel::roleNames() const
{
    return {{LabelKeyRole, "labelKey"}, {FixedLabelRole, "fixedLabel"}, {ValueRole, "value"}};
}

void ReceiptRowsModel::setRows(QList<ReceiptRow> rows)
{
    // Equal rows cause no reset, which would make views rebuild their items for nothing.
    if (rows == m_rows)
        return;
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}
