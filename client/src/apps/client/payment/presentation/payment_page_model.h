// SPDX-License-Identifier: MIT
#pragma once

#include "core/scope/scoped_store.h"

#include "payment_browser.h"
#include "payment_pack_list_model.h"
#include "payment_pack_selection.h"

#include "core/human_check/human_check_controller.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <vector>

class PaymentProvider;

// The purchase page of one layout while it is shown: its packs and selection, the Pay rule,
// and the Pay action (register the order, then open the processor's page in the in-app
// browser). The challenge's tokens go to the payment holder.
class PaymentPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PaymentPackListModel *packs READ packs CONSTANT)
    // Its own browser unless the page hands one over that outlives a change of layout.
    Q_PROPERTY(PaymentBrowser *browser READ browser WRITE setBrowser NOTIFY browserChanged)
    // The page's choice of pack, shared by its layouts; the model keeps its own without one.
    Q_PROPERTY(PaymentPackSelection *selection READ selection WRITE setSelection NOTIFY selectionChanged)
    Q_PROPERTY(QString currency READ currency CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged)
    Q_PROPERTY(int selectedPrice READ selectedPrice NOTIFY selectionChanged)
    Q_PROPERTY(QString amountLine READ amountLine NOTIFY selectionChanged)
    Q_PROPERTY(bool acceptConditions READ acceptConditions NOTIFY stateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool payEnabled READ payEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool waiting READ waiting NOTIFY waitingChanged)
    Q_PROPERTY(HumanCheckController *challenge READ challenge WRITE setChallenge NOTIFY challengeChanged)
public:
    // Over the process's payment holder.
    explicit PaymentPageModel(QObject *parent = nullptr);
    PaymentPageModel(PaymentProvider *provider, QObject *parent = nullptr);
    ~PaymentPageModel() override;

    // Pay is possible only when nothing runs, a pack is chosen, the terms are accepted and a
    // challenge token is at hand.
    static bool payEnabledFor(bool isLoading, bool hasPack, bool acceptConditions, const QString &token);
    // A price as the packs and the amount line show it: the figure in the locale's digits, then
    // the currency, kept together as one left-to-right run so that a right-to-left sentence
    // does not swap them.
    Q_INVOKABLE static QString priceText(int price);
    // "Amount to pay" followed by the chosen pack's price.
    static QString amountLineFor(int price);

    PaymentPackListModel *packs() const { return m_packs; }
    PaymentBrowser *browser() const { return m_browser ? m_browser.data() : m_ownBrowser; }
    void setBrowser(PaymentBrowser *browser);
    PaymentPackSelection *selection() const { return m_selection; }
    void setSelection(PaymentPackSelection *selection);
    QString currency() const { return QStringLiteral("DZD"); }
    int selectedIndex() const { return m_packs->selectedIndex(); }
    bool hasSelection() const { return selectedIndex() >= 0; }
    int selectedPrice() const;
    QString amountLine() const { return amountLineFor(selectedPrice()); }
    bool acceptConditions() const;
    bool isLoading() const;
    bool payEnabled() const;
    bool waiting() const { return m_waiting; }
    HumanCheckController *challenge() const { return m_challenge; }
    void setChallenge(HumanCheckController *challenge);

    Q_INVOKABLE void select(int index);
    // The page is on screen: the terms box starts unticked on every visit (not when the same
    // visit's page is built again).
    Q_INVOKABLE void opened();
    Q_INVOKABLE void setAcceptConditions(bool accept);
    Q_INVOKABLE void startPayment();

    // The Pay action; completes when the processor's page is open or the failure reported.
    QCoro::Task<> pay();

signals:
    void selectionChanged();
    void stateChanged();
    void waitingChanged();
    void challengeChanged();
    void browserChanged();
    // The order could not be registered.
    void registrationFailed();

private:
    void setWaiting(bool waiting);
    // Selects the pack the shared choice names (none when it names no pack of the list).
    void followSelection();
    void openPaymentInBrowser(const QString &url);

    // The scope's payments, followed.
    ScopedStore<PaymentProvider> m_provider;
    PaymentPackListModel *m_packs;
    PaymentBrowser *m_ownBrowser;
    QPointer<PaymentBrowser> m_browser;
    QPointer<PaymentPackSelection> m_selection;
    QMetaObject::Connection m_selectionConnection;
    QPointer<HumanCheckController> m_challenge;
    QMetaObject::Connection m_tokenConnection;
    bool m_waiting = false;
    std::vector<QCoro::Task<>> m_running;
};
