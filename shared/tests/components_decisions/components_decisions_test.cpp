// SPDX-License-Identifier: MIT
// Decisions behind the shared components: layout variant by width, validators,
// the numeric filter, the drop-down, the searchable list and the language menu.
#include "components/decoration_helper.h"
#include "components/enhanced_date_formatter.h"
#include "components/language_selector_model.h"
#include "components/platform_wrappers.h"
#include "components/responsive_layout.h"
#include "components/searchable_list_controller.h"
#include "components/styled_dropdown_controller.h"
#include "components/validation.h"

#include <QSignalSpy>
#include <QtTest>

#include <limits>

using Fetch = std::tuple<QString, int, int>;

// Checks the decisions of the shared components without any window, under a plain core
// application. Functions ending in _data fill tables whose rows the test of the same name fetches
// one by one; the other tests drive a controller or model directly and count its signals with
// QSignalSpy. Each test makes its own objects, so the clock of Validation is the state they share,
// and cleanup() resets it.
class ComponentsDecisionsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after every test function and data row. Without it the fixed date of one
    // test would stay in force for the next.
    void cleanup() { Validation::setClock({}); }

    void layoutVariant_data();
    void layoutVariant();
    void doubleBackOnlyOnAndroid();

    void validators_data();
    void validators();
    void birthdayAtEighteen();
    void parseDate();
    void calculateAge();
    void numericFilter_data();
    void numericFilter();

    void dropdownListHeightClamps_data();
    void dropdownListHeightClamps();
    void dropdownPlaceholderAndStates();
    void dropdownInitialReportOnce();
    void dropdownKeyboardMarksAndChooses();
    void dropdownFocusAfterClose();

    void listContent();
    void listSearchAsksPageZeroEveryChange();
    void listScrollTriggers();
    void listPageSizeFollowsOwner();

    void languageSelector();
};

void ComponentsDecisionsTest::layoutVariant_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<bool>("hasMobile");
    QTest::addColumn<bool>("hasTablet");
    QTest::addColumn<int>("expected");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // clang-format off
    QTest::newRow("480 mobile") << 480.0 << true << true << int(ResponsiveLayout::Mobile);
    // The half steps pin the limits for fractional widths: 480 is still mobile and 480.5 already
    // tablet, and 1024 and 1024.5 part tablet from desktop in the same way.
    QTest::newRow("480.5 tablet") << 480.5 << true << true << int(ResponsiveLayout::Tablet);
    QTest::newRow("481 tablet") << 481.0 << true << true << int(ResponsiveLayout::Tablet);
    QTest::newRow("1024 tablet") << 1024.0 << true << true << int(ResponsiveLayout::Tablet);
    QTest::newRow("1024.5 desktop") << 1024.5 << true << true << int(ResponsiveLayout::Desktop);
    QTest::newRow("1025 desktop") << 1025.0 << true << true << int(ResponsiveLayout::Desktop);
    // Each ordered comparison with NaN is false. A choice written as "width <= 480 is mobile"
    // would fall through to desktop, so this row fixes which way round the test must be.
    QTest::newRow("NaN mobile") << nan << true << true << int(ResponsiveLayout::Mobile);
    QTest::newRow("0 mobile") << 0.0 << true << false << int(ResponsiveLayout::Mobile);
    // A missing variant gives way to the next larger one: 480 with neither smaller layout shows
    // desktop, 400 without mobile shows tablet, and 1024 without tablet shows desktop.
    QTest::newRow("desktop only at 480: desktop") << 480.0 << false << false << int(ResponsiveLayout::Desktop);
    QTest::newRow("desktop only at NaN: desktop") << nan << false << false << int(ResponsiveLayout::Desktop);
    QTest::newRow("no mobile at 400: tablet") << 400.0 << false << true << int(ResponsiveLayout::Tablet);
    QTest::newRow("desktop only at 481") << 481.0 << false << false << int(ResponsiveLayout::Desktop);
    QTest::newRow("no tablet at 1024: desktop") << 1024.0 << true << false << int(ResponsiveLayout::Desktop);
    // clang-format on
}

void ComponentsDecisionsTest::layoutVariant()
{
    QFETCH(double, width);
    QFETCH(bool, hasMobile);
    QFETCH(bool, hasTablet);
    QFETCH(int, expected);
    QCOMPARE(int(ResponsiveLayout::choose(width, hasMobile, hasTablet)), expected);
    // A builder in a window shows the same; in none, nothing.
    QCOMPARE(int(ResponsiveLayout::forWindow(true, width, hasMobile, hasTablet)), expected);
    // Outside a window the answer is None for every row, whatever the width.
    QCOMPARE(int(ResponsiveLayout::forWindow(false, width, hasMobile, hasTablet)), int(ResponsiveLayout::None));
}

void ComponentsDecisionsTest::doubleBackOnlyOnAndroid()
{
    // Holds only where the tests run on a platform other than Android.
    QVERIFY(!PlatformWrappers::isDoubleBackPlatform());
    // The Android rule, kept for that platform.
    QCOMPARE(PlatformWrappers::decideBackPress(false, false), PlatformWrappers::ShowBarAndStay);
    // A true first argument means LeavePage whatever the second one is. With a false first
    // argument, the second decides between ShowBarAndStay and PassToRoute.
    QCOMPARE(PlatformWrappers::decideBackPress(true, false), PlatformWrappers::LeavePage);
    QCOMPARE(PlatformWrappers::decideBackPress(true, true), PlatformWrappers::LeavePage);
    QCOMPARE(PlatformWrappers::decideBackPress(false, true), PlatformWrappers::PassToRoute);
}

void ComponentsDecisionsTest::validators_data()
{
    QTest::addColumn<QString>("validator");
    QTest::addColumn<QVariant>("input"); // invalid QVariant: no text at all
    QTest::addColumn<QString>("key"); // empty: valid

    // Takes the input as a QVariant so that a row can tell "no text" from an empty text, which a
    // plain QString column would blur.
    auto row = [](const char *name, const char *v, QVariant in, const char *key) {
        QTest::newRow(name) << QString::fromLatin1(v) << in << QString::fromLatin1(key);
    };
    row("email null", "email", QVariant(), "generic_field_required");
    row("email blank", "email", QString("   "), "generic_field_required");
    // Blanks around the address are trimmed before the check, so they do not make it invalid.
    row("email trimmed ok", "email", QString("  jane.doe@mail.example.com "), "");
    row("email one-letter tld", "email", QString("jane@mail.c"), "generic_email_invalid");
    row("email no at", "email", QString("jane.mail.com"), "generic_email_invalid");
    // The part before the line break is a valid address on its own. The row fails if the pattern
    // is matched line by line or not up to the very end.
    row("email trailing newline inside", "email", QString("a@b.com\nx"), "generic_email_invalid");

    row("phone empty", "phone", QString(""), "generic_field_required");
    // A number without a plus needs exactly ten digits: the rows with nine and eleven fail on
    // length.
    row("phone ten digits", "phone", QString("0612345678"), "");
    row("phone ten digits with blanks", "phone", QString(" 0612345678  "), "");
    row("phone nine digits", "phone", QString("061234567"), "generic_phone_length_invalid");
    row("phone eleven digits", "phone", QString("06123456789"), "generic_phone_length_invalid");
    // Ten characters long, so a length check alone would accept it; the hyphen must be what is
    // reported.
    row("phone hyphen", "phone", QString("0612-45678"), "generic_phone_digits_only");
    // Ten digits by Unicode's measure, which QChar::isDigit() would accept. Only 0 to 9 may pass.
    row("phone arabic-indic digits", "phone", QString::fromUtf8("٠٦١٢٣٤٥٦٧٨"), "generic_phone_digits_only");
    // A leading plus selects other length limits: twelve digits pass here, while four and sixteen
    // are refused below. A plus further in is an ordinary wrong character.
    row("phone international as stored", "phone", QString("+213550000001"), "");
    row("phone international too short", "phone", QString("+2135"), "generic_phone_length_invalid");
    row("phone international sixteen digits", "phone", QString("+1234567890123456"), "generic_phone_length_invalid");
    row("phone plus inside", "phone", QString("+213+55000001"), "generic_phone_digits_only");

    // Today is 15/06/2024 in these rows.
    row("birthday empty", "birthday", QString(" "), "generic_field_required");
    row("birthday ok", "birthday", QString("01/02/1990"), "");
    // Day and month need two digits each; the form is checked before any range, so the message is
    // about the format.
    row("birthday one-digit day", "birthday", QString("1/02/1990"), "invalid_date_format");
    row("birthday one-digit month", "birthday", QString("01/2/1990"), "invalid_date_format");
    // Unlike email and phone, a date is not trimmed. Only a text of nothing but blanks is treated
    // as empty.
    row("birthday leading blank", "birthday", QString(" 01/02/1990"), "invalid_date_format");
    row("birthday dashes", "birthday", QString("01-02-1990"), "invalid_date_format");
    row("birthday day 00", "birthday", QString("00/02/1990"), "generic_day_out_of_range");
    // The day's range is checked before the calendar, so 32/02 names the day. 31/04 further down
    // has each part in range and gets the message about the whole date.
    row("birthday day 32", "birthday", QString("32/02/1990"), "generic_day_out_of_range");
    row("birthday month 13", "birthday", QString("10/13/1990"), "generic_month_out_of_range");
    row("birthday month 00", "birthday", QString("10/00/1990"), "generic_month_out_of_range");
    row("birthday 1899", "birthday", QString("10/10/1899"), "generic_year_invalid");
    // The upper limit follows the clock: 2025 is refused because validators() sets the year to
    // 2024.
    row("birthday next year", "birthday", QString("10/10/2025"), "generic_year_invalid");
    row("birthday 31 April", "birthday", QString("31/04/1990"), "generic_date_invalid");
    // 1990 is a common year and 1992 a leap year, so the same day and month fail here and pass in
    // the next row.
    row("birthday 29 Feb common year", "birthday", QString("29/02/1990"), "generic_date_invalid");
    row("birthday 29 Feb leap year", "birthday", QString("29/02/1992"), "");
    // Fourteen years old on the fixed date: the date itself is valid and only the age is refused.
    row("birthday minor", "birthday", QString("01/01/2010"), "validation_old_not_less_18");

    // The field is optional here: empty and missing texts are valid, where the other three
    // validators require an entry.
    row("double empty", "double", QString(""), "");
    row("double null", "double", QVariant(), "");
    row("double integer", "double", QString("42"), "");
    // A comma counts as the decimal separator, but only once: "1,2,3" is refused below.
    row("double comma", "double", QString("3,14"), "");
    row("double signed exponent", "double", QString(" -1.5e3 "), "");
    row("double two commas", "double", QString("1,2,3"), "invalid_number");
    row("double word", "double", QString("abc"), "invalid_number");
}

// Sends each row to the validator it names; any name other than the first three goes to
// validateDouble().
void ComponentsDecisionsTest::validators()
{
    QFETCH(QString, validator);
    QFETCH(QVariant, input);
    QFETCH(QString, key);
    // Set for every row, since cleanup() takes the clock away after each one.
    Validation::setClock([] { return QDate(2024, 6, 15); });
    const std::optional<QString> text = input.isValid() ? std::optional<QString>(input.toString()) : std::nullopt;
    std::optional<QString> result;
    if (validator == QLatin1String("email"))
        result = Validation::validateEmail(text);
    else if (validator == QLatin1String("phone"))
        result = Validation::phone(text);
    else if (validator == QLatin1String("birthday"))
        result = Validation::validateBirthday(text);
    else
        result = Validation::validateDouble(text);
    // The message is passed to QVERIFY2 so that a failing row shows which error a valid input got.
    if (key.isEmpty()) {
        QVERIFY2(!result, qPrintable(result.value_or(QString())));
    } else {
        // Leaves the function when there is no result, so the dereference below is reached only
        // with a value.
        QVERIFY(result);
        // Messages come translated; without a catalogue the key is the text.
        QCOMPARE(*result, qtTrId(key.toLatin1().constData()));
    }
}

void ComponentsDecisionsTest::birthdayAtEighteen()
{
    Validation::setClock([] { return QDate(2024, 6, 15); });
    // Born on 15/06/2006 and checked on 15/06/2024, the person turns 18 that very day and passes.
    // One day younger is refused.
    QVERIFY(!Validation::validateBirthday(QStringLiteral("15/06/2006")));
    QCOMPARE(Validation::validateBirthday(QStringLiteral("16/06/2006")).value_or(QString()),
             qtTrId("validation_old_not_less_18"));
    // The QML face returns the empty text for a valid entry.
    ValidationQml qml;
    // QML gets a plain QString, so the empty text takes the place of nullopt. It must not be
    // null-checked for an error.
    QCOMPARE(qml.validateBirthday(QStringLiteral("15/06/2006")), QString());
    // A null QString counts as a missing entry, like an empty one.
    QCOMPARE(qml.phone(QString()), qtTrId("generic_field_required"));
}

void ComponentsDecisionsTest::parseDate()
{
    QVERIFY(!EnhancedDateFormatter::parseDate(QString()));
    QVERIFY(!EnhancedDateFormatter::parseDate(QStringLiteral("hello")));
    // Day and month differ and are both below 13, so reading them the wrong way round would give 3
    // May and fail.
    const auto d = EnhancedDateFormatter::parseDate(QStringLiteral("05/03/2001"));
    QVERIFY(d);
    QCOMPARE(d->date(), QDate(2001, 3, 5));
    QCOMPARE(d->time(), QTime(0, 0));
    QCOMPARE(d->timeSpec(), Qt::LocalTime);
    // Lenient: numbers roll over and trailing text is ignored.
    QCOMPARE(EnhancedDateFormatter::parseDate(QStringLiteral("32/01/2020"))->date(), QDate(2020, 2, 1));
    // Month 13 of 2020 becomes January 2021, just as 32 January becomes 1 February above.
    // validateBirthday() refuses both forms, so the two functions are not interchangeable.
    QCOMPARE(EnhancedDateFormatter::parseDate(QStringLiteral("01/13/2020"))->date(), QDate(2021, 1, 1));
    QCOMPARE(EnhancedDateFormatter::parseDate(QStringLiteral("01/02/2020 extra"))->date(), QDate(2020, 2, 1));
}

void ComponentsDecisionsTest::calculateAge()
{
    const QDate birth(2000, 6, 15);
    QCOMPARE(EnhancedDateFormatter::calculateAge(birth, QDate(2024, 6, 15)), 24);
    // One day before the birthday the year does not count yet.
    QCOMPARE(EnhancedDateFormatter::calculateAge(birth, QDate(2024, 6, 14)), 23);
    // Day 30 is past day 15 but the month is earlier. Comparing days without the month would give
    // 24.
    QCOMPARE(EnhancedDateFormatter::calculateAge(birth, QDate(2024, 5, 30)), 23);
    // The reverse case: day 1 is before day 15, yet the month is later, so the birthday has
    // passed.
    QCOMPARE(EnhancedDateFormatter::calculateAge(birth, QDate(2024, 7, 1)), 24);
}

void ComponentsDecisionsTest::numericFilter_data()
{
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QString>("kept");
    // clang-format off
    QTest::newRow("negative decimal") << "-12." << "-12.5" << "-12.5";
    // Not a number yet, but it has to be accepted, or a negative value could not be typed one
    // character at a time. The trailing point in the next row is kept for the same reason.
    QTest::newRow("lone minus") << "" << "-" << "-";
    QTest::newRow("trailing point") << "3" << "3." << "3.";
    QTest::newRow("empty") << "5" << "" << "";
    // A refused edit gives back the whole previous text; for "1.5." that is "1.5".
    QTest::newRow("letter refused, text kept") << "-12.5" << "-12.5a" << "-12.5";
    QTest::newRow("second point refused") << "1.5" << "1.5." << "1.5";
    QTest::newRow("inner minus refused") << "12" << "1-2" << "12";
    // Stricter than validateDouble(), which takes "3,14": the filter allows only a point.
    QTest::newRow("comma refused") << "1" << "1," << "1";
    // clang-format on
}

void ComponentsDecisionsTest::numericFilter()
{
    QFETCH(QString, previous);
    QFETCH(QString, edited);
    QFETCH(QString, kept);
    QCOMPARE(DecorationHelper::filterNumericEdit(previous, edited), kept);
}

void ComponentsDecisionsTest::dropdownListHeightClamps_data()
{
    QTest::addColumn<double>("screenHeight");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("boxHeight");
    QTest::addColumn<double>("expected");
    // clang-format off
    QTest::newRow("near the bottom: at least 100") << 800.0 << 740.0 << 60.0 << 100.0;
    QTest::newRow("below the screen: 100") << 800.0 << 900.0 << 60.0 << 100.0;
    QTest::newRow("high up: at most 300") << 800.0 << 20.0 << 60.0 << 300.0;
    // The rows agree with screenHeight - top - boxHeight - 8, held between 100 and 300: 800 - 500
    // - 60 - 8 = 232. With top 740 the sum is -8 and gives 100; with top 20 it is 712 and gives
    // 300.
    QTest::newRow("in between") << 800.0 << 500.0 << 60.0 << 232.0;
    // 800 - 632 - 60 - 8 is 100, so the lower limit is met without being applied.
    QTest::newRow("exactly 100") << 800.0 << 632.0 << 60.0 << 100.0;
    // clang-format on
}

void ComponentsDecisionsTest::dropdownListHeightClamps()
{
    QFETCH(double, screenHeight);
    QFETCH(double, top);
    QFETCH(double, boxHeight);
    QFETCH(double, expected);
    QCOMPARE(StyledDropdownController::listHeightLimit(screenHeight, top, boxHeight), expected);
}

void ComponentsDecisionsTest::dropdownPlaceholderAndStates()
{
    // Without a text of its own the placeholder is built from the label; a given text is used as
    // it stands.
    QCOMPARE(StyledDropdownController::placeholderText(QString(), QStringLiteral("Category")),
             QStringLiteral("Select Category"));
    QCOMPARE(StyledDropdownController::placeholderText(QStringLiteral("Pick one"), QStringLiteral("Category")),
             QStringLiteral("Pick one"));

    StyledDropdownController c;
    QSignalSpy chosen(&c, &StyledDropdownController::chosen);
    c.toggle();
    QVERIFY(c.isOpen());
    c.setHoveredIndex(2);
    // The row chosen differs from the marked one, which shows that the report carries the argument
    // and not the mark. Choosing also closes the list and clears the mark.
    c.choose(1);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toInt(), 1);
    QVERIFY(!c.isOpen());
    QCOMPARE(c.hoveredIndex(), -1);
    c.choose(1); // closed: no second report
    QCOMPARE(chosen.count(), 1);

    c.toggle();
    // Closing without a choice must not report, so the count stays at 1.
    c.dismiss();
    QVERIFY(!c.isOpen());
    QCOMPARE(chosen.count(), 1);

    c.setInteractive(false); // no change handler: read-only
    c.toggle();
    QVERIFY(!c.isOpen());
}

// The arrows mark rows from either end and stop there; Enter takes the marked row once.
void ComponentsDecisionsTest::dropdownKeyboardMarksAndChooses()
{
    StyledDropdownController c;
    c.moveHovered(1, 3); // closed: nothing to mark
    QCOMPARE(c.hoveredIndex(), -1);
    c.toggle();
    // Going up with no row marked starts from the last row, index 2 of 3.
    c.moveHovered(-1, 3);
    QCOMPARE(c.hoveredIndex(), 2);
    c.moveHovered(1, 3);
    QCOMPARE(c.hoveredIndex(), 2);
    // Clears the mark so that the loop starts from none: five steps down give 0, 1, 2, 2, 2, with
    // no wrap to the top.
    c.setHoveredIndex(-1);
    for (int i = 0; i < 5; ++i)
        c.moveHovered(1, 3);
    QCOMPARE(c.hoveredIndex(), 2);
    c.moveHovered(-1, 3);
    QCOMPARE(c.hoveredIndex(), 1);
    // With no rows the mark stays as it was, and the following chooseHovered() still takes row 1.
    c.moveHovered(1, 0); // an empty list
    QCOMPARE(c.hoveredIndex(), 1);
    QSignalSpy chosen(&c, &StyledDropdownController::chosen);
    c.chooseHovered();
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().first().toInt(), 1);
    QVERIFY(!c.isOpen());
    c.chooseHovered(); // closed: nothing more
    QCOMPARE(chosen.size(), 1);
}

// After Enter took a row the keyboard moves on to the next field; closed otherwise (Escape, a
// tap outside or on a row) it stays on the field; a list opened by the mouse moves nothing.
void ComponentsDecisionsTest::dropdownFocusAfterClose()
{
    using Focus = StyledDropdownController::FocusAfterClose;
    StyledDropdownController c;
    c.toggle();
    c.moveHovered(1, 3);
    c.chooseHovered();
    // The argument separates a list worked by the keyboard from one opened by the mouse; the same
    // Enter gives Next for the first and Stay for the second.
    QCOMPARE(c.focusAfterClose(true), Focus::Next);
    QCOMPARE(c.focusAfterClose(false), Focus::Stay);

    // Opening again has to forget the earlier Enter, or this dismissal would still move on to the
    // next field.
    c.toggle();
    c.dismiss();
    QCOMPARE(c.focusAfterClose(true), Focus::Field);
    c.toggle();
    c.choose(2);
    QCOMPARE(c.focusAfterClose(true), Focus::Field);
    // Enter with no row marked takes nothing and closes nothing.
    c.toggle();
    // The earlier choose() cleared the mark, so there is no row for Enter to take and the list
    // stays open.
    c.chooseHovered();
    QVERIFY(c.isOpen());
    c.dismiss();
    QCOMPARE(c.focusAfterClose(true), Focus::Field);
}

void ComponentsDecisionsTest::dropdownInitialReportOnce()
{
    StyledDropdownController withValue;
    // The call uses up the report: the first one with a value gives true, the second false.
    QVERIFY(withValue.takeInitialReport(true));
    QVERIFY(!withValue.takeInitialReport(true));

    StyledDropdownController empty;
    QVERIFY(!empty.takeInitialReport(false));

    StyledDropdownController readOnly;
    // Without a change handler nobody is there to receive the initial value, so even a set value
    // is not reported.
    readOnly.setInteractive(false);
    QVERIFY(!readOnly.takeInitialReport(true));
}

void ComponentsDecisionsTest::listContent()
{
    SearchableListController c;
    // With no items, loading decides between Spinner and Empty. A search text turns Empty into
    // Grid, so the order of these steps matters.
    c.setIsLoading(true);
    QCOMPARE(c.content(), SearchableListController::Spinner);
    c.setIsLoading(false);
    QCOMPARE(c.content(), SearchableListController::Empty);
    c.setSearchText(QStringLiteral("zzz")); // a search that finds nothing: empty grid
    QCOMPARE(c.content(), SearchableListController::Grid);
    c.setSearchText(QString());
    // 5 of 12 items: more are to come, yet the loading cell appears only once a load is running.
    c.setItemCount(5);
    c.setTotalCount(12);
    QCOMPARE(c.content(), SearchableListController::Grid);
    QVERIFY(!c.showLoadingCell());
    c.setIsLoading(true);
    QVERIFY(c.showLoadingCell()); // the last cell is a spinner while a page loads
    // Still loading, but all 12 items are there, so no page is left for the cell to stand for.
    c.setItemCount(12);
    QVERIFY(!c.showLoadingCell());
}

void ComponentsDecisionsTest::listSearchAsksPageZeroEveryChange()
{
    SearchableListController c;
    c.setPageSize(20);
    // Starts on page 3, so that page 0 in the requests below comes from the search and not from
    // the initial state.
    c.setPageIndex(3);
    QSignalSpy fetch(&c, &SearchableListController::fetchPage);
    QSignalSpy search(&c, &SearchableListController::searchChanged);
    for (const char *t : {"a", "ab", "abc"})
        c.setSearchText(QString::fromLatin1(t));
    // Counted right after the loop without running the event loop, so each change has to report at
    // once and not after a delay.
    QCOMPARE(search.count(), 3);
    QCOMPARE(fetch.count(), 3);
    for (int i = 0; i < 3; ++i) {
        // The arguments of fetchPage are text, page and page size, in this order.
        QCOMPARE(fetch.at(i).at(1).toInt(), 0);
        QCOMPARE(fetch.at(i).at(2).toInt(), 20);
    }
    QCOMPARE(fetch.at(2).at(0).toString(), QStringLiteral("abc"));
}

void ComponentsDecisionsTest::listScrollTriggers()
{
    SearchableListController c;
    c.setPageSize(10);
    c.setItemCount(10);
    c.setTotalCount(35);
    c.setSearchText(QStringLiteral("x"));
    // Made after the setup because setSearchText() asks for a page itself, which would spoil the
    // counts.
    QSignalSpy fetch(&c, &SearchableListController::fetchPage);

    c.scrollPositionChanged(700, 1000); // 300 from the end: too far
    c.scrollNotification(700, 1000);
    QCOMPARE(fetch.count(), 0);
    c.scrollPositionChanged(800, 1000); // exactly 200 from the end
    QCOMPARE(fetch.count(), 1);
    QCOMPARE(fetch.at(0).at(0).toString(), QStringLiteral("x"));
    // The page index is still 0, so the next page asked for is 1. The search text and page size go
    // along with it.
    QCOMPARE(fetch.at(0).at(1).toInt(), 1);
    QCOMPARE(fetch.at(0).at(2).toInt(), 10);
    c.scrollNotification(0, 0); // a drag at the end of a short list
    QCOMPARE(fetch.count(), 2);

    // While a page loads, both triggers stay quiet even at the very end, so the same page is not
    // asked for twice.
    c.setIsLoading(true);
    c.scrollPositionChanged(1000, 1000);
    c.scrollNotification(1000, 1000);
    QCOMPARE(fetch.count(), 2);
    c.setIsLoading(false);

    // Page 0 of size 10 with 20 items shown: only the position trigger asks.
    c.setItemCount(20);
    fetch.clear();
    // This trigger did ask above, with 10 items for page 0 of size 10. With 20 items shown it must
    // not, while the position trigger still asks for page 1.
    c.scrollNotification(1000, 1000);
    QCOMPARE(fetch.count(), 0);
    c.scrollPositionChanged(1000, 1000);
    QCOMPARE(fetch.count(), 1);
    QCOMPARE(fetch.at(0).at(1).toInt(), 1);

    // Everything loaded: nothing more is asked.
    c.setItemCount(35);
    // 35 items match the total count set at the start, which stops both triggers.
    fetch.clear();
    c.scrollPositionChanged(1000, 1000);
    c.scrollNotification(1000, 1000);
    QCOMPARE(fetch.count(), 0);
}

void ComponentsDecisionsTest::listPageSizeFollowsOwner()
{
    SearchableListController c;
    c.setPageSize(10);
    // The later size replaces the first; the request must carry 25.
    c.setPageSize(25);
    QSignalSpy fetch(&c, &SearchableListController::fetchPage);
    c.setSearchText(QStringLiteral("q"));
    QCOMPARE(fetch.at(0).at(2).toInt(), 25);
}

void ComponentsDecisionsTest::languageSelector()
{
    // The two DZ locales have different names, so the name cannot be taken from the country alone.
    // en_GB is not in the list below and still gets a name.
    QCOMPARE(LanguageSelectorModel::nameFor(QStringLiteral("ar_DZ")), QString::fromUtf8("دزيري"));
    QCOMPARE(LanguageSelectorModel::nameFor(QStringLiteral("ta_DZ")), QStringLiteral("Tamazight"));
    QCOMPARE(LanguageSelectorModel::nameFor(QStringLiteral("en_GB")), QStringLiteral("English"));

    LanguageSelectorModel m;
    // The order is part of the contract, because choose() takes an index into this list: 3 is
    // ta_DZ.
    QCOMPARE(m.locales(), (QStringList{"en_US", "fr_FR", "ar_SA", "ta_DZ", "ar_DZ"}));
    QCOMPARE(m.names().at(1), QString::fromUtf8("Français"));
    QSignalSpy chosen(&m, &LanguageSelectorModel::languageChosen);
    m.choose(3);
    // There are five locales, so index 7 is out of range and must be ignored without a signal.
    m.choose(7);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toString(), QStringLiteral("ta_DZ"));
}

// The class with Q_OBJECT is declared in this .cpp, so the moc output has to be included after it
// for the test to link.
QTEST_GUILESS_MAIN(ComponentsDecisionsTest)
#include "components_decisions_test.moc"
