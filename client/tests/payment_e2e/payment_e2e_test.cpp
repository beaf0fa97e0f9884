// SPDX-License-Identifier: MIT
// The whole client, started as the entry starts it, buys the popular pack with nothing but the
// loopback test back end: the stub challenge issues a token, the order is registered, the
// stub processor page opens in the in-app browser and sends the browser back to the client's
// address, which is caught and routed to the success page; the order is confirmed and the
// coins of the signed-in user go up.
//
// With TASKLORA_SCREENSHOTS set to a folder it also writes a picture of every step, at the
// width of TASKLORA_E2E_WIDTH (1280 by default) and in the locale of TASKLORA_E2E_LOCALE.
#include "api_routes.h"
#include "await_task.h"
#include "client_harness.h"
#include "core/deeplinks/deep_link_service.h"
#include "core/human_check/human_check_controller.h"
#include "core/router/default_router.h"
#include "core/router/router_state.h"
#include "core/services/auth/auth_service.h"
#include "engine/engine.h"
#include "services/localization/localization_service.h"
#include "services/locator/locator.h"
#include "test_backend.h"

#include <QApplication>
#include <QDir>
#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

class PaymentE2eTest : public QObject {
    Q_OBJECT

    e2e::ClientHarness m_client;

    QQuickView *view() const { return m_client.view(); }
    QQuickItem *named(const QString &name) { return m_client.item(name); }
    static RouterState *router() { return DefaultRouter::routerProvider().state(); }

    // A picture of the window when asked for, once what the last step changed is drawn.
    void snap(const QString &name)
    {
        const QString folder = qEnvironmentVariable("TASKLORA_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        QVERIFY(e2e::drawFrames(*view()));
        QDir().mkpath(folder);
        const QString locale = LocalizationService::instance()->currentLocale();
        view()->grabWindow().save(
            QDir(folder).filePath(QStringLiteral("%1_%2_%3.png").arg(name, locale).arg(view()->width())));
    }

    // The item has its final place: laid out with a real width, inside the window, and where it
    // was at the previous look (the page's layout moves it while it settles).
    QRectF m_lastPlace;
    bool settled(const QString &name)
    {
        QQuickItem *item = named(name);
        if (!item || item->width() < 100)
            return false;
        const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const bool still = area == std::exchange(m_lastPlace, area);
        return still && QRectF(0, 0, view()->width(), view()->height()).contains(area);
    }

    void click(const QString &name) { QVERIFY2(m_client.click(name), qPrintable(name)); }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_client.prepare({QStringLiteral("payment-e2e"), e2e::stubChallengeSettings()}),
                 qPrintable(m_client.error()));
    }

    // Every test runs alone too: one that finds no client first does what the first test does.
    void init()
    {
        if (!m_client.view() && qstrcmp(QTest::currentTestFunction(), "startsAndSignsIn") != 0)
            startsAndSignsIn();
    }

    void startsAndSignsIn()
    {
        const int asked = qEnvironmentVariableIntValue("TASKLORA_E2E_WIDTH");
        e2e::StartOptions options;
        options.size = QSize(asked > 0 ? asked : 1280, 800);
        QVERIFY2(m_client.start(options), qPrintable(m_client.error()));
        QVERIFY2(m_client.signIn(QStringLiteral("amina")), qPrintable(m_client.error()));
        const QString locale = qEnvironmentVariable("TASKLORA_E2E_LOCALE");
        if (!locale.isEmpty()) {
            m_client.switchLanguage(locale);
            QCOMPARE(LocalizationService::instance()->currentLocale(), locale);
            QVERIFY(e2e::drawFrames(*view()));
        }
    }

    void buysThePopularPackEndToEnd()
    {
        const auto auth = Locator::instance().get<AuthService>();
        const qint64 before = auth->coins();

        DefaultRouter::routerProvider().go(QStringLiteral("/payment"));
        QTRY_VERIFY_WITH_TIMEOUT(named(QStringLiteral("payButton")), 10000);
        QVERIFY(!named(QStringLiteral("payButton"))->isEnabled());
        QVERIFY(!named(QStringLiteral("amountLine")));

        QTRY_VERIFY_WITH_TIMEOUT(settled(QStringLiteral("pack_P120")), 10000);
        snap(QStringLiteral("1_purchase"));
        // Choosing a pack leaves the terms box where the pointer found it.
        const auto termsPlace = [this] {
            view()->grabWindow(); // lays the page out as the next frame shows it
            QQuickItem *terms = named(QStringLiteral("paymentTermsBox"));
            return terms ? terms->mapRectToScene(terms->boundingRect()) : QRectF();
        };
        const QRectF termsBefore = termsPlace();
        QVERIFY(termsBefore.isValid());
        click(QStringLiteral("pack_P120"));
        QTRY_VERIFY(named(QStringLiteral("amountLine")));
        QCOMPARE(termsPlace(), termsBefore);
        QVERIFY2(named(QStringLiteral("amountLine"))->property("text").toString().contains(QStringLiteral("1000")),
                 qPrintable(named(QStringLiteral("amountLine"))->property("text").toString()));
        // The chosen pack stays through a change of layout, to the narrow one and back.
        const QSize size = view()->size();
        for (const int width : {size.width() > 480 ? 400 : 800, size.width()}) {
            const char *card = width > 480 ? "PackCardDesktop" : "PackCardMobile";
            view()->resize(width, size.height());
            QTRY_VERIFY_WITH_TIMEOUT(named(QStringLiteral("pack_P120"))
                                         && QLatin1String(named(QStringLiteral("pack_P120"))->metaObject()->className())
                                                .startsWith(QLatin1String(card)),
                                     10000);
            QVERIFY(named(QStringLiteral("pack_P120"))->property("chosen").toBool());
            QTRY_VERIFY(named(QStringLiteral("amountLine")));
        }
        // The new layout unticks the terms box after its first frame: ticked once it has.
        QTRY_VERIFY_WITH_TIMEOUT(settled(QStringLiteral("pack_P120")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(
            [this] {
                view()->grabWindow();
                if (!named(QStringLiteral("paymentTermsBox"))->property("checked").toBool())
                    m_client.click(QStringLiteral("paymentTermsBox"));
                return named(QStringLiteral("paymentTermsBox"))->property("checked").toBool();
            }(),
            10000);
        QQuickItem *challenge = named(QStringLiteral("humanCheck"));
        QVERIFY(challenge);
        auto *controller = challenge->property("controller").value<HumanCheckController *>();
        QVERIFY(controller);
        QTRY_VERIFY_WITH_TIMEOUT(!controller->token().isEmpty(), 60000);
        const QString token = controller->token();
        QTRY_VERIFY_WITH_TIMEOUT(named(QStringLiteral("payButton"))->isEnabled(), 5000);
        snap(QStringLiteral("2_ready"));
        click(QStringLiteral("payButton"));
        if (!qEnvironmentVariableIsEmpty("TASKLORA_SCREENSHOTS")) {
            QTRY_VERIFY_WITH_TIMEOUT(named(QStringLiteral("paymentBrowserClose")), 20000);
            snap(QStringLiteral("3_processor"));
        }

        // The stub processor's page in the in-app browser, then its return to the client.
        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), QStringLiteral("/payment/success"), 30000);
        const auto registered = m_client.backend().requestsTo(QStringLiteral("/payment/register_order"));
        QCOMPARE(registered.size(), 1);
        QCOMPARE(registered.first().request.header("X-Turnstile-Token"), token.toUtf8());
        QVERIFY2(registered.first().request.body.contains("\"product\":\"P120\""),
                 registered.first().request.body.constData());
        QVERIFY(registered.first().request.body.contains("\"baseUrl\":\"https://client.tasklora.test\""));
        // The processor's page was really loaded by the in-app browser.
        QVERIFY(
            std::any_of(m_client.backend().requests().cbegin(), m_client.backend().requests().cend(),
                        [](const auto &r) { return r.request.path.startsWith(QStringLiteral("/test/satim/pay/")); }));
        const QString orderId = router()->queryParameters().value(QStringLiteral("orderId")).toString();
        QVERIFY(!orderId.isEmpty());

        QTRY_VERIFY_WITH_TIMEOUT(named(QStringLiteral("receiptView")), 20000);
        QCOMPARE(auth->coins(), before + 120);
        snap(QStringLiteral("4_receipt"));
        // The saved receipt is named at the bottom of the window, the file's place with it.
        click(QStringLiteral("downloadReceiptButton"));
        const QString savedAt = qtTrId("receipt_Saved_At") + QStringLiteral(": ");
        auto saveMessage = [this] {
            QQuickItem *text = named(QStringLiteral("paymentMessage"));
            if (!text || text->parentItem()->opacity() < 1)
                return QString();
            const QRectF area = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
            return QRectF(QPointF(0, 0), QSizeF(m_client.view()->size())).contains(area)
                ? text->property("text").toString()
                : QString();
        };
        QTRY_VERIFY2_WITH_TIMEOUT(saveMessage().startsWith(savedAt), qPrintable(saveMessage()), 20000);
        // In a right-to-left language the path is set apart as left-to-right text, so that its
        // slashes and name keep their order inside the sentence.
        QString savedPath = saveMessage().mid(savedAt.size());
        if (QLocale().textDirection() == Qt::RightToLeft) {
            QVERIFY2(savedPath.startsWith(QChar(0x2066)) && savedPath.endsWith(QChar(0x2069)), qPrintable(savedPath));
            savedPath = savedPath.mid(1, savedPath.size() - 2);
        }
        QVERIFY2(QFile::exists(savedPath), qPrintable(savedPath));
        QVERIFY(savedPath.endsWith(QStringLiteral("receipt_") + orderId + QStringLiteral(".pdf")));
        QVERIFY(!named(QStringLiteral("paymentBrowserClose")));
        const auto confirmed = m_client.backend().requestsTo(QStringLiteral("/payment/confirm_order"));
        QCOMPARE(confirmed.size(), 1);
        QCOMPARE(confirmed.first().request.queryValue(QStringLiteral("order_id")), orderId);

        // Links handed to the running client: the same order again, and orders it never opened
        // (with a text of the link's own), confirm nothing more.
        DeepLinkSource *links = Locator::instance().call<DeepLinkService>().source();
        const QString client = QStringLiteral("https://client.tasklora.test");
        links->deliver(client + QStringLiteral("/payment/success?orderId=") + orderId);
        QTRY_VERIFY_WITH_TIMEOUT(named(QStringLiteral("receiptView")), 20000);
        for (const QString &link :
             {QStringLiteral("/payment/success?orderId=order-of-someone-else"),
              QStringLiteral("/payment/failure?orderId=order-of-someone-else&errorCode=504&message=Call%200555")}) {
            DefaultRouter::routerProvider().go(QStringLiteral("/payment"));
            links->deliver(client + link);
            QTRY_COMPARE_WITH_TIMEOUT(router()->path(), QStringLiteral("/payment/failure"), 20000);
            QTRY_VERIFY_WITH_TIMEOUT(named(QStringLiteral("failureMessage")), 20000);
            QTRY_COMPARE(named(QStringLiteral("failureMessage"))->property("text").toString(),
                         qtTrId("cannot_Retrieve_Transaction_ID"));
            const QQuickItem *retry = named(QStringLiteral("retryButton"));
            QVERIFY(!retry || !retry->isVisible());
        }
        snap(QStringLiteral("5_unknown_order"));
        QCOMPARE(m_client.backend().requestsTo(QStringLiteral("/payment/confirm_order")).size(), 1);
    }

    // The processor's help number on a result page is written in the language's digits, as the
    // amounts and coins beside it are.
    void theHelpNumberIsInTheLanguagesDigits()
    {
        const QString before = LocalizationService::instance()->currentLocale();
        const auto back = qScopeGuard([&] { m_client.switchLanguage(before); });
        m_client.switchLanguage(QStringLiteral("ar_SA"));
        DefaultRouter::routerProvider().go(
            QStringLiteral("/payment/failure?orderId=order-of-someone-else&errorCode=504&message=m"));
        QTRY_VERIFY_WITH_TIMEOUT(named(QStringLiteral("satimContactNote")), 20000);
        const QString note = named(QStringLiteral("satimContactNote"))->property("text").toString();
        QVERIFY2(note.contains(QStringLiteral("\u0663\u0660\u0662\u0660")) && !note.contains(QStringLiteral("3020")),
                 qPrintable(note));
        snap(QStringLiteral("6_help_number"));
    }

    void cleanupTestCase() { m_client.stop(); }
};

int main(int argc, char **argv)
{
    // As the product starts: drawn in software without a GPU, the card page's web view makes
    // its shared OpenGL context when it opens.
    engine::prepareGraphics();
    QApplication app(argc, argv);
    PaymentE2eTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "payment_e2e_test.moc"
