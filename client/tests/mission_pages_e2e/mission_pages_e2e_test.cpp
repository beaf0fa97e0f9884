// SPDX-License-Identifier: MIT
// The mission pages in the whole client, started as the entry starts it against the loopback
// test back end and signed in as a poster: her own mission over her missions list and its
// close route, the chat beside the requests of a mission with its header and conversation,
// the requests panel's header and mission title, the report form over the list, the chat
// beside a mission over the home map, the request popup's chips in both directions, the phone
// sheet that returns to the list (a tap beside it starting the mission state over), a
// worker removing and sending a request from a mission's link, his accepted request withdrawn
// from the phone sheet once confirmed, and the poster accepting a
// request and then its worker with clicks, marking the mission done and rating the worker, and
// the requests panel showing the server's list each time it opens.
#include "../mission_support/acting_user.h"
#include "api_routes.h"
#include "app/onboarding/onboarding_notifier.h"
#include "app/scope_root.h"
#include "apps/client/home/map/home_map_controller.h"
#include "apps/client/home/map/home_pins_store.h"
#include "apps/client/mission/application/mission_store_set.h"
#include "apps/client/mission/presentation/mission_requests_model.h"
#include "apps/client/mission/presentation/my_missions_view_model.h"
#include "apps/client/mission/presentation/rate_user_mission_model.h"
#include "apps/client/request/application/request_provider.h"
#include "await_task.h"
#include "client_harness.h"
#include "core/router/default_router.h"
#include "core/router/router_state.h"
#include "core/scope/user_scope.h"
#include "core/services/auth/auth_service.h"
#include "services/locator/locator.h"

#include <QApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <functional>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

using e2e::findVisible;

class MissionPagesE2eTest : public QObject {
    Q_OBJECT
    e2e::ClientHarness m_client;

    static RouterState *router() { return DefaultRouter::routerProvider().state(); }
    static void go(const QString &location) { DefaultRouter::routerProvider().go(location); }
    QQuickItem *shown(const QString &name) const { return m_client.item(name); }

    // The mission panel shown under `container`: the item that holds the panel's model.
    QObject *panelModelIn(const QString &container) const
    {
        QQuickItem *card = findVisible(shown(container), QStringLiteral("viewMissionPanel"));
        return card && card->parentItem() ? card->parentItem()->property("model").value<QObject *>() : nullptr;
    }

    // Opens My requests and waits until its cards have loaded; true when one shows `title`.
    bool requestsListShows(const QString &title)
    {
        go(QStringLiteral("/myRequests"));
        const auto card = [this](const QString &text) {
            return findVisible(m_client.view()->contentItem(),
                               [&text](QQuickItem *item) { return item->property("text").toString() == text; });
        };
        // Every list of his holds the accepted one.
        const RequestProvider *requests = ScopeRoot::current<RequestProvider>();
        if (!QTest::qWaitFor(
                [&] { return !requests->state().isLoading && card(QStringLiteral("Assemble a wardrobe")) != nullptr; },
                10000))
            return false;
        return card(title) != nullptr;
    }

    // The requests panel under `panel` shows the header "mission_requests" and then the
    // mission's title, both above the requests, each on its own (once laid out).
    // `container` is read again on every look: pages are rebuilt while they settle.
    bool requestsHeaderAndTitleShown(const std::function<QQuickItem *()> &container,
                                     const QString &title = QStringLiteral("Assemble a wardrobe"))
    {
        QString seen;
        const auto laidOut = [&] {
            QQuickItem *panel = container();
            if (!panel)
                return false;
            QQuickItem *header = findVisible(panel, QStringLiteral("missionRequestsHeader"));
            QQuickItem *titleField = findVisible(panel, QStringLiteral("missionRequestsTitle"));
            QQuickItem *list = findVisible(panel, QStringLiteral("missionRequestsList"));
            if (!header || !titleField || !list)
                return false;
            const auto place = [](QQuickItem *item) { return item->mapRectToScene(item->boundingRect()); };
            seen
                = QDebug::toString(place(header)) + QDebug::toString(place(titleField)) + QDebug::toString(place(list));
            return header->property("text").toString() == qtTrId("mission_requests")
                && titleField->property("text").toString() == title
                && place(header).bottom() <= place(titleField).top() + 1
                && place(titleField).bottom() <= place(list).top() + 1;
        };
        if (QTest::qWaitFor(laidOut, 10000))
            return true;
        qWarning() << "requests panel:" << seen;
        return false;
    }

    bool actAs(const QString &login, const QString &path, const QByteArray &body)
    {
        return missiontest::actAs(m_client.backend(), login, path, body);
    }

    // A real click on what `find` gives once it takes clicks and has come to rest: a popup's
    // entry still moves its buttons, and a confirmation waits for the mission's load.
    static bool clickWhenReady(const std::function<QQuickItem *()> &find)
    {
        QRectF last;
        int still = 0;
        const bool ready = QTest::qWaitFor(
            [&] {
                QQuickItem *item = find();
                if (!item || !item->isEnabled() || !item->window())
                    return false;
                item->window()->grabWindow(); // a frame: animations and layouts move on
                const QRectF place = item->mapRectToScene(item->boundingRect());
                still = place == std::exchange(last, place) ? still + 1 : 0;
                return still >= 2;
            },
            10000);
        return ready && e2e::clickItem(find());
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_client.prepare({QStringLiteral("pages-e2e"), e2e::backendMapSettings()}),
                 qPrintable(m_client.error()));
        // Signed in as amina (a stored session), the guided tours already seen.
        QVERIFY2(m_client.startSignedIn(QStringLiteral("amina")), qPrintable(m_client.error()));
        // Looking at the screens: PAGES_LOCALE runs the test in another language (pictures with
        // TASKLORA_SHOTS).
        if (const QString locale = qEnvironmentVariable("PAGES_LOCALE"); !locale.isEmpty())
            m_client.switchLanguage(locale);
    }

    void herOwnMissionOpensOverHerMissions()
    {
        // The edit panel in view-only mode: the details, no save.
        go(QStringLiteral("/myMissions/viewMyMission/m-2"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/myMissions/viewMyMission/m-2"));
        QTRY_VERIFY_WITH_TIMEOUT(
            findVisible(shown(QStringLiteral("myMissionsOverlayPanel")), QStringLiteral("updateMissionPanel")), 10000);
        QQuickItem *panel
            = findVisible(shown(QStringLiteral("myMissionsOverlayPanel")), QStringLiteral("updateMissionPanel"));
        QTRY_COMPARE_WITH_TIMEOUT(
            findVisible(panel, QStringLiteral("updateMissionHeader"))->property("text").toString(),
            qtTrId("mission_details"), 10000);
        QVERIFY(!findVisible(panel, QStringLiteral("updateMissionSave")));
    }

    void theChatStandsBesideTheRequests()
    {
        go(QStringLiteral("/myMissions/missionLinks/m-2/chat/c-1"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/myMissions/missionLinks/m-2/chat/c-1"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("chatFromMissionCard")), 10000);
        QQuickItem *conversation
            = findVisible(shown(QStringLiteral("myMissionsChatColumn")), QStringLiteral("chatFromMissionConversation"));
        QVERIFY(conversation);
        QCOMPARE(conversation->property("chatId").toString(), QStringLiteral("c-1"));
        // The chat column stands left of the requests panel.
        QQuickItem *column = shown(QStringLiteral("myMissionsChatColumn"));
        QQuickItem *requests = shown(QStringLiteral("myMissionsOverlayPanel"));
        QCOMPARE(column->width(), 400.0);
        QCOMPARE(column->x() + column->width(), requests->x());

        // The requests list loads the mission; the header names it and the worker.
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("chatFromMissionHeader")), 10000);
        QObject *header
            = shown(QStringLiteral("chatFromMissionCard"))->parentItem()->property("model").value<QObject *>();
        QVERIFY(header);
        QTRY_COMPARE_WITH_TIMEOUT(header->property("requesterLogin").toString(), QStringLiteral("yacine"), 10000);
        QCOMPARE(header->property("missionTitle").toString(), QStringLiteral("Assemble a wardrobe"));
        // The requests beside it under their panel's header and the mission's title.
        QVERIFY(requestsHeaderAndTitleShown([this] { return shown(QStringLiteral("myMissionsOverlayPanel")); }));

        // Another chat id gives another conversation.
        go(QStringLiteral("/myMissions/missionLinks/m-2/chat/c-2"));
        QTRY_VERIFY(
            findVisible(shown(QStringLiteral("myMissionsChatColumn")), QStringLiteral("chatFromMissionConversation"))
            && findVisible(shown(QStringLiteral("myMissionsChatColumn")), QStringLiteral("chatFromMissionConversation"))
                    ->property("chatId")
                == QStringLiteral("c-2"));

        QVariantMap close;
        QVERIFY(QMetaObject::invokeMethod(header, "closeRoute", Q_RETURN_ARG(QVariantMap, close)));
        QCOMPARE(close.value(QStringLiteral("name")).toString(), QStringLiteral("missionLinks"));
        QCOMPARE(close.value(QStringLiteral("parameters")).toMap().value(QStringLiteral("idMission")).toString(),
                 QStringLiteral("m-2"));
    }

    // The requests of a mission on their own, as the my-missions list and a request's
    // notification open them, at desktop and tablet widths.
    void theRequestsPanelNamesItsMission_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("locale");
        const QString links = QStringLiteral("/myMissions/missionLinks/m-2");
        QTest::newRow("desktop links") << 1280 << links << QStringLiteral("en_US");
        QTest::newRow("tablet links") << 800 << links << QStringLiteral("en_US");
        QTest::newRow("tablet links ar") << 800 << links << QStringLiteral("ar_SA");
        QTest::newRow("phone links") << 400 << links << QStringLiteral("en_US");
        QTest::newRow("phone links ar") << 400 << links << QStringLiteral("ar_SA");
        QTest::newRow("desktop view requests")
            << 1280 << QStringLiteral("/myMissions/viewMyMission/m-2?isViewRequests=true") << QStringLiteral("en_US");
    }
    void theRequestsPanelNamesItsMission()
    {
        QFETCH(int, width);
        QFETCH(QString, location);
        QFETCH(QString, locale);
        m_client.switchLanguage(locale);
        m_client.view()->resize(width, 800);
        const auto wide = qScopeGuard([this] {
            m_client.switchLanguage(QStringLiteral("en_US"));
            m_client.view()->resize(1280, 800);
        });
        go(location);
        QTRY_COMPARE(router()->path(), location.section(QLatin1Char('?'), 0, 0));
        // A panel at the right edge; on phones a sheet.
        QVERIFY(requestsHeaderAndTitleShown([this, width] {
            return width > 480 ? shown(QStringLiteral("myMissionsOverlayPanel")) : m_client.view()->contentItem();
        }));
        e2e::shootIfAsked(*m_client.view(), QStringLiteral("requests_panel_%1_%2").arg(locale).arg(width));
        go(QStringLiteral("/myMissions"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/myMissions"));
    }

    void aRequestersProfileOpensOverTheList()
    {
        // The requests of m-2 are open from the test before; alone, they are opened here.
        if (ScopeRoot::current<OpenMissionStore>()->openMissionId() != QLatin1String("m-2")) {
            go(QStringLiteral("/myMissions/missionLinks/m-2"));
            QTRY_COMPARE_WITH_TIMEOUT(ScopeRoot::current<OpenMissionStore>()->openMissionId(), QStringLiteral("m-2"),
                                      10000);
        }
        go(QStringLiteral("/myMissions/otherUserProfile/2?from=/myMissions"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/myMissions/otherUserProfile/2"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("myMissionUserProfileLayer")), 10000);

        // Without an open mission the page shows nothing over the list.
        go(QStringLiteral("/myMissions"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/myMissions"));
        ScopeRoot::current<OpenMissionStore>()->panelClosed();
        go(QStringLiteral("/myMissions/otherUserProfile/2?from=/myMissions"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/myMissions/otherUserProfile/2"));
        QCoreApplication::processEvents();
        QVERIFY(!shown(QStringLiteral("myMissionUserProfileLayer")));
    }

    // The status chip of a mission in progress, clicked: its menu shows whole, inside the list
    // and clear of the search row above it, wide and on a tablet, in both directions.
    void theStatusChipsMenuShowsWhole_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("locale");
        QTest::newRow("desktop en") << 1280 << QStringLiteral("en_US");
        QTest::newRow("desktop ar") << 1280 << QStringLiteral("ar_SA");
        QTest::newRow("tablet en") << 800 << QStringLiteral("en_US");
        QTest::newRow("tablet ar") << 800 << QStringLiteral("ar_SA");
    }
    void theStatusChipsMenuShowsWhole()
    {
        QFETCH(int, width);
        QFETCH(QString, locale);
        m_client.switchLanguage(locale);
        m_client.view()->resize(width, 800);
        const auto restore = qScopeGuard([this] {
            m_client.switchLanguage(QStringLiteral("en_US"));
            m_client.view()->resize(1280, 800);
        });
        QTRY_COMPARE(m_client.view()->width(), width);
        go(QStringLiteral("/myMissions"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/myMissions"));
        const auto chip = [this]() -> QQuickItem * {
            return findVisible(m_client.view()->contentItem(), [](QQuickItem *item) {
                return item->objectName() == QLatin1String("missionStatusChip") && item->property("tappable").toBool();
            });
        };
        QVERIFY(clickWhenReady(chip));
        const auto entry = [this] {
            return findVisible(m_client.view()->contentItem(), [](QQuickItem *item) {
                return item->objectName() == QLatin1String("missionChipMenuEntry");
            });
        };
        QTRY_VERIFY_WITH_TIMEOUT(entry(), 5000);
        QQuickItem *menu = entry();
        while (menu && !menu->inherits("QQuickPopupItem"))
            menu = menu->parentItem();
        QVERIFY(menu);
        QTRY_COMPARE(menu->opacity(), 1.0);
        e2e::shootIfAsked(*m_client.view(), QStringLiteral("chip_menu_%1_%2").arg(locale).arg(width));
        const QRectF shown = menu->mapRectToScene(menu->boundingRect());
        QQuickItem *grid = this->shown(QStringLiteral("myMissionsGrid"));
        const QRectF list = grid->mapRectToScene(grid->boundingRect());
        QVERIFY2(list.contains(shown), qPrintable(QDebug::toString(shown) + QDebug::toString(list)));
        // A tap beside it closes it.
        QTest::mouseClick(m_client.view(), Qt::LeftButton, {}, QPoint(40, 780));
        QTRY_VERIFY(!entry());
    }

    // The report form over her missions: the requester's profile over the open mission lies
    // underneath, a tap beside the form opens that profile, and closing goes back one page.
    void theReportFormStandsOverHerMissions()
    {
        go(QStringLiteral("/myMissions/viewMyMission/m-2"));
        QTRY_COMPARE_WITH_TIMEOUT(ScopeRoot::current<OpenMissionStore>()->openMissionId(), QStringLiteral("m-2"),
                                  10000);
        m_client.backend().clearRequests();
        DefaultRouter::routerProvider().push(QStringLiteral("/myMissions/reportAbuse/m-2/2"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/myMissions/reportAbuse/m-2/2"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("reportFromMissionPopup")), 10000);
        QQuickItem *layer = shown(QStringLiteral("reportFromMissionLayer"));
        QVERIFY(layer);
        QCOMPARE(layer->property("color").value<QColor>().alphaF(), 0.4f);
        // Once yacine's record has arrived: his profile over m-2, with the mission panel. The
        // profile's own load of the same record does not take the underlay away and back.
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("profileContent")), 10000);
        QVERIFY(shown(QStringLiteral("profileBarrier")));
        QVERIFY(m_client.backend().requestsTo(QStringLiteral("/users/2")).size() <= 2);
        QVERIFY(!shown(QStringLiteral("myMissionsOverlayPanel"))->property("item").value<QObject *>());

        // Closing the form goes back to the mission it was opened over.
        QVERIFY(QMetaObject::invokeMethod(shown(QStringLiteral("reportFromMissionPopup")), "closeRequested"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/myMissions/viewMyMission/m-2"));
        // So does Escape.
        DefaultRouter::routerProvider().push(QStringLiteral("/myMissions/reportAbuse/m-2/2"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("reportFromMissionPopup")), 10000);
        QTest::keyClick(m_client.view(), Qt::Key_Escape);
        QTRY_COMPARE(router()->path(), QStringLiteral("/myMissions/viewMyMission/m-2"));

        // A tap beside the form opens the profile of the reported user over that mission.
        go(QStringLiteral("/myMissions/reportAbuse/m-2/2"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("profileBarrier")), 10000);
        layer = shown(QStringLiteral("reportFromMissionLayer"));
        QTest::mouseClick(m_client.view(), Qt::LeftButton, {}, layer->mapToScene(QPointF(10, 10)).toPoint());
        QTRY_COMPARE(router()->path(), QStringLiteral("/viewOtherUserProfileFromHome/2/m-2"));

        // Phones get nothing over the list.
        m_client.view()->resize(400, 800);
        const auto wide = qScopeGuard([this] { m_client.view()->resize(1280, 800); });
        go(QStringLiteral("/myMissions/reportAbuse/m-2/2"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/myMissions/reportAbuse/m-2/2"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("myMissionsSearch")), 10000);
        QTRY_VERIFY(!shown(QStringLiteral("reportFromMissionPopup")));
        QVERIFY(e2e::drawFrames(*m_client.view())); // laid out at the new width
        QVERIFY(!shown(QStringLiteral("reportFromMissionPopup")));
        QVERIFY(!shown(QStringLiteral("missionSheet")));
        go(QStringLiteral("/myMissions"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/myMissions"));
    }

    // The report form with the pointer: asked for a reason, it says so without moving "Yes,
    // report" from under the pointer, and the request goes once a reason is chosen (a choice
    // moves nothing either). Closed without sending, by Escape or "Cancel", it drops what was
    // typed and chosen: it opens blank again.
    void theReportFormStaysUnderThePointer_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("escape");
        QTest::newRow("over her missions, Escape") << 1280 << "/myMissions/reportAbuse/m-2/2" << true;
        QTest::newRow("over the profile, Cancel") << 1280 << "/reportAbuseFromUserProfileFromHome/2/m-2" << false;
        QTest::newRow("tablet, Escape") << 800 << "/reportAbuseFromUserProfileFromHome/2/m-2" << true;
        QTest::newRow("phone, Escape") << 400 << "/reportAbuseFromUserProfileFromHome/2/m-2" << true;
        QTest::newRow("phone, Cancel") << 400 << "/reportAbuseFromUserProfileFromHome/2/m-2" << false;
    }
    void theReportFormStaysUnderThePointer()
    {
        QFETCH(int, width);
        QFETCH(QString, location);
        QFETCH(bool, escape);
        m_client.view()->resize(width, 800);
        const auto wide = qScopeGuard([this] { m_client.view()->resize(1280, 800); });
        QTRY_COMPARE(m_client.view()->width(), width);
        go(QStringLiteral("/myMissions/viewMyMission/m-2"));
        QTRY_COMPARE_WITH_TIMEOUT(ScopeRoot::current<OpenMissionStore>()->openMissionId(), QStringLiteral("m-2"),
                                  10000);
        const auto open = [&] {
            DefaultRouter::routerProvider().push(location);
            QTRY_COMPARE(router()->path(), location);
        };
        const auto confirm = [this] { return shown(QStringLiteral("confirmReport")); };
        const auto place = [](QQuickItem *item) { return item->mapRectToScene(item->boundingRect()); };
        open();
        QVERIFY(clickWhenReady(confirm));
        const QRectF before = place(confirm());
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("reportError")), 5000);
        QCOMPARE(shown(QStringLiteral("reportError"))->property("text").toString(),
                 QStringLiteral("Please select a reason for reporting"));
        QCOMPARE(place(confirm()), before);
        e2e::shootIfAsked(*m_client.view(), QStringLiteral("report_no_reason_%1").arg(width));

        QVERIFY(clickWhenReady([this] { return shown(QStringLiteral("reason_spamming")); }));
        QTRY_VERIFY(shown(QStringLiteral("reason_spamming"))->property("chosen").toBool());
        QTRY_VERIFY(!shown(QStringLiteral("reportError")));
        QCOMPARE(place(confirm()), before);
        e2e::shootIfAsked(*m_client.view(), QStringLiteral("report_reason_chosen_%1").arg(width));

        QVERIFY(clickWhenReady([this] { return shown(QStringLiteral("reportDescription")); }));
        QTRY_VERIFY(shown(QStringLiteral("reportDescription"))->hasActiveFocus());
        for (const QChar c : QStringLiteral("rude"))
            QTest::keyClick(m_client.view(), c.toLatin1());
        QCOMPARE(shown(QStringLiteral("reportDescription"))->property("text").toString(), QStringLiteral("rude"));
        if (escape)
            QTest::keyClick(m_client.view(), Qt::Key_Escape);
        else
            QVERIFY(clickWhenReady([this] { return shown(QStringLiteral("cancelReport")); }));
        QTRY_VERIFY_WITH_TIMEOUT(!confirm(), 5000);

        open();
        QTRY_VERIFY_WITH_TIMEOUT(confirm(), 10000);
        QCOMPARE(shown(QStringLiteral("reportDescription"))->property("text").toString(), QString());
        QVERIFY(!shown(QStringLiteral("reason_spamming"))->property("chosen").toBool());
        QVERIFY(!shown(QStringLiteral("reportError")));
        go(QStringLiteral("/myMissions"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/myMissions"));
    }

    // The chat beside a mission over the map and over the requests: the route's chat beside
    // the panel opened from that place, its close button back to that place's mission.
    void theChatStandsBesideAMission_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("chatId");
        QTest::addColumn<QString>("openSource");
        QTest::addColumn<QString>("backRoute");
        QTest::addColumn<QString>("after");
        // clang-format off
        QTest::newRow("home map") << "/home/chatFromViewMission/m-3/c-5" << "homeChatColumn" << "homeOverlayPanel"
                                  << "c-5" << "home" << "viewMission" << "/home";
        QTest::newRow("my requests") << "/myRequests/viewMissionFromRequest/m-3/chat/c-2" << "requestChatColumn"
                                     << "requestMissionPanel" << "c-2" << "request" << "viewMissionFromRequest"
                                     << "/myRequests";
        // clang-format on
    }
    void theChatStandsBesideAMission()
    {
        QFETCH(QString, location);
        QFETCH(QString, column);
        QFETCH(QString, panel);
        QFETCH(QString, chatId);
        QFETCH(QString, openSource);
        QFETCH(QString, backRoute);
        QFETCH(QString, after);
        go(location);
        QTRY_COMPARE(router()->path(), location);
        auto conversationShown
            = [&] { return findVisible(shown(column), QStringLiteral("chatFromMissionConversation")); };
        QTRY_VERIFY_WITH_TIMEOUT(conversationShown(), 10000);
        QCOMPARE(conversationShown()->property("chatId").toString(), chatId);
        QObject *chat = findVisible(shown(column), QStringLiteral("chatFromMissionCard"))
                            ->parentItem()
                            ->property("model")
                            .value<QObject *>();
        QVERIFY(chat);
        QCOMPARE(chat->property("backRoute").toString(), backRoute);
        QTRY_VERIFY_WITH_TIMEOUT(panelModelIn(panel), 10000);
        QCOMPARE(panelModelIn(panel)->property("openSource").toString(), openSource);
        go(after);
        QTRY_COMPARE(router()->path(), after);
    }

    // The request popup of another poster's mission: its fixed coin chip, and the title chip's
    // icon beside the title, not over it, in both directions.
    void theRequestPopupReadsInTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("width");
        QTest::newRow("en 1280") << QStringLiteral("en_US") << 1280;
        QTest::newRow("ar 1280") << QStringLiteral("ar_SA") << 1280;
        QTest::newRow("en 400") << QStringLiteral("en_US") << 400;
        QTest::newRow("ar 400") << QStringLiteral("ar_SA") << 400;
    }
    void theRequestPopupReadsInTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(int, width);
        m_client.switchLanguage(locale);
        m_client.view()->resize(width, 800);
        const auto restore = qScopeGuard([this] {
            if (QQuickItem *cancel = shown(QStringLiteral("requestCancelButton")))
                e2e::clickItem(cancel);
            m_client.switchLanguage(QStringLiteral("en_US"));
            m_client.view()->resize(1280, 800);
            go(QStringLiteral("/home"));
        });
        go(QStringLiteral("/home/viewMission/m-7"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/home/viewMission/m-7"));
        // The request button once the panel (or the phone's sheet) has come to rest.
        QRectF last;
        const auto resting = [&]() -> QQuickItem * {
            QQuickItem *button = shown(QStringLiteral("viewMissionRequestButton"));
            if (!button || button->property("text").toString() != qtTrId("send_request"))
                return nullptr;
            const QRectF place = button->mapRectToScene(button->boundingRect());
            const bool still = place == std::exchange(last, place);
            return still && QRectF(0, 0, width, 800).contains(place) ? button : nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(resting(), 10000);
        QVERIFY(e2e::clickItem(resting()));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("requestCoinsText")), 5000);

        // The coin chip keeps its fixed English " Coins" in every language; its figure takes the
        // locale's digits, Arabic-Indic in Arabic.
        const QString coins = shown(QStringLiteral("requestCoinsText"))->property("text").toString();
        const QString digits = locale.startsWith(QLatin1String("ar")) ? QStringLiteral("[\\x{0660}-\\x{0669}]")
                                                                      : QStringLiteral("[0-9]");
        QVERIFY2(QRegularExpression(QStringLiteral("^") + digits + QStringLiteral("+ Coins$")).match(coins).hasMatch(),
                 qPrintable(coins));

        // Icon and title side by side inside their chip, the icon at the start of the reading.
        QQuickItem *chip = shown(QStringLiteral("requestTitleChip"));
        QQuickItem *icon = shown(QStringLiteral("requestTitleIcon"));
        QQuickItem *title = shown(QStringLiteral("requestTitleText"));
        QVERIFY(chip && icon && title);
        const auto place = [](QQuickItem *item) { return item->mapRectToScene(item->boundingRect()); };
        QVERIFY2(!place(icon).intersects(place(title)),
                 qPrintable(QDebug::toString(place(icon)) + QDebug::toString(place(title))));
        QVERIFY(place(chip).contains(place(icon)) && place(chip).contains(place(title)));
        QVERIFY(title->width() > 0);
        const bool rightToLeft = locale.startsWith(QLatin1String("ar"));
        QCOMPARE(place(icon).center().x() > place(title).center().x(), rightToLeft);
        // The fields read from the language's side; the price's suffix stays clear of its text.
        QQuickItem *price = shown(QStringLiteral("requestPriceField"));
        QQuickItem *suffix = shown(QStringLiteral("requestPriceSuffix"));
        QVERIFY(price && suffix);
        const Qt::Alignment start = rightToLeft ? Qt::AlignRight : Qt::AlignLeft;
        QCOMPARE(Qt::Alignment(price->property("effectiveHorizontalAlignment").toInt()), start);
        QCOMPARE(Qt::Alignment(
                     shown(QStringLiteral("requestMessageField"))->property("effectiveHorizontalAlignment").toInt()),
                 start);
        const QRectF text = place(price).adjusted(price->property("leftPadding").toReal(), 0,
                                                  -price->property("rightPadding").toReal(), 0);
        QVERIFY2(!text.intersects(place(suffix)), qPrintable(QDebug::toString(text) + QDebug::toString(place(suffix))));
        e2e::shootIfAsked(*m_client.view(), QStringLiteral("request_popup_%1_%2").arg(locale).arg(width));
    }

    void onAPhoneTheSheetReturnsToTheList()
    {
        m_client.view()->resize(400, 800);
        const auto wide = qScopeGuard([this] { m_client.view()->resize(1280, 800); });
        go(QStringLiteral("/myMissions/viewMyMission/m-1"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/myMissions/viewMyMission/m-1"));
        // The sheet opens after its first frame, holding the phone form of the panel.
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("missionSheet")), 10000);
        QQuickItem *sheet = shown(QStringLiteral("missionSheet"))->parentItem();
        auto *controller = sheet->property("controller").value<QObject *>();
        QVERIFY(controller);
        QTRY_VERIFY(controller->property("opened").toBool());
        // Three quarters of the page's height.
        QVERIFY(qAbs(controller->property("openHeight").toReal() - sheet->height() * 0.75) < 1);
        QTRY_COMPARE(controller->property("visibleHeight").toReal(), controller->property("openHeight").toReal());
        QTRY_VERIFY_WITH_TIMEOUT(findVisible(sheet, QStringLiteral("updateMissionSheet")), 10000);
        QCOMPARE(router()->path(), QStringLiteral("/myMissions/viewMyMission/m-1"));

        // A filter of the home map, to see what the two ways out keep.
        HomePinsStore &map = *ScopeRoot::current<HomePinsStore>();
        const QStringList allTypes = map.property("typeSelected").toStringList();
        QVERIFY(allTypes.size() > 1);
        ScopeRoot::current<HomePinsStore>()->applyPinTypes({allTypes.first()});

        // Dragged down far enough and let go: it closes, then the list is shown alone; the
        // mission state is kept.
        QVERIFY(QMetaObject::invokeMethod(controller, "dragTo", Q_ARG(qreal, 300)));
        QVERIFY(QMetaObject::invokeMethod(controller, "release", Q_ARG(qreal, 0)));
        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), QStringLiteral("/myMissions"), 5000);
        QCOMPARE(map.property("typeSelected").toStringList(), QStringList{allTypes.first()});

        // A tap beside the sheet closes the open mission only, then shows the list: the map's
        // filters, the list and the add form's draft (its place) stay.
        go(QStringLiteral("/myMissions/viewMyMission/m-1"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("missionSheet")), 10000);
        controller = shown(QStringLiteral("missionSheet"))->parentItem()->property("controller").value<QObject *>();
        QTRY_VERIFY(controller->property("opened").toBool());
        QTRY_COMPARE_WITH_TIMEOUT(ScopeRoot::current<OpenMissionStore>()->openMissionId(), QStringLiteral("m-1"),
                                  10000);
        QTRY_VERIFY_WITH_TIMEOUT(!ScopeRoot::current<MyMissionsStore>()->state().myMissionList.isEmpty(), 10000);
        const auto listBefore = ScopeRoot::current<MyMissionsStore>()->state().myMissionList;
        ScopeRoot::current<MissionDraftStore>()->textsSent({}, QStringLiteral("A draft of the next mission"));
        QTest::mouseClick(m_client.view(), Qt::LeftButton, {}, QPoint(200, 60));
        QTRY_COMPARE(router()->path(), QStringLiteral("/myMissions"));
        QVERIFY(ScopeRoot::current<OpenMissionStore>()->openMissionId().isEmpty());
        QCOMPARE(map.property("typeSelected").toStringList(), QStringList{allTypes.first()});
        QVERIFY(ScopeRoot::current<MyMissionsStore>()->state().myMissionList == listBefore);
        QCOMPARE(ScopeRoot::current<MissionDraftStore>()->state().description,
                 QStringLiteral("A draft of the next mission"));
        ScopeRoot::current<HomePinsStore>()->applyPinTypes(allTypes);
    }

    // A worker on a mission's link: its photos, a request removed and sent again, each followed
    // by his requests list that was opened before.
    void aWorkerRemovesAndSendsARequestFromTheLink()
    {
        const auto auth = Locator::instance().get<AuthService>();
        QVERIFY2(m_client.signIn(QStringLiteral("yacine")), qPrintable(m_client.error()));
        QTRY_VERIFY_WITH_TIMEOUT(auth->currentUser() && auth->currentUser()->login() == QLatin1String("yacine"), 10000);
        // His requests list shows his requests' missions on its cards.
        QVERIFY(requestsListShows(QStringLiteral("Fix a leaking kitchen tap")));

        // The home layouts are rebuilt for him before his mission page is opened on them.
        go(QStringLiteral("/home"));
        QTRY_VERIFY_WITH_TIMEOUT(
            [this] {
                QQuickItem *page = shown(QStringLiteral("homePageDesktop"));
                auto *map = page ? page->property("controller").value<HomeMapController *>() : nullptr;
                return map && map->userId() == QLatin1String("2");
            }(),
            15000);
        go(QStringLiteral("/home/viewMission/m-1"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/home/viewMission/m-1"));
        auto content = [this] {
            QObject *model = panelModelIn(QStringLiteral("homeOverlayPanel"));
            return model && model->property("phase").toString() == QLatin1String("content") ? model : nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(content(), 10000);
        QPointer<QObject> panel = content();
        // The map's floating add button is put away under the panel (it peeked out beside the
        // panel's corner).
        QVERIFY(m_client.anyItem(QStringLiteral("addMissionButton")));
        QVERIFY(!shown(QStringLiteral("addMissionButton")));
        QCOMPARE(panel->property("attachments").toStringList().size(), 1);
        QTRY_COMPARE(panel->property("requestButtonKey").toString(), QStringLiteral("remove_request"));

        // Remove his pending request: the button offers sending again.
        QSignalSpy removed(panel, SIGNAL(requestRemoveFinished(QString)));
        QVERIFY(QMetaObject::invokeMethod(panel, "pressRequestButton"));
        QVERIFY(removed.wait(10000));
        QCOMPARE(removed.first().at(0).toString(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(panel->property("requestButtonKey").toString(), QStringLiteral("send_request"),
                                  10000);
        // His requests list, opened earlier, no longer shows it (once its reload, started after
        // the answer, has come back).
        QVERIFY(requestsListShows(QStringLiteral("Assemble a wardrobe")));
        QTRY_VERIFY_WITH_TIMEOUT(!requestsListShows(QStringLiteral("Fix a leaking kitchen tap")), 10000);
        go(QStringLiteral("/home/viewMission/m-1"));
        QTRY_VERIFY_WITH_TIMEOUT(content(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(content()->property("requestButtonKey").toString(), QStringLiteral("send_request"),
                                  10000);
        panel = content();

        // Send one: the coin test passes, the popup's send goes out, the button offers removal.
        QSignalSpy popup(panel, SIGNAL(requestPopupWanted(QString, QString, int)));
        QSignalSpy sent(panel, SIGNAL(requestSendFinished(QString)));
        QVERIFY(QMetaObject::invokeMethod(panel, "pressRequestButton"));
        QCOMPARE(popup.size(), 1);
        m_client.backend().clearRequests();
        QVERIFY(QMetaObject::invokeMethod(panel, "sendRequest", Q_ARG(QString, QStringLiteral("m-1")),
                                          Q_ARG(QString, QStringLiteral("Tomorrow morning")),
                                          Q_ARG(QString, QString())));
        QVERIFY(sent.wait(10000));
        QCOMPARE(sent.first().at(0).toString(), QString());
        QCOMPARE(m_client.backend().requestsTo(QStringLiteral("/mission/m-1/request_link_mission/")).size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(panel->property("requestButtonKey").toString(), QStringLiteral("remove_request"),
                                  10000);
        // Sent from the sheet: on his requests list too.
        QTRY_VERIFY_WITH_TIMEOUT(requestsListShows(QStringLiteral("Fix a leaking kitchen tap")), 10000);
        go(QStringLiteral("/home"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/home"));
        QTRY_VERIFY(shown(QStringLiteral("addMissionButton")));
    }

    // A worker's accepted request on a phone, from his requests list: the sheet dims the bars
    // with the page, Escape closes it, and its button withdraws the request only once he has
    // confirmed, then says it was withdrawn.
    void onAPhoneAnAcceptedRequestIsWithdrawnOnceConfirmed()
    {
        const auto auth = Locator::instance().get<AuthService>();
        QVERIFY2(m_client.signIn(QStringLiteral("yacine")), qPrintable(m_client.error()));
        QTRY_VERIFY_WITH_TIMEOUT(auth->currentUser() && auth->currentUser()->login() == QLatin1String("yacine"), 10000);
        // His request on m-1, accepted by the poster; the mission itself has no chat yet.
        auto &links = m_client.backend().data()["mission_links"];
        const auto linksBefore = links;
        // Put back afterwards, and his requests and the mission read anew from them.
        const auto restore = qScopeGuard([&] {
            m_client.backend().data()["mission_links"] = linksBefore;
            if (RequestProvider *requests = ScopeRoot::current<RequestProvider>())
                requests->invalidateCache();
            if (OpenMissionStore *open = ScopeRoot::current<OpenMissionStore>())
                open->closeOpenMission();
        });
        bool accepted = false;
        for (auto &link : links) {
            if (link["mission_id"] == "m-1" && link["requestor_user"]["id"] == "2") {
                link["link_status"] = "accepted";
                accepted = true;
            }
        }
        QVERIFY(accepted);
        m_client.view()->resize(400, 800);
        const auto wide = qScopeGuard([this] { m_client.view()->resize(1280, 800); });
        QVERIFY(requestsListShows(QStringLiteral("Fix a leaking kitchen tap")));

        const auto openSheet = [this] {
            go(QStringLiteral("/myRequests/viewMissionFromRequest/m-1"));
            QQuickItem *face = nullptr;
            QObject *controller = nullptr;
            return QTest::qWaitFor(
                [&] {
                    face = shown(QStringLiteral("missionSheet"));
                    controller = face ? face->parentItem()->property("controller").value<QObject *>() : nullptr;
                    return controller && controller->property("opened").toBool()
                        && qFuzzyCompare(controller->property("visibleHeight").toReal(),
                                         controller->property("openHeight").toReal());
                },
                10000);
        };
        const auto panel = [this]() -> QObject * {
            QObject *model = panelModelIn(QStringLiteral("missionSheet"));
            return model && model->property("phase").toString() == QLatin1String("content") ? model : nullptr;
        };

        // Escape closes the sheet as a tap beside it does.
        QVERIFY(openSheet());
        QTRY_VERIFY_WITH_TIMEOUT(panel(), 10000);
        QTest::keyClick(m_client.view(), Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), QStringLiteral("/myRequests"), 5000);

        QVERIFY(openSheet());
        QTRY_VERIFY_WITH_TIMEOUT(
            panel() && panel()->property("requestButtonKey").toString() == QLatin1String("remove_request"), 10000);
        // The header lies over the dimmed page: it is dimmed as much and takes no tap.
        QQuickItem *backdrop = findVisible(m_client.view()->contentItem(), QStringLiteral("missionSheetBackdrop"));
        QQuickItem *veil = findVisible(m_client.view()->contentItem(), QStringLiteral("frameBarVeil"));
        QVERIFY(backdrop && veil);
        QVERIFY(backdrop->opacity() > 0);
        QCOMPARE(veil->opacity(), backdrop->opacity());
        QQuickItem *header = shown(QStringLiteral("mobileRootHeader"));
        QVERIFY(header && !header->isEnabled());
        e2e::shootIfAsked(*m_client.view(), QStringLiteral("request_sheet_accepted"));

        // The first tap only asks; "Cancel" keeps the request.
        m_client.backend().clearRequests();
        const QString withdrawal = QStringLiteral("/mission/drop_mission_link/m-1");
        QTRY_VERIFY_WITH_TIMEOUT(e2e::popupsGone(m_client.view()), 10000);
        QVERIFY(clickWhenReady([this] { return shown(QStringLiteral("viewMissionRequestButton")); }));
        QVERIFY(clickWhenReady([this] { return shown(QStringLiteral("removeRequestNo")); }));
        QTRY_VERIFY_WITH_TIMEOUT(e2e::popupsGone(m_client.view()), 10000);
        QVERIFY(m_client.backend().requestsTo(withdrawal).isEmpty());
        QCOMPARE(panel()->property("requestButtonKey").toString(), QStringLiteral("remove_request"));

        // Confirmed: withdrawn, and the notice says so.
        QVERIFY(clickWhenReady([this] { return shown(QStringLiteral("viewMissionRequestButton")); }));
        e2e::shootIfAsked(*m_client.view(), QStringLiteral("request_sheet_confirm"));
        QSignalSpy removed(panel(), SIGNAL(requestRemoveFinished(QString)));
        QVERIFY(clickWhenReady([this] { return shown(QStringLiteral("removeRequestYes")); }));
        QVERIFY(removed.wait(10000));
        QCOMPARE(removed.first().at(0).toString(), QString());
        QCOMPARE(m_client.backend().requestsTo(withdrawal).size(), 1);
        QQuickItem *sheetPanel = findVisible(shown(QStringLiteral("missionSheet")), QStringLiteral("viewMissionPanel"));
        QVERIFY(sheetPanel);
        auto *notice = sheetPanel->parentItem()->findChild<QObject *>(QStringLiteral("requestResultDialog"));
        QVERIFY(notice);
        QTRY_VERIFY(notice->property("opened").toBool());
        QCOMPARE(notice->property("title").toString(), qtTrId("request_Removed_Successfully"));
        e2e::shootIfAsked(*m_client.view(), QStringLiteral("request_sheet_withdrawn"));
        QTRY_VERIFY_WITH_TIMEOUT(e2e::popupsGone(m_client.view()), 10000);
        // Away from his requests, so that the next look at them loads the links put back.
        go(QStringLiteral("/home"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/home"));
    }

    // The poster on her missions: a request accepted, the mission marked done, the worker rated.
    void thePosterAcceptsMarksDoneAndRates()
    {
        const auto auth = Locator::instance().get<AuthService>();
        QVERIFY2(m_client.signIn(QStringLiteral("amina")), qPrintable(m_client.error()));
        QTRY_VERIFY_WITH_TIMEOUT(auth->currentUser() && auth->currentUser()->login() == QLatin1String("amina"), 10000);

        go(QStringLiteral("/myMissions/missionLinks/m-1"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/myMissions/missionLinks/m-1"));
        auto requestsModel = [this]() -> MissionRequestsModel * {
            QQuickItem *list
                = findVisible(shown(QStringLiteral("myMissionsOverlayPanel")), QStringLiteral("missionRequestsList"));
            return list ? qobject_cast<MissionRequestsModel *>(list->parentItem()->property("model").value<QObject *>())
                        : nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(requestsModel() && requestsModel()->count() > 0, 10000);
        const QPointer<MissionRequestsModel> requests = requestsModel();
        // Yacine's request, sent again by the test before.
        QCOMPARE(requests->index(0).data(MissionRequestsModel::RequesterLoginRole).toString(),
                 QStringLiteral("yacine"));
        // Accepted with real clicks: the card's "accept_request", then the confirmation's "yes_accept"
        // (once the notices of the worker's request are gone: they take every click).
        QTRY_VERIFY_WITH_TIMEOUT(e2e::popupsGone(m_client.view()), 15000);
        QQuickItem *panel = shown(QStringLiteral("myMissionsOverlayPanel"));
        const auto button = [panel](const char *key) {
            return findVisible(panel,
                               [key](QQuickItem *item) { return item->property("label").toString() == qtTrId(key); });
        };
        QVERIFY(!button("open_chat"));
        QVERIFY(clickWhenReady([&] { return button("accept_request"); }));
        QVERIFY(clickWhenReady([this] { return shown(QStringLiteral("requestYesAccept")); }));
        QTRY_VERIFY_WITH_TIMEOUT(requests && requests->count() > 0
                                     && requests->index(0).data(MissionRequestsModel::AcceptedRole).toBool(),
                                 10000);
        // The accepted request's card: the chat and the removal, nothing that still accepts.
        QTRY_VERIFY_WITH_TIMEOUT(button("open_chat") && button("delete_request"), 10000);
        QVERIFY(!button("accept_request"));
        QVERIFY(!findVisible(m_client.view()->contentItem(), [](QQuickItem *item) {
            return item->property("text").toString() == qtTrId("accepting_tasklorist");
        }));

        // The worker is chosen in the chat the acceptance opened, with the chat card's button:
        // it offers the acceptance (labelled "accepting_tasklorist"), then the drop.
        const QString chatId = requests->index(0).data(MissionRequestsModel::ChatIdRole).toString();
        QVERIFY(!chatId.isEmpty());
        // Her chat tours are behind her, as the harness has it for the others.
        OnboardingNotifier &tours = OnboardingNotifier::onboardingProvider();
        awaitTask(tours.completeAfterLoginInChat());
        awaitTask(tours.completeTourChat());
        awaitTask(tours.completeButtonAcceptChat());
        awaitTask(tours.completeButtonDropChat());
        go(QStringLiteral("/chatView?chatId=") + chatId);
        const auto cardLabel = [this]() -> QString {
            QQuickItem *button = shown(QStringLiteral("chatActionButton"));
            QQuickItem *label
                = button ? findVisible(button, [](QQuickItem *item) { return item->inherits("QQuickText"); }) : nullptr;
            return label ? label->property("text").toString() : QString();
        };
        QTRY_COMPARE_WITH_TIMEOUT(cardLabel(), qtTrId("accepting_tasklorist"), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(e2e::popupsGone(m_client.view()), 10000);
        e2e::shootIfAsked(*m_client.view(), QStringLiteral("chat_accept_card"));
        // The accept button at full strength: no mission operation runs. The chat's own load of
        // the mission may start just after (the button then ignores a click, as it must): click
        // again while it still offers the acceptance.
        const auto accepted = [] {
            return ScopeRoot::current<OpenMissionStore>()->state().statusMission
                == std::optional<MissionStatus>(MissionStatus::inProgress);
        };
        for (int attempt = 0; attempt < 5 && !accepted(); ++attempt) {
            QVERIFY(clickWhenReady([&]() -> QQuickItem * {
                        QQuickItem *button = shown(QStringLiteral("chatActionButton"));
                        const bool offered = button && qFuzzyCompare(button->opacity(), 1.0)
                            && cardLabel() == qtTrId("accepting_tasklorist") && !accepted();
                        return offered ? button : nullptr;
                    })
                    || accepted());
            QTest::qWaitFor(accepted, 3000);
        }
        QVERIFY(accepted());
        QTRY_COMPARE_WITH_TIMEOUT(cardLabel(), qtTrId("drop_tasklorist"), 10000);

        // Marked done from the list: the rating form opens over it.
        go(QStringLiteral("/myMissions"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/myMissions"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("myMissionsGrid")), 10000);
        auto *list = qobject_cast<MyMissionsViewModel *>(
            shown(QStringLiteral("myMissionsGrid"))->parentItem()->property("model").value<QObject *>());
        QVERIFY(list);
        list->markDone(QStringLiteral("m-1"));
        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), QStringLiteral("/myMissions/rateUserFromMission/m-1"), 10000);

        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("rateUserMissionForm")), 10000);
        const QPointer<RateUserMissionModel> form = qobject_cast<RateUserMissionModel *>(
            shown(QStringLiteral("rateUserMissionForm"))->parentItem()->property("model").value<QObject *>());
        QVERIFY(form);
        // The form reads the mission again: the worker chosen in the chat is on it now.
        QTRY_VERIFY_WITH_TIMEOUT(ScopeRoot::current<OpenMissionStore>()->state().mission
                                     && ScopeRoot::current<OpenMissionStore>()->state().mission->id()
                                         == QLatin1String("m-1")
                                     && ScopeRoot::current<OpenMissionStore>()->state().mission->acceptedUser(),
                                 10000);
        QSignalSpy rated(form.data(), &RateUserMissionModel::rated);
        form->chooseStars(5);
        form->setReview(QStringLiteral("Quick and tidy"));
        m_client.backend().clearRequests();
        QSignalSpy failed(form.data(), &RateUserMissionModel::rateFailed);
        form->post();
        QTRY_VERIFY_WITH_TIMEOUT(!rated.isEmpty() || !failed.isEmpty(), 10000);
        QVERIFY2(failed.isEmpty(), qPrintable(failed.isEmpty() ? QString() : failed.first().at(0).toString()));
        // Yacine (user 2) was the accepted worker.
        QCOMPARE(m_client.backend().requestsTo(QStringLiteral("/mission/rate-user/2")).size(), 1);
    }

    // The requests panel shows the server's list each time it opens: again after her missions
    // list, and again when a resize rebuilds its layout, while the worker withdraws his
    // accepted request and sends another, then withdraws that one too.
    void theRequestsPanelShowsTheServersListEachTimeItOpens()
    {
        const auto auth = Locator::instance().get<AuthService>();
        QVERIFY2(m_client.signIn(QStringLiteral("amina")), qPrintable(m_client.error()));
        QTRY_VERIFY_WITH_TIMEOUT(auth->currentUser() && auth->currentUser()->login() == QLatin1String("amina"), 10000);
        const auto wide = qScopeGuard([this] { m_client.view()->resize(1280, 800); });
        const auto button = [this](const char *key) {
            return findVisible(shown(QStringLiteral("myMissionsOverlayPanel")),
                               [key](QQuickItem *item) { return item->property("label").toString() == qtTrId(key); });
        };
        const QString links = QStringLiteral("/myMissions/missionLinks/m-2");
        go(links);
        QTRY_COMPARE(router()->path(), links);
        QTRY_VERIFY_WITH_TIMEOUT(button("open_chat") && !button("accept_request"), 10000);
        go(QStringLiteral("/myMissions"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/myMissions"));

        QVERIFY(actAs(QStringLiteral("yacine"), QStringLiteral("/mission/drop_mission_link/m-2"), "{}"));
        QVERIFY(actAs(QStringLiteral("yacine"), QStringLiteral("/mission/m-2/request_link_mission/"),
                      R"({"introduction_message":"Free again next week."})"));
        go(links);
        QTRY_COMPARE(router()->path(), links);
        QTRY_VERIFY_WITH_TIMEOUT(button("accept_request") && !button("open_chat"), 10000);
        e2e::shootIfAsked(*m_client.view(), QStringLiteral("requests_opened_again"));

        QVERIFY(actAs(QStringLiteral("yacine"), QStringLiteral("/mission/drop_mission_link/m-2"), "{}"));
        // A phone's width and back: the wide layout is built anew.
        m_client.view()->resize(400, 800);
        QTRY_COMPARE(m_client.view()->contentItem()->width(), 400.0);
        QVERIFY(e2e::drawFrames(*m_client.view()));
        m_client.view()->resize(1280, 800);
        QTRY_COMPARE(m_client.view()->contentItem()->width(), 1280.0);
        QTRY_VERIFY_WITH_TIMEOUT(!button("accept_request") && !button("open_chat")
                                     && findVisible(shown(QStringLiteral("myMissionsOverlayPanel")),
                                                    [](QQuickItem *item) {
                                                        return item->property("text").toString()
                                                            == qtTrId("no_request_link_sent");
                                                    }),
                                 10000);
        go(QStringLiteral("/myMissions"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/myMissions"));
    }

    void cleanupTestCase() { m_client.stop(); }
};

int main(int argc, char **argv)
{
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv); // the tray menu is a widget
    MissionPagesE2eTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "mission_pages_e2e_test.moc"
