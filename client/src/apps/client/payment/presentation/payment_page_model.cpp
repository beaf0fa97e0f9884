// SPDX-License-Identifier: MIT
#include "payment_page_model.h"

#include "apps/client/payment/application/payment_provider.h"
#include "core/human_check/human_check_controller.h"
#include "core/scope/user_scope.h"
#include "services/localization/locale_format.h"
#include "services/logger/logger.h"

// Joins three sources for the purchase page: the pack list's selected index, the pack choice
// shared between layouts, and the payment holder with its loading flag, terms and challenge token.
// A choice made through select() is written to the shared selection, and a change made there comes
// back through followSelection(). The challenge's tokens go to the holder, whose changes are
// passed on as stateChanged so that the Pay rule is read again. startPayment() runs pay(), which
// registers the order and then hands its address to the browser.
PaymentPageModel::PaymentPageModel(QObject *parent)
    : QObject(parent), m_provider(this, [this] { emit stateChanged(); }), m_packs(new PaymentPackListModel(this)),
      m_ownBrowser(new PaymentBrowser(this))
{
}

PaymentPageModel::PaymentPageModel(PaymentProvider *provider, QObject *parent)
    : QObject(parent), m_provider(this, {.changed = [this] { emit stateChanged(); }}, provider),
      m_packs(new PaymentPackListModel(this)), m_ownBrowser(new PaymentBrowser(this))
{
}

PaymentPageModel::~PaymentPageModel() = default;

bool PaymentPageModel::payEnabledFor(bool isLoading, bool hasPack, bool acceptConditions, const QString &token)
{
    return !isLoading && hasPack && acceptConditions && !token.isEmpty();
}

QString PaymentPageModel::priceText(int price)
{
    // Left-to-right isolate … pop directional isolate.
    return localeformat::amount(price);
}

QString PaymentPageModel::amountLineFor(int price)
{
    return qtTrId("generic_Amount_To_Pay") + QLatin1Char(' ') + priceText(price);
}

int PaymentPageModel::selectedPrice() const
{
    // Zero stands for no selection, so amountLine() still gives a whole line, with the price 0,
    // before a pack is chosen.
    return hasSelection() ? m_packs->packs().at(selectedIndex()).price : 0;
}

bool PaymentPageModel::acceptConditions() const
{
    return m_provider && m_provider->acceptConditions();
}

bool PaymentPageModel::isLoading() const
{
    return m_provider && m_provider->isLoading();
}

bool PaymentPageModel::payEnabled() const
{
    return m_provider
        && payEnabledFor(m_provider->isLoading(), hasSelection(), m_provider->acceptConditions(),
                         m_provider->validationCaptchaToken());
}

void PaymentPageModel::setChallenge(HumanCheckController *challenge)
{
    if (m_challenge == challenge)
        return;
    // The old connection goes first, or a replaced challenge that is still alive would keep
    // sending its tokens to the holder.
    disconnect(m_tokenConnection);
    m_challenge = challenge;
    if (m_challenge) {
        m_tokenConnection
            = connect(m_challenge, &HumanCheckController::tokenIssued, this, [this](const QString &token) {
                  if (m_provider)
                      m_provider->humanCheckPassed(token);
              });
    }
    emit challengeChanged();
}

void PaymentPageModel::setBrowser(PaymentBrowser *browser)
{
    if (m_browser == browser)
        return;
    m_browser = browser;
    emit browserChanged();
}

void PaymentPageModel::setSelection(PaymentPackSelection *selection)
{
    if (m_selection == selection)
        return;
    disconnect(m_selectionConnection);
    m_selection = selection;
    if (m_selection)
        m_selectionConnection
            = connect(m_selection, &PaymentPackSelection::packIdChanged, this, &PaymentPageModel::followSelection);
    // With a null selection this returns at once and the current index stays. The signal after it
    // is emitted even then, because the selection property itself has changed.
    followSelection();
    emit selectionChanged();
}

void PaymentPageModel::followSelection()
{
    if (!m_selection)
        return;
    // Starting at -1 makes an id that is not in the list clear the selection. With the ids a, b, c
    // and the shared choice b, the loop ends with 1.
    int index = -1;
    for (int i = 0; i < m_packs->packs().size(); ++i) {
        if (m_packs->packs().at(i).id == m_selection->packId())
            index = i;
    }
    const int before = selectedIndex();
    m_packs->setSelectedIndex(index);
    if (selectedIndex() != before) {
        emit selectionChanged();
        emit stateChanged(); // the Pay rule reads the selection
    }
}

void PaymentPageModel::select(int index)
{
    const int before = selectedIndex();
    m_packs->setSelectedIndex(index);
    // The index is set before the id is shared: setPackId() may call followSelection() from inside
    // this line, which then finds the index unchanged and leaves the signals to the code below.
    if (m_selection && selectedIndex() >= 0)
        m_selection->setPackId(m_packs->packs().at(selectedIndex()).id);
    if (selectedIndex() != before) {
        emit selectionChanged();
        emit stateChanged(); // the Pay rule reads the selection
    }
}

// Without a shared selection, every call counts as a new visit. firstShow() records the visit as
// it answers, on the route page if there is one, so routePage has to be set before this call.
void PaymentPageModel::opened()
{
    // The page built again (a change of layout or language) keeps the box as ticked.
    if (m_selection && !m_selection->firstShow())
        return;
    if (m_provider)
        m_provider->paymentPageOpened();
}

void PaymentPageModel::setAcceptConditions(bool accept)
{
    if (m_provider)
        m_provider->conditionsToggled(accept);
}

void PaymentPageModel::setWaiting(bool waiting)
{
    if (m_waiting == waiting)
        return;
    m_waiting = waiting;
    emit waitingChanged();
}

void PaymentPageModel::startPayment()
{
    std::erase_if(m_running, [](const QCoro::Task<> &t) { return t.isReady(); });
    m_running.push_back(pay());
}

QCoro::Task<> PaymentPageModel::pay()
{
    if (!hasSelection() || !m_provider)
        co_return;
    // The page or the holder can be destroyed during the wait. The holder is kept apart from
    // m_provider, which follows the scope and may name another one by then, and the product id is
    // copied because the selection can change.
    QPointer<PaymentPageModel> self(this);
    QPointer<PaymentProvider> provider = m_provider.get();
    const QString productId = m_packs->packs().at(selectedIndex()).id;
    setWaiting(true);
    const std::optional<OrderRegistration> registration = co_await provider->registerPayment(productId);

    // A token is good for one attempt: the next one needs a new challenge.
    if (provider)
        provider->humanCheckSpent();
    // The token is marked as spent before this check, so that happens even when the page was left
    // during the registration.
    if (!self)
        co_return;
    if (m_challenge)
        m_challenge->refresh();
    // Cleared before the result is looked at, so waiting is already false when registrationFailed
    // is emitted or the browser opens.
    setWaiting(false);
    if (!registration) {
        emit registrationFailed();
        co_return;
    }
    openPaymentInBrowser(registration->payUrl());
}

void PaymentPageModel::openPaymentInBrowser(const QString &url)
{
    if (!browser()->open(QUrl(url)))
        // The pay address carries the order in its query: the host only.
        tasklora::Logger::error(QStringLiteral("Could not launch the payment page on ") + QUrl(url).host());
}
