// SPDX-License-Identifier: MIT
#include "payment_failure_model.h"

#include "payment_navigation.h"

#include "apps/client/payment/application/payment_provider.h"
#include "core/scope/user_scope.h"

#include <QTimer>

namespace {

// Works out what the payment failure page shows from the link's values and the payment holder's
// state. The setters store the link's values, start() takes over the holder's message and
// schedules a confirmation, and the getters compute the view afresh through current() on each
// read. A link value that changes after start() leads to one deferred restart. A retry hands the
// order back to the success page.
const QString paymentTimeoutCode = QStringLiteral("504");
const QString paymentRefusedCode = QStringLiteral("403");

} // namespace

// Depends on its arguments alone. The rows are tried from top to bottom and the first that holds
// wins, so their order is part of the result; while loading, no other row is looked at.
PaymentFailureModel::FailureView PaymentFailureModel::viewFor(const Inputs &in, const PaymentState &state)
{
    FailureView view;
    if (state.isLoading) {
        view.loading = true;
        return view;
    }
    // Orders that knownInputs() has cleared end here too. No code is set, so no retry is offered.
    if (!in.orderId) {
        view.messageKey = QStringLiteral("cannot_Retrieve_Transaction_ID");
        return view;
    }
    // Needs the message as well: a "504" without one falls through to the next test and is
    // explained by the holder's state.
    if (in.message && in.errorCode == paymentTimeoutCode) {
        view.title = QStringLiteral("Confirmation Error(Timeout)");
        view.messageText = *in.message;
        view.code = paymentTimeoutCode;
        return view;
    }
    // The link explains nothing itself, so the outcome of the confirmation does. An absent code
    // also counts as different from "403" and enters here.
    if (!in.message && in.errorCode != paymentRefusedCode) {
        if (!state.orderValidation) {
            view.title = QStringLiteral("Confirmation Error ");
            view.messageText = state.errorMessage;
            // The holder's number becomes the view's code, so a failed confirmation with 504
            // offers a retry even when the link had no code.
            view.code = QString::number(state.errorCode);
            return view;
        }
        const OrderValidation &v = *state.orderValidation;
        // All three values have to match: "0", "0" and 3 give the rejected text, while "0", "0"
        // and 2 go on to the description below.
        if (v.respCode() == QStringLiteral("0") && v.errorcode() == QStringLiteral("0") && v.codeStatus() == 3) {
            view.messageKey = QStringLiteral("transaction_Rejected");
            return view;
        }
        if (v.respCodeDesc())
            view.messageText = *v.respCodeDesc();
        else
            view.messageKey = QStringLiteral("something_Went_Wrong");
        return view;
    }
    // Two cases are left: a message with a code other than "504", or "403" without a message,
    // which leaves the text empty.
    view.title = QStringLiteral("Confirmation Error ");
    view.messageText = in.message ? QStringLiteral(" ") + *in.message : QString();
    view.code = in.errorCode;
    return view;
}

bool PaymentFailureModel::retryShownFor(const std::optional<QString> &code, const std::optional<QString> &orderId)
{
    // An absent code equals neither constant and gives no retry.
    return orderId && (code == paymentTimeoutCode || code == paymentRefusedCode);
}

PaymentFailureModel::PaymentFailureModel(QObject *parent)
    : QObject(parent), m_provider(this, [this] { emit changed(); })
{
}

PaymentFailureModel::PaymentFailureModel(PaymentProvider *provider, QObject *parent)
    : QObject(parent), m_provider(this, {.changed = [this] { emit changed(); }}, provider)
{
}

// Defaulted here because the header only forward-declares PaymentProvider.
PaymentFailureModel::~PaymentFailureModel() = default;

std::optional<QString> PaymentFailureModel::textOf(const QVariant &value)
{
    // An invalid and a null variant both read as absent.
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.toString();
}

void PaymentFailureModel::setOrderId(const QVariant &value)
{
    // Writing the same value again must not restart the page, since a restart confirms the order
    // once more.
    if (textOf(value) == m_inputs.orderId)
        return;
    m_inputs.orderId = textOf(value);
    emit changed();
    restartIfStarted();
}

void PaymentFailureModel::setMessage(const QVariant &value)
{
    // Only presence is compared: replacing one text by another neither stores it nor restarts the
    // page.
    if (textOf(value).has_value() == m_linkHasMessage)
        return;
    m_linkHasMessage = textOf(value).has_value();
    restartIfStarted();
}

void PaymentFailureModel::setErrorCode(const QVariant &value)
{
    if (textOf(value) == m_inputs.errorCode)
        return;
    m_inputs.errorCode = textOf(value);
    emit changed();
    restartIfStarted();
}

void PaymentFailureModel::restartIfStarted()
{
    // The router keeps the page for a new link of the same route: once all of the link's
    // values are in, it opens again.
    if (!m_started || m_restartPending)
        return;
    // One new link may call several setters in a row; the flag folds them into a single restart.
    m_restartPending = true;
    QTimer::singleShot(0, this, [this] {
        m_restartPending = false;
        // Without this reset, start() would return at its first check.
        m_started = false;
        // Otherwise the previous link's message would remain when the new link brings none.
        m_inputs.message.reset();
        start();
    });
}

PaymentFailureModel::Inputs PaymentFailureModel::knownInputs() const
{
    // An order this client did not open is shown as no order at all: nothing of the holder's
    // state belongs to it.
    Inputs in = m_inputs;
    if (in.orderId && (!m_provider || !m_provider->isOwnOrder(*in.orderId)))
        in.orderId.reset();
    return in;
}

PaymentFailureModel::FailureView PaymentFailureModel::current() const
{
    // Without a holder the default state is used and the order is cleared, so the page reports the
    // missing transaction ID.
    return viewFor(knownInputs(), m_provider ? m_provider->state() : PaymentState{});
}

bool PaymentFailureModel::showRetry() const
{
    const FailureView view = current();
    return !view.loading && retryShownFor(view.code, knownInputs().orderId);
}

void PaymentFailureModel::start()
{
    // Without a holder the started flag stays false, so a later call can still succeed.
    if (m_started || !m_provider)
        return;
    m_started = true;
    // The text the success page left; a link that names a message without one shows none.
    if (m_linkHasMessage && !m_provider->errorMessage().isEmpty())
        m_inputs.message = m_provider->errorMessage();
    emit changed();
    if (!m_inputs.orderId)
        return;
    QTimer::singleShot(0, this, [this] {
        // Checked again because the holder or the order may be gone by the time the timer fires.
        if (!m_provider || !m_inputs.orderId)
            return;
        // Finished tasks are dropped first, so the list does not grow with each restart; those
        // still running are kept.
        std::erase_if(m_running, [](const QCoro::Task<> &t) { return t.isReady(); });
        m_running.push_back(m_provider->confirmPayment(*m_inputs.orderId));
    });
}

void PaymentFailureModel::retry()
{
    const std::optional<QString> orderId = knownInputs().orderId;
    if (!orderId || !showRetry())
        return;
    // Comes before the navigation, because the success page confirms the order again.
    m_provider->allowRetry(*orderId);
    PaymentNavigation::go(QStringLiteral("success"), {{QStringLiteral("orderId"), *orderId}});
}

void PaymentFailureModel::backToPayment()
{
    PaymentNavigation::push(QStringLiteral("payment"));
}
