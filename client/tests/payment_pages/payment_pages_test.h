// SPDX-License-Identifier: MIT
// The purchase page, the in-app browser and the two result pages through their view models,
// over the real payment holder and the seeded test back end.
#pragma once

#include "../payment_support/payment_fixture.h"

#include "apps/client/payment/application/payment_provider.h"
#include "apps/client/payment/presentation/payment_navigation.h"
#include "core/human_check/human_check_controller.h"

#include <QObject>
#include <QPointer>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using testbackend::Response;

// Lets a PaymentState sit in a QVariant, which the columns of a data table are made of. The macro
// has to stand at global scope, after the header that defines the type in full.
Q_DECLARE_METATYPE(PaymentState)

struct Moved {
    PaymentNavigation::Verb verb;
    QString route;
    QVariantMap query;
};

// Builds an answer for order-1 with the given status. The common fields are set first and `more`
// runs last, so a caller overrides just what its case needs: setting another error code in `more`
// replaces "0" and leaves the amount at 1000.
inline OrderValidation validation(PaymentStatus status, std::function<void(OrderValidationBuilder &)> more = {})
{
    return OrderValidation([&](OrderValidationBuilder &b) {
        b.setOrderId(QStringLiteral("order-1"))
            .setProviderId(QStringLiteral("satim-1"))
            .setAmount(Decimal::parse("1000"))
            .setProductId(QStringLiteral("P120"))
            .setOrderStatus(status)
            .setCodeStatus(0)
            .setErrorcode(QStringLiteral("0"));
        // Calling an empty std::function throws std::bad_function_call, so the default argument
        // has to be skipped.
        if (more)
            more(b);
    });
}

// Qt Test runs init() before and cleanup() after every test function, and again for each row of
// its data. A slot ending in _data fills the table for the slot of the same name without the
// ending, so the two must be renamed together.
class PaymentPagesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<paymenttest::Fixture> f;
    // Not owned here: the pointer turns null when the holder is destroyed with its user's scope,
    // instead of dangling.
    QPointer<PaymentProvider> provider; // the signed-in user's, as the client builds it
    QList<Moved> moves;
    // Destroying a QTemporaryDir removes the folder with its files by default, so replacing or
    // resetting this pointer also discards the receipts saved there.
    std::unique_ptr<QTemporaryDir> documentsDir;
    // Dereferences the pointer, so it may be called only while a folder is set.
    const QTemporaryDir &documents() const { return *documentsDir; }

    // The token the challenge hands over, as the page's web view would.
    static void issueToken(HumanCheckController &challenge, const QString &token)
    {
        // Called by name through the meta-object: reportToken must stay invokable and take exactly
        // one QString, which the compiler does not check.
        QMetaObject::invokeMethod(challenge.bridge(), "reportToken", Q_ARG(QString, token));
    }

    // A confirmed order, as the success page would leave it.
    QString confirmedOrder()
    {
        // Registration comes first because the holder confirms only an order it registered itself
        // and still awaits.
        const auto registration = awaitTask(provider->registerPayment(QStringLiteral("P120")));
        if (!registration)
            return {};
        // The id is returned whatever the confirmation brings; the outcome is read from the
        // provider's state.
        awaitTask(provider->confirmPayment(registration->orderId()));
        return registration->orderId();
    }

private slots:
    void init();
    void cleanup();

    void payRule_data();
    void payRule();
    void amountLine_data();
    void amountLine();
    void packsAndTheirOrder();
    void payFollowsSelectionTermsAndToken();
    void theChallengeOfThePurchasePage();
    void payOpensTheProcessorsPage();
    void aRefusedOrderShowsTheFailureAndSpendsTheToken();
    void payWithoutAPackDoesNothing();

    void openableAddresses_data();
    void openableAddresses();
    void onlyTheClientsOwnOriginIsCaught_data();
    void onlyTheClientsOwnOriginIsCaught();

    void aLinkWithoutAnOrderGoesToTheFailurePage();
    void confirmsAndShowsTheReceipt_data();
    void confirmsAndShowsTheReceipt();
    void receiptRows();
    void theStateDecidesWhereTheSuccessPageGoes_data();
    void theStateDecidesWhereTheSuccessPageGoes();
    void aFailedConfirmationMovesToTheFailurePage();
    void aNewOrderOnTheSamePageIsConfirmed();
    void resultLinksConfirmOnlyTheAwaitedOrderOnce();

    void savesTheReceiptReplacingAnEarlierOne();
    void aReceiptThatCannotBeFetchedSaysSo();
    void receiptFileNamesStayInTheFolder_data();
    void receiptFileNamesStayInTheFolder();
    void printingStopsAtThePageCap();
    void printsTheReceipt();
    void aReceiptThatCannotBePrintedSaysSo();
    void aPrinterLibraryThatCannotLoadSaysSo_data();
    void aPrinterLibraryThatCannotLoadSaysSo();
    void thePrinterLibraryIsLookedForBesideTheCode();
    void emailsTheReceiptUnlessCancelled();

    void theFailureTable_data();
    void theFailureTable();
    void aLoadingStateShowsProgressOnly();
    void theMessageComesFromTheHolderNotTheLink();
    void aCraftedLinkShowsNoTextOfItsOwn();
};
