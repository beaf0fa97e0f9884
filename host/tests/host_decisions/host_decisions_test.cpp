// SPDX-License-Identifier: MIT
// Decisions of the Windows host that need no Windows: window placement by
// DPI, argument conversion to UTF-8 and the title bar theme.
#include "title_bar_theme.h"
#include "utf16_to_utf8.h"
#include "window_metrics.h"

#include <QtTest>

// Checks three pure functions of the host against tables and single values. A slot ending in _data
// fills rows, and Qt Test then runs the slot of the same name without that ending once for each
// row, which fetches its columns by name. The declaration here lets std::u16string be stored as a
// column type. No GUI application is created, since nothing tested draws.
Q_DECLARE_METATYPE(std::u16string)

class HostDecisionsTest : public QObject {
    Q_OBJECT
private slots:
    void scalesWindowByDpi_data();
    void scalesWindowByDpi();
    void convertsUtf16_data();
    void convertsUtf16();
    void nullInputGivesEmptyText();
    void titleBarFollowsTheme();
};

// The rows hold the expected results for one fixed input, 10, 10, 1280, 720, scaled by dpi/96 and
// cut to whole pixels. At 120 DPI, 10 * 120 / 96 is 12.5 and becomes 12, while 1280 becomes
// exactly 1600.
void HostDecisionsTest::scalesWindowByDpi_data()
{
    QTest::addColumn<unsigned>("dpi");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    // clang-format off
    QTest::newRow("96") << 96u << 10 << 10 << 1280 << 720;
    QTest::newRow("120") << 120u << 12 << 12 << 1600 << 900;
    QTest::newRow("144") << 144u << 15 << 15 << 1920 << 1080;
    QTest::newRow("168: 17.5 truncated") << 168u << 17 << 17 << 2240 << 1260;
    QTest::newRow("192") << 192u << 20 << 20 << 2560 << 1440;
    // Scaling also shrinks, with no floor at 96: 10 * 72 / 96 is 7.5 and becomes 7, and 1280
    // becomes 960.
    QTest::newRow("72: below 96") << 72u << 7 << 7 << 960 << 540;
    // clang-format on
}

void HostDecisionsTest::scalesWindowByDpi()
{
    QFETCH(unsigned, dpi);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, width);
    QFETCH(int, height);
    // The parentheses around the expected rectangle keep the commas inside its braces from
    // splitting the macro's arguments.
    QCOMPARE(host::ScaleWindowRect(10, 10, 1280, 720, dpi), (host::WindowRect{x, y, width, height}));
}

void HostDecisionsTest::convertsUtf16_data()
{
    QTest::addColumn<std::u16string>("input");
    QTest::addColumn<QByteArray>("expected");

    // clang-format off
    QTest::newRow("ascii") << std::u16string(u"--flag") << QByteArray("--flag");
    QTest::newRow("empty") << std::u16string() << QByteArray();
    QTest::newRow("blank kept") << std::u16string(u"two words") << QByteArray("two words");
    QTest::newRow("two-byte") << std::u16string(u"caf\u00e9") << QByteArray("caf\xc3\xa9");
    QTest::newRow("three-byte") << std::u16string(u"\u2d5c\u2d30") << QByteArray("\xe2\xb5\x9c\xe2\xb4\xb0");
    // One character but two UTF-16 units, D83D and DE00, which must be joined before they are
    // written as four bytes.
    QTest::newRow("surrogate pair") << std::u16string(u"\U0001F600") << QByteArray("\xf0\x9f\x98\x80");
    // An unpaired surrogate makes the whole result empty: the valid letters around it are dropped
    // too.
    QTest::newRow("lone high surrogate") << std::u16string{u'a', char16_t(0xD83D), u'b'} << QByteArray();
    QTest::newRow("lone high at end") << std::u16string{u'a', char16_t(0xD83D)} << QByteArray();
    QTest::newRow("lone low surrogate") << std::u16string{char16_t(0xDE00), u'b'} << QByteArray();
    QTest::newRow("swapped pair") << std::u16string{char16_t(0xDE00), char16_t(0xD83D)} << QByteArray();
    // clang-format on
}

void HostDecisionsTest::convertsUtf16()
{
    QFETCH(std::u16string, input);
    QFETCH(QByteArray, expected);
    const std::string out = host::Utf16ToUtf8(input.data(), input.size());
    QCOMPARE(QByteArray::fromStdString(out), expected);
}

void HostDecisionsTest::nullInputGivesEmptyText()
{
    // The length is nonzero on purpose, so the null pointer itself has to be checked before the
    // units are read.
    QVERIFY(host::Utf16ToUtf8(nullptr, 3).empty());
}

void HostDecisionsTest::titleBarFollowsTheme()
{
    using host::TitleBarMode;
    QCOMPARE(host::TitleBarModeFor(0u), TitleBarMode::Dark);
    QCOMPARE(host::TitleBarModeFor(1u), TitleBarMode::Light);
    // A value other than 0 and 1 still counts as light.
    QCOMPARE(host::TitleBarModeFor(2u), TitleBarMode::Light);
    QCOMPARE(host::TitleBarModeFor(std::nullopt), TitleBarMode::AsSystemDraws);
}

QTEST_GUILESS_MAIN(HostDecisionsTest)
#include "host_decisions_test.moc"
