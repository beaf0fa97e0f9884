// SPDX-License-Identifier: MIT
// The signed-in user's own pages in the whole client, driven by real clicks and keys on the
// window against the loopback test back end: the phone wallet's balance and its way to the
// coin purchase page, the profile saved as it comes (only the name changed), and the
// my-requests pages over three widths (search and clear, a search that finds nothing, a page
// opened anew, the location map, removal with its confirmation, the phone's swipe to cancel,
// the empty views).
#include "app/scope_root.h"
#include "apps/client/profile/data/receipt_store.h"
#include "apps/client/profile/presentation/profile_view_rules.h"
#include "apps/client/request/application/request_provider.h"
#include "client_harness.h"
#include "core/router/default_router.h"
#include "core/router/router_state.h"
#include "core/scope/user_scope.h"
#include "test_backend.h"

#include <QApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>
#include <QWheelEvent>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <QtTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

using e2e::centreOf;
using e2e::findVisible;

namespace {

void collectVisible(QQuickItem *item, const QString &name, QList<QQuickItem *> &out)
{
    if (!item || !item->isVisible())
        return;
    if (item->objectName() == name)
        out << item;
    for (QQuickItem *child : item->childItems())
        collectVisible(child, name, out);
}

} // namespace

class PeoplePagesE2eTest : public QObject {
    Q_OBJECT
    e2e::ClientHarness m_client;

    static RouterState *router() { return DefaultRouter::routerProvider().state(); }
    static void go(const QString &location) { DefaultRouter::routerProvider().go(location); }
    QQuickView *view() const { return m_client.view(); }
    QQuickItem *shown(const QString &name) const { return m_client.item(name); }

    QList<QQuickItem *> allShown(const QString &name) const
    {
        QList<QQuickItem *> out;
        collectVisible(view()->contentItem(), name, out);
        return out;
    }

    // Scrolls the flickable around `item` so that its centre lies in the window.
    static void bringIntoView(QQuickItem *item)
    {
        for (QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
            if (!p->inherits("QQuickFlickable"))
                continue;
            auto *content = p->property("contentItem").value<QQuickItem *>();
            const qreal y = item->mapToItem(content, QPointF(0, item->height() / 2)).y();
            const qreal most = std::max(0.0, p->property("contentHeight").toReal() - p->height());
            p->setProperty("contentY", std::clamp(y - p->height() / 2, 0.0, most));
            return;
        }
    }

    // An item's place is known only once the window has laid out its last change: a list that
    // has just got its rows again puts their cells in place at the next polish, and a click at
    // a place read before that lands where no button is.
    void click(QQuickItem *item)
    {
        const QPointer<QQuickItem> alive(item);
        QVERIFY(QQuickTest::qWaitForPolish(view()));
        QVERIFY2(alive, "the item went away while the window was laid out");
        QTest::mouseClick(view(), Qt::LeftButton, {}, centreOf(item));
    }

    // Clicks into a text field and replaces what it holds with `text`, key by key.
    void typeInto(QPointer<QQuickItem> field, const QString &text)
    {
        click(field);
        QTRY_VERIFY(field->hasActiveFocus());
        QTest::keyClick(view(), Qt::Key_End);
        for (qsizetype n = field->property("text").toString().size(); n > 0; --n) {
            QTest::keyClick(view(), Qt::Key_Backspace);
            QVERIFY2(field, "the field went away while typing");
        }
        QCOMPARE(field->property("text").toString(), QString());
        for (const QChar c : text) {
            QTest::keyClick(view(), c.toLatin1());
            QVERIFY2(field, "the field went away while typing");
        }
    }

    // The search field of the visible requests list.
    QQuickItem *searchField() const
    {
        QQuickItem *list = shown(QStringLiteral("myRequestsList"));
        return list ? findVisible(list, [](QQuickItem *i) { return i->inherits("QQuickTextField"); }) : nullptr;
    }

    QString cardName() const
    {
        return view()->width() <= 480 ? QStringLiteral("requestCardMobile") : QStringLiteral("requestCard");
    }
    int cards() const { return int(allShown(cardName()).size()); }

    // No popup left in the window's overlay (a closing one still takes the next press).
    bool overlayClear() const
    {
        QQuickItem *overlay
            = findVisible(view()->contentItem(), [](QQuickItem *i) { return i->inherits("QQuickOverlay"); });
        if (!overlay)
            return true;
        for (QQuickItem *child : overlay->childItems())
            if (child->isVisible())
                return false;
        return true;
    }

    nlohmann::ordered_json m_seedLinks;

    ulong m_wheelTime = 0;

    // One notch of the mouse wheel towards the end, at `at` in the window.
    void wheelDown(QPoint at)
    {
        QWheelEvent wheel(QPointF(at), view()->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // Apart in time as a hand turns it: the view reads the pace of the turns.
        m_wheelTime += 200;
        wheel.setTimestamp(m_wheelTime);
        QCoreApplication::sendEvent(view(), &wheel);
    }

    // The item a click at `at` reaches first: the topmost visible one there that takes mouse
    // buttons (the overlay itself takes nothing; its popups and bars do).
    QQuickItem *topmostAt(QPointF at) const
    {
        std::function<QQuickItem *(QQuickItem *)> look = [&](QQuickItem *item) -> QQuickItem * {
            if (!item->isVisible() || !item->isEnabled())
                return nullptr;
            if (item->clip() && !item->contains(item->mapFromScene(at)))
                return nullptr;
            QList<QQuickItem *> order = item->childItems();
            std::stable_sort(order.begin(), order.end(), [](QQuickItem *a, QQuickItem *b) { return a->z() < b->z(); });
            for (qsizetype i = order.size() - 1; i >= 0; --i)
                if (QQuickItem *hit = look(order.at(i)))
                    return hit;
            const bool takes = item->acceptedMouseButtons() != Qt::NoButton && !item->inherits("QQuickOverlay");
            return takes && item->contains(item->mapFromScene(at)) ? item : nullptr;
        };
        return look(view()->contentItem());
    }

    void resizeTo(int width)
    {
        view()->resize(width, 800);
        QTRY_COMPARE(view()->contentItem()->width(), qreal(width));
    }

    // The back end's record of a seeded user.
    nlohmann::ordered_json &user(const QString &login)
    {
        for (auto &u : m_client.backend().data()["users"])
            if (u["login"] == login.toStdString())
                return u;
        static nlohmann::ordered_json none;
        return none;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_client.prepare({QStringLiteral("people-e2e"), e2e::backendMapSettings()}),
                 qPrintable(m_client.error()));
        QVERIFY2(m_client.startSignedIn(QStringLiteral("amina")), qPrintable(m_client.error()));
        m_seedLinks = m_client.backend().data()["mission_links"];
        // For pictures in another language (PEOPLE_SHOTS names the folder).
        if (qEnvironmentVariableIsSet("PEOPLE_LOCALE"))
            m_client.switchLanguage(qEnvironmentVariable("PEOPLE_LOCALE"));
    }

    void shot(const QString &name)
    {
        const QString folder = qEnvironmentVariable("PEOPLE_SHOTS");
        if (folder.isEmpty())
            return;
        QVERIFY(e2e::drawFrames(*view())); // what the last step changed is drawn
        view()->grabWindow().save(QStringLiteral("%1/%2_%3_%4.png")
                                      .arg(folder, name, qEnvironmentVariable("PEOPLE_LOCALE", QStringLiteral("en")))
                                      .arg(view()->width()));
    }

    // The phone wallet, opened before any profile page: the balance the bars show, and the way
    // to the purchase page.
    void thePhoneWalletShowsTheBalance()
    {
        resizeTo(400);
        const auto wide = qScopeGuard([this] { view()->resize(1280, 800); });
        go(QStringLiteral("/profile_myWallet"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("walletBalance")), 10000);
        const qint64 free = user(QStringLiteral("amina"))["free_coins"].get<qint64>();
        const qint64 paid = user(QStringLiteral("amina"))["paid_coins"].get<qint64>();
        QCOMPARE(free + paid, 35);
        QTRY_COMPARE(shown(QStringLiteral("walletBalance"))->property("text").toString(),
                     ProfileViewRules::balanceText(free, paid));
        QCOMPARE(shown(QStringLiteral("walletSplit"))->property("text").toString(),
                 ProfileViewRules::splitText(free, paid));
        shot(QStringLiteral("wallet"));

        QQuickItem *buy = shown(QStringLiteral("walletBuyCoins"));
        QVERIFY(buy);
        bringIntoView(buy);
        QTRY_VERIFY(view()->contentItem()->contains(view()->contentItem()->mapFromScene(centreOf(buy))));
        click(buy);
        QTRY_COMPARE(router()->path(), QStringLiteral("/payment"));
    }

    void theProfileSavesAsItComes_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("name");
        QTest::newRow("desktop") << 1280 << "/profile"
                                 << "Amina Desk";
        QTest::newRow("tablet 1000") << 1000 << "/profile_details"
                                     << "Amina Wide";
        QTest::newRow("tablet 800") << 800 << "/profile_details"
                                    << "Amina Tab";
        QTest::newRow("phone") << 400 << "/profile_details"
                               << "Amina Phone";
    }
    // Only the name is changed: the stored international number shows as it is and does not
    // block the save; the back end gets the new name and keeps the number.
    void theProfileSavesAsItComes()
    {
        QFETCH(int, width);
        QFETCH(QString, location);
        QFETCH(QString, name);
        resizeTo(width);
        const auto wide = qScopeGuard([this] { view()->resize(1280, 800); });
        go(location);
        QTRY_COMPARE(router()->path(), location);
        auto phoneShown = [this] {
            QQuickItem *field = shown(QStringLiteral("phoneField"));
            auto *input = field ? field->property("input").value<QQuickItem *>() : nullptr;
            return input ? input->property("text").toString() : QString();
        };
        QTRY_COMPARE_WITH_TIMEOUT(phoneShown(), QStringLiteral("+213550000001"), 10000);
        shot(QStringLiteral("profile"));

        auto *input = shown(QStringLiteral("fullNameField"))->property("input").value<QQuickItem *>();
        QVERIFY(input);
        bringIntoView(input);
        typeInto(input, name);
        QCOMPARE(input->property("text").toString(), name);

        // Reached as a user reaches it, with the mouse wheel over the form, wholly in the window
        // and nothing on top of it (the phone's bottom bar lies over the page).
        const QRectF window(QPointF(0, 0), QSizeF(view()->size()));
        const auto reachable = [&](QQuickItem *item) {
            const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            return window.contains(area) && topmostAt(area.center()) == item;
        };
        QQuickItem *verify = shown(QStringLiteral("verifyAccountButton"));
        QVERIFY(verify || width > 480); // the narrow form always offers it
        if (verify) {
            for (int turn = 0; turn < 40 && !reachable(verify); ++turn) {
                wheelDown(QPoint(view()->width() / 2, view()->height() / 2));
                QTest::qWaitFor([&] { return reachable(verify); }, 100);
            }
            QTRY_VERIFY2(reachable(verify), "the Verify button cannot be scrolled clear of the bottom bar");
        }
        QQuickItem *save = shown(QStringLiteral("saveProfileButton"));
        QVERIFY(save);
        auto saveShown = [&] { return reachable(save); };
        for (int turn = 0; turn < 40 && !saveShown(); ++turn) {
            wheelDown(QPoint(view()->width() / 2, view()->height() / 2));
            QTest::qWaitFor(saveShown, 100); // the wheel scrolls with a short animation
        }
        shot(QStringLiteral("profile_save"));
        QTRY_VERIFY2(saveShown(), "the Save button cannot be scrolled wholly into the window");
        // Clicked once the wheel's scrolling has come to rest: a press on a page that still
        // moves (also against its end) only stops it.
        QQuickItem *page = save->parentItem();
        while (page && !page->inherits("QQuickFlickable"))
            page = page->parentItem();
        QVERIFY(page);
        QTRY_VERIFY(!page->property("moving").toBool() && saveShown());
        click(save);
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromStdString(user(QStringLiteral("amina"))["full_name"].get<std::string>()),
                                  name, 10000);
        QCOMPARE(QString::fromStdString(user(QStringLiteral("amina"))["mobile_number"].get<std::string>()),
                 QStringLiteral("+213550000001"));
        // The next row opens its page anew, without this one's result dialog.
        go(QStringLiteral("/home"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/home"));
        QTRY_VERIFY(e2e::popupsGone(view()));
    }

    // The requests of a mission: only the route's mission, the error with a retry after a
    // failed load (never the mission opened before), then its own requests.
    void requestsOfAMissionFollowTheRoute()
    {
        go(QStringLiteral("/myMissions/missionLinks/m-1"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("missionRequestsList")), 10000);
        m_client.backend().failAlways(
            "GET", QStringLiteral("^/mission/m-2$"),
            testbackend::Response::error(500, QStringLiteral("SERVER"), QStringLiteral("Down")));
        go(QStringLiteral("/myMissions/missionLinks/m-2"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("missionRequestsRetry")), 10000);
        QVERIFY(!shown(QStringLiteral("missionRequestsList")));
        QVERIFY(!shown(QStringLiteral("requestYesAccept")));
        shot(QStringLiteral("mission_requests_failed"));
        m_client.backend().clearOverrides();
        click(shown(QStringLiteral("missionRequestsRetry")));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("missionRequestsList")), 10000);
        QVERIFY(!shown(QStringLiteral("missionRequestsLoadError")));
        auto *list = shown(QStringLiteral("missionRequestsList"));
        QObject *model = list->parentItem()->property("model").value<QObject *>();
        QVERIFY(model);
        QCOMPARE(model->property("missionId").toString(), QStringLiteral("m-2"));
        QTRY_VERIFY(model->property("count").toInt() > 0);
        shot(QStringLiteral("mission_requests"));
        go(QStringLiteral("/myMissions"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/myMissions"));
    }

    // Another user's profile names the authors of the reviews and shows no count it lacks.
    void anotherUsersReviewsNameTheirAuthors_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("phone 400") << 400;
        QTest::newRow("desktop 1280") << 1280;
    }
    void anotherUsersReviewsNameTheirAuthors()
    {
        QFETCH(int, width);
        resizeTo(width);
        const auto wide = qScopeGuard([this] { view()->resize(1280, 800); });
        go(QStringLiteral("/viewOtherUserProfileFromHome/3/m-4"));
        auto reviewer = [this] {
            QQuickItem *name = shown(QStringLiteral("reviewerName"));
            return name ? name->property("text").toString() : QString();
        };
        if (width <= 480) {
            // The reviews are the second tab of the phone page.
            QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("profileTabReviews")), 10000);
            click(shown(QStringLiteral("profileTabReviews")));
        }
        QTRY_COMPARE_WITH_TIMEOUT(reviewer(), QStringLiteral("Yacine Haddad"), 10000);
        // Demo's photo is drawn, as the mission panel draws it.
        auto photoReady = [this] {
            QQuickItem *photo = shown(QStringLiteral("profilePhotoPicture"));
            QQuickItem *image
                = photo ? findVisible(photo, [](QQuickItem *i) { return i->inherits("QQuickImage"); }) : nullptr;
            return image && image->property("status").toInt() == 1; // Image.Ready
        };
        QTRY_VERIFY_WITH_TIMEOUT(photoReady(), 10000);
        // No "Completed taskloras" without its figure: the client receives no such count.
        QVERIFY(!findVisible(view()->contentItem(), [](QQuickItem *item) {
            return item->property("text").toString() == qtTrId("completed_Missions");
        }));
        shot(QStringLiteral("other_profile"));
        go(QStringLiteral("/home"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/home"));
    }

    // Another user's photo and work gallery are drawn as the back end serves them, on the
    // phone page and in the desktop popup.
    void anotherUsersPhotoAndGalleryAreDrawn_data() { anotherUsersReviewsNameTheirAuthors_data(); }
    void anotherUsersPhotoAndGalleryAreDrawn()
    {
        QFETCH(int, width);
        resizeTo(width);
        const auto wide = qScopeGuard([this] { view()->resize(1280, 800); });
        go(QStringLiteral("/viewOtherUserProfileFromHome/2/m-3"));
        auto ready = [](QQuickItem *picture) {
            return picture && picture->property("status").toInt() == 1; // Image.Ready
        };
        QTRY_VERIFY_WITH_TIMEOUT(ready(shown(QStringLiteral("profilePhotoPicture"))), 10000);
        auto galleryReady = [&] {
            const QList<QQuickItem *> tiles = allShown(QStringLiteral("userGalleryPicture"));
            return tiles.size() == 2 && std::all_of(tiles.begin(), tiles.end(), ready);
        };
        QTRY_VERIFY_WITH_TIMEOUT(galleryReady(), 10000);
        // The pictures are the back end's, fetched with the signed-in user's token.
        QVERIFY(!m_client.backend().requestsTo(QStringLiteral("/users/2/photo/f-yacine-photo/download")).isEmpty());
        for (const QString &file : {QStringLiteral("f-gal-1"), QStringLiteral("f-gal-2")})
            QVERIFY(!m_client.backend()
                         .requestsTo(QStringLiteral("/users/2/work-gallery/%1/download").arg(file))
                         .isEmpty());
        shot(QStringLiteral("other_profile_gallery"));
        go(QStringLiteral("/home"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/home"));
    }

    // A receipt download says at the bottom of the window where the file went (above the
    // phone's bottom bar), and a write that fails says so; the payments history on the phone
    // and in the desktop frame.
    void aReceiptDownloadSaysWhereItWent_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("location");
        QTest::newRow("phone 400") << 400 << "/profile_paymentsHistory";
        QTest::newRow("desktop 1280") << 1280 << "/payments_history";
    }
    void aReceiptDownloadSaysWhereItWent()
    {
        QFETCH(int, width);
        QFETCH(QString, location);
        resizeTo(width);
        QTemporaryDir documents;
        QVERIFY(documents.isValid());
        ReceiptStore::setDocumentsFolder(documents.path());
        const auto restore = qScopeGuard([this] {
            ReceiptStore::setDocumentsFolder(QString());
            view()->resize(1280, 800);
        });
        const qsizetype historyLoads = m_client.backend().requestsTo(QStringLiteral("/payment/my-payments")).size();
        go(location);
        // The history is fetched anew when the page opens: its rows are built again once the
        // answer is in, and a press on the rows before that is lost with them.
        QTRY_VERIFY_WITH_TIMEOUT(
            m_client.backend().requestsTo(QStringLiteral("/payment/my-payments")).size() > historyLoads, 10000);
        // This page's toast (it draws nothing itself; a page left before keeps its own).
        auto pageToast = [this]() -> QQuickItem * {
            return findVisible(view()->contentItem(), [](QQuickItem *item) {
                for (QQuickItem *child : item->childItems())
                    if (child->objectName() == QLatin1String("receiptToast"))
                        return true;
                return false;
            });
        };
        QTRY_VERIFY_WITH_TIMEOUT(pageToast(), 10000);
        QPointer<QQuickItem> toast;
        for (QQuickItem *child : pageToast()->childItems())
            if (child->objectName() == QLatin1String("receiptToast"))
                toast = child;
        QObject *wallet = toast->property("wallet").value<QObject *>();
        QVERIFY(wallet);
        QTRY_VERIFY_WITH_TIMEOUT(!wallet->property("transactionListLoading").toBool()
                                     && wallet->property("transactionListTotalCount").toLongLong() > 0,
                                 10000);
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("receiptButton")), 10000);
        auto message = [&]() -> QString {
            QQuickItem *bar = toast ? toast->findChild<QQuickItem *>(QStringLiteral("receiptMessage")) : nullptr;
            if (!bar || !bar->isVisible() || bar->opacity() < 1)
                return QString();
            // Wholly inside the window, above everything else.
            const QRectF inWindow = bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height()));
            if (!QRectF(QPointF(0, 0), QSizeF(view()->size())).contains(inWindow))
                return QStringLiteral("outside the window");
            // Clear of the phone's bottom bar, whose labels stay readable.
            if (QQuickItem *nav = shown(QStringLiteral("mobileBottomNav"));
                nav && nav->mapRectToScene(QRectF(0, 0, nav->width(), nav->height())).intersects(inWindow))
                return QStringLiteral("over the bottom bar");
            return findVisible(bar, QStringLiteral("messageBarText"))->property("text").toString();
        };

        QQuickItem *button = shown(QStringLiteral("receiptButton"));
        bringIntoView(button);
        click(button);
        const QString prefix = qtTrId("receipt_Saved_At") + QStringLiteral(": ");
        QTRY_VERIFY2_WITH_TIMEOUT(message().startsWith(prefix), qPrintable(message()), 10000);
        const QString path = message().mid(prefix.size());
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(documents.path()).absoluteFilePath());
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().startsWith("%PDF-"));
        shot(QStringLiteral("receipt_saved"));

        // A folder that cannot be made (a file stands in its place; root may write anywhere
        // else): the user is told the receipt was not saved, not that the download failed.
        QFile blocker(documents.filePath(QStringLiteral("blocked")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        ReceiptStore::setDocumentsFolder(documents.filePath(QStringLiteral("blocked/Documents")));
        click(shown(QStringLiteral("receiptButton")));
        QTRY_COMPARE_WITH_TIMEOUT(message(), qtTrId("receipt_Save_Failed"), 10000);
        shot(QStringLiteral("receipt_failed"));
        go(QStringLiteral("/home"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/home"));
    }

    void myRequests_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("phone 400") << 400;
        QTest::newRow("tablet 800") << 800;
        QTest::newRow("desktop 1280") << 1280;
    }
    void myRequests()
    {
        QFETCH(int, width);
        // Every row starts from the seeded requests.
        m_client.backend().data()["mission_links"] = m_seedLinks;
        QVERIFY(ScopeRoot::current<RequestProvider>());
        ScopeRoot::current<RequestProvider>()->invalidateCache();
        go(QStringLiteral("/home"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/home"));
        resizeTo(width);
        const auto wide = qScopeGuard([this] { view()->resize(1280, 800); });
        go(QStringLiteral("/myRequests"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/myRequests"));
        // Her seeded requests that are still open (a rejected one is not listed).
        int all = 0;
        for (const auto &link : m_seedLinks)
            all += link["requestor_user"]["login"] == "amina" && link["link_status"] != "rejected";
        QTRY_VERIFY_WITH_TIMEOUT(searchField() && cards() == all, 10000);
        shot(QStringLiteral("requests"));

        // A search that finds nothing keeps the search row; clearing it shows every request.
        typeInto(searchField(), QStringLiteral("zzz"));
        QTRY_COMPARE(cards(), 0);
        shot(QStringLiteral("nothing_found"));
        QVERIFY(e2e::drawFrames(*view())); // the row must stay
        QVERIFY(searchField());
        QCOMPARE(searchField()->property("text").toString(), QStringLiteral("zzz"));
        QVERIFY(!shown(QStringLiteral("myRequestsEmpty")));
        typeInto(searchField(), QString());
        QTRY_COMPARE(cards(), all);

        // A match, then the page opened anew: an empty search and every request.
        typeInto(searchField(), QStringLiteral("Paint"));
        QTRY_VERIFY(cards() > 0 && cards() < all);
        go(QStringLiteral("/home"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/home"));
        go(QStringLiteral("/myRequests"));
        QTRY_VERIFY_WITH_TIMEOUT(searchField() && cards() == all, 10000);
        QCOMPARE(searchField()->property("text").toString(), QString());

        m_client.backend().clearRequests();
        const QString dropPath = QStringLiteral("/mission/drop_mission_link/");
        auto drops = [this, &dropPath] {
            int n = 0;
            for (const auto &r : m_client.backend().requests())
                n += r.request.path.startsWith(dropPath);
            return n;
        };
        if (width > 480) {
            // Remove asks first (tablet too); "no" sends nothing, "yes" removes and says so.
            click(shown(QStringLiteral("requestRemoveButton")));
            shot(QStringLiteral("remove"));
            QTRY_VERIFY(shown(QStringLiteral("removeRequestNo")));
            click(shown(QStringLiteral("removeRequestNo")));
            QTRY_VERIFY(!shown(QStringLiteral("removeRequestNo")));
            QTRY_VERIFY(overlayClear());
            QCOMPARE(drops(), 0);
            click(shown(QStringLiteral("requestRemoveButton")));
            QTRY_VERIFY(shown(QStringLiteral("removeRequestYes")));
            click(shown(QStringLiteral("removeRequestYes")));
            QTRY_COMPARE_WITH_TIMEOUT(drops(), 1, 10000);
            QTRY_VERIFY(shown(QStringLiteral("requestSnackBar")));
            QCOMPARE(shown(QStringLiteral("requestSnackBar"))->property("text").toString(),
                     qtTrId("request_Removed_Successfully"));
            QTRY_VERIFY(overlayClear());
            // The location map of a request, with its marker's place at the centre and zoom; on
            // the list as reloaded after the removal.
            QTRY_COMPARE_WITH_TIMEOUT(cards(), all - 1, 10000);
            QQuickItem *where = shown(QStringLiteral("requestLocationButton"));
            QVERIFY(where);
            click(where);
            shot(QStringLiteral("location"));
            QTRY_VERIFY(shown(QStringLiteral("requestLocationMap")));
            QQuickItem *map = shown(QStringLiteral("requestLocationMap"));
            QTRY_COMPARE(map->property("zoom").toDouble(), 15.0);
            QVERIFY(shown(QStringLiteral("readOnlyMap_zoomIn")));
            click(shown(QStringLiteral("readOnlyMap_zoomIn")));
            QTRY_COMPARE(map->property("zoom").toDouble(), 16.0);
            click(shown(QStringLiteral("readOnlyMapClose")));
            QTRY_VERIFY(!shown(QStringLiteral("requestLocationMap")));

        } else {
            // A swipe from the leading edge reveals Cancel; it asks first, then removes.
            QQuickItem *card = allShown(cardName()).first();
            const QPoint from = card->mapToScene(QPointF(20, card->height() / 2)).toPoint();
            QTest::mousePress(view(), Qt::LeftButton, {}, from);
            for (int dx = 10; dx <= int(card->width() * 0.6); dx += 10)
                QTest::mouseMove(view(), from + QPoint(dx, 0));
            QTest::mouseRelease(view(), Qt::LeftButton, {}, from + QPoint(int(card->width() * 0.6), 0));
            QTRY_VERIFY(shown(QStringLiteral("requestCancelAction")));
            shot(QStringLiteral("swipe"));
            click(shown(QStringLiteral("requestCancelAction")));
            QTRY_VERIFY(shown(QStringLiteral("cancelRequestYes")));
            click(shown(QStringLiteral("cancelRequestYes")));
            QTRY_COMPARE_WITH_TIMEOUT(drops(), 1, 10000);
        }
        QTRY_COMPARE_WITH_TIMEOUT(cards(), all - 1, 10000);
    }

    // Her last request removed with real clicks: each layout then says that there is none.
    void myRequestsEmptyAfterTheLastRemoval_data() { myRequests_data(); }
    void myRequestsEmptyAfterTheLastRemoval()
    {
        QFETCH(int, width);
        // Only one of her pending requests is left.
        auto &links = m_client.backend().data()["mission_links"];
        links = m_seedLinks;
        bool kept = false;
        for (auto it = links.begin(); it != links.end();) {
            const bool hers = (*it)["requestor_user"]["login"] == "amina";
            if (hers && !kept && (*it)["link_status"] == "pending") {
                kept = true;
                ++it;
            } else if (hers) {
                it = links.erase(it);
            } else {
                ++it;
            }
        }
        QVERIFY(kept);
        ScopeRoot::current<RequestProvider>()->invalidateCache();
        go(QStringLiteral("/home"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/home"));
        resizeTo(width);
        const auto wide = qScopeGuard([this] { view()->resize(1280, 800); });
        go(QStringLiteral("/myRequests"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/myRequests"));
        QTRY_COMPARE_WITH_TIMEOUT(cards(), 1, 10000);

        if (width > 480) {
            click(shown(QStringLiteral("requestRemoveButton")));
            QTRY_VERIFY(shown(QStringLiteral("removeRequestYes")));
            click(shown(QStringLiteral("removeRequestYes")));
        } else {
            QQuickItem *card = allShown(cardName()).first();
            const QPoint from = card->mapToScene(QPointF(20, card->height() / 2)).toPoint();
            QTest::mousePress(view(), Qt::LeftButton, {}, from);
            for (int dx = 10; dx <= int(card->width() * 0.6); dx += 10)
                QTest::mouseMove(view(), from + QPoint(dx, 0));
            QTest::mouseRelease(view(), Qt::LeftButton, {}, from + QPoint(int(card->width() * 0.6), 0));
            QTRY_VERIFY(shown(QStringLiteral("requestCancelAction")));
            click(shown(QStringLiteral("requestCancelAction")));
            QTRY_VERIFY(shown(QStringLiteral("cancelRequestYes")));
            click(shown(QStringLiteral("cancelRequestYes")));
        }
        const auto saysNone = [this] {
            return findVisible(view()->contentItem(), [](QQuickItem *item) {
                return item->inherits("QQuickText") && item->property("text").toString() == qtTrId("no_requests_yet");
            });
        };
        QTRY_VERIFY_WITH_TIMEOUT(saysNone() && cards() == 0, 10000);
        shot(QStringLiteral("requests_none_left"));
        // It stays so once the removal's notices are gone.
        QTRY_VERIFY_WITH_TIMEOUT(overlayClear(), 10000);
        QVERIFY(QQuickTest::qWaitForPolish(view()));
        QVERIFY(saysNone());
        go(QStringLiteral("/home"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/home"));
    }

    // The posters accept her requests on the server while the list is cached: the page opened
    // again, and the page rebuilt by a layout switch, show "Open chat" without a restart, with
    // the cached rows first; a search asks the server nothing.
    void myRequestsShowWhatThePosterDecided()
    {
        m_client.backend().data()["mission_links"] = m_seedLinks;
        ScopeRoot::current<RequestProvider>()->invalidateCache();
        go(QStringLiteral("/home"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/home"));
        resizeTo(1280);
        go(QStringLiteral("/myRequests"));
        QTRY_VERIFY_WITH_TIMEOUT(searchField() && cards() == 3, 10000);
        QCOMPARE(allShown(QStringLiteral("requestChatButton")).size(), 0);
        const auto listLoads = [this] {
            int n = 0;
            for (const auto &r : m_client.backend().requests())
                n += r.request.path == QLatin1String("/mission/requests/by-user");
            return n;
        };
        const auto accept = [this](const QString &poster, const QString &linkId) {
            QNetworkAccessManager network;
            QNetworkRequest request(
                QUrl(m_client.backend().baseUrl() + QStringLiteral("/mission/accept_link/") + linkId));
            request.setRawHeader("Authorization", "Bearer " + m_client.backend().issueToken(poster).toUtf8());
            std::unique_ptr<QNetworkReply> reply(network.put(request, QByteArray()));
            QSignalSpy done(reply.get(), &QNetworkReply::finished);
            return done.wait(10000) && reply->error() == QNetworkReply::NoError;
        };

        // yacine accepts her request on m-3: the page opened again shows its chat.
        QVERIFY(accept(QStringLiteral("yacine"), QStringLiteral("l-3")));
        go(QStringLiteral("/home"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/home"));
        m_client.backend().clearRequests();
        go(QStringLiteral("/myRequests"));
        QTRY_VERIFY_WITH_TIMEOUT(allShown(QStringLiteral("requestChatButton")).size() == 1, 10000);
        QCOMPARE(cards(), 3);
        QCOMPARE(allShown(QStringLiteral("requestRemoveButton")).size(), 2);
        QCOMPARE(listLoads(), 1);
        shot(QStringLiteral("requests_accepted"));

        // A search, and clearing it, run on the cache.
        m_client.backend().clearRequests();
        typeInto(searchField(), QStringLiteral("Paint"));
        QTRY_VERIFY(cards() > 0 && cards() < 3);
        typeInto(searchField(), QString());
        QTRY_COMPARE(cards(), 3);
        QCOMPARE(listLoads(), 0);

        // demo accepts another: the tablet's page, built anew by the switch, shows it.
        QVERIFY(accept(QStringLiteral("demo"), QStringLiteral("l-5")));
        resizeTo(800);
        const auto wide = qScopeGuard([this] { view()->resize(1280, 800); });
        QTRY_VERIFY_WITH_TIMEOUT(allShown(QStringLiteral("requestChatButton")).size() == 2, 10000);
        QCOMPARE(listLoads(), 1);
        shot(QStringLiteral("requests_accepted"));
        go(QStringLiteral("/home"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/home"));
        m_client.backend().data()["mission_links"] = m_seedLinks;
        ScopeRoot::current<RequestProvider>()->invalidateCache();
    }

    // On the phone, the poster's picture in a request's mission opens the poster's profile
    // with the place it came from; closing it returns there, over My requests.
    void aRequestsPosterProfileReturnsToMyRequests()
    {
        m_client.backend().data()["mission_links"] = m_seedLinks;
        go(QStringLiteral("/home"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/home"));
        resizeTo(400);
        const auto wide = qScopeGuard([this] { view()->resize(1280, 800); });
        const QString mission = QStringLiteral("/myRequests/viewMissionFromRequest/m-3");
        go(mission);
        QTRY_COMPARE(router()->path(), mission);
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("viewMissionPosterPicture")), 10000);
        QString yacine;
        for (const auto &u : m_client.backend().data()["users"])
            if (u["login"] == "yacine")
                yacine = QString::fromStdString(u["id"].get<std::string>());
        // The picture takes taps once the mission is there: tapped until then.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                if (QQuickItem *picture = shown(QStringLiteral("viewMissionPosterPicture"));
                    picture && QQuickTest::qWaitForPolish(view()))
                    QTest::mouseClick(view(), Qt::LeftButton, {}, centreOf(picture));
                return router()->path().startsWith(QStringLiteral("/viewOtherUserProfile"));
            }(),
            10000);
        QCOMPARE(router()->path(), QStringLiteral("/viewOtherUserProfileFromHome/%1/m-3").arg(yacine));
        QCOMPARE(router()->queryParameters().value(QStringLiteral("from")).toString(), mission);
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("closeProfile")), 10000);
        click(shown(QStringLiteral("closeProfile")));
        QTRY_COMPARE(router()->path(), mission);
        go(QStringLiteral("/home"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/home"));
    }

    // Without any request: each layout's empty view, and no search row on the phone.
    void myRequestsEmptyViews()
    {
        auto &links = m_client.backend().data()["mission_links"];
        for (auto it = links.begin(); it != links.end();) {
            if ((*it)["requestor_user"]["login"] == "amina")
                it = links.erase(it);
            else
                ++it;
        }
        QVERIFY(ScopeRoot::current<RequestProvider>());
        ScopeRoot::current<RequestProvider>()->invalidateCache();
        go(QStringLiteral("/home"));
        for (int width : {400, 800, 1280}) {
            resizeTo(width);
            go(QStringLiteral("/myRequests"));
            QTRY_COMPARE(router()->path(), QStringLiteral("/myRequests"));
            if (width <= 480) {
                QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("myRequestsEmpty")), 10000);
                QVERIFY(!searchField());
            } else {
                auto empty = [this] {
                    QQuickItem *list = shown(QStringLiteral("myRequestsList"));
                    return list ? findVisible(list,
                                              [](QQuickItem *i) {
                                                  return QString::fromLatin1(i->metaObject()->className())
                                                      .startsWith(QLatin1String("EmptyListView"));
                                              })
                                : nullptr;
                };
                QTRY_VERIFY_WITH_TIMEOUT(empty(), 10000);
                QVERIFY(searchField());
            }
            QCOMPARE(cards(), 0);
            go(QStringLiteral("/home"));
            QTRY_COMPARE(router()->path(), QStringLiteral("/home"));
        }
        view()->resize(1280, 800);
    }

    void cleanupTestCase() { m_client.stop(); }
};

int main(int argc, char **argv)
{
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv); // the tray menu is a widget
    PeoplePagesE2eTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "people_pages_e2e_test.moc"
