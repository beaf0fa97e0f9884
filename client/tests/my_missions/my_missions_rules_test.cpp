// SPDX-License-Identifier: MIT
// The decisions of the poster's missions list, its requests and the rating form.
#include "apps/client/mission/presentation/my_missions_rules.h"

#include <QTest>
#include <QTimeZone>

using namespace mymissions;

// Checks the rule functions with plain values, without back end, stores or view models. Where a
// rule has many cases, a _data slot lists them and Qt Test runs the slot of the same name once per
// row; the shorter rules are checked directly. The view models tested over loopback show the same
// values, so a changed rule usually has to be changed in both tests.
class MyMissionsRulesTest : public QObject {
    Q_OBJECT

private slots:
    // Menu and tappable chip are separate decisions: a cancelled mission has a tappable chip but
    // no menu entry. Only in_progress offers two swipe actions, and it opens to 0.75 where the
    // rows with the single delete action open to 0.40.
    void statusLookAndActions_data()
    {
        // Each row below streams its values in the order of these columns, and the test slot
        // fetches them by the same names and types. A new column therefore needs a value in every
        // row.
        QTest::addColumn<QString>("status");
        QTest::addColumn<Tone>("tone");
        QTest::addColumn<QString>("labelKey");
        QTest::addColumn<bool>("tappable");
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<QStringList>("swipe");
        QTest::addColumn<double>("extent");
        const QStringList done{QStringLiteral("Tasklora done")};
        const QStringList deleteOnly{QStringLiteral("generic_delete")};
        const QStringList doneAndDelete{QStringLiteral("generic_Done"), QStringLiteral("generic_delete")};
        // clang-format off
        QTest::newRow("published") << "published" << Tone::Primary << "MISSION_published" << false << QStringList() << deleteOnly << 0.40;
        QTest::newRow("in progress") << "in_progress" << Tone::Accent << "MISSION_inProgress" << true << done << doneAndDelete << 0.75;
        QTest::newRow("done") << "done" << Tone::Success << "MISSION_done" << false << QStringList() << deleteOnly << 0.40;
        QTest::newRow("cancelled") << "cancelled" << Tone::Danger << "MISSION_cancelled" << true << QStringList() << deleteOnly << 0.40;
        QTest::newRow("draft") << "draft" << Tone::Neutral << "MISSION_draft" << true << QStringList() << deleteOnly << 0.40;
        QTest::newRow("pending validation") << "pending_validation" << Tone::Neutral << "MISSION_pendingValidation" << true << QStringList() << deleteOnly << 0.40;
        // A status the client does not know reads as a neutral "Unknown status", never its key.
        QTest::newRow("unknown") << "archived" << Tone::Neutral << "generic_unknown_status" << true << QStringList() << deleteOnly << 0.40;
        // clang-format on
    }
    void statusLookAndActions()
    {
        QFETCH(QString, status);
        QFETCH(Tone, tone);
        QFETCH(QString, labelKey);
        QFETCH(bool, tappable);
        QFETCH(QStringList, menu);
        QFETCH(QStringList, swipe);
        QFETCH(double, extent);
        QCOMPARE(statusTone(status), tone);
        QCOMPARE(statusLabelKey(status), labelKey);
        QCOMPARE(chipTappable(status), tappable);
        QCOMPARE(menuEntries(status), menu);
        QCOMPARE(swipeActions(status), swipe);
        // QCOMPARE compares doubles with a small tolerance, so the extents need not match to the
        // last bit.
        QCOMPARE(swipeExtent(status), extent);
    }

    // Off the phone the box is 600 wide or as wide as the room allows: 1264 gives 600, 500 gives
    // 500. On the two smaller phones it is 16 less than the available width, 384 giving 368 and
    // 344 giving 328. The 450 window gets 360, less than the 400 one. The hint depends on the
    // phone flag alone.
    void searchBox_data()
    {
        QTest::addColumn<bool>("phone");
        QTest::addColumn<double>("window");
        QTest::addColumn<double>("available");
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("hint");
        // clang-format off
        QTest::newRow("desktop") << false << 1280.0 << 1264.0 << 600.0 << "generic_Search";
        QTest::newRow("tablet, narrow row") << false << 800.0 << 500.0 << 500.0 << "generic_Search";
        QTest::newRow("phone over 400") << true << 450.0 << 434.0 << 360.0 << "generic_Search_Here";
        QTest::newRow("phone of 400") << true << 400.0 << 384.0 << 368.0 << "generic_Search_Here";
        QTest::newRow("phone of 360") << true << 360.0 << 344.0 << 328.0 << "generic_Search_Here";
        // A window narrower than its margins gives a negative room; the width stops at 0, as an
        // item must not get a negative one.
        QTest::newRow("no room") << false << 100.0 << -10.0 << 0.0 << "generic_Search";
        // clang-format on
    }
    void searchBox()
    {
        QFETCH(bool, phone);
        QFETCH(double, window);
        QFETCH(double, available);
        QFETCH(double, width);
        QFETCH(QString, hint);
        QCOMPARE(searchBoxWidth(phone, window, available), width);
        QCOMPARE(searchHintKey(phone), hint);
    }

    // The chip's menu: above the chip, ending where it ends (starting where it starts, right to
    // left); below it where the list has no room above; never outside the list.
    void chipMenuPlace_data()
    {
        // Left to right, the menu ends with the chip: 1173 + 85 - 150 = 1108. Above, it leaves a
        // gap of 7: 400 - 48 - 7 = 345. In the first row that would be 79 - 55 = 24, above the
        // list's top at 64, so it goes below: 79 + 30 + 7 = 116. Sideways it is held inside the
        // list: -61 becomes 8, and 1200 becomes 1272 - 150 = 1122.
        QTest::addColumn<QRectF>("chip");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<QPointF>("place");
        // A menu of 150 by 48 in the list's visible area: 8..1272 wide, from 64 (below the search row) to 792.
        // clang-format off
        QTest::newRow("room above") << QRectF(1173, 400, 85, 30) << false << QPointF(1108, 345);
        QTest::newRow("room above, right to left") << QRectF(22, 400, 85, 30) << true << QPointF(22, 345);
        QTest::newRow("first row: below") << QRectF(1173, 79, 85, 30) << false << QPointF(1108, 116);
        QTest::newRow("first row, right to left") << QRectF(22, 79, 85, 30) << true << QPointF(22, 116);
        QTest::newRow("at the start edge") << QRectF(4, 400, 85, 30) << false << QPointF(8, 345);
        QTest::newRow("near the end edge, right to left") << QRectF(1200, 400, 85, 30) << true << QPointF(1122, 345);
        QTest::newRow("scrolled half out at the top") << QRectF(1173, 50, 85, 30) << false << QPointF(1108, 87);
        // clang-format on
    }
    void chipMenuPlace()
    {
        QFETCH(QRectF, chip);
        QFETCH(bool, rightToLeft);
        QFETCH(QPointF, place);
        // The list's rectangle is given as position and size, so its right edge is 8 + 1264 = 1272
        // and its bottom 64 + 728 = 792.
        QCOMPARE(chipMenuPosition(chip, QSizeF(150, 48), QRectF(8, 64, 1264, 728), rightToLeft), place);
    }

    void textsOfACard()
    {
        QCOMPARE(categoryLabelKey(QStringLiteral("Plumbing")), QStringLiteral("category_plumbing"));
        // Only the prefix is fixed for a name with spaces and an ampersand; the rest of the key is
        // left open.
        QCOMPARE(categoryLabelKey(QStringLiteral("Transport & Delivery")).startsWith(QStringLiteral("category_")),
                 true);
        QVERIFY(!categoryImage(QStringLiteral("Plumbing")).isEmpty());
        QCOMPARE(idText(QStringLiteral("m-2")), QStringLiteral("[ m-2 ]"));
        // Dates are shown in local time, two-digit day and month.
        const QDateTime noonUtc(QDate(2024, 5, 1), QTime(12, 0), QTimeZone::utc());
        // Noon in UTC falls on the same day in nearly all time zones, so the test does not depend
        // on where it runs; midnight would give the day before in the west. This text has
        // milliseconds and the next one has none, and both must be read.
        QCOMPARE(formatCreatedDate(noonUtc.toString(Qt::ISODateWithMs)), QStringLiteral("01/05/2024"));
        QCOMPARE(formatCreatedDate(QStringLiteral("2024-12-07T12:00:00Z")), QStringLiteral("07/12/2024"));
        // A missing or unreadable creation date gives an underscore on the card, whereas an
        // invalid request date, checked last, gives an empty text.
        QCOMPARE(formatCreatedDate(QString()), QStringLiteral("_"));
        QCOMPARE(formatCreatedDate(QStringLiteral("not a date")), QStringLiteral("_"));
        QCOMPARE(formatRequestDate(QDateTime(QDate(2025, 3, 7), QTime(12, 0))), QStringLiteral("07/03/2025"));
        // A day above 12 settles the order: 23/11 can only be day before month.
        QCOMPARE(formatRequestDate(QDateTime(QDate(2025, 11, 23), QTime(12, 0))), QStringLiteral("23/11/2025"));
        QCOMPARE(formatRequestDate(QDateTime()), QString());
    }

    // A next page is loaded when the end is at most 200 away, no load runs and fewer rows are
    // shown than the total. 200 still loads and 201 does not; at a distance of 0, a running load
    // or 25 of 25 shown is enough to stop it.
    void nextPageAndEmptyView_data()
    {
        QTest::addColumn<double>("distance");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<int>("shown");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<bool>("next");
        // clang-format off
        QTest::newRow("near the end, more left") << 150.0 << false << 10 << qint64(25) << true;
        QTest::newRow("exactly 200 away") << 200.0 << false << 10 << qint64(25) << true;
        QTest::newRow("far from the end") << 201.0 << false << 10 << qint64(25) << false;
        QTest::newRow("a load runs") << 0.0 << true << 10 << qint64(25) << false;
        QTest::newRow("all shown") << 0.0 << false << 25 << qint64(25) << false;
        // clang-format on
    }
    void nextPageAndEmptyView()
    {
        QFETCH(double, distance);
        QFETCH(bool, loading);
        QFETCH(int, shown);
        QFETCH(qint64, total);
        QFETCH(bool, next);
        QCOMPARE(shouldLoadNextPage(distance, loading, shown, total), next);
    }

    // The first call is the one case that shows the empty view, and each refused call after it
    // changes a single argument. The footer loader needs a running load, at least one row shown
    // and more to come: 10 of 25 shows it, 0 or 25 of 25 does not.
    void emptyViewAndLoaders()
    {
        QVERIFY(showEmptyView(QString(), 0, false, 0));
        QVERIFY(!showEmptyView(QStringLiteral("tap"), 0, false, 0)); // an empty search result is an empty list
        QVERIFY(!showEmptyView(QString(), 1, false, 0));
        QVERIFY(!showEmptyView(QString(), 0, true, 0));
        QVERIFY(!showEmptyView(QString(), 0, false, 1));
        QVERIFY(showFooterLoader(true, 10, 25));
        QVERIFY(!showFooterLoader(true, 0, 25)); // the centred indicator stands instead
        QVERIFY(!showFooterLoader(true, 25, 25));
        QVERIFY(!showFooterLoader(false, 10, 25));
    }

    // Rejected is the one status here that hides a request; an unknown status is still listed and
    // gets the reject and accept buttons. The second argument changes just the first button of a
    // pending request, from reject to delete, and makes no difference to an accepted one.
    void requestButtonsByStatus()
    {
        QVERIFY(requestListed(QStringLiteral("pending")));
        QVERIFY(requestListed(QStringLiteral("accepted")));
        QVERIFY(requestListed(QStringLiteral("whatever")));
        QVERIFY(!requestListed(QStringLiteral("rejected")));
        const QStringList accepted{QStringLiteral("open_chat"), QStringLiteral("delete_request")};
        QCOMPARE(requestButtonKeys(QStringLiteral("accepted"), false), accepted);
        QCOMPARE(requestButtonKeys(QStringLiteral("accepted"), true), accepted);
        QCOMPARE(requestButtonKeys(QStringLiteral("pending"), false),
                 QStringList({QStringLiteral("generic_reject"), QStringLiteral("accept_request")}));
        QCOMPARE(requestButtonKeys(QStringLiteral("pending"), true),
                 QStringList({QStringLiteral("generic_delete"), QStringLiteral("accept_request")}));
        QCOMPARE(requestButtons(QStringLiteral("unknown")), RequestButtons::RejectAndAccept);
    }

    // A running post is checked before the stars: with 0 stars and a post under way the answer is
    // Busy, not NeedStars. A second tap while sending thus brings up no message about missing
    // stars.
    void ratingPostChecks()
    {
        QCOMPARE(ratingPost(0, true, false), RatingPost::NeedStars);
        QCOMPARE(ratingPost(3, false, false), RatingPost::NoAcceptedWorker);
        QCOMPARE(ratingPost(3, true, true), RatingPost::Busy);
        QCOMPARE(ratingPost(0, true, true), RatingPost::Busy);
        QCOMPARE(ratingPost(5, true, false), RatingPost::Send);
    }
};

// A core application without a GUI is enough here, since the rules are called with strings,
// numbers, dates and rectangles and create no window.
QTEST_GUILESS_MAIN(MyMissionsRulesTest)
#include "my_missions_rules_test.moc"
