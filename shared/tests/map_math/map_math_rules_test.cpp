// SPDX-License-Identifier: MIT
// The move debounce, the permission rules, the place-search answer and the radius slider.
#include "map_math_test.h"

#include "map/location_gate.h"
#include "map/map_snapping.h"
#include "map/move_debouncer.h"
#include "map/place_search.h"
#include "map/radius_slider_math.h"

#include <QtTest>

// The last argument of moveEnded and the argument of fire are the same millisecond clock, driven
// by hand. Each move into another cell sets the deadline to its own time plus 600, replacing the
// earlier one.
void MapMathTest::debounceThreeQuickDragsLoadOnce()
{
    MoveDebouncer d;
    const GeoPoint search{36.78, 3.07};
    QCOMPARE(d.moveEnded({36.80, 3.07}, 11, search, 0), MoveDebouncer::Action::Armed);
    // Asking too early gives nothing and leaves the timer armed.
    QVERIFY(!d.fire(599));
    QCOMPARE(d.moveEnded({36.82, 3.07}, 12, search, 500), MoveDebouncer::Action::Armed);
    QCOMPARE(d.moveEnded({36.8449, 3.1151}, 12.5, search, 1000), MoveDebouncer::Action::Armed);
    // 1000 + 600. The deadlines of the first two drags, 600 and 1100, no longer count.
    QCOMPARE(d.deadline(), std::optional<qint64>(1600));
    QVERIFY(!d.fire(1599));
    const auto settled = d.fire(1600);
    QVERIFY(settled);
    // The centre comes back snapped, here to the cell of 36.84 and 3.12, while the zoom stays as
    // it was given. The expected values go through snap as well, so that both sides are the same
    // doubles.
    QCOMPARE(settled->center, (GeoPoint{MapSnapping::snap(36.8449), MapSnapping::snap(3.1151)}));
    QCOMPARE(settled->zoom, 12.5);
    QVERIFY(!d.fire(5000)); // fired once only
}

void MapMathTest::debounceMoveInsideCellStoresZoomOnly()
{
    MoveDebouncer d;
    // 36.7849 and 3.0651 round to 36.78 and 3.07, the search's own cell, so there is nothing new
    // to load and no timer starts.
    QCOMPARE(d.moveEnded({36.7849, 3.0651}, 13, {36.78, 3.07}, 0), MoveDebouncer::Action::StoreZoomOnly);
    QVERIFY(!d.deadline());
    // An armed timer survives a later in-cell move-end: the in-cell move only stores the zoom.
    d.moveEnded({36.9, 3.07}, 11, {36.78, 3.07}, 0);
    QCOMPARE(d.moveEnded({36.78, 3.07}, 11, {36.78, 3.07}, 100), MoveDebouncer::Action::StoreZoomOnly);
    // The deadline is still 0 + 600: the move at 100 neither cancelled it nor pushed it to 700.
    QVERIFY(d.fire(600));
}

void MapMathTest::storedPermission_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("expected"); // -1: nothing
    QTest::addColumn<bool>("granted");
    // clang-format off
    QTest::newRow("0 denied") << 0 << 0 << false;
    QTest::newRow("1 denied forever") << 1 << 1 << false;
    QTest::newRow("2 while in use") << 2 << 2 << true;
    QTest::newRow("3 always") << 3 << 3 << true;
    QTest::newRow("4 unable to determine") << 4 << 4 << false;
    // 5 and -1 lie just outside the known range of 0 to 4 at either end. Both must give an empty
    // result, not some default permission.
    QTest::newRow("5 unknown") << 5 << -1 << false;
    QTest::newRow("-1 unknown") << -1 << -1 << false;
    // clang-format on
}

void MapMathTest::storedPermission()
{
    QFETCH(int, stored);
    QFETCH(int, expected);
    QFETCH(bool, granted);
    const auto p = LocationPermissions::fromStored(stored);
    // This ties the enum's own numbers to the stored ones: reordering LocationPermission would
    // change the meaning of values already saved, and fails here.
    QCOMPARE(p ? int(*p) : -1, expected);
    // isGranted takes the optional itself, and an empty one counts as not granted.
    QCOMPARE(LocationPermissions::isGranted(p), granted);
    if (p)
        QCOMPARE(LocationPermissions::toStored(*p), stored);
    // Nothing stored gives nothing back, just as an unknown number does.
    QVERIFY(!LocationPermissions::fromStored(std::nullopt));
}

void MapMathTest::startGate_data()
{
    // Start-time fix: service state, checked permission, answer to a request (when asked),
    // and what happens the first and the second time in one process.
    QTest::addColumn<int>("service");
    QTest::addColumn<LocationPermission>("checked");
    // Used only when the gate asks for a request. Where no request is due, the rows put in an
    // answer that would lead to another result, so a needless request would show.
    QTest::addColumn<LocationPermission>("requested");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    using P = LocationPermission;
    using S = LocationGate::Service;
    // clang-format off
    QTest::newRow("service off") << int(S::Off) << P::Always << P::Always << "dialog" << "stop";
    // A desktop without a position source: no dialog, ever (nothing was refused).
    QTest::newRow("no position source") << int(S::NoSource) << P::WhileInUse << P::WhileInUse << "stop" << "stop";
    // The request would answer Always and lead to a fix. The dialog therefore proves that nobody
    // is asked again after a permanent refusal.
    QTest::newRow("denied forever") << int(S::On) << P::DeniedForever << P::Always << "dialog" << "stop";
    QTest::newRow("denied, request denied") << int(S::On) << P::Denied << P::Denied << "dialog" << "stop";
    QTest::newRow("denied, request forever") << int(S::On) << P::Denied << P::DeniedForever << "dialog" << "stop";
    // A granted request leaves nothing to silence, so the second run gets its fix like the first.
    QTest::newRow("denied, request granted") << int(S::On) << P::Denied << P::WhileInUse << "fix" << "fix";
    QTest::newRow("while in use") << int(S::On) << P::WhileInUse << P::Denied << "fix" << "fix";
    QTest::newRow("always") << int(S::On) << P::Always << P::Denied << "fix" << "fix";
    // Not knowing is no refusal: the gate goes straight to the fix. Had it asked, the Denied
    // answer would have given the dialog.
    QTest::newRow("unable to determine") << int(S::On) << P::UnableToDetermine << P::Denied << "fix" << "fix";
    // clang-format on
}

void MapMathTest::startGate()
{
    QFETCH(int, service);
    QFETCH(LocationPermission, checked);
    QFETCH(LocationPermission, requested);
    QFETCH(QString, first);
    QFETCH(QString, second);
    // Both runs share these flags, which is how the gate knows in the second run that a dialog was
    // already shown. A fresh set for each run would make every second result equal the first.
    LocationGate::Flags flags;
    auto run = [&]() -> QString {
        using S = LocationGate::Step;
        // At this first stage Request means only that the service is fine and the permission is to
        // be checked. Any other step ends the run before the permission is looked at.
        auto d = LocationGate::startAfterServiceCheck(LocationGate::Service(service), flags);
        if (d.step != S::Request)
            return d.step == S::ShowDialog ? QStringLiteral("dialog") : QStringLiteral("stop");
        d = LocationGate::startAfterCheck(checked, flags);
        // Here Request does mean asking the user, and the row's answer is fed in.
        if (d.step == S::Request)
            d = LocationGate::startAfterRequest(requested, flags);
        switch (d.step) {
        case S::ShowDialog:
            return QStringLiteral("dialog");
        case S::Fix:
            return QStringLiteral("fix");
        default:
            return QStringLiteral("stop");
        }
    };
    QCOMPARE(run(), first);
    QCOMPARE(run(), second);
}

void MapMathTest::buttonGate()
{
    using S = LocationGate::Step;
    using P = LocationPermission;
    // With every flag set the start sequence would keep silent. The button is pressed on purpose,
    // so it must still answer.
    LocationGate::Flags flags{true, true, true};
    // Denied forever: the dialog every time, whatever the flags say.
    QCOMPARE(LocationGate::buttonAfterCheck(P::DeniedForever, flags).step, S::ShowDialog);
    QCOMPARE(LocationGate::buttonAfterCheck(P::DeniedForever, flags).step, S::ShowDialog);
    QCOMPARE(LocationGate::buttonAfterCheck(P::Denied, flags).step, S::Request);
    // The user has just answered the system's question, so a refusal ends here without a further
    // dialog. The same holds for a permanent one.
    QCOMPARE(LocationGate::buttonAfterRequest(P::Denied).step, S::Stop);
    QCOMPARE(LocationGate::buttonAfterRequest(P::DeniedForever).step, S::Stop);
    QCOMPARE(LocationGate::buttonAfterRequest(P::WhileInUse).step, S::Fix);
    QCOMPARE(LocationGate::buttonAfterCheck(P::Always, flags).step, S::Fix);
    LocationGate::Flags fresh;
    // The returned step does not matter here. The call is made for the mark it leaves in the
    // flags.
    LocationGate::buttonAfterCheck(P::DeniedForever, fresh);
    QVERIFY(fresh.deniedForeverShown); // the start sequence later stays silent
}

void MapMathTest::searchUrl_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("url");
    // clang-format off
    QTest::newRow("plain") << "https://geo.example" << "Algiers"
                           << QByteArray("https://geo.example/search?q=Algiers&format=json&limit=1");
    // The base ends in a slash, which must not be doubled before "search". The spaces at both ends
    // of the text are sent as %20, not trimmed.
    QTest::newRow("spaces kept") << "http://127.0.0.1:8080/" << " Bab El Oued "
                                 << QByteArray("http://127.0.0.1:8080/search?q=%20Bab%20El%20Oued%20&format=json&limit=1");
    // Left as they are, & would begin another parameter, # would cut off the rest as a fragment,
    // and + may be read as a space.
    QTest::newRow("& # + stay inside q") << "https://geo.example" << "a&b#c+d"
                                         << QByteArray("https://geo.example/search?q=a%26b%23c%2Bd&format=json&limit=1");
    // Each of the seven letters takes two bytes in UTF-8, so fourteen escaped bytes are expected.
    QTest::newRow("unicode") << "https://geo.example" << "الجزائر"
                             << QByteArray("https://geo.example/search?q=%D8%A7%D9%84%D8%AC%D8%B2%D8%A7%D8%A6%D8%B1"
                                           "&format=json&limit=1");
    // clang-format on
}

void MapMathTest::searchUrl()
{
    QFETCH(QString, base);
    QFETCH(QString, text);
    QFETCH(QByteArray, url);
    // The encoded bytes are compared because a QUrl's readable form may show escapes decoded and
    // so hide a difference.
    QCOMPARE(PlaceSearch::searchUrl(base, text).toEncoded(), url);
}

void MapMathTest::searchAnswer_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lng");
    using O = PlaceSearch::Outcome;
    // clang-format off
    QTest::newRow("first of two") << 200
                                  << QByteArray(R"([{"lat":"36.7538","lon":"3.0588","display_name":"Alger"},)"
                                                R"({"lat":"1","lon":"2"}])")
                                  << int(O::Found) << 36.7538 << 3.0588;
    // A well-formed answer without hits is a result of its own, not an error.
    QTest::newRow("empty array") << 200 << QByteArray("[]") << int(O::NotFound) << 0.0 << 0.0;
    // The body alone would read as "nothing found". The status is judged first, so the failure is
    // not mistaken for an empty result.
    QTest::newRow("404") << 404 << QByteArray("[]") << int(O::HttpError) << 0.0 << 0.0;
    QTest::newRow("503") << 503 << QByteArray() << int(O::HttpError) << 0.0 << 0.0;
    QTest::newRow("bad json") << 200 << QByteArray("[{") << int(O::DecodeError) << 0.0 << 0.0;
    QTest::newRow("object, not array") << 200 << QByteArray(R"({"lat":"1","lon":"2"})") << int(O::DecodeError)
                                       << 0.0 << 0.0;
    // The coordinates must arrive as JSON strings; bare numbers are refused, not converted.
    QTest::newRow("numbers, not texts") << 200 << QByteArray(R"([{"lat":1,"lon":2}])") << int(O::DecodeError)
                                        << 0.0 << 0.0;
    QTest::newRow("text not a number") << 200 << QByteArray(R"([{"lat":"north","lon":"2"}])")
                                       << int(O::DecodeError) << 0.0 << 0.0;
    QTest::newRow("missing lon") << 200 << QByteArray(R"([{"lat":"1"}])") << int(O::DecodeError) << 0.0 << 0.0;
    // 95 reads well as a number but is no latitude, so it is turned down here and never becomes a
    // position.
    QTest::newRow("out of range") << 200 << QByteArray(R"([{"lat":"95","lon":"2"}])") << int(O::DecodeError)
                                  << 0.0 << 0.0;
    // clang-format on
}

void MapMathTest::searchAnswer()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, outcome);
    QFETCH(double, lat);
    QFETCH(double, lng);
    const auto r = PlaceSearch::parseAnswer(status, body);
    QCOMPARE(int(r.outcome), outcome);
    // lat and lng are compared only for a hit; in the other rows they are fillers. The HTTP and
    // decode errors must bring a text, while NotFound has its own message, built from what was
    // searched.
    if (r.outcome == PlaceSearch::Outcome::Found)
        QCOMPARE(r.position, (GeoPoint{lat, lng}));
    else if (r.outcome != PlaceSearch::Outcome::NotFound)
        QVERIFY(!r.errorText.isEmpty());
    QCOMPARE(PlaceSearch::httpErrorMessage(503), QStringLiteral("Search failed (503)"));
    // The searched text is quoted exactly as typed, with its spaces.
    QCOMPARE(PlaceSearch::notFoundMessage(QStringLiteral(" x ")), QStringLiteral("No results for \" x \""));
}

void MapMathTest::radiusSlider()
{
    QCOMPARE(RadiusSliderMath::labelText(5000), QStringLiteral("5.0 km"));
    QCOMPARE(RadiusSliderMath::labelText(14000), QStringLiteral("14.0 km"));
    // The lowest value sits at the bottom of the 300 px track and the label's top is 12 px above
    // it: 300 - 12.
    QCOMPARE(RadiusSliderMath::labelTop(300, 2000, 2000, 26000), 288.0);
    // The highest value sits at 0, so the label's top is at -12. It may stand out above the track
    // and is not pushed back in.
    QCOMPARE(RadiusSliderMath::labelTop(300, 26000, 2000, 26000), -12.0);
}

// Where a click or a drag lands on the 2–26 km track of six steps, and the arrow keys' steps.
void MapMathTest::radiusSliderStops_data()
{
    QTest::addColumn<QString>("move");
    // For "at" this is a fraction of the track, with 0 at the bottom and 1 at the top. For "up"
    // and "down" it is the present radius in metres.
    QTest::addColumn<double>("from");
    QTest::addColumn<int>("divisions");
    QTest::addColumn<double>("expected");
    // clang-format off
    QTest::newRow("bottom") << "at" << 0.0 << 6 << 2000.0;
    QTest::newRow("top") << "at" << 1.0 << 6 << 26000.0;
    QTest::newRow("middle") << "at" << 0.5 << 6 << 14000.0;
    // One of six steps is 24000 / 6 = 4000 m. 0.08 * 6 = 0.48 rounds to stop 0, while 0.09 * 6 =
    // 0.54 in the next row rounds to stop 1, or 6000.
    QTest::newRow("just under half a step: the lower stop") << "at" << 0.08 << 6 << 2000.0;
    QTest::newRow("just over half a step: the next stop") << "at" << 0.09 << 6 << 6000.0;
    // A pointer may be dragged past either end, so the fraction is limited to the track.
    QTest::newRow("below the track") << "at" << -0.3 << 6 << 2000.0;
    QTest::newRow("above the track") << "at" << 1.4 << 6 << 26000.0;
    // Four steps are 6000 m each: 0.4 * 4 = 1.6 rounds to stop 2, which is 2000 + 2 * 6000.
    QTest::newRow("the phone's four steps") << "at" << 0.4 << 4 << 14000.0;
    // Without steps there is nothing to divide by; the answer is the lowest value wherever the
    // pointer is.
    QTest::newRow("no steps") << "at" << 0.7 << 0 << 2000.0;
    // A key adds one whole step to the present value, 5000 + 4000, and does not first move it onto
    // a stop such as 6000.
    QTest::newRow("up from between stops") << "up" << 5000.0 << 6 << 9000.0;
    // 24000 + 4000 would be 28000, so the result is held at the maximum. The last row does the
    // same at the minimum.
    QTest::newRow("up past the top") << "up" << 24000.0 << 6 << 26000.0;
    QTest::newRow("down from the top") << "down" << 26000.0 << 6 << 22000.0;
    QTest::newRow("down at the bottom") << "down" << 2000.0 << 6 << 2000.0;
    // clang-format on
}

void MapMathTest::radiusSliderStops()
{
    QFETCH(QString, move);
    QFETCH(double, from);
    QFETCH(int, divisions);
    QFETCH(double, expected);
    const double got = move == QLatin1String("at")
        ? RadiusSliderMath::stopAt(from, 2000, 26000, divisions)
        : RadiusSliderMath::stepped(from, move == QLatin1String("up") ? 1 : -1, 2000, 26000, divisions);
    QCOMPARE(got, expected);
}
