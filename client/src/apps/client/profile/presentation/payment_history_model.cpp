// SPDX-License-Identifier: MIT
#include "payment_history_model.h"

#include "services/localization/locale_format.h"

#include <QRegularExpression>
#include <QTimeZone>

// Feeds lists with a page of payments, turning records into display text when a view asks for it.
// setPayments swaps the whole page under a model reset, and data then picks a row's record and
// hands it to the static text helpers. The helpers keep no state and leave digits and date form to
// localeformat.
PaymentHistoryModel::PaymentHistoryModel(QObject *parent) : QAbstractListModel(parent) {}

void PaymentHistoryModel::setPayments(const QList<MyPaymentHistory> &payments)
{
    // The swap must lie between the two reset calls, since views drop their row indexes at the
    // first and read the rows anew at the second.
    beginResetModel();
    m_payments = payments;
    endResetModel();
    emit countChanged();
}

QString PaymentHistoryModel::amountTextOf(const MyPaymentHistory &payment)
{
    return localeformat::amount(payment.amountPaid().toString());
}

QString PaymentHistoryModel::offerTextOf(const QString &offer)
{
    // Anchored at both ends: "pack_10" captures "10" and gives the number 10 and the coin word,
    // while "pack_10x" or "pack_" does not match and is returned unchanged.
    static const QRegularExpression pack(QStringLiteral("^pack_(\\d+)$"));
    const QRegularExpressionMatch m = pack.match(offer);
    if (!m.hasMatch())
        return offer;
    return localeformat::number(m.captured(1).toLongLong()) + QLatin1Char(' ') + qtTrId("generic_coins");
}

QString PaymentHistoryModel::coinsTextOf(int coins)
{
    return localeformat::number(coins);
}

QString PaymentHistoryModel::dateTextOf(const DateTime &paymentDate)
{
    // The fields of the record's own frame: a UTC time is shown as UTC, not moved to local time.
    const qint64 ms = paymentDate.microsecondsSinceEpoch() / 1000 + 3600 * 1000;
    // Without a zone argument fromMSecsSinceEpoch yields local time, so the UTC case has to name
    // its zone.
    const QDateTime shown = paymentDate.isUtc() ? QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc())
                                                : QDateTime::fromMSecsSinceEpoch(ms);
    return localeformat::dateTime(shown);
}

int PaymentHistoryModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row, and rows of a flat list have no children.
    return parent.isValid() ? 0 : int(m_payments.size());
}

QVariant PaymentHistoryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_payments.size())
        return {};
    const MyPaymentHistory &payment = m_payments.at(index.row());
    switch (role) {
    case TransactionIdRole:
        return payment.transactionId();
    case OfferRole:
        return offerTextOf(payment.offer());
    case AmountTextRole:
        return amountTextOf(payment);
    case CoinsRole:
        return payment.coinsReceived();
    case CoinsTextRole:
        return coinsTextOf(payment.coinsReceived());
    case DateTextRole:
        return dateTextOf(payment.paymentDate());
    }
    return {};
}

QHash<int, QByteArray> PaymentHistoryModel::roleNames() const
{
    return {{TransactionIdRole, "transactionId"}, {OfferRole, "offer"},
            {AmountTextRole, "amountText"},       {CoinsRole, "coins"},
            {CoinsTextRole, "coinsText"},         {DateTextRole, "dateText"}};
}
