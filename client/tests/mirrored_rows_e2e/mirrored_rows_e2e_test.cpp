// SPDX-License-Identifier: MIT
// The whole client in Arabic, started as the entry starts it against the loopback test back
// end and signed in, with real clicks on the window: each labelled control of the home map's
// filters (the pin-type popup's boxes, the category chips, the phone sheet's rows) mirrors as
// a whole, so that every box's nearest label is its own and lies on its reading side, and the
// pin-type popup's arrow points at its chip; on another user's page and a pin's panel and
// sheet, Latin names and titles start at the mirrored reading start.
#include "client_harness.h"
#include "core/router/default_router.h"
#include "core/router/router_state.h"
#include "reading_order.h"

#include <QApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

class MirroredRowsE2eTest : public QObject {
    Q_OBJECT
    e2e::ClientHarness m_client;

    static RouterState *router() { return DefaultRouter::routerProvider().state(); }
    static void go(const QString &location) { DefaultRouter::routerProvider().go(location); }
    QQuickWindow *window() const { return m_client.view(); }
    QQuickItem *shown(const QString &name) const { return m_client.item(name); }

    void resize(int width)
    {
        if (window()->width() != width) {
            m_client.view()->resize(width, 800);
            QTRY_COMPARE(window()->width(), width);
        }
        const QString frame = width > 1024 ? QStringLiteral("rootDesktop")
            : width > 480                  ? QStringLiteral("rootTablet")
                                           : QStringLiteral("rootMobile");
        QTRY_VERIFY_WITH_TIMEOUT(shown(frame), 10000);
    }

    // The item stands still where it is drawn: popups and sheets slide or fade in.
    bool steady(const QString &name)
    {
        QList<QRectF> seen;
        return QTest::qWaitFor(
            [&] {
                QQuickItem *item = shown(name);
                if (!item || item->width() <= 0)
                    return false;
                seen << item->mapRectToScene(item->boundingRect());
                const qsizetype n = seen.size();
                return n >= 3 && seen[n - 1] == seen[n - 2] && seen[n - 2] == seen[n - 3];
            },
            15000);
    }

    // The boxes and labels named `box` + i and `label` + i, for i from 0 while there are some.
    QList<e2e::LabelledControl> numbered(const QString &box, const QString &label) const
    {
        QList<e2e::LabelledControl> out;
        for (int i = 0; shown(box + QString::number(i)); ++i)
            out.append(e2e::LabelledControl{shown(box + QString::number(i)), shown(label + QString::number(i))});
        return out;
    }

    // Each category chip's tick and label.
    QList<e2e::LabelledControl> chips() const
    {
        QList<e2e::LabelledControl> out;
        for (int i = 0; QQuickItem *chip = shown(QStringLiteral("categoryChip") + QString::number(i)); ++i)
            out.append(e2e::LabelledControl{e2e::findVisible(chip, QStringLiteral("chipBox")),
                                            e2e::findVisible(chip, QStringLiteral("chipLabel"))});
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_client.prepare({QStringLiteral("mirrored-e2e"), e2e::backendMapSettings()}),
                 qPrintable(m_client.error()));
        QVERIFY2(m_client.startSignedIn(QStringLiteral("amina")), qPrintable(m_client.error()));
        m_client.switchLanguage(QStringLiteral("ar_SA"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    }

    void cleanup()
    {
        // Whatever a failed check left open.
        if (!e2e::popupsGone(window()))
            QTest::keyClick(window(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(e2e::popupsGone(window()), 10000);
        resize(1280);
    }

    // The home map's filters, opened by their buttons: each box with its own label beside it,
    // on its reading side (the label after a tick box, before the phone rows' box at the end).
    void eachFilterBoxStandsBesideItsOwnLabel_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("tab");
        // clang-format off
        QTest::newRow("pin types 1280") << 1280 << "pinTypeChip" << "";
        QTest::newRow("pin types 1000") << 1000 << "pinTypeChip" << "";
        QTest::newRow("pin types 800") << 800 << "pinTypeChip" << "";
        QTest::newRow("categories 1280") << 1280 << "categoryFilterButton" << "";
        QTest::newRow("categories 800") << 800 << "categoryFilterButton" << "";
        QTest::newRow("phone pin types 400") << 400 << "mobileFilterButton" << "mobileFilterTab0";
        QTest::newRow("phone categories 400") << 400 << "mobileFilterButton" << "mobileFilterTab1";
        // clang-format on
    }

    void eachFilterBoxStandsBesideItsOwnLabel()
    {
        QFETCH(int, width);
        QFETCH(QString, button);
        QFETCH(QString, tab);
        resize(width);
        go(QStringLiteral("/home"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/home"));
        QVERIFY(steady(button));
        QVERIFY(e2e::clickItem(shown(button)));
        if (!tab.isEmpty()) {
            QVERIFY(steady(tab));
            QVERIFY(e2e::clickItem(shown(tab)));
        }

        QList<e2e::LabelledControl> controls;
        e2e::LabelSide side = e2e::LabelSide::AfterBox;
        if (button == QLatin1String("pinTypeChip")) {
            QVERIFY(steady(QStringLiteral("pinTypeApply")));
            controls = numbered(QStringLiteral("typeBox"), QStringLiteral("typeLabel"));
            QCOMPARE(controls.size(), 5);
        } else if (tab == QLatin1String("mobileFilterTab0")) {
            QVERIFY(steady(QStringLiteral("mobileFilterApply")));
            controls = numbered(QStringLiteral("mobileTypeBox"), QStringLiteral("mobileTypeLabel"));
            QCOMPARE(controls.size(), 5);
            side = e2e::LabelSide::BeforeBox;
        } else {
            QVERIFY(steady(QStringLiteral("categoryChip0")));
            controls = chips();
            QCOMPARE(controls.size(), 16);
        }
        const QString wrong = e2e::labelsBesideTheirBoxes(controls, side, true);
        e2e::shootIfAsked(*window(), QStringLiteral("mirrored_%1_%2%3").arg(button).arg(width).arg(tab));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

        if (button == QLatin1String("pinTypeChip")) {
            // The arrow stands on the panel's side towards the chip, its point over the chip.
            QQuickItem *arrow = shown(QStringLiteral("pinTypeArrow"));
            QQuickItem *chip = shown(button);
            QVERIFY(arrow && chip);
            const QRectF at = arrow->mapRectToScene(arrow->boundingRect());
            const QRectF panel = arrow->parentItem()->mapRectToScene(arrow->parentItem()->boundingRect());
            const QRectF under = chip->mapRectToScene(chip->boundingRect());
            QVERIFY2(at.left() >= panel.right(), qPrintable(QDebug::toString(at) + QDebug::toString(panel)));
            QVERIFY2(at.right() > under.left() && at.right() < under.right(),
                     qPrintable(QDebug::toString(at) + QDebug::toString(under)));
        }
        // Each filter takes the keyboard as it opens: Escape closes it.
        QTest::keyClick(window(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(e2e::popupsGone(window()), 5000);
    }

    // Latin names and titles in the Arabic window start at the right edge, as the rows around
    // them do: another user's page on the phone, a pin's panel on a wide window and its sheet on
    // the phone.
    void latinTextsStartAtTheMirroredStart_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QStringList>("texts");
        const QString pin = QStringLiteral("/home/viewOtherPin/p-2");
        QTest::newRow("another user, phone 400")
            << 400 << QStringLiteral("/viewOtherUserProfileFromHome/3/m-4")
            << QStringList{QStringLiteral("profileName"), QStringLiteral("profileLogin"),
                           QStringLiteral("profileMissionTitle")};
        QTest::newRow("pin panel 1280") << 1280 << pin << QStringList{QStringLiteral("viewPinTitle")};
        QTest::newRow("pin sheet 400") << 400 << pin << QStringList{QStringLiteral("viewPinTitle")};
    }

    void latinTextsStartAtTheMirroredStart()
    {
        QFETCH(int, width);
        QFETCH(QString, location);
        QFETCH(QStringList, texts);
        resize(width);
        go(location);
        QTRY_COMPARE(router()->location(), location);
        const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
        const QRegularExpression arabic(QStringLiteral("[\\x{0600}-\\x{06FF}]"));
        for (const QString &name : texts) {
            QVERIFY2(steady(name), qPrintable(name));
            QQuickItem *text = shown(name);
            // Latin only, once loaded: an Arabic text aligns to the right by itself.
            const auto shows = [text] { return text->property("text").toString(); };
            QTRY_VERIFY2_WITH_TIMEOUT(shows().contains(latin) && !shows().contains(arabic),
                                      qPrintable(name + QLatin1Char(' ') + shows()), 10000);
            const QString wrong = e2e::startsAtTheReadingStart(text, true);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        }
        e2e::shootIfAsked(*window(), QStringLiteral("mirrored_texts_%1_%2").arg(width).arg(texts.size()));
        go(QStringLiteral("/home"));
        QTRY_COMPARE(router()->path(), QStringLiteral("/home"));
    }

    void cleanupTestCase() { m_client.stop(); }
};

int main(int argc, char **argv)
{
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv);
    MirroredRowsE2eTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "mirrored_rows_e2e_test.moc"
