// SPDX-License-Identifier: MIT
// The client as a user clicks it: every step is a mouse click or key press delivered to the
// window at an item's position, so that a click taken by the wrong item (a layer beneath, a
// card under a button) fails here. A mission added through the form from the map and from the
// missions list at three widths; controls over panels, lists and dimmed layers that must act
// alone; and each dialog the client opens, with the one whose parts are missing saying so.
#include "app/scope_root.h"
#include "apps/client/home/map/home_pins_store.h"
#include "apps/client/mission/application/mission_store_set.h"
#include "apps/client/payment/presentation/receipt_printer.h"
#include "client_harness.h"
#include "core/helpers/file_dialog_support.h"
#include "core/helpers/image_picker_helper.h"
#include "core/result/result_host.h"
#include "core/router/default_router.h"
#include "core/router/router_state.h"
#include "core/scope/user_scope.h"
#include "map/location_service.h"
#include "services/locator/locator.h"

#include <QApplication>
#include <QBuffer>
#include <QCoro/QCoroTimer>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

using e2e::clickItem;
using e2e::findVisible;
using testbackend::Json;

namespace {

// The device's position, granted while in use. Silent, it answers as a desktop without a
// position source does: with an error once the time limit is over.
class GrantedLocation : public LocationService {
public:
    static constexpr double latitude = 36.7;
    static constexpr double longitude = 3.1;
    bool silent = false;
    QCoro::Task<bool> isLocationServiceEnabled() override { co_return true; }
    QCoro::Task<LocationPermission> checkPermission() override { co_return LocationPermission::WhileInUse; }
    QCoro::Task<LocationPermission> requestPermission() override { co_return LocationPermission::WhileInUse; }
    QCoro::Task<GeoPoint> currentPosition(std::chrono::milliseconds timeLimit) override
    {
        if (silent) {
            QTimer limit;
            limit.setSingleShot(true);
            limit.start(timeLimit);
            co_await limit;
            throw LocationError("No position could be found in time.");
        }
        co_return GeoPoint{latitude, longitude};
    }
    void startUpdates() override {}
    void stopUpdates() override {}
};

// The file chooser, fed by the test; the click that opens it is real.
class ScriptedChooser : public ImageFileChooser {
public:
    QStringList paths;
    int calls = 0;
    QCoro::Task<QStringList> choose(QQuickItem *, bool) override
    {
        ++calls;
        co_return paths;
    }
};

} // namespace

class ClicksE2eTest : public QObject {
    Q_OBJECT
    e2e::ClientHarness m_client;
    QTemporaryDir m_files;
    std::shared_ptr<GrantedLocation> m_location = std::make_shared<GrantedLocation>();
    std::shared_ptr<ScriptedChooser> m_chooser = std::make_shared<ScriptedChooser>();

    static RouterState *router() { return DefaultRouter::routerProvider().state(); }
    static void go(const QString &location) { DefaultRouter::routerProvider().go(location); }
    // The current scope's holder: the signed-in user's (or the public map's).
    QQuickWindow *window() const { return m_client.view(); }
    QQuickItem *root() const { return m_client.view()->contentItem(); }
    QQuickItem *shown(const QString &name) const { return m_client.item(name); }
    testbackend::TestBackend &backend() const { return m_client.backend(); }

    // The visible item named `name` that lies on top at its centre among items of that name
    // (the missions list is drawn again beneath the add form that it opened).
    QQuickItem *topmost(const QString &name) const
    {
        QQuickItem *last = nullptr;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                if (!child->isVisible())
                    continue;
                if (child->objectName() == name)
                    last = child;
                walk(child);
            }
        };
        walk(root());
        return last;
    }

    void shot(const QString &name) const
    {
        const QString dir = qEnvironmentVariable("CLICKS_SHOTS");
        if (!dir.isEmpty())
            window()->grabWindow().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    QQuickItem *textItem(const QString &text) const
    {
        return findVisible(root(), [&text](QQuickItem *item) { return item->property("text").toString() == text; });
    }

    void resize(int width)
    {
        if (window()->width() == width)
            return;
        m_client.view()->resize(width, 800);
        QTRY_COMPARE(window()->width(), width);
    }

    QString writePng(const QString &name)
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = m_files.filePath(name);
        image.save(path);
        return path;
    }

    // Where an item stands, for a failure's message.
    static QString whereIs(QQuickItem *item)
    {
        QString text;
        QDebug(&text) << item;
        for (QQuickItem *up = item; up; up = up->parentItem())
            QDebug(&text) << "\n  in" << up << up->mapToScene(QPointF(0, 0)) << up->property("contentY");
        return text;
    }

    // Clicks the item once it stands still inside the window: sheets, panels and drop-down
    // lists slide in, and a user clicks what they see. The item is looked up again at each
    // look, as a list that reloads makes its rows anew.
    void tap(const std::function<QQuickItem *()> &find)
    {
        QList<QPoint> seen;
        bool steady = false;
        // Three looks in a row at one place; once seen, it stays seen, as the macro looks again
        // after its wait and a last pixel of a slide would otherwise fail a steady item.
        const auto steadyInView = [&] {
            if (steady)
                return true;
            QQuickItem *item = find();
            if (!item || !e2e::bringIntoView(item))
                return false;
            seen << e2e::centreOf(item);
            const qsizetype n = seen.size();
            steady = n >= 3 && seen[n - 1] == seen[n - 2] && seen[n - 2] == seen[n - 3];
            return steady;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(
            steadyInView(),
            qPrintable(QDebug::toString(seen.size()) + QDebug::toString(seen.mid(seen.size() - 6)) + whereIs(find())),
            20000);
        QVERIFY(clickItem(find()));
    }
    void tap(const QString &name)
    {
        tap([this, name] { return shown(name); });
    }
    void tapTopmost(const QString &name)
    {
        tap([this, name] { return topmost(name); });
    }

    // Gives the item focus by a click, then types.
    void typeInto(QQuickItem *field, const QString &text)
    {
        tap([field = QPointer<QQuickItem>(field)] { return field.data(); });
        QTRY_VERIFY(field->hasActiveFocus());
        for (const QChar c : text)
            QTest::keyClick(window(), c.toLatin1());
    }

    Json missionOnBackend(const QString &title) const
    {
        for (const auto &mission : backend().data()["missions"]) {
            if (mission.value("title", std::string()) == title.toStdString())
                return mission;
        }
        return nullptr;
    }

    // The open file dialog, drawn by Qt's own implementation (this platform offers no native
    // one): the popup that holds its folder bar.
    QQuickItem *fileDialogShown() const
    {
        QQuickItem *bar
            = findVisible(root(), [](QQuickItem *item) { return item->inherits("QQuickFolderBreadcrumbBar"); });
        while (bar && !bar->inherits("QQuickPopupItem"))
            bar = bar->parentItem();
        return bar;
    }

    // The folder it shows.
    QUrl fileDialogFolder() const
    {
        QQuickItem *bar
            = findVisible(root(), [](QQuickItem *item) { return item->inherits("QQuickFolderBreadcrumbBar"); });
        QObject *dialog = bar ? bar->property("dialog").value<QObject *>() : nullptr;
        return dialog ? dialog->property("currentFolder").toUrl() : QUrl();
    }

    // Its "Cancel" button, clicked.
    void cancelFileDialog()
    {
        QQuickItem *cancel = findVisible(fileDialogShown(), [](QQuickItem *item) {
            return item->inherits("QQuickAbstractButton")
                && item->property("text").toString() == QLatin1String("Cancel");
        });
        QVERIFY(cancel);
        tap([cancel = QPointer<QQuickItem>(cancel)] { return cancel.data(); });
        QTRY_VERIFY(!fileDialogShown());
    }

    QQuickItem *toastTitled(const QString &title) const
    {
        QQuickItem *toast = findVisible(root(), [&title](QQuickItem *item) {
            return item->objectName() == QLatin1String("toast")
                && findVisible(item, [&title](QQuickItem *t) { return t->property("text").toString() == title; });
        });
        return toast;
    }

    void openAddFormFromTheMap()
    {
        go(QStringLiteral("/home"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("addMissionButton"))
                                     && e2e::bringIntoView(shown(QStringLiteral("addMissionButton"))),
                                 15000);
        tap(QStringLiteral("addMissionButton"));
        QTRY_VERIFY_WITH_TIMEOUT(
            shown(QStringLiteral("addPhotoTile")) && e2e::bringIntoView(shown(QStringLiteral("addPhotoTile"))), 10000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_files.isValid());
        QVERIFY2(m_client.prepare({QStringLiteral("clicks-e2e"), e2e::backendMapSettings()}),
                 qPrintable(m_client.error()));
        Locator::instance().registerSingleton<LocationService>(m_location);
        QVERIFY2(m_client.startSignedIn(QStringLiteral("amina")), qPrintable(m_client.error()));
        // Looking at the screens: CLICKS_LOCALE runs the whole test in another language and
        // CLICKS_SHOTS names a folder for pictures of the steps.
        if (const QString locale = qEnvironmentVariable("CLICKS_LOCALE"); !locale.isEmpty())
            m_client.switchLanguage(locale);
    }

    void cleanup()
    {
        ImagePickerHelper::setFileChooser(nullptr);
        FileDialogSupport::setProbeSource({});
        e2e::dismissToasts();
        QTRY_VERIFY(e2e::popupsGone(window()));
        resize(1280);
        m_location->silent = false;
    }

    // The map's "+" opens the add form at once at every width, also where the position fix
    // takes its whole time limit (a desktop without a position source); the fix, when it
    // comes, fills the place.
    void theMapsAddButtonOpensTheForm_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("silent");
        for (int width : {1280, 1000, 800, 400}) {
            QTest::addRow("%d, a fix at once", width) << width << false;
            QTest::addRow("%d, no fix", width) << width << true;
        }
    }

    void theMapsAddButtonOpensTheForm()
    {
        QFETCH(int, width);
        QFETCH(bool, silent);
        resize(width);
        m_location->silent = silent;
        go(QStringLiteral("/home"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/home"));
        ScopeRoot::current<MissionDraftStore>()->resetAddForm();
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("addMissionButton"))
                                     && e2e::bringIntoView(shown(QStringLiteral("addMissionButton"))),
                                 15000);
        tap(QStringLiteral("addMissionButton"));
        // Well within the fix's time limit.
        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), QStringLiteral("/home/addMissionFromHome"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("addMissionTitle")), 5000);
        if (silent) {
            QVERIFY(!ScopeRoot::current<MissionDraftStore>()->hasPlace());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(ScopeRoot::current<MissionDraftStore>()->hasPlace(), 10000);
            QVERIFY(qAbs(ScopeRoot::current<MissionDraftStore>()->placeLatitude() - GrantedLocation::latitude) < 1e-5);
        }
        shot(QStringLiteral("mapAdd_%1_%2").arg(width).arg(silent ? "silent" : "fix"));
        go(QStringLiteral("/home"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/home"));
    }

    // A poster's main journey by mouse and keyboard: open the form, type, choose a category,
    // pick a place on the map dialog and two photos, post. The form stays open through every
    // step, the mission reaches the back end with its place and photos, and the next form
    // starts empty.
    void aMissionIsAddedThroughClicks_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("from");
        // The form left at once after the post, before its own timer returns.
        QTest::addColumn<bool>("leftAtOnce");
        QTest::newRow("1280, map") << 1280 << "home" << false;
        QTest::newRow("1280, my missions") << 1280 << "myMissions" << false;
        QTest::newRow("1000, map, left at once") << 1000 << "home" << true;
        QTest::newRow("800, map") << 800 << "home" << false;
        QTest::newRow("800, my missions") << 800 << "myMissions" << false;
        QTest::newRow("400, map") << 400 << "home" << false;
        QTest::newRow("400, my missions") << 400 << "myMissions" << false;
        QTest::newRow("400, my missions, left at once") << 400 << "myMissions" << true;
    }

    void aMissionIsAddedThroughClicks()
    {
        QFETCH(int, width);
        QFETCH(QString, from);
        QFETCH(bool, leftAtOnce);
        resize(width);
        go(QLatin1Char('/') + from);
        QTRY_COMPARE(router()->path(), QLatin1Char('/') + from);
        m_chooser->paths = {writePng(QStringLiteral("gate.png")), writePng(QStringLiteral("fence.png"))};
        m_chooser->calls = 0;
        ImagePickerHelper::setFileChooser(m_chooser);
        // A draft left by an earlier test goes; the end of this one shows that a post leaves none.
        ScopeRoot::current<MissionDraftStore>()->resetAddForm();

        // The add button of the page.
        const QString addButton = from == QLatin1String("home") ? QStringLiteral("addMissionButton")
            : width == 800                                      ? QStringLiteral("myMissionsAddButton")
                                                                : QStringLiteral("myMissionsAddFab");
        QTRY_VERIFY_WITH_TIMEOUT(shown(addButton) && e2e::bringIntoView(shown(addButton)), 15000);
        if (addButton == QLatin1String("myMissionsAddButton")) {
            // The search row's button keeps the row's margin from the window's edge.
            QQuickItem *button = shown(addButton);
            QTRY_VERIFY(button->mapRectToScene(button->boundingRect()).right() <= width - 8);
        }
        const QString formPath = from == QLatin1String("home") ? QStringLiteral("/home/addMissionFromHome")
                                                               : QStringLiteral("/myMissions/addMissionFromMyMission");
        tap(addButton);
        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), formPath, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("addMissionTitle")), 10000);
        // A phone sheet slides up first.
        QTRY_VERIFY_WITH_TIMEOUT(e2e::bringIntoView(shown(QStringLiteral("addMissionTitle"))), 5000);

        // The place comes from the position fix wherever the form opens with one: the wide
        // form itself, and the map's add button on tablets and phones.
        const bool prefilled = !(width == 400 && from == QLatin1String("myMissions"));
        if (prefilled)
            QTRY_VERIFY_WITH_TIMEOUT(ScopeRoot::current<MissionDraftStore>()->hasPlace()
                                         && !ScopeRoot::current<MissionDraftStore>()->address().isEmpty(),
                                     10000);
        else
            QVERIFY(!ScopeRoot::current<MissionDraftStore>()->hasPlace());

        const QString title = QStringLiteral("Fix the garden fence %1 %2").arg(width).arg(from);
        typeInto(shown(QStringLiteral("addMissionTitle")), title);
        QCOMPARE(shown(QStringLiteral("addMissionTitle"))->property("text").toString(), title);

        // A category from the drop-down's list.
        tap(QStringLiteral("addMissionCategory"));
        const QString label = qtTrId("category_cleaning");
        QTRY_VERIFY_WITH_TIMEOUT(textItem(label), 5000);
        QQuickItem *entry = findVisible(root(), [&label](QQuickItem *item) {
            return item->property("text").toString() == label && item->parentItem()
                && item->parentItem()->property("index").isValid();
        });
        QVERIFY(entry);
        tap([entry = QPointer<QQuickItem>(entry)] { return entry.data(); });
        QTRY_COMPARE(ScopeRoot::current<MissionDraftStore>()->categoryWire().toLower(), QStringLiteral("cleaning"));

        typeInto(shown(QStringLiteral("addMissionDescription")), QStringLiteral("Two panels are loose"));

        // The place: "Tap to select", then a tap on the map and "Save".
        tap(QStringLiteral("addMissionPickPlace"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("searchMapMap")), 10000);
        QCOMPARE(router()->path(), formPath);
        QQuickItem *map = shown(QStringLiteral("searchMapMap"));
        QTRY_VERIFY_WITH_TIMEOUT(map->property("ready").toBool(), 10000);
        shot(QStringLiteral("placePicker_%1_%2").arg(width).arg(from));
        const QPoint mapCentre = e2e::centreOf(map);
        QTest::mouseClick(window(), Qt::LeftButton, {}, mapCentre + QPoint(30, 25));
        QTRY_VERIFY(shown(QStringLiteral("searchMapLatitude")));
        const double chosenLatitude = shown(QStringLiteral("searchMapLatitude"))->property("text").toDouble();
        const double chosenLongitude = shown(QStringLiteral("searchMapLongitude"))->property("text").toDouble();
        QVERIFY(chosenLatitude != 0 && chosenLongitude != 0);
        tap(QStringLiteral("searchMapSave"));
        QTRY_VERIFY_WITH_TIMEOUT(!shown(QStringLiteral("searchMapSave")), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(ScopeRoot::current<MissionDraftStore>()->hasPlace()
                                     && qAbs(ScopeRoot::current<MissionDraftStore>()->placeLatitude() - chosenLatitude)
                                         < 1e-5,
                                 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!ScopeRoot::current<MissionDraftStore>()->address().isEmpty(), 10000);

        // Two photos through the "+" tile.
        tap(QStringLiteral("addPhotoTile"));
        QTRY_COMPARE_WITH_TIMEOUT(ScopeRoot::current<MissionDraftStore>()->photoCount(), 2, 10000);
        QCOMPARE(m_chooser->calls, 1);

        shot(QStringLiteral("addForm_%1_%2").arg(width).arg(from));
        // Everything typed is still there: the form never closed.
        QCOMPARE(router()->path(), formPath);
        QCOMPARE(shown(QStringLiteral("addMissionTitle"))->property("text").toString(), title);
        QCOMPARE(shown(QStringLiteral("addMissionDescription"))->property("text").toString(),
                 QStringLiteral("Two panels are loose"));

        tap(width == 400 ? QStringLiteral("addMissionPostMobile") : QStringLiteral("addMissionPost"));
        // The photos are uploaded to the mission once it exists.
        QTRY_VERIFY_WITH_TIMEOUT(missionOnBackend(title) != nullptr && missionOnBackend(title)["files"].size() == 2,
                                 10000);
        const Json created = missionOnBackend(title);
        QCOMPARE(QString::fromStdString(created.value("description", std::string())),
                 QStringLiteral("Two panels are loose"));
        const Json &place = created["geolocation"];
        QVERIFY2(!place.is_null(), created.dump().c_str());
        auto number = [](const Json &v) {
            return v.is_string() ? QString::fromStdString(v.get<std::string>()).toDouble() : v.get<double>();
        };
        QVERIFY(qAbs(number(place["latitude"]) - chosenLatitude) < 1e-5);
        QVERIFY(qAbs(number(place["longitude"]) - chosenLongitude) < 1e-5);

        if (leftAtOnce) {
            // Nothing of the posted mission stays for the next form, nor is sent again by it.
            go(QLatin1Char('/') + from);
            QTRY_COMPARE_WITH_TIMEOUT(ScopeRoot::current<MissionDraftStore>()->photoCount(), 0, 10000);
            QTRY_VERIFY(!ScopeRoot::current<MissionDraftStore>()->hasPlace());
            QVERIFY(ScopeRoot::current<MissionDraftStore>()->address().isEmpty());
            QTRY_VERIFY_WITH_TIMEOUT(!ResultHost::instance()->isOpen(), 10000);
            QTRY_VERIFY(e2e::popupsGone(window()));
            go(formPath);
            QTRY_COMPARE_WITH_TIMEOUT(router()->path(), formPath, 10000);
            QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("addMissionTitle")), 10000);
            QCOMPARE(ScopeRoot::current<MissionDraftStore>()->photoCount(), 0);
            const MissionDraftStore *next = ScopeRoot::current<MissionDraftStore>();
            QVERIFY(!next->hasPlace() || qAbs(next->placeLatitude() - chosenLatitude) > 1e-5);
            go(QLatin1Char('/') + from);
            QTRY_COMPARE_WITH_TIMEOUT(router()->path(), QLatin1Char('/') + from, 10000);
            ScopeRoot::current<MissionDraftStore>()->resetAddForm();
            return;
        }

        // Back where the form was opened from, with nothing of this mission left for the next.
        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), QLatin1Char('/') + from, 10000);
        // The success stays on the window's result host over the page it returned to, until
        // it closes by itself.
        QTRY_VERIFY_WITH_TIMEOUT(!ResultHost::instance()->isOpen(), 10000);
        // A modal dialog takes clicks until it has faded out.
        QTRY_VERIFY(e2e::popupsGone(window()));
        QCOMPARE(ScopeRoot::current<MissionDraftStore>()->photoCount(), 0);
        QVERIFY(!ScopeRoot::current<MissionDraftStore>()->hasPlace());
        QVERIFY(ScopeRoot::current<MissionDraftStore>()->address().isEmpty());
    }

    // Controls over panels, lists and dimmed layers: a real click acts on the control alone
    // (or, on a layer that has no action of its own, on nothing), never on what lies beneath.
    void onlyTheControlActs_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("start");
        // Shown once the page is ready to be clicked.
        QTest::addColumn<QString>("ready");
        // The control's object name, or "@x,y" for a point of the window (x from the leading edge).
        QTest::addColumn<QString>("control");
        // The path after the click; "" for the same as before.
        QTest::addColumn<QString>("expected");
        // clang-format off
        for (int width : {1280, 400}) {
            const QByteArray w = QByteArray::number(width);
            QTest::newRow("my missions: + over the cards, " + w) << width << "/myMissions" << "myMissionsAddFab"
                << "myMissionsAddFab" << "/myMissions/addMissionFromMyMission";
            QTest::newRow("requests panel: the requester's avatar, " + w) << width << "/myMissions/missionLinks/m-1"
                << "missionRequestAvatar" << "missionRequestAvatar" << "/myMissions/otherUserProfile/2";
        }
        QTest::newRow("edit panel: + of the photos, 1280") << 1280 << "/myMissions/updateMission/m-1" << "updateMissionTitle"
            << "addPhotoTile" << "";
        QTest::newRow("chat beside a mission: Send, 1280") << 1280 << "/myMissions/missionLinks/m-2/chat/c-1" << "messageInput"
            << "sendButton" << "";
        QTest::newRow("dimmed list beside a chat over my missions, 1280") << 1280 << "/myMissions/missionLinks/m-2/chat/c-1"
            << "messageInput" << "@120,500" << "";
        QTest::newRow("dimmed list beside a chat over my requests, 1280") << 1280
            << "/myRequests/viewMissionFromRequest/m-3/chat/c-2" << "requestChatColumn" << "@120,500" << "";
        QTest::newRow("dimmed list beside the add form, 1280") << 1280 << "/myMissions/addMissionFromMyMission"
            << "addMissionTitle" << "@120,500" << "";
        QTest::newRow("add form: the place card, 1280") << 1280 << "/home/addMissionFromHome" << "addMissionTitle"
            << "addMissionPickPlace" << "";
        QTest::newRow("add form: the place card, 400") << 400 << "/myMissions/addMissionFromMyMission" << "addMissionTitle"
            << "addMissionPickPlace" << "";
        // clang-format on
    }

    void onlyTheControlActs()
    {
        QFETCH(int, width);
        QFETCH(QString, start);
        QFETCH(QString, ready);
        QFETCH(QString, control);
        QFETCH(QString, expected);
        resize(width);
        go(start);
        QTRY_COMPARE(router()->location(), start);
        QTRY_VERIFY2_WITH_TIMEOUT(topmost(ready) && e2e::bringIntoView(topmost(ready)),
                                  qPrintable(whereIs(topmost(ready))), 30000);
        m_chooser->paths.clear();
        m_chooser->calls = 0;
        ImagePickerHelper::setFileChooser(m_chooser);

        if (control == QLatin1String("sendButton"))
            typeInto(topmost(QStringLiteral("messageInput")), QStringLiteral("On my way"));
        if (control.startsWith(QLatin1Char('@'))) {
            // Counted from the leading edge: right to left, the panels stand at the left.
            const QStringList xy = control.mid(1).split(QLatin1Char(','));
            const int x
                = QGuiApplication::layoutDirection() == Qt::RightToLeft ? width - xy.at(0).toInt() : xy.at(0).toInt();
            QTest::mouseClick(window(), Qt::LeftButton, {}, QPoint(x, xy.at(1).toInt()));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(topmost(control), 10000);
            tapTopmost(control);
        }
        QCoreApplication::processEvents();

        if (expected.isEmpty()) {
            QCOMPARE(router()->location(), start);
            QVERIFY(topmost(ready));
        } else {
            QTRY_COMPARE(router()->path(), expected);
        }
        shot(QString::fromLatin1(QTest::currentDataTag())
                 .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_")));
        // What the control itself does.
        if (control == QLatin1String("addPhotoTile"))
            QCOMPARE(m_chooser->calls, 1);
        if (control == QLatin1String("sendButton"))
            QTRY_COMPARE(topmost(QStringLiteral("messageInput"))->property("text").toString(), QString());
        if (control == QLatin1String("addMissionPickPlace")) {
            // A tap outside the dialog closes it, and only it.
            QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("searchMapSave")), 10000);
            QTest::mouseClick(window(), Qt::LeftButton, {}, QPoint(6, 6));
            QTRY_VERIFY(!shown(QStringLiteral("searchMapSave")));
            QCOMPARE(router()->location(), start);
        }
        go(QStringLiteral("/myMissions"));
    }

    // Each dialog the client opens shows over the running client and closes again: the photo
    // and picture file dialogs (Qt's own, built from QML modules the install must bring), the
    // place picker, a confirmation and the print dialog. A user without a pictures folder finds
    // each file dialog in the home folder, never in the program's working folder.
    void eachDialogOpens()
    {
        ImagePickerHelper::setFileChooser(nullptr);
        QTemporaryDir home;
        const QByteArray ownHome = qgetenv("HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        const auto restoreHome = qScopeGuard([&ownHome] { qputenv("HOME", ownHome); });
        QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral("Pictures"))));
        const QUrl homeFolder = QUrl::fromLocalFile(home.path());
        openAddFormFromTheMap();
        const QString formPath = router()->path();

        tap(QStringLiteral("addPhotoTile"));
        QTRY_VERIFY_WITH_TIMEOUT(fileDialogShown(), 10000);
        QCOMPARE(fileDialogFolder(), homeFolder);
        cancelFileDialog();
        QCOMPARE(router()->path(), formPath);
        QCOMPARE(ScopeRoot::current<MissionDraftStore>()->photoCount(), 0);

        tap(QStringLiteral("addMissionPickPlace"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("searchMapSave")), 10000);
        QTest::mouseClick(window(), Qt::LeftButton, {}, QPoint(6, 6));
        QTRY_VERIFY(!shown(QStringLiteral("searchMapSave")));
        QCOMPARE(router()->path(), formPath);

        // The picture of a chat message.
        go(QStringLiteral("/myMissions/missionLinks/m-2/chat/c-1"));
        QTRY_VERIFY_WITH_TIMEOUT(topmost(QStringLiteral("pictureButton")), 15000);
        tapTopmost(QStringLiteral("pictureButton"));
        QTRY_VERIFY_WITH_TIMEOUT(fileDialogShown(), 10000);
        QCOMPARE(fileDialogFolder(), homeFolder);
        shot(QStringLiteral("pictureDialog"));
        cancelFileDialog();

        // The profile photo's, on the phone and tablet form.
        resize(800);
        go(QStringLiteral("/profile_details"));
        QTRY_VERIFY_WITH_TIMEOUT(topmost(QStringLiteral("photoEditBadge")), 15000);
        tapTopmost(QStringLiteral("photoEditBadge"));
        QTRY_VERIFY_WITH_TIMEOUT(textItem(qtTrId("edit_Profile_Picture")), 5000);
        tap([this] { return textItem(qtTrId("edit_Profile_Picture")); });
        QTRY_VERIFY_WITH_TIMEOUT(fileDialogShown(), 10000);
        QCOMPARE(fileDialogFolder(), homeFolder);
        shot(QStringLiteral("photoDialog"));
        cancelFileDialog();
        resize(1280);

        // A confirmation: removing a mission, kept.
        go(QStringLiteral("/myMissions"));
        QTRY_VERIFY_WITH_TIMEOUT(topmost(QStringLiteral("missionDeleteButton")), 15000);
        tapTopmost(QStringLiteral("missionDeleteButton"));
        QTRY_VERIFY_WITH_TIMEOUT(textItem(qtTrId("confirm_delete_tasklora")), 5000);
        tap([this] { return textItem(qtTrId("no_keep_it")); });
        QTRY_VERIFY(!textItem(qtTrId("confirm_delete_tasklora")));
        QCOMPARE(router()->path(), QStringLiteral("/myMissions"));

        // The print dialog of a receipt, cancelled: nothing is printed.
        QByteArray pdf;
        {
            QBuffer buffer(&pdf);
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter writer(&buffer);
            QPainter painter(&writer);
            painter.drawText(100, 100, QStringLiteral("Receipt"));
        }
        int finished = 0;
        ReceiptPrinter::printWithDialog(pdf, QStringLiteral("receipt"), this, [&finished](bool) { ++finished; });
        auto printDialog = [] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (auto *dialog = qobject_cast<QPrintDialog *>(widget); dialog && dialog->isVisible())
                    return dialog;
            }
            return static_cast<QPrintDialog *>(nullptr);
        };
        QTRY_VERIFY_WITH_TIMEOUT(printDialog(), 10000);
        printDialog()->reject();
        QTRY_VERIFY(!printDialog());
        QCOMPARE(finished, 0);
    }

    // Where Qt's file dialog cannot load (a module missing on this machine), the client stays
    // up: the dialog does not open and a toast says why.
    void aFileDialogThatCannotLoadSaysSo()
    {
        ImagePickerHelper::setFileChooser(nullptr);
        FileDialogSupport::setProbeSource("import QtQuick\nimport Qt.labs.nosuchmodule\nItem {}\n");
        openAddFormFromTheMap();
        const QString formPath = router()->path();
        tap(QStringLiteral("addPhotoTile"));
        QTRY_VERIFY_WITH_TIMEOUT(toastTitled(qtTrId("file_dialog_unavailable_title")), 5000);
        QVERIFY(!fileDialogShown());
        QCOMPARE(router()->path(), formPath);
        e2e::dismissToasts();

        go(QStringLiteral("/myMissions/missionLinks/m-2/chat/c-1"));
        QTRY_VERIFY_WITH_TIMEOUT(topmost(QStringLiteral("pictureButton")), 15000);
        tapTopmost(QStringLiteral("pictureButton"));
        QTRY_VERIFY_WITH_TIMEOUT(toastTitled(qtTrId("file_dialog_unavailable_title")), 5000);
        QVERIFY(!fileDialogShown());
    }
};

int main(int argc, char **argv)
{
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv);
    ClicksE2eTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "clicks_e2e_test.moc"
