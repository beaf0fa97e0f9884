// SPDX-License-Identifier: MIT
// The whole client against the loopback test back end, typed into with real keys and then
// carried across the phone width and back: what was typed in every form that has two layouts
// stays, the place picker stays open with its search and its point, the chosen coin pack
// outlives a change of language, the bars follow the page the phone shows, the chat list's
// groups stay open, the missions list's search box shows the filter its list is loaded with,
// and a tap that closes the add form's category list leaves the form open.
#include "app/onboarding/onboarding_notifier.h"
#include "app/scope_root.h"
#include "apps/client/mission/application/mission_draft_store.h"
#include "apps/client/mission/application/mission_form_rules.h"
#include "client_harness.h"
#include "core/router/default_router.h"
#include "core/router/router_state.h"
#include "core/scope/user_scope.h"
#include "services/localization/localization_service.h"

#include <QApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

namespace {

// One field of a form: its object name in the layout typed in, and in the other one ("" when
// the other layout shows no form there).
struct FieldPair {
    QString here;
    QString there;
    QString typed;
};

} // namespace

Q_DECLARE_METATYPE(QList<FieldPair>)

class LayoutSwitchE2eTest : public QObject {
    Q_OBJECT
    e2e::ClientHarness m_client;
    const QString m_locale = qEnvironmentVariable("LAYOUT_LOCALE", QStringLiteral("en_US"));

    static RouterState *router() { return DefaultRouter::routerProvider().state(); }
    static void go(const QString &location) { DefaultRouter::routerProvider().go(location); }
    QQuickWindow *window() const { return m_client.view(); }
    QQuickItem *shown(const QString &name) const { return m_client.item(name); }
    QString textOf(const QString &name) const
    {
        QQuickItem *item = shown(name);
        return item ? item->property("text").toString() : QStringLiteral("<none>");
    }
    void resize(int width)
    {
        if (window()->width() == width)
            return;
        window()->resize(width, 800);
        // The page itself has the new width (the window's reaches it with the resize event), and
        // the layout left is gone before the window is searched.
        QTRY_COMPARE(m_client.view()->rootObject()->width(), qreal(width));
        window()->grabWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The item is shown and stands still (sheets and panels slide in).
    bool steady(const QString &name)
    {
        QList<QPointF> seen;
        return QTest::qWaitFor(
            [&] {
                QQuickItem *item = shown(name);
                if (!item || !e2e::bringIntoView(item))
                    return false;
                window()->grabWindow(); // a frame: a slide moves on
                seen << item->mapToScene(QPointF(0, 0));
                const qsizetype n = seen.size();
                return n >= 3 && seen[n - 1] == seen[n - 2] && seen[n - 2] == seen[n - 3];
            },
            15000);
    }
    // A click into the field, the caret to its end, and the text typed key by key.
    void typeInto(const QString &name, const QString &text)
    {
        QVERIFY2(steady(name), qPrintable(name));
        QVERIFY(e2e::clickItem(shown(name)));
        QTRY_VERIFY(shown(name)->hasActiveFocus());
        QTest::keyClick(window(), Qt::Key_End, Qt::ControlModifier);
        for (const QChar c : text)
            QTest::keyClick(window(), c.toLatin1());
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(
            m_client.prepare({QStringLiteral("layout-e2e"), e2e::backendMapSettings() + e2e::stubChallengeSettings()}),
            qPrintable(m_client.error()));
        e2e::StartOptions options;
        options.alsoSeen = {OnboardingNotifier::chatKey};
        QVERIFY2(m_client.startSignedIn(QStringLiteral("amina"), options), qPrintable(m_client.error()));
        // Looking at the screens: LAYOUT_LOCALE runs the tests in another language (pictures with
        // TASKLORA_SHOTS).
        if (m_locale != QLatin1String("en_US"))
            m_client.switchLanguage(m_locale);
    }

    void cleanup()
    {
        e2e::dismissToasts();
        QTRY_VERIFY_WITH_TIMEOUT(e2e::popupsGone(window()), 10000);
        if (LocalizationService::instance()->currentLocale() != m_locale)
            m_client.switchLanguage(m_locale);
        go(QStringLiteral("/home"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/home"));
        resize(1280);
    }

    // Typed at one width, the window crossed to the other and back (or the language changed and
    // changed back): every field shows what was typed, in the other layout where it has the form
    // too, and again in the first.
    void typedTextCrossesTheLayouts_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<int>("typedAt");
        QTest::addColumn<int>("crossedTo");
        // Instead of a width: the language the page is built in anew ("" for none).
        QTest::addColumn<QString>("language");
        // Opens the phone sheet's details tab first.
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QList<FieldPair>>("fields");
        const QList<FieldPair> add{{"addMissionTitle", "addMissionTitle", "Paint the gate"},
                                   {"addMissionDescription", "addMissionDescription", "Two coats"}};
        const QList<FieldPair> edit{{"updateMissionTitle", "updateMissionSheetTitle", " now"},
                                    {"updateMissionDescription", "updateMissionSheetDescription", " please"}};
        const QList<FieldPair> profile{{"fullNameFieldInput", "fullNameFieldInput", " Jr"}};
        // Another language than the one the test runs in.
        const QString other
            = m_locale.startsWith(QLatin1String("ar")) ? QStringLiteral("fr_FR") : QStringLiteral("ar_SA");
        // clang-format off
        QTest::newRow("add, over the map, wide to phone") << "/home/addMissionFromHome" << 800 << 400 << "" << "" << add;
        QTest::newRow("add, over the map, phone to wide") << "/home/addMissionFromHome" << 400 << 800 << "" << "" << add;
        QTest::newRow("add, over my missions") << "/myMissions/addMissionFromMyMission" << 800 << 400 << "" << "" << add;
        QTest::newRow("add, a change of language") << "/home/addMissionFromHome" << 800 << 800 << other << "" << add;
        // The phone shows the edit route's sheet on its details tab, with the text.
        QTest::newRow("edit panel") << "/myMissions/updateMission/m-1" << 800 << 400 << "" << "" << edit;
        QTest::newRow("edit panel, a change of language") << "/myMissions/updateMission/m-1" << 800 << 800 << other << ""
                                                           << QList<FieldPair>{{"updateMissionTitle", "updateMissionTitle", " now"}};
        // The wide layout shows the mission read-only: the sheet comes back with the text.
        QTest::newRow("edit sheet") << "/myMissions/viewMyMission/m-1" << 400 << 800 << "" << "updateMissionTab_generic_details"
                                    << QList<FieldPair>{{"updateMissionSheetTitle", "", " now"},
                                                        {"updateMissionSheetDescription", "", " please"}};
        QTest::newRow("unsent message") << "/chatView?chatId=c-1" << 800 << 400 << "" << ""
                                        << QList<FieldPair>{{"messageInput", "messageInput", "See you at ten"}};
        // The desktop profile is drawn above 1024 only; up to it the account form goes on in its
        // narrow layout (instead of the settings list), and the wide frame comes back with the text.
        QTest::newRow("profile, wide to phone") << "/profile" << 1280 << 400 << "" << "" << profile;
        QTest::newRow("profile, across 1024") << "/profile" << 1280 << 1000 << "" << "" << profile;
        QTest::newRow("profile, a change of language") << "/profile" << 1280 << 1280 << other << "" << profile;
        QTest::newRow("report") << "/reportAbuseFromUserProfileFromHome/3/m-4" << 800 << 400 << "" << ""
                                << QList<FieldPair>{{"reportDescription", "reportDescription", "Rude words"}};
        // clang-format on
    }

    void typedTextCrossesTheLayouts()
    {
        QFETCH(QString, location);
        QFETCH(int, typedAt);
        QFETCH(int, crossedTo);
        QFETCH(QString, language);
        QFETCH(QString, tab);
        QFETCH(QList<FieldPair>, fields);
        resize(typedAt);
        go(location);
        if (!tab.isEmpty()) {
            QVERIFY(steady(tab));
            QVERIFY(e2e::clickItem(shown(tab)));
        }
        QHash<QString, QString> expected;
        for (const FieldPair &field : fields) {
            QVERIFY2(steady(field.here), qPrintable(field.here));
            // An edit form is filled from the mission first.
            if (field.typed.startsWith(' '))
                QTRY_VERIFY_WITH_TIMEOUT(!textOf(field.here).isEmpty(), 10000);
            const QString before = textOf(field.here);
            typeInto(field.here, field.typed);
            QCOMPARE(textOf(field.here), before + field.typed);
            expected.insert(field.here, before + field.typed);
        }
        e2e::shootIfAsked(*window(), QStringLiteral("typed_") + QTest::currentDataTag());

        QQuickItem *typedIn = shown(fields.first().here);
        if (language.isEmpty()) {
            resize(crossedTo);
        } else {
            m_client.switchLanguage(language);
            // The page is built anew in the other language.
            QTRY_VERIFY_WITH_TIMEOUT(shown(fields.first().here) != typedIn, 10000);
        }
        for (const FieldPair &field : fields) {
            if (field.there.isEmpty())
                continue;
            QTRY_VERIFY_WITH_TIMEOUT(shown(field.there), 10000);
            QTRY_COMPARE_WITH_TIMEOUT(textOf(field.there), expected.value(field.here), 5000);
        }
        e2e::shootIfAsked(*window(), QStringLiteral("crossed_") + QTest::currentDataTag());

        if (language.isEmpty())
            resize(typedAt);
        else
            m_client.switchLanguage(m_locale);
        if (!tab.isEmpty()) {
            QVERIFY(steady(tab));
            if (!shown(fields.first().here))
                QVERIFY(e2e::clickItem(shown(tab)));
        }
        for (const FieldPair &field : fields) {
            QTRY_VERIFY_WITH_TIMEOUT(shown(field.here), 10000);
            QTRY_COMPARE_WITH_TIMEOUT(textOf(field.here), expected.value(field.here), 5000);
        }
        e2e::shootIfAsked(*window(), QStringLiteral("back_") + QTest::currentDataTag());
        QCOMPARE(router()->location(), location);
    }

    // A form opened anew starts empty: what was typed went with the route it was typed on.
    void aFormOpenedAnewStartsEmpty()
    {
        resize(800);
        go(QStringLiteral("/home/addMissionFromHome"));
        typeInto(QStringLiteral("addMissionTitle"), QStringLiteral("Walk the dog"));
        go(QStringLiteral("/home"));
        QTRY_VERIFY(!shown(QStringLiteral("addMissionTitle")));
        go(QStringLiteral("/home/addMissionFromHome"));
        QVERIFY(steady(QStringLiteral("addMissionTitle")));
        QCOMPARE(textOf(QStringLiteral("addMissionTitle")), QString());
    }

    // The place picker open over the add form, a place name typed into its search and a point
    // tapped on its map, the window crossed to the other layout and back: the picker is open
    // again each time with the search text and the point, and "Save" hands that point to the form.
    void thePlacePickerCrossesTheLayouts_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<int>("typedAt");
        QTest::addColumn<int>("crossedTo");
        QTest::newRow("over the map, wide to phone") << "/home/addMissionFromHome" << 800 << 400;
        QTest::newRow("over the map, phone to wide") << "/home/addMissionFromHome" << 400 << 800;
        QTest::newRow("over my missions, wide to phone") << "/myMissions/addMissionFromMyMission" << 800 << 400;
    }

    void thePlacePickerCrossesTheLayouts()
    {
        QFETCH(QString, location);
        QFETCH(int, typedAt);
        QFETCH(int, crossedTo);
        const QString query = QStringLiteral("searchMapQuery");
        resize(typedAt);
        go(location);
        QVERIFY(steady(QStringLiteral("addMissionPickPlace")));
        QVERIFY(e2e::clickItem(shown(QStringLiteral("addMissionPickPlace"))));
        QVERIFY(steady(QStringLiteral("searchMapMap")));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("searchMapMap"))->property("ready").toBool(), 10000);
        typeInto(query, QStringLiteral("Oran port"));
        const auto latitude = [this] { return textOf(QStringLiteral("searchMapLatitude")); };
        const auto longitude = [this] { return textOf(QStringLiteral("searchMapLongitude")); };
        const QString openedAt = latitude();
        QTest::mouseClick(window(), Qt::LeftButton, {},
                          e2e::centreOf(shown(QStringLiteral("searchMapMap"))) + QPoint(40, 30));
        // The tap moved the point off the place the picker opened at.
        QTRY_VERIFY(latitude() != openedAt);
        const QString chosenLatitude = latitude();
        const QString chosenLongitude = longitude();
        e2e::shootIfAsked(*window(), QStringLiteral("picker_typed_") + QTest::currentDataTag());

        // Over the map the form of the other layout is another one, with a picker of its own;
        // over my missions the same form takes the other layout.
        for (const int width : {crossedTo, typedAt}) {
            resize(width);
            QVERIFY2(steady(query), qPrintable(QString::number(width)));
            QCOMPARE(textOf(query), QStringLiteral("Oran port"));
            QCOMPARE(latitude(), chosenLatitude);
            QCOMPARE(longitude(), chosenLongitude);
            QCOMPARE(router()->location(), location);
            e2e::shootIfAsked(*window(), QStringLiteral("picker_at_%1_").arg(width) + QTest::currentDataTag());
        }

        QVERIFY(e2e::clickItem(shown(QStringLiteral("searchMapSave"))));
        QTRY_VERIFY_WITH_TIMEOUT(!shown(QStringLiteral("searchMapSave")), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(
            ScopeRoot::current<MissionDraftStore>()->hasPlace()
                && MissionFormRules::sixDecimals(ScopeRoot::current<MissionDraftStore>()->placeLatitude())
                    == chosenLatitude,
            10000);
        QCOMPARE(MissionFormRules::sixDecimals(ScopeRoot::current<MissionDraftStore>()->placeLongitude()),
                 chosenLongitude);
        // Closed, it stays closed across the next crossing.
        resize(crossedTo);
        QVERIFY(steady(QStringLiteral("addMissionPickPlace")));
        QVERIFY(!shown(query));
    }

    // The category list open, a tap beside it (on the form, or on what lies beneath the form):
    // the list closes and the form stays, with the title still typed into.
    void aTapBesideTheCategoryListClosesOnlyTheList_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<int>("width");
        // The item tapped, or "" for a point beside the form.
        QTest::addColumn<QString>("tapped");
        for (const int width : {1280, 800, 400}) {
            QTest::addRow("over the map, %d, on the form", width)
                << "/home/addMissionFromHome" << width << "addMissionTitle";
            QTest::addRow("over my missions, %d, on the form", width)
                << "/myMissions/addMissionFromMyMission" << width << "addMissionTitle";
            QTest::addRow("over my missions, %d, beside the form", width)
                << "/myMissions/addMissionFromMyMission" << width << "";
        }
        QTest::newRow("over the map, 800, beside the form") << "/home/addMissionFromHome" << 800 << "";
    }

    void aTapBesideTheCategoryListClosesOnlyTheList()
    {
        QFETCH(QString, location);
        QFETCH(int, width);
        QFETCH(QString, tapped);
        const QString category = QStringLiteral("addMissionCategory");
        resize(width);
        go(location);
        QVERIFY(steady(category));
        QVERIFY(e2e::clickItem(shown(category)));
        const auto listOpen = [&] { return shown(category) && shown(category)->property("open").toBool(); };
        QTRY_VERIFY(listOpen());
        QTRY_VERIFY(!e2e::popupsGone(window()));
        e2e::shootIfAsked(*window(), QStringLiteral("list_open_") + QTest::currentDataTag());

        // Beside the form: the map or the veil at the start side of a panel, above a sheet.
        if (tapped.isEmpty())
            QTest::mouseClick(window(), Qt::LeftButton, {}, width < 480 ? QPoint(width / 2, 120) : QPoint(30, 400));
        else
            QVERIFY(e2e::clickItem(shown(tapped)));
        QTRY_VERIFY_WITH_TIMEOUT(e2e::popupsGone(window()), 5000);
        QCOMPARE(router()->location(), location);
        QVERIFY(shown(category));
        QVERIFY(!listOpen());
        // The form is still there and takes what is typed.
        typeInto(QStringLiteral("addMissionTitle"), QStringLiteral("Mow"));
        QCOMPARE(textOf(QStringLiteral("addMissionTitle")), QStringLiteral("Mow"));
        QCOMPARE(router()->location(), location);
    }

    // The pack chosen and the terms box ticked in Arabic are still so, with the amount line, once
    // the page is built anew in English, and across the phone width; a new visit starts over.
    void theChosenPackOutlivesAChangeOfLanguage()
    {
        const auto ticked = [this] {
            QQuickItem *box = shown(QStringLiteral("paymentTermsBox"));
            return box && box->property("checked").toBool();
        };
        m_client.switchLanguage(QStringLiteral("ar_SA"));
        go(QStringLiteral("/payment"));
        QVERIFY(steady(QStringLiteral("pack_P120")));
        QVERIFY(!shown(QStringLiteral("amountLine")));
        QVERIFY(e2e::clickItem(shown(QStringLiteral("pack_P120"))));
        QTRY_VERIFY(shown(QStringLiteral("amountLine")));
        QVERIFY(shown(QStringLiteral("pack_P120"))->property("chosen").toBool());
        QVERIFY(steady(QStringLiteral("paymentTermsBox")));
        QVERIFY(!ticked());
        QVERIFY(e2e::clickItem(shown(QStringLiteral("paymentTermsBox"))));
        QTRY_VERIFY(ticked());

        QQuickItem *arabicPack = shown(QStringLiteral("pack_P120"));
        m_client.switchLanguage(QStringLiteral("en_US"));
        // The page is another one, built in English.
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("pack_P120")) && shown(QStringLiteral("pack_P120")) != arabicPack,
                                 10000);
        QVERIFY(steady(QStringLiteral("pack_P120")));
        QVERIFY(shown(QStringLiteral("pack_P120"))->property("chosen").toBool());
        QTRY_VERIFY(shown(QStringLiteral("amountLine")));
        QVERIFY2(textOf(QStringLiteral("amountLine")).startsWith(qtTrId("generic_Amount_To_Pay")),
                 qPrintable(textOf(QStringLiteral("amountLine"))));
        QVERIFY(steady(QStringLiteral("paymentTermsBox")));
        QVERIFY(e2e::drawFrames(*window()));
        QVERIFY(ticked());
        e2e::shootIfAsked(*window(), QStringLiteral("pack_after_language"));
        resize(400);
        QVERIFY(steady(QStringLiteral("paymentTermsBox")));
        QVERIFY(e2e::drawFrames(*window()));
        QVERIFY(ticked());
        resize(1280);

        // Leaving the page drops the choice.
        go(QStringLiteral("/home"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/home"));
        go(QStringLiteral("/payment"));
        QVERIFY(steady(QStringLiteral("pack_P120")));
        QVERIFY(!shown(QStringLiteral("pack_P120"))->property("chosen").toBool());
        QVERIFY(!shown(QStringLiteral("amountLine")));
        QVERIFY(steady(QStringLiteral("paymentTermsBox")));
        QVERIFY(e2e::drawFrames(*window()));
        QVERIFY(!ticked());
    }

    // The edit route in Arabic narrowed to a phone: the list the phone shows keeps its bottom bar.
    void thePhoneListUnderTheEditRouteKeepsItsBar()
    {
        m_client.switchLanguage(QStringLiteral("ar_SA"));
        go(QStringLiteral("/myMissions/updateMission/m-1"));
        QVERIFY(steady(QStringLiteral("updateMissionTitle")));
        resize(400);
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("mobileBottomNav")), 10000);
        e2e::shootIfAsked(*window(), QStringLiteral("edit_route_phone"));
    }

    // The desktop profile narrowed to a phone shows the settings list: its tab is the active one.
    void theDesktopProfileNarrowedMarksTheSettingsTab()
    {
        go(QStringLiteral("/profile"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/profile"));
        resize(400);
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("bottomNav_profile_settings")), 10000);
        QTRY_VERIFY(shown(QStringLiteral("bottomNav_profile_settings"))->property("active").toBool());
        for (const QString route : {"myRequests", "myMissions", "home", "chatView"})
            QVERIFY2(!shown(QStringLiteral("bottomNav_") + route)->property("active").toBool(), qPrintable(route));
    }

    // A mission group opened in the chat list stays open across the phone width and back, in
    // the phone list as in the column.
    void chatGroupsStayOpenAcrossTheLayouts()
    {
        resize(800);
        go(QStringLiteral("/chatView"));
        const QString group = QStringLiteral("chatRow_mission_Assemble a wardrobe");
        QVERIFY(steady(group));
        QVERIFY(!shown(QStringLiteral("chatTile_c-1")));
        QVERIFY(e2e::clickItem(shown(group)));
        QTRY_VERIFY(shown(QStringLiteral("chatTile_c-1")));
        resize(400);
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("chatListMobile")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("chatTile_c-1")), 5000);
        e2e::shootIfAsked(*window(), QStringLiteral("chat_groups_phone"));
        resize(800);
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("chatSidebar")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("chatTile_c-1")), 5000);
    }

    // "tap" typed in the missions' search, then a mission's requests opened: the box still
    // shows the filter that the list is loaded with, also after a visit to the map.
    void theSearchBoxShowsTheFilterOfItsList()
    {
        go(QStringLiteral("/myMissions"));
        QVERIFY(steady(QStringLiteral("myMissionsSearch")));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("missionRequestsButton")), 10000);
        const auto cards = [this] {
            int n = 0;
            e2e::findVisible(window()->contentItem(), [&n](QQuickItem *item) {
                n += item->objectName() == QLatin1String("missionRequestsButton");
                return false;
            });
            return n;
        };
        QTRY_COMPARE_WITH_TIMEOUT(cards(), 2, 10000);
        typeInto(QStringLiteral("myMissionsSearch"), QStringLiteral("tap"));
        QTRY_COMPARE_WITH_TIMEOUT(cards(), 1, 10000);

        QVERIFY(e2e::clickItem(shown(QStringLiteral("missionRequestsButton"))));
        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), QStringLiteral("/myMissions/missionLinks/m-1"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(textOf(QStringLiteral("myMissionsSearch")), QStringLiteral("tap"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(cards(), 1, 10000);
        e2e::shootIfAsked(*window(), QStringLiteral("search_under_requests"));

        go(QStringLiteral("/home"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/home"));
        go(QStringLiteral("/myMissions"));
        QVERIFY(steady(QStringLiteral("myMissionsSearch")));
        QCOMPARE(textOf(QStringLiteral("myMissionsSearch")), QStringLiteral("tap"));
        QTRY_COMPARE_WITH_TIMEOUT(cards(), 1, 10000);

        // The box emptied by hand: every mission again.
        QVERIFY(e2e::clickItem(shown(QStringLiteral("myMissionsSearch"))));
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(window(), Qt::Key_Backspace);
        QTRY_COMPARE_WITH_TIMEOUT(cards(), 2, 10000);
    }
};

int main(int argc, char **argv)
{
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv);
    LayoutSwitchE2eTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "layout_switch_e2e_test.moc"
