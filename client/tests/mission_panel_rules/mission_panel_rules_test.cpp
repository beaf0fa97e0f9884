// SPDX-License-Identifier: MIT
// The mission panel's decisions as tables: the request button in every outcome (none on one's
// own mission) and whether its removal is confirmed first, the active-link notice, the coin boundary, the price field,
// the paths and share texts, the route guard and the gallery's arrows.
#include "apps/client/mission/presentation/mission_panel_rules.h"
#include "core/missions/image_gallery_model.h"

#include <QtTest>

using namespace missionpanel;

// QTest stores column values through the meta-type system, which has to know this enum for
// addColumn and QFETCH.
Q_DECLARE_METATYPE(missionpanel::RequestButton)

namespace {

// The signed-in user is "worker" and the poster is "poster" unless a row says otherwise, so by
// default the mission is someone else's. Passing "worker" as the poster makes it the user's own.
ButtonInput missionOf(const QString &id, bool done = false, bool chat = false, const QString &poster = "poster")
{
    ButtonInput in;
    in.missionOpen = true;
    in.missionId = id;
    in.missionDone = done;
    in.hasChat = chat;
    in.posterId = poster;
    in.userId = QStringLiteral("worker");
    return in;
}

// The input is taken by value, so rows can build on the shared "open" and "own" inputs without
// changing them.
ButtonInput withLink(ButtonInput in, const QString &missionId, MissionLinkStatus status)
{
    in.link = LinkFacts{missionId, status};
    return in;
}

} // namespace

// QTest pairs each slot with the "_data" slot of the same name, so the two must be renamed
// together. The rules are called as plain functions on plain values, with no back end or QML
// engine.
class MissionPanelRulesTest : public QObject {
    Q_OBJECT

private slots:
    void requestButton_data()
    {
        QTest::addColumn<ButtonInput>("input");
        QTest::addColumn<RequestButton>("expected");
        // The notice is expected only when the active link belongs to another mission and the
        // request button is disabled for that reason; the value holds for a panel opened from
        // home.
        QTest::addColumn<bool>("noticeFromHome");
        // Withdrawing it is confirmed first: only an accepted request, whose job is given.
        QTest::addColumn<bool>("removeConfirmed");

        // clang-format off
        const ButtonInput open = missionOf("m");
        // An existing chat is decided before the link is looked at. The chat rows give OpenChat
        // for pending and accepted links, for a done mission and for a link elsewhere, and none of
        // them shows the notice.
        QTest::newRow("chat wins over a pending link") << withLink(missionOf("m", false, true), "m", MissionLinkStatus::pending) << RequestButton::OpenChat << false << false;
        QTest::newRow("chat wins over an accepted link") << withLink(missionOf("m", false, true), "m", MissionLinkStatus::accepted) << RequestButton::OpenChat << false << false;
        QTest::newRow("chat on a done mission") << missionOf("m", true, true) << RequestButton::OpenChat << false << false;
        QTest::newRow("chat wins over a link elsewhere") << withLink(missionOf("m", false, true), "other", MissionLinkStatus::pending) << RequestButton::OpenChat << false << false;
        QTest::newRow("no link, published") << open << RequestButton::SendEnabled << false << false;
        // A done mission without a link has no button at all. With a link on another mission it
        // has the disabled one, as a row below shows, so the link elsewhere has to be tested
        // before the done state.
        QTest::newRow("no link, done") << missionOf("m", true) << RequestButton::None << false << false;
        QTest::newRow("link on another mission") << withLink(open, "other", MissionLinkStatus::pending) << RequestButton::SendDisabled << true << false;
        QTest::newRow("link on another mission, done") << withLink(missionOf("m", true), "other", MissionLinkStatus::accepted) << RequestButton::SendDisabled << true << false;
        QTest::newRow("pending link here") << withLink(open, "m", MissionLinkStatus::pending) << RequestButton::Remove << false << false;
        QTest::newRow("accepted link here") << withLink(open, "m", MissionLinkStatus::accepted) << RequestButton::Remove << false << true;
        // A rejected request disables the button but shows no notice, because the link is on this
        // very mission. The same holds for a status the client does not know.
        QTest::newRow("rejected link here") << withLink(open, "m", MissionLinkStatus::rejected) << RequestButton::SendDisabled << false << false;
        QTest::newRow("unknown status here") << withLink(open, "m", MissionLinkStatus::unknownDefaultOpenApi) << RequestButton::SendDisabled << false << false;
        // The same rejected link as two rows above, but the user is also the poster: the outcome
        // changes from SendDisabled to Remove, still without a confirmation.
        QTest::newRow("rejected link, user is the poster") << withLink(missionOf("m", false, false, "worker"), "m", MissionLinkStatus::rejected) << RequestButton::Remove << false << false;
        // A default input must already give a defined answer, since the rules can be asked before
        // a mission is open.
        QTest::newRow("no mission open") << ButtonInput{} << RequestButton::SendEnabled << false << false;
        // The signed-in user's own mission: never a send button, whatever the table above gives.
        const ButtonInput own = missionOf("m", false, false, "worker");
        QTest::newRow("own mission, no link") << own << RequestButton::None << false << false;
        QTest::newRow("own mission, done") << missionOf("m", true, false, "worker") << RequestButton::None << false << false;
        // Owning the mission hides the notice as well as the disabled button; compare "link on
        // another mission", where the same link gives SendDisabled and the notice.
        QTest::newRow("own mission, link on another") << withLink(own, "other", MissionLinkStatus::pending) << RequestButton::None << false << false;
        // Ownership takes away only the send buttons. A pending link here still gives Remove, and
        // the next row shows that a chat still gives OpenChat.
        QTest::newRow("own mission, pending link here") << withLink(own, "m", MissionLinkStatus::pending) << RequestButton::Remove << false << false;
        QTest::newRow("own mission with a chat") << missionOf("m", false, true, "worker") << RequestButton::OpenChat << false << false;
        // No user and no poster id are not the same person.
        ButtonInput nobody = missionOf("m", false, false, "");
        // Both ids are now empty. A bare comparison of the two would find them equal and give
        // None, so the ownership rule also has to require an id.
        nobody.userId.clear();
        QTest::newRow("no user, no poster id") << nobody << RequestButton::SendEnabled << false << false;
        // clang-format on
    }

    void requestButton()
    {
        QFETCH(ButtonInput, input);
        QFETCH(RequestButton, expected);
        QFETCH(bool, noticeFromHome);
        QFETCH(bool, removeConfirmed);
        // The three rules are asked about the same input, so a change to one that no longer agrees
        // with the others shows up in the same row.
        QCOMPARE(decideRequestButton(input), expected);
        QCOMPARE(removeAsksFirst(input), removeConfirmed);
        QCOMPARE(showActiveLinkNotice(input, true), noticeFromHome);
        // From the requests list the notice never shows.
        QVERIFY(!showActiveLinkNotice(input, false));
    }

    void coins_data()
    {
        // The two balances count together: 2 free and 3 paid coins cover a cost of 5, while 2 and
        // 2 make 4 and do not.
        QTest::addColumn<qint64>("freeCoins");
        QTest::addColumn<qint64>("paidCoins");
        QTest::addColumn<int>("cost");
        QTest::addColumn<bool>("enough");
        // clang-format off
        QTest::newRow("equal passes") << qint64(2) << qint64(3) << 5 << true;
        QTest::newRow("one less") << qint64(2) << qint64(2) << 5 << false;
        QTest::newRow("paid only") << qint64(0) << qint64(4) << 4 << true;
        QTest::newRow("none") << qint64(0) << qint64(0) << 2 << false;
        // clang-format on
    }

    void coins()
    {
        QFETCH(qint64, freeCoins);
        QFETCH(qint64, paidCoins);
        QFETCH(int, cost);
        QFETCH(bool, enough);
        QCOMPARE(hasEnoughCoins(freeCoins, paidCoins, cost), enough);
    }

    void priceField_data()
    {
        QTest::addColumn<QString>("typed");
        // "Refused" means the filter returned no text, which differs from the empty text it
        // returns for an empty field. The "!" stands in for that missing value, so the two cannot
        // be confused.
        QTest::addColumn<QString>("kept"); // what the field holds; "!" when refused
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("sent"); // "-" for no price
        // clang-format off
        QTest::newRow("empty") << "" << "" << "" << "-";
        // Blanks are refused as input, yet they are no error and give no price, just as an empty
        // field does.
        QTest::newRow("blank") << "  " << "!" << "" << "-";
        QTest::newRow("integer") << "1500" << "1500" << "" << "1500";
        QTest::newRow("decimal") << "12.50" << "12.50" << "" << "12.50";
        // The comma is turned into a point both in the field and in the parsed value.
        QTest::newRow("comma typed as point") << "12,5" << "12.5" << "" << "12.5";
        // A lone point has to be kept because it is the first keystroke of ".5", but as a finished
        // price it is invalid.
        QTest::newRow("point alone") << "." << "." << "invalid_number" << "!";
        QTest::newRow("leading point") << ".5" << ".5" << "" << "0.5";
        // "5." is kept so that "5.2" can be typed, and already counts as a valid 5.
        QTest::newRow("trailing point") << "5." << "5." << "" << "5";
        QTest::newRow("two points") << "1.2.3" << "!" << "invalid_number" << "!";
        QTest::newRow("letters") << "12a" << "!" << "invalid_number" << "!";
        QTest::newRow("minus") << "-5" << "!" << "invalid_number" << "!";
        // Digits outside ASCII are refused even though QChar::isDigit would accept them, so the
        // filter cannot rely on that call.
        QTest::newRow("arabic digits") << QString::fromUtf8("١٢") << "!" << "invalid_number" << "!";
        // clang-format on
    }

    void priceField()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, error);
        QFETCH(QString, sent);
        // The filter, the validator and the parser each get the raw typed text, not the filter's
        // result. Each must therefore cope on its own with "12,5" and with text that the filter
        // refuses.
        const std::optional<QString> filtered = filterPriceInput(typed);
        QCOMPARE(filtered.value_or(QStringLiteral("!")), kept);
        // A missing error is compared as empty text, so an empty "error" column means the price is
        // valid or left out.
        QCOMPARE(validatePrice(typed).value_or(QString()), error);
        // "-" requires that nothing is parsed. For "!" the parser is not asked, because the error
        // column already covers that input.
        if (sent == QLatin1String("-")) {
            QVERIFY(!parsePrice(typed));
        } else if (sent != QLatin1String("!")) {
            QVERIFY(parsePrice(typed));
            // The prices are compared as Decimal values, so "5." is measured against the value of
            // "5" and not against its spelling.
            QCOMPARE(*parsePrice(typed), Decimal::parse(QStringView(sent)));
        }
    }

    void pathsAndShareTexts()
    {
        // The spelling "attachement" is part of the expected route. Correcting it on one side only
        // breaks the match. The path has no leading slash.
        QCOMPARE(missionAttachmentPath("m-3", "f-1"), QStringLiteral("mission/m-3/attachement/f-1/download"));
        // Ids are percent-encoded, so the space in "f 2" becomes %20. In the next attachment case
        // the slash becomes %2F while the dots stay, which keeps "../users" within one path
        // segment.
        QCOMPARE(pinAttachmentPath("p-1", "f 2"), QStringLiteral("pin/p-1/attachement/f%202/download"));
        QCOMPARE(userPhotoPath("3", "f-demo-photo"), QStringLiteral("users/3/photo/f-demo-photo/download"));
        // An id cannot climb out of its segment.
        QCOMPARE(missionAttachmentPath("../users", "x/y"),
                 QStringLiteral("mission/..%2Fusers/attachement/x%2Fy/download"));
        QCOMPARE(missionShareLink("https://app.tasklora.com", "m-3"),
                 QStringLiteral("https://app.tasklora.com/home/viewMission/m-3"));
        // A base address with a trailing slash must give the same link as one without, not a
        // double slash.
        QCOMPARE(missionShareLink("https://app.tasklora.com/", "m-3"),
                 QStringLiteral("https://app.tasklora.com/home/viewMission/m-3"));
        QCOMPARE(pinShareLink("https://app.tasklora.com", "p-7"),
                 QStringLiteral("https://app.tasklora.com/home/viewOtherPin/p-7"));
        // The text and the link are joined by a space and a line break, so the link starts a line
        // of its own.
        QCOMPARE(shareText("Check this", "https://x/home/viewMission/m-3"),
                 QStringLiteral("Check this \nhttps://x/home/viewMission/m-3"));
    }

    void routeGuard_data()
    {
        QTest::addColumn<QString>("openId");
        QTest::addColumn<QString>("routeId");
        QTest::addColumn<bool>("matches");
        // clang-format off
        QTest::newRow("same") << "m-1"
                              << "m-1" << true;
        QTest::newRow("another mission open") << "m-2"
                                              << "m-1" << false;
        QTest::newRow("none open") << ""
                                   << "m-1" << false;
        // Two empty ids are equal but must not match: without a route id there is no mission to
        // guard.
        QTest::newRow("no route id") << ""
                                     << "" << false;
        // clang-format on
    }

    void routeGuard()
    {
        QFETCH(QString, openId);
        QFETCH(QString, routeId);
        QFETCH(bool, matches);
        QCOMPARE(routeMatches(openId, routeId), matches);
    }

    void galleryArrows_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("start");
        // The letters are replayed in order after the pictures are set, and the last three columns
        // describe the gallery once the last tap is done.
        QTest::addColumn<QString>("taps"); // n = next, p = previous
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("previousShown");
        QTest::addColumn<bool>("nextShown");
        // clang-format off
        QTest::newRow("first of three") << 3 << 0 << "" << 0 << false << true;
        QTest::newRow("two nexts") << 3 << 0 << "nn" << 2 << true << false;
        // A tap past either end leaves the index where it is; it does not wrap round to the other
        // side.
        QTest::newRow("next at the end") << 3 << 2 << "n" << 2 << true << false;
        QTest::newRow("previous at the start") << 3 << 0 << "p" << 0 << false << true;
        QTest::newRow("last") << 3 << 2 << "" << 2 << true << false;
        // With one picture both arrows are hidden, and both taps leave the index at 0.
        QTest::newRow("single") << 1 << 0 << "np" << 0 << false << false;
        QTest::newRow("start in the middle") << 4 << 2 << "p" << 1 << true << true;
        // Index 7 of 3 pictures is pulled back to the last one, index 2, so only the previous
        // arrow shows.
        QTest::newRow("start past the end") << 3 << 7 << "" << 2 << true << false;
        // clang-format on
    }

    void galleryArrows()
    {
        QFETCH(int, count);
        QFETCH(int, start);
        QFETCH(QString, taps);
        QFETCH(int, index);
        QFETCH(bool, previousShown);
        QFETCH(bool, nextShown);
        ImageGalleryModel gallery;
        QStringList pictures;
        for (int i = 0; i < count; ++i)
            pictures << QStringLiteral("mission/m/attachement/f%1/download").arg(i);
        // The start index is set while the gallery is still empty. It has to be kept until the
        // list arrives and limited only then; limiting it at once would lose the 2 in "last".
        gallery.setStartIndex(start);
        gallery.setPictures(pictures);
        // Any letter other than "n" counts as previous, so a typing slip in the table would not be
        // reported.
        for (const QChar tap : taps)
            tap == u'n' ? gallery.next() : gallery.previous();
        QCOMPARE(gallery.currentIndex(), index);
        QCOMPARE(gallery.hasPrevious(), previousShown);
        QCOMPARE(gallery.hasNext(), nextShown);
    }

    void galleryMixesStoredAndLocalPictures()
    {
        // A back-end path has no scheme and counts as stored, while file and data URLs are local
        // pictures. A picture just picked can thus sit in the same list as the uploaded ones.
        QVERIFY(!ImageGalleryModel::isLocal(QStringLiteral("mission/m/attachement/f/download")));
        QVERIFY(ImageGalleryModel::isLocal(QStringLiteral("file:///tmp/new.jpg")));
        QVERIFY(ImageGalleryModel::isLocal(QStringLiteral("data:image/png;base64,AAAA")));
    }
};

// This main starts a QCoreApplication only, so the test needs no display. The class is declared in
// a .cpp file, which is why the generated moc file is included after it.
QTEST_GUILESS_MAIN(MissionPanelRulesTest)
#include "mission_panel_rules_test.moc"
