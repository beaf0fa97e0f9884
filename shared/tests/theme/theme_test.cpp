// SPDX-License-Identifier: MIT
// The theme's one mapping of a rule's tone to a colour, of a pin type to its colour, and the
// colours that C++ paints itself read by the theme from the same values.
#include "components/theme_colours.h"
#include "components/tone.h"

#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)

class ThemeTest : public QObject {
    Q_OBJECT

    // `expression` evaluated in a QML object that imports the shared module, as an ARGB name.
    static QString colourOf(const QString &expression)
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData(
            ("import QtQuick\nimport Tasklora.Shared\nQtObject { property color c: " + expression + " }").toUtf8(),
            QUrl(QStringLiteral("qrc:/theme_probe.qml")));
        const std::unique_ptr<QObject> probe(component.create());
        if (!probe)
            return component.errorString();
        return probe->property("c").value<QColor>().name(QColor::HexArgb);
    }

private slots:
    void tonesAndPinsHaveOneColourEach_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("colour");
        // clang-format off
        QTest::newRow("primary") << "Theme.toneColor(Tone.Primary)" << "#ff00b8d4";
        QTest::newRow("accent") << "Theme.toneColor(Tone.Accent)" << "#ffe67800";
        QTest::newRow("success") << "Theme.toneColor(Tone.Success)" << "#ff08d442";
        QTest::newRow("danger") << "Theme.toneColor(Tone.Danger)" << "#ffef4444";
        QTest::newRow("neutral") << "Theme.toneColor(Tone.Neutral)" << "#ff607d8b";
        // A card that has not got its row yet.
        QTest::newRow("no tone") << "Theme.toneColor(undefined)" << "#ff607d8b";
        QTest::newRow("mission pin") << "Theme.pinColor(\"mission\", false)" << "#fff44336";
        QTest::newRow("public pin") << "Theme.pinColor(\"public\", false)" << "#ff4caf50";
        QTest::newRow("historic pin") << "Theme.pinColor(\"historic\", true)" << "#ffff9800";
        QTest::newRow("event pin") << "Theme.pinColor(\"event\", false)" << "#ffffeb3b";
        QTest::newRow("event on the panel") << "Theme.pinColor(\"event\", true)" << "#ff9c27b0";
        QTest::newRow("store pin") << "Theme.pinColor(\"store\", true)" << "#ff795548";
        QTest::newRow("other pin") << "Theme.pinColor(\"\", true)" << "#ff9e9e9e";
        // clang-format on
    }
    void tonesAndPinsHaveOneColourEach()
    {
        QFETCH(QString, expression);
        QFETCH(QString, colour);
        QCOMPARE(colourOf(expression), colour);
    }

    // The start screen and the map's pins are painted in C++ in the theme's own colours.
    void paintedColoursAreTheThemes()
    {
        QCOMPARE(colourOf(QStringLiteral("Theme.primary")), ThemeColours::brand().name(QColor::HexArgb));
        QCOMPARE(colourOf(QStringLiteral("Theme.brand")), ThemeColours::brand().name(QColor::HexArgb));
        QCOMPARE(colourOf(QStringLiteral("Theme.pinMission")), ThemeColours::pinMission().name(QColor::HexArgb));
        QCOMPARE(colourOf(QStringLiteral("Theme.pinPublic")), ThemeColours::pinPublic().name(QColor::HexArgb));
        QCOMPARE(colourOf(QStringLiteral("Theme.pinHistoric")), ThemeColours::pinHistoric().name(QColor::HexArgb));
        QCOMPARE(colourOf(QStringLiteral("Theme.pinEvent")), ThemeColours::pinEvent().name(QColor::HexArgb));
        QCOMPARE(colourOf(QStringLiteral("Theme.pinStore")), ThemeColours::pinStore().name(QColor::HexArgb));
    }
};

QTEST_MAIN(ThemeTest)
#include "theme_test.moc"
