// SPDX-License-Identifier: MIT
#include "payment_success_model.h"

#include "payment_navigation.h"
#include "receipt_printer.h"

#include "apps/client/payment/application/payment_provider.h"
#include "core/helpers/receipt_files.h"
#include "core/scope/user_scope.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

// A receipt's bytes; none without a transaction or a holder, or when the download failed.
QCoro::Task<std::optional<QByteArray>> downloadedReceipt(QPointer<PaymentProvider> provider, QString transactionId)
{
    std::optional<QByteArray> bytes;
    if (transactionId.isEmpty() || !provider)
        co_return bytes;
    // Whatever the download throws ends as an empty result, so print() and download() have one
    // failure case to handle instead of an exception.
    try {
        bytes = co_await provider->downloadReceipt(transactionId);
    } catch (...) {
    }
    co_return bytes;
}

} // namespace

// Passes on a replaced holder and nothing more. The holder's state changes reach the page through
// the connection that start() makes to onState().
PaymentSuccessModel::PaymentSuccessModel(QObject *parent)
    : QObject(parent), m_provider(this, {.changed = {}, .replaced = [this] { emit changed(); }, .find = {}}),
      m_rows(new ReceiptRowsModel(this))
{
}

PaymentSuccessModel::PaymentSuccessModel(PaymentProvider *provider, QObject *parent)
    : QObject(parent), m_provider(this, {}, provider), m_rows(new ReceiptRowsModel(this))
{
}

PaymentSuccessModel::~PaymentSuccessModel() = default;

// Loading is tested first, so a success left from an earlier confirmation does not show its
// receipt while a new one runs. Redirecting is what remains: an error, a failed order or no
// validation at all.
PaymentSuccessModel::View PaymentSuccessModel::viewFor(const PaymentState &state)
{
    if (state.isLoading)
        return Confirming;
    if (state.orderValidation && state.orderValidation->orderStatus() == PaymentStatus::success)
        return Receipt;
    return Redirecting;
}

// An error message wins over the order's status. With the message "Declined", the code 5 and the
// order "42", the query carries all three, the code as the text "5"; a failed status without a
// message carries the order id alone. A success gives no move, so the page stays.
std::optional<PaymentSuccessModel::Move> PaymentSuccessModel::moveFor(const PaymentState &state, const QString &orderId)
{
    if (state.isLoading)
        return std::nullopt;
    if (!state.errorMessage.isEmpty()) {
        return Move{QStringLiteral("failure"),
                    {{QStringLiteral("message"), state.errorMessage},
                     {QStringLiteral("orderId"), orderId},
                     {QStringLiteral("errorCode"), QString::number(state.errorCode)}}};
    }
    if (state.orderValidation && state.orderValidation->orderStatus() == PaymentStatus::failure)
        return Move{QStringLiteral("failure"), {{QStringLiteral("orderId"), orderId}}};
    return std::nullopt;
}

void PaymentSuccessModel::setOrderId(const QVariant &orderId)
{
    std::optional<QString> next;
    if (orderId.isValid() && !orderId.isNull())
        next = orderId.toString();
    if (next == m_orderId)
        return;
    m_orderId = next;
    emit changed();
    // The router keeps the page for a new link of the same route: a new order is a new opening.
    if (m_started) {
        // Both flags are reset so that start() does not return at once and moveTo() can act for
        // the new order. The old connection is removed because start() makes another, and with two
        // of them onState() would run twice per change.
        m_started = false;
        m_moved = false;
        if (m_provider)
            disconnect(m_provider.get(), &PaymentProvider::stateChanged, this, &PaymentSuccessModel::onState);
        start();
    }
}

void PaymentSuccessModel::setMobile(bool mobile)
{
    if (m_mobile == mobile)
        return;
    m_mobile = mobile;
    // The rows depend on the layout, so they are rebuilt before changed() tells the page to read
    // again.
    refreshRows();
    emit changed();
}

PaymentSuccessModel::View PaymentSuccessModel::view() const
{
    return m_provider ? viewFor(m_provider->state()) : Redirecting;
}

bool PaymentSuccessModel::busy() const
{
    return m_provider && m_provider->isLoading();
}

QString PaymentSuccessModel::transactionId() const
{
    if (!m_provider || !m_provider->state().orderValidation)
        return {};
    return m_provider->state().orderValidation->orderId();
}

void PaymentSuccessModel::refreshRows()
{
    // The conditional makes a temporary optional, since std::nullopt has to convert to the same
    // type; the const reference keeps it alive until the function ends.
    const auto &validation = m_provider ? m_provider->state().orderValidation : std::nullopt;
    m_rows->setRows(validation ? ReceiptRowsModel::rowsFor(*validation, m_mobile) : QList<ReceiptRow>{});
}

void PaymentSuccessModel::start()
{
    // A second call does nothing. Without a holder m_started stays false, so a later call can
    // still begin.
    if (m_started || !m_provider)
        return;
    m_started = true;
    // A link without an order, or with one this client did not open and wait for, confirms
    // nothing: the failure page without an order says only that none is known.
    if (!m_orderId || !m_provider->isOwnOrder(*m_orderId)) {
        // After the page's first frame.
        QTimer::singleShot(0, this, [this] { moveTo(Move{QStringLiteral("failure"), {}}); });
        return;
    }
    refreshRows();
    // Subscribed before the confirmation starts, so it sees the loading state and the answer.
    connect(m_provider.get(), &PaymentProvider::stateChanged, this, &PaymentSuccessModel::onState);
    QTimer::singleShot(0, this, [this] {
        if (!m_provider)
            return;
        // The task runs at once up to its first suspension, so isLoading() below already tells
        // whether a request is under way.
        run(m_provider->confirmPayment(*m_orderId));
        // Confirmed before (the same link again): the holder's answer stands, nothing is sent.
        if (!m_provider->isLoading())
            onState();
    });
}

// The rows are refreshed before changed(), so that listeners find rows and view in step. Reading
// *m_orderId relies on start(), which connects this slot after it has found an order id.
void PaymentSuccessModel::onState()
{
    refreshRows();
    emit changed();
    if (const auto move = moveFor(m_provider->state(), *m_orderId))
        moveTo(*move);
}

void PaymentSuccessModel::moveTo(const Move &move)
{
    // One move per page: a later state change must not send it elsewhere again.
    if (m_moved)
        return;
    // Set here and not inside the timer, so a second state change that comes before the timer
    // fires is refused too.
    m_moved = true;
    // Out of the holder's notification: the move removes this page.
    QTimer::singleShot(0, this, [move] { PaymentNavigation::go(move.route, move.query); });
}

void PaymentSuccessModel::run(QCoro::Task<> task)
{
    std::erase_if(m_running, [](const QCoro::Task<> &t) { return t.isReady(); });
    m_running.push_back(std::move(task));
}

void PaymentSuccessModel::printReceipt()
{
    run(print());
}

void PaymentSuccessModel::downloadReceipt()
{
    run(download());
}

void PaymentSuccessModel::sendReceiptByEmail(const QString &email)
{
    run(sendByEmail(email));
}

// Raises the number that sendByEmail() compares after its wait: a send that took 1 then finds 2
// and stays silent. The request itself is not stopped.
void PaymentSuccessModel::cancelEmail()
{
    ++m_emailRequest;
}

QCoro::Task<> PaymentSuccessModel::print()
{
    QPointer<PaymentSuccessModel> self(this);
    const QString id = transactionId();
    const QPointer<PaymentProvider> provider = m_provider.get();
    QCoro::Task<std::optional<QByteArray>> receipt = downloadedReceipt(provider, id);
    const std::optional<QByteArray> bytes = co_await std::move(receipt);
    if (!self)
        co_return;
    // Holds a guarded pointer because the lambda is also handed to the print dialog, which may
    // finish after the page is gone.
    auto failed = [self] {
        if (self)
            emit self->message(qtTrId("error_Printing_Receipt"));
    };
    if (!bytes) {
        failed();
        co_return;
    }
    ReceiptPrinter::printWithDialog(*bytes, ReceiptFiles::fileName(id), this, [failed](bool ok) {
        if (!ok)
            failed();
    });
}

QCoro::Task<> PaymentSuccessModel::download()
{
    QPointer<PaymentSuccessModel> self(this);
    const QString id = transactionId();
    const QPointer<PaymentProvider> provider = m_provider.get();
    QCoro::Task<std::optional<QByteArray>> receipt = downloadedReceipt(provider, id);
    const std::optional<QByteArray> bytes = co_await std::move(receipt);
    if (!self)
        co_return;
    QString path;
    bool notWritten = false;
    try {
        if (bytes) {
            const QString folder = m_documentsFolder.isEmpty() ? ReceiptFiles::documentsFolder() : m_documentsFolder;
            path = ReceiptFiles::save(folder, id, *bytes);
        }
    } catch (const ReceiptFiles::WriteError &) {
        // The path is still empty here, just as after a failed download. The flag tells the two
        // apart, which is why it is tested before the path below.
        notWritten = true;
    } catch (const std::exception &) {
        path.clear();
    }
    if (notWritten)
        emit message(qtTrId("receipt_Save_Failed"));
    else if (path.isEmpty())
        emit message(qtTrId("failed_To_Download_Receipt"));
    else
        emit message(qtTrId("receipt_Saved_At") + QStringLiteral(": ") + ReceiptFiles::shownPath(path));
}

// The address is taken by value because the coroutine may outlive the caller's string.
QCoro::Task<> PaymentSuccessModel::sendByEmail(QString email)
{
    QPointer<PaymentSuccessModel> self(this);
    QPointer<PaymentProvider> provider = m_provider.get();
    const quint64 request = ++m_emailRequest;
    const QString id = transactionId();
    if (!provider)
        co_return;
    const std::optional<QString> failure = co_await provider->sendReceiptByEmail(email, id);
    if (!self || request != m_emailRequest)
        co_return;
    // An unset failure means the e-mail was handed over and gives (true, ""); a text gives false
    // with that text.
    emit emailFinished(!failure, failure.value_or(QString()));
}
