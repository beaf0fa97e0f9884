// SPDX-License-Identifier: MIT
// What the desktop does with a tasklora:// link once the package is installed: it runs the
// command line of the installed desktop entry, whose program hands the link to the client
// that already runs, and that client opens the link's page. The running client is the whole
// client in this process; the second start is the program of the unpacked package.
#include "client_harness.h"
#include "core/router/default_router.h"
#include "core/router/router_state.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

namespace {

const QString packageRoot = QStringLiteral(TASKLORA_PACKAGE_ROOT);

// The Exec line of a desktop entry as a launcher reads it: arguments split at spaces unless
// quoted, "%u"/"%U"/"%f"/"%F" replaced by the link, other field codes dropped, "%%" a "%".
QStringList commandLine(const QString &exec, const QString &link)
{
    QStringList arguments;
    QString current;
    bool quoted = false;
    bool started = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            started = true;
        } else if (quoted && c == QLatin1Char('\\') && i + 1 < exec.size()) {
            current += exec.at(++i);
        } else if (!quoted && c == QLatin1Char(' ')) {
            if (started)
                arguments << current;
            current.clear();
            started = false;
        } else if (!quoted && c == QLatin1Char('%') && i + 1 < exec.size()) {
            const QChar code = exec.at(++i);
            if (code == QLatin1Char('%'))
                current += code;
            else if (QStringLiteral("uUfF").contains(code))
                current += link;
            started = true;
        } else {
            current += c;
            started = true;
        }
    }
    if (started)
        arguments << current;
    return arguments;
}

QString execLine(const QString &desktopFile)
{
    QFile file(desktopFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.startsWith(QLatin1String("Exec=")))
            return line.mid(5);
    }
    return {};
}

} // namespace

class PackageLinkE2eTest : public QObject {
    Q_OBJECT

    e2e::ClientHarness m_client;

    static RouterState *router() { return DefaultRouter::routerProvider().state(); }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_client.prepare({QStringLiteral("package-link"), {}}), qPrintable(m_client.error()));
        QVERIFY2(m_client.start(), qPrintable(m_client.error()));
    }

    // A password-reset link, as a mail program hands it to the desktop.
    void aLinkThroughTheInstalledEntryOpensItsPageInTheRunningClient()
    {
        const QString desktopFile = packageRoot + QStringLiteral("/usr/share/applications/com.tasklora.client.desktop");
        const QString exec = execLine(desktopFile);
        QVERIFY2(!exec.isEmpty(), qPrintable(QStringLiteral("no Exec line in ") + desktopFile));
        const QString link = QStringLiteral("tasklora://client.tasklora.test/newPassword?token=reset-7&login=yacine");
        QStringList arguments = commandLine(exec, link);
        QVERIFY(arguments.size() >= 2);
        // The program is found on the search path, where the package puts it.
        const QString program
            = QStandardPaths::findExecutable(arguments.takeFirst(), {packageRoot + QStringLiteral("/usr/bin")});
        QVERIFY2(program.startsWith(packageRoot), qPrintable(program));

        QProcess second;
        second.setProcessChannelMode(QProcess::MergedChannels);
        second.start(program, arguments);
        QVERIFY(second.waitForFinished(60000));
        const QByteArray output = second.readAll();
        QVERIFY2(second.exitStatus() == QProcess::NormalExit && second.exitCode() == 0, output.constData());
        QVERIFY2(output.contains("App is already running"), output.constData());

        QTRY_COMPARE_WITH_TIMEOUT(router()->path(), QStringLiteral("/newPassword"), 10000);
        QCOMPARE(router()->queryParameters().value(QStringLiteral("token")).toString(), QStringLiteral("reset-7"));
        QTRY_VERIFY_WITH_TIMEOUT(m_client.item(QStringLiteral("newPasswordField")), 10000);
    }

    void cleanupTestCase() { m_client.stop(); }
};

int main(int argc, char **argv)
{
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv); // the tray menu is a widget
    PackageLinkE2eTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "package_link_e2e_test.moc"
