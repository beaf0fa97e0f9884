// SPDX-License-Identifier: MIT
// The home map's pure decisions: pin styles per type and layout, the marker cards per
// layout and sign-in state, the filters' Apply rules and where their popups stand.
#include "apps/client/home/map/home_filter_rules.h"
#include "apps/client/home/map/home_pin_style.h"
#include "apps/client/home/map/home_popup_card.h"
#include "apps/client/home/map/pin_animation_gate.h"

#include <QTest>

using Layout = ResponsiveLayout::Variant;

// Feeds plain values to the home map's decision functions and compares what they return, so no map
// view has to be built. Qt Test calls each private slot by itself; a slot with a twin ending in
// _data runs once per row of the table that twin builds, and reads the row back by column name.
// The slots share no fields, so they may run in any order. A failed QCOMPARE or QVERIFY returns
// from the slot at once, which ends that row but not the rows after it.
class HomeMapModelsTest : public QObject {
    Q_OBJECT

private slots:
    // Each row must stream its values in the order the columns are declared, with matching types.
    // That is why the enum goes in through an int cast and is cast back in pinStyles(); the string
    // literals are stored as QString by Qt Test's own overload.
    void pinStyles_data()
    {
        QTest::addColumn<int>("pinType");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("label");
        // clang-format off
        QTest::newRow("mission (fallback)") << int(PinTypeEnum::unknownDefaultOpenApi) << "mission"
                                            << "#fff44336"
                                            << "build"
                                            << "pin_type_mission";
        QTest::newRow("public") << int(PinTypeEnum::public_) << "public"
                                << "#ff4caf50"
                                << "public"
                                << "pin_type_public";
        QTest::newRow("historic") << int(PinTypeEnum::historic) << "historic"
                                  << "#ffff9800"
                                  << "history"
                                  << "pin_type_historic";
        QTest::newRow("event") << int(PinTypeEnum::event) << "event"
                               << "#ffffeb3b"
                               << "event"
                               << "pin_type_event";
        QTest::newRow("store") << int(PinTypeEnum::store) << "store"
                               << "#ff795548"
                               << "store"
                               << "pin_type_store";
        // clang-format on
    }
    // Takes one wire type through the whole chain: style, marker, mission marker, then back to the
    // wire type. The unknown wire value is expected to get the mission style, so the fallback row
    // follows the same path as the real types.
    void pinStyles()
    {
        QFETCH(int, pinType);
        QFETCH(QString, name);
        QFETCH(QString, color);
        QFETCH(QString, icon);
        QFETCH(QString, label);
        const HomePinStyle &style = HomePinStyles::styleFor(PinTypeEnum(PinTypeEnum::Value(pinType)));
        QCOMPARE(style.name, name);
        // HexArgb writes the alpha first and in lower case, so a colour with the wrong opacity
        // fails here too.
        QCOMPARE(style.color.name(QColor::HexArgb), color);
        QCOMPARE(style.icon, icon);
        QCOMPARE(style.labelKey, label);
        // The marker of a pin of that kind: at its place, in the type's colour with its icon's
        // outline, still; a mission item is the pulsing pin in the mission's look.
        DisplayPin pin(Geolocation([](GeolocationBuilder &b) {
                           // Both coordinates are exact in binary (36.5 and -3.25), so the trip
                           // through Decimal leaves no rounding to blur the position check below.
                           b.setLatitude(Decimal::fromDouble(36.5)).setLongitude(Decimal::fromDouble(-3.25));
                       }),
                       QStringLiteral("x1"), QStringLiteral("X"));
        pin.pinType = PinTypeEnum(PinTypeEnum::Value(pinType));
        const MapMarker marker = HomePinStyles::marker(pin);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(marker.position, (GeoPoint{36.5, -3.25}));
        // fromRgba keeps the alpha of the packed value. The plain QColor constructor for a packed
        // colour would drop it and report ff whatever the marker holds.
        QCOMPARE(QColor::fromRgba(marker.color).name(QColor::HexArgb), color);
        // Checked before the comparison below, since two empty outlines would also be equal.
        QVERIFY(!style.outline.isEmpty());
        QCOMPARE(marker.icon, style.outline);
        QVERIFY(!marker.animated);
        QCOMPARE(marker.key, QStringLiteral("pin:x1"));
        // pinType keeps the row's value, so this shows that myPinType wins: even the public row
        // must turn from green to the mission's red and start to pulse.
        pin.myPinType = MyPinType::mission;
        const MapMarker mission = HomePinStyles::marker(pin);
        QCOMPARE(QColor::fromRgba(mission.color).name(QColor::HexArgb), QStringLiteral("#fff44336"));
        QCOMPARE(mission.icon, HomePinStyles::style(HomePinType::mission).outline);
        QVERIFY(mission.animated);
        // The prefix changes with the kind, so a pin and a mission with the same id get different
        // marker keys.
        QCOMPARE(mission.key, QStringLiteral("mission:x1"));

        // Back to the wire kind for the pin request; a mission has none.
        const auto kind = HomePinStyles::pinTypeOf(style.type);
        // For the fallback row the style is the mission's, so no wire type comes back; the other
        // four rows must return exactly the type they started from.
        QCOMPARE(kind.has_value(), style.type != HomePinType::mission);
        if (kind)
            QCOMPARE(int(kind->value()), pinType);
    }

    // The four calls cover every combination of the two flags. Only a first flag of true with a
    // second of false gives the animated kind.
    void markersPerLayout()
    {
        // Desktop and mobile animate missions; the tablet draws every item still.
        QCOMPARE(HomePinStyles::markerKind(true, false), HomeMarkerKind::AnimatedMission);
        QCOMPARE(HomePinStyles::markerKind(true, true), HomeMarkerKind::StaticPin);
        QCOMPARE(HomePinStyles::markerKind(false, false), HomeMarkerKind::StaticPin);
        QCOMPARE(HomePinStyles::markerKind(false, true), HomeMarkerKind::StaticPin);
    }

    // In these rows the blur follows the sign-in state alone, while the label, the route form and
    // closing the popups also depend on layout and kind. The tone is Success for pins, Accent for
    // missions and Neutral on mobile, where the card has no button.
    void cards_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("mission");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("button"); // "" none
        QTest::addColumn<bool>("closesPopups");
        QTest::addColumn<QString>("route"); // name, or "@" + location
        QTest::addColumn<bool>("blurred");
        QTest::addColumn<Tone>("buttonTone");

        const QString viewMission = QStringLiteral("viewMission");
        const QString viewPin = QStringLiteral("viewOtherPin");
        // clang-format off
        QTest::newRow("pin desktop in") << int(Layout::Desktop) << false << true << "show_more_details" << true
                                        << viewPin << false << Tone::Success;
        QTest::newRow("pin desktop out") << int(Layout::Desktop) << false << false << "log_in_to_see_more_details"
                                         << false << viewPin << true << Tone::Success;
        // Unlike on desktop, a signed-out tablet pin keeps the signed-in label and still closes
        // the popups; only the blur shows the missing sign-in.
        QTest::newRow("pin tablet out keeps its label")
            << int(Layout::Tablet) << false << false << "show_more_details" << true << viewPin << true << Tone::Success;
        QTest::newRow("mission desktop in") << int(Layout::Desktop) << true << true << "show_more_details" << true
                                            << viewMission << false << Tone::Accent;
        QTest::newRow("mission desktop out") << int(Layout::Desktop) << true << false << "log_in_to_see_more_details"
                                             << false << viewMission << true << Tone::Accent;
        QTest::newRow("mission tablet in") << int(Layout::Tablet) << true << true << "show_more_details" << true
                                           << viewMission << false << Tone::Accent;
        // The one row that navigates by location instead of by route name. The slash in the id m/1
        // must become %2F, or the id would split into two path segments.
        QTest::newRow("mission tablet out by location")
            << int(Layout::Tablet) << true << false << "log_in_to_see_more_details" << false
            << "@/home/viewMission/m%2F1" << true << Tone::Accent;
        QTest::newRow("pin mobile") << int(Layout::Mobile) << false << true << "" << true << viewPin << false
                                    << Tone::Neutral;
        // On mobile a pin card closes the popups first, but a mission card leaves them open,
        // signed in or not.
        QTest::newRow("mission mobile leaves popups")
            << int(Layout::Mobile) << true << true << "" << false << viewMission << false << Tone::Neutral;
        QTest::newRow("mission mobile out")
            << int(Layout::Mobile) << true << false << "" << false << viewMission << true << Tone::Neutral;
        // clang-format on
    }
    void cards()
    {
        QFETCH(int, layout);
        QFETCH(bool, mission);
        QFETCH(bool, signedIn);
        QFETCH(QString, button);
        QFETCH(bool, closesPopups);
        QFETCH(QString, route);
        QFETCH(bool, blurred);
        QFETCH(Tone, buttonTone);

        HomePopupCardInput in;
        in.layout = Layout(layout);
        in.isMission = mission;
        in.signedIn = signedIn;
        // The slash is deliberate: it tells an encoded id from a raw one in the route checks
        // below.
        in.id = QStringLiteral("m/1");
        in.title = QStringLiteral("Fix the tap");
        const HomePopupCard card = HomePopupCard::build(in);
        QCOMPARE(card.hasButton, !button.isEmpty());
        QCOMPARE(card.buttonLabelKey, button);
        QCOMPARE(card.closePopupsFirst, closesPopups);
        QCOMPARE(card.blurred, blurred);
        // Derived here instead of taking a column. Among the rows only the signed-out mobile
        // mission expects true.
        QCOMPARE(card.overlayLabel, layout == int(Layout::Mobile) && !signedIn);
        QCOMPARE(card.buttonTone, buttonTone);
        // The marker character picks which form is checked, and mid(1) strips it. A card with a
        // location must leave the route name empty, so the two forms are never both set.
        if (route.startsWith(QLatin1Char('@'))) {
            QVERIFY(card.routeName.isEmpty());
            QCOMPARE(card.location, route.mid(1));
        } else {
            QCOMPARE(card.routeName, route);
            // A named route carries the raw id, m/1, not the encoded one. The parameter's name
            // depends on the kind as well.
            QCOMPARE(
                card.routeParameters.value(mission ? QStringLiteral("idMission") : QStringLiteral("idPin")).toString(),
                QStringLiteral("m/1"));
        }
        // No description was set on the input, so every row must report it as absent.
        QVERIFY(card.noDescription);
    }

    // With a file id the card shows a photo in each layout tested. Without one, desktop and tablet
    // fall back to an asset with a size, and mobile to an icon name. The crop value is compared
    // for photo rows only.
    void cardPictures_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("mission");
        QTest::addColumn<QString>("fileId");
        QTest::addColumn<QString>("picture"); // photo path, "asset:<path>:<size>" or "icon:<name>"
        QTest::addColumn<bool>("crop");
        // clang-format off
        QTest::newRow("desktop pin photo") << int(Layout::Desktop) << false << "f 1"
                                           << "pin/p1/attachement/f%201/download" << true;
        // The only photo that is not cropped; the same mission photo on mobile is.
        QTest::newRow("desktop mission photo shown whole") << int(Layout::Desktop) << true << "f1"
                                                           << "mission/p1/attachement/f1/download" << false;
        QTest::newRow("desktop pin without file") << int(Layout::Desktop) << false << ""
                                                  << "asset:content/images/logout.gif:16" << true;
        // The asset follows the category set in cardPictures(), whereas the desktop pin above gets
        // a fixed picture although the same category is set.
        QTest::newRow("tablet mission without file") << int(Layout::Tablet) << true << ""
                                                     << "asset:content/services/home-cleaning.png:30" << true;
        QTest::newRow("mobile mission photo cropped") << int(Layout::Mobile) << true << "f1"
                                                      << "mission/p1/attachement/f1/download" << true;
        // The expected icon names match those of the public and mission styles in
        // pinStyles_data().
        QTest::newRow("mobile pin icon") << int(Layout::Mobile) << false << ""
                                         << "icon:public" << true;
        QTest::newRow("mobile mission icon") << int(Layout::Mobile) << true << ""
                                             << "icon:build" << true;
        // clang-format on
    }
    void cardPictures()
    {
        QFETCH(int, layout);
        QFETCH(bool, mission);
        QFETCH(QString, fileId);
        QFETCH(QString, picture);
        QFETCH(bool, crop);
        HomePopupCardInput in;
        in.layout = Layout(layout);
        in.isMission = mission;
        in.signedIn = true;
        in.id = QStringLiteral("p1");
        in.firstFileId = fileId;
        in.category = CategoryEnum::cleaning;
        const HomePopupCard card = HomePopupCard::build(in);
        if (picture.startsWith(QStringLiteral("asset:"))) {
            QCOMPARE(card.picture, HomePopupCard::Picture::Asset);
            // Splitting on the colon works because no asset path in the table contains one: the
            // last row of that kind gives content/services/home-cleaning.png and 30.
            const QStringList parts = picture.split(QLatin1Char(':'));
            QCOMPARE(card.assetPath, parts.at(1));
            QCOMPARE(card.assetSize, parts.at(2).toInt());
        } else if (picture.startsWith(QStringLiteral("icon:"))) {
            QCOMPARE(card.picture, HomePopupCard::Picture::Icon);
            QCOMPARE(card.iconName, picture.mid(5));
        } else {
            QCOMPARE(card.picture, HomePopupCard::Picture::Photo);
            QCOMPARE(card.photoPath, picture);
            QCOMPARE(card.photoCrop, crop);
        }
    }

    void cardTexts()
    {
        HomePopupCardInput in;
        in.isMission = false;
        in.signedIn = true;
        in.description = QStringLiteral("Botanical garden.");
        // The two dates lie on different days, 7 and 1 March, so a card that reads the wrong one
        // fails. Day and month differ too, which exposes a swapped format.
        in.pinDate = Date(2026, 3, 7);
        in.createdDate = DateTime::parse(u"2026-03-01T10:00:00.000Z");
        for (Layout layout : {Layout::Desktop, Layout::Tablet, Layout::Mobile}) {
            in.layout = layout;
            const HomePopupCard pin = HomePopupCard::build(in);
            // Only the desktop and tablet pin cards show the pin's date.
            QCOMPARE(pin.dateText, layout == Layout::Mobile ? QString() : QStringLiteral("07/03/2026"));
            QCOMPARE(pin.description, QStringLiteral("Botanical garden."));
            QVERIFY(!pin.noDescription);
        }
        // The input is reused, so the layout is still Mobile from the loop's last pass. The
        // mission card does show a date there, unlike the pin card.
        in.isMission = true;
        in.description = QString();
        const HomePopupCard mission = HomePopupCard::build(in);
        // The expected text goes through local time because the day depends on the zone: 10:00 UTC
        // on 1 March is already 2 March at UTC+14. A fixed string would fail on some machines.
        QCOMPARE(mission.dateText, in.createdDate->toLocal().toQDateTime().toString(QStringLiteral("dd/MM/yyyy")));
        QVERIFY(mission.noDescription);
        // pinDate is still set, so an empty text proves that a mission does not fall back to it.
        in.createdDate.reset();
        QVERIFY(HomePopupCard::build(in).dateText.isEmpty());
    }

    void applyRules()
    {
        using T = HomePinType;
        const QList<T> withoutMission{T::public_, T::store};
        const QList<T> withMission{T::mission, T::event};
        // Category popups: `mission` is added when missing, and only a selection applies.
        QCOMPARE(HomeFilterRules::categoryApplyTypes(withoutMission),
                 std::optional(QList<T>{T::public_, T::store, T::mission}));
        // No value means there is nothing to apply, which differs from an optional holding an
        // empty list. Mission is already selected here, so the function has nothing to add.
        QVERIFY(!HomeFilterRules::categoryApplyTypes(withMission));
        QVERIFY(!HomeFilterRules::categoryApplyEnabled(0));
        QVERIFY(HomeFilterRules::categoryApplyEnabled(1));
        // Mobile: only with some category selected.
        QCOMPARE(HomeFilterRules::mobileApplyTypes(withoutMission, 2),
                 std::optional(QList<T>{T::public_, T::store, T::mission}));
        // Both conditions must hold on mobile: mission is missing here but the category count is
        // 0, and in the next check the count is 3 but mission is already selected.
        QVERIFY(!HomeFilterRules::mobileApplyTypes(withoutMission, 0));
        QVERIFY(!HomeFilterRules::mobileApplyTypes(withMission, 3));
    }

    void popupOrigins()
    {
        // The panel starts 60 right of the chip's left edge (100 + 60 = 160) and 168 above its top
        // (700 - 168 = 532).
        QCOMPARE(HomeFilterRules::pinTypePopupOrigin({100, 700, 90, 36}, {1000, 800}, 250, false), QPointF(160, 532));
        // Mirrored: the chip stands at the right, the panel towards the window's start.
        QCOMPARE(HomeFilterRules::pinTypePopupOrigin({810, 700, 90, 36}, {1000, 800}, 250, true), QPointF(590, 532));
        // This popup opens below its anchor: 40 + 50 puts the bottom edge at 90, and 98 leaves a
        // gap of 8. It starts 10 to the left of the anchor, at 290.
        QCOMPARE(HomeFilterRules::categoryPopupOrigin({300, 40, 50, 50}, {1000, 800}), QPointF(290, 98));
    }

    // Starts from a case that runs, then breaks one condition at a time: the window state, the
    // second flag, the first flag. Any single one is enough to stop the animation.
    void pinAnimationRunsOnlyWhenShown()
    {
        QVERIFY(PinAnimationGate::shouldRun(true, true, QWindow::Windowed));
        QVERIFY(PinAnimationGate::shouldRun(true, true, QWindow::FullScreen));
        QVERIFY(!PinAnimationGate::shouldRun(true, true, QWindow::Minimized));
        QVERIFY(!PinAnimationGate::shouldRun(true, true, QWindow::Hidden));
        QVERIFY(!PinAnimationGate::shouldRun(true, false, QWindow::Windowed));
        QVERIFY(!PinAnimationGate::shouldRun(false, true, QWindow::Windowed));
    }

    // Where the processor draws the window, the pulse steps at 10 frames a second, not 30.
    void pinAnimationStepsSlowerWhenDrawnInSoftware()
    {
        // The results are milliseconds per frame: 33 gives about 30 frames a second and 100 gives
        // 10. Mesa also drives real graphics hardware, so its name in the renderer string must not
        // select the slow step.
        QCOMPARE(PinAnimationGate::frameIntervalFor(QString(), QStringLiteral("Mesa Intel(R) UHD Graphics 620")), 33);
        QCOMPARE(PinAnimationGate::frameIntervalFor(QString(), QString()), 33);
        // llvmpipe and softpipe are Mesa's software rasterizers. The first reports version and
        // vector width after its name, so the string cannot be matched as a whole against the bare
        // name.
        QCOMPARE(PinAnimationGate::frameIntervalFor(QString(), QStringLiteral("llvmpipe (LLVM 15.0.6, 256 bits)")),
                 100);
        QCOMPARE(PinAnimationGate::frameIntervalFor(QString(), QStringLiteral("softpipe")), 100);
        // The first argument can select the slow step by itself, without a known software renderer
        // in the second.
        QCOMPARE(PinAnimationGate::frameIntervalFor(QStringLiteral("software"), QString()), 100);
    }
};

// Generates main(), which creates the application object and runs the slots. The moc include has
// to follow the class because Q_OBJECT is used in a source file, not a header; without it the
// meta-object code would be missing at link time.
QTEST_MAIN(HomeMapModelsTest)
#include "home_map_models_test.moc"
