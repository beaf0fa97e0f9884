// SPDX-License-Identifier: MIT
// Loads every QML file of the project and fails on any QML error or warning.
// A file whose first lines hold "qml-load: compile-only" is compiled, not created
// (for components that need required properties or a parent to be useful).
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QOpenGLContext>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "components/rounded_picture.h"
#include "core/app/web_view_sandbox.h"
#include "core/config/app_assets.h"
#include "engine/engine.h"
#include "plain_text_rule.h"

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

namespace {
QStringList g_messages;

// The renderer and the web engine's shared GL contexts as the product's entry sets them on this
// machine, before the application object.
const bool g_sharedContexts = [] {
    engine::prepareGraphics();
    return true;
}();

void captureMessages(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    // Qt 6.4's QtWebEngine module says this of its own types whenever it is imported.
    if (msg.startsWith(QLatin1String("QWebEngine"))
        && msg.contains(QLatin1String("is neither a QObject, nor default- and copy-constructible")))
        return;
    // Qt Multimedia's note, on a machine without a sound server, when a component first asks
    // for the sound devices.
    if (msg.startsWith(QLatin1String("PulseAudioService: pa_context_connect() failed")))
        return;
    // Where no OpenGL context can be made (offscreen, no driver) the product installs none for
    // the web views, and the web engine makes its own after saying so.
    if (msg.startsWith(QLatin1String("Qt WebEngine seems to be initialized from a plugin"))
        && !QOpenGLContext::globalShareContext())
        return;
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_messages << msg;
}
} // namespace

class QmlLoadTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void loadsWithoutWarnings_data();
    void loadsWithoutWarnings();
    void tapHandlersKeepTheirTaps_data() { loadsWithoutWarnings_data(); }
    void tapHandlersKeepTheirTaps();
    void dataBoundTextIsPlain_data() { loadsWithoutWarnings_data(); }
    void dataBoundTextIsPlain();
    void plainTextRule_data();
    void plainTextRule();
};

void QmlLoadTest::initTestCase()
{
    // The pages' pictures are files of the asset folder, which the application finds beside
    // its executable; here it is the source tree's.
    const QString root = qEnvironmentVariable("TASKLORA_SOURCE_DIR");
    QVERIFY2(!root.isEmpty(), "TASKLORA_SOURCE_DIR is not set");
    AppAssets::setFolder(root + QStringLiteral("/client/assets"));
    // What the product does before its first web view loads.
    WebViewSandbox::prepareGraphics();
}

void QmlLoadTest::loadsWithoutWarnings_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("url");
    const QString root = qEnvironmentVariable("TASKLORA_SOURCE_DIR");
    QVERIFY2(!root.isEmpty(), "TASKLORA_SOURCE_DIR is not set");
    // The client's folders hold several modules: a file's module is the one whose resources
    // hold it (each module is compiled in under "qrc:/<URI path>/<path in the folder>").
    const QStringList clientModules = QDir(QStringLiteral(":/Tasklora")).entryList(QDir::Dirs);
    const QList<std::pair<QString, QStringList>> folders = {
        {QStringLiteral("shared"), {QStringLiteral("Shared")}},
        {QStringLiteral("tour"), {QStringLiteral("Tour")}},
        {QStringLiteral("client"), clientModules + QStringList{QStringLiteral("Media")}},
    };
    int count = 0;
    for (const auto &[folder, candidates] : folders) {
        const QDir base(root + QLatin1Char('/') + folder);
        QDirIterator it(base.path(), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString rel = base.relativeFilePath(path);
            if (rel.startsWith(QLatin1String("tests/")))
                continue;
            // The voice messages' module is a plugin loaded from disk: its resources are not here yet.
            QString module = QStringLiteral("Media");
            for (const QString &candidate : candidates) {
                if (QFile::exists(QStringLiteral(":/Tasklora/%1/%2").arg(candidate, rel)))
                    module = candidate;
            }
            QTest::newRow(qPrintable(folder + QLatin1Char('/') + rel))
                << path << QStringLiteral("qrc:/Tasklora/%1/%2").arg(module, rel);
            ++count;
        }
    }
    QVERIFY(count > 0);
}

void QmlLoadTest::loadsWithoutWarnings()
{
    QFETCH(QString, file);
    QFETCH(QString, url);

    QFile source(file);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const bool compileOnly = source.read(400).contains("qml-load: compile-only");

    g_messages.clear();
    const auto previous = qInstallMessageHandler(captureMessages);
    {
        QQmlEngine engine;
        // The modules are compiled in under "qrc:/<URI path>".
        engine.addImportPath(QStringLiteral("qrc:/"));
        // Those loaded on first use are plugins in a folder of their own.
        engine.addImportPath(QStringLiteral(TASKLORA_QML_DIR));
        // The client's own rounded pictures, as the client's engine has them.
        RoundedPicture::LocalProvider::install(&engine);
        QObject::connect(&engine, &QQmlEngine::warnings, &engine, [](const QList<QQmlError> &errors) {
            for (const auto &e : errors)
                g_messages << e.toString();
        });
        QQmlComponent component(&engine);
        source.seek(0);
        if (source.readAll().contains("pragma Singleton")) {
            // A singleton cannot be a component of its own: reach it through its module.
            const QString uri = url.section(QLatin1Char('/'), 1, 2).replace(QLatin1Char('/'), QLatin1Char('.'));
            const QString name = QFileInfo(file).baseName();
            component.setData(QStringLiteral("import QtQml\nimport %1\nQtObject { property var probe: %2 }\n")
                                  .arg(uri, name)
                                  .toUtf8(),
                              QUrl(QStringLiteral("qrc:/singleton_probe.qml")));
        } else if (url.startsWith(QLatin1String("qrc:/Tasklora/Media/"))) {
            // A plugin's files are in the resources once its module is imported.
            component.setData(QStringLiteral("import Tasklora.Media\n%1 {}\n").arg(QFileInfo(file).baseName()).toUtf8(),
                              QUrl(QStringLiteral("qrc:/media_probe.qml")));
        } else {
            component.loadUrl(QUrl(url));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!component.isLoading(), 10000);
        for (const auto &e : component.errors())
            g_messages << e.toString();
        if (component.isReady() && !compileOnly) {
            std::unique_ptr<QObject> object(component.create());
            if (!object) {
                for (const auto &e : component.errors())
                    g_messages << e.toString();
            }
            QCoreApplication::processEvents();
        }
    }
    qInstallMessageHandler(previous);
    QVERIFY2(g_messages.isEmpty(), qPrintable(g_messages.join(QLatin1Char('\n'))));
}

// A TapHandler that acts on a tap takes the press for itself (an exclusive grab): by default
// it only watches (a passive grab), so every handler under the same point, of a dimmed layer
// or a card beneath, would act on the same tap.
void QmlLoadTest::tapHandlersKeepTheirTaps()
{
    QFETCH(QString, file);
    QFile source(file);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(source.readAll());
    static const QRegularExpression start(QStringLiteral("\\bTapHandler\\s*\\{"));
    static const QRegularExpression acts(QStringLiteral("\\bon(Single|Double)?Tapped\\s*:"));
    static const QRegularExpression exclusive(
        QStringLiteral("gesturePolicy\\s*:\\s*TapHandler\\.(ReleaseWithinBounds|WithinBounds)\\b"));
    for (auto it = start.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        int depth = 0;
        qsizetype end = m.capturedStart();
        for (; end < text.size(); ++end) {
            if (text.at(end) == QLatin1Char('{'))
                ++depth;
            else if (text.at(end) == QLatin1Char('}') && --depth == 0)
                break;
        }
        const QString block = text.mid(m.capturedStart(), end - m.capturedStart() + 1);
        if (!acts.match(block).hasMatch())
            continue;
        const int line = int(text.left(m.capturedStart()).count(QLatin1Char('\n'))) + 1;
        QVERIFY2(exclusive.match(block).hasMatch(),
                 qPrintable(QStringLiteral("line %1: a TapHandler that acts on taps needs "
                                           "gesturePolicy: TapHandler.ReleaseWithinBounds")
                                .arg(line)));
    }
}

void QmlLoadTest::dataBoundTextIsPlain()
{
    QFETCH(QString, file);
    QFile source(file);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QStringList violations = qmlrules::plainTextViolations(QString::fromUtf8(source.readAll()));
    QVERIFY2(violations.isEmpty(),
             qPrintable(QStringLiteral("Text bound to data without textFormat: Text.PlainText at line ")
                        + violations.join(QStringLiteral("; line "))));
}

void QmlLoadTest::plainTextRule_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("violations");
    // clang-format off
    QTest::newRow("bound title") << "Item {\n Text {\n  text: model.title\n }\n}" << 1;
    QTest::newRow("bound, plain") << "Item {\n Text {\n  textFormat: Text.PlainText\n  text: model.title\n }\n}" << 0;
    QTest::newRow("bound, styled") << "Item {\n Text { text: name; textFormat: Text.StyledText }\n}" << 1;
    QTest::newRow("bound label, one line") << "Item { Label { text: a + b; color: \"red\" } }" << 1;
    QTest::newRow("translation") << "Item {\n Text {\n  text: qsTrId(\"generic_ok\")\n }\n}" << 0;
    QTest::newRow("translation and markup") << "Item { Text { text: qsTrId(\"k\") + \" <b>*</b>\"; textFormat: Text.StyledText } }" << 0;
    QTest::newRow("translation with an argument")
        << "Item {\n Text {\n  text: qsTrId(\"k\")\n   .arg(user.name)\n }\n}" << 1;
    QTest::newRow("translation by a bound key") << "Item { Text { text: qsTrId(model.key) } }" << 1;
    QTest::newRow("number and string") << "Item { Text { text: 42 } Text { text: \"•\" } }" << 0;
    QTest::newRow("nested text is the child's") << "Item {\n Text {\n  Rectangle { property string text: x }\n }\n}" << 0;
    QTest::newRow("commented") << "Item {\n // Text { text: x }\n}" << 0;
    QTest::newRow("not a Text") << "Item {\n Button { text: model.title }\n TextField { text: x }\n}" << 0;
    QTest::newRow("alias target") << "Row {\n property alias text: label.text\n Text {\n  id: label\n }\n}" << 1;
    QTest::newRow("text root") << "import QtQuick\nText {\n font.pixelSize: 12\n}" << 1;
    QTest::newRow("text root, plain") << "import QtQuick\nText {\n textFormat: Text.PlainText\n}" << 0;
    QTest::newRow("escaped markup") << "Item {\n Text {\n  // qml-load: escaped markup\n  textFormat: Text.StyledText\n  text: a.replace(/</g, \"&lt;\") + \"<b>*</b>\"\n }\n}" << 0;
    QTest::newRow("markup marked, rich") << "Item {\n Text {\n  // qml-load: escaped markup\n  textFormat: Text.RichText\n  text: a\n }\n}" << 1;
    // clang-format on
}

void QmlLoadTest::plainTextRule()
{
    QFETCH(QString, source);
    QFETCH(int, violations);
    const QStringList found = qmlrules::plainTextViolations(source);
    QVERIFY2(found.size() == violations, qPrintable(found.join(QLatin1Char('|'))));
}

QTEST_MAIN(QmlLoadTest)
#include "qml_load_test.moc"
