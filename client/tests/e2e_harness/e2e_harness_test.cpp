// SPDX-License-Identifier: MIT
// The e2e harness itself: a QML script warning of the client fails the e2e test function it
// comes in, though the function asked for nothing. The failing run is this program again, run
// as a child with TASKLORA_PLANT_QML_WARNING set.
#include "client_harness.h"

#include <QApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

namespace {

const char *const plantVariable = "TASKLORA_PLANT_QML_WARNING";

} // namespace

// The child's run: an e2e test whose only function passes but for a planted script error.
class PlantedWarningRun : public QObject {
    Q_OBJECT
    e2e::ClientHarness m_client;

private slots:
    void initTestCase()
    {
        e2e::ClientSetup setup;
        setup.instanceName = QStringLiteral("harness-e2e");
        QVERIFY2(m_client.prepare(setup), qPrintable(m_client.error()));
        QVERIFY2(m_client.start(), qPrintable(m_client.error()));
    }

    void aScriptErrorOfTheClientsQml()
    {
        QQmlComponent planted(m_client.view()->engine());
        planted.setData("import QtQuick\nItem {\n    Component.onCompleted: plantedMissing.call()\n}\n",
                        QUrl(QStringLiteral("qrc:/planted/Planted.qml")));
        const std::unique_ptr<QObject> made(planted.create());
        QVERIFY2(made, qPrintable(planted.errorString()));
    }
};

class E2eHarnessTest : public QObject {
    Q_OBJECT

private slots:
    void aQmlScriptWarningFailsTheFunction()
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(plantVariable), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        QVERIFY(child.waitForFinished(90000));
        const QString output = QString::fromLocal8Bit(child.readAll());
        QVERIFY2(output.contains(QLatin1String("PASS   : PlantedWarningRun::initTestCase()")), qPrintable(output));
        QVERIFY2(output.contains(QLatin1String("FAIL!  : PlantedWarningRun::aScriptErrorOfTheClientsQml()")),
                 qPrintable(output));
        QVERIFY2(output.contains(QLatin1String("Planted.qml:3: ReferenceError: plantedMissing is not defined")),
                 qPrintable(output));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 1);
    }
};

int main(int argc, char **argv)
{
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(plantVariable)) {
        PlantedWarningRun run;
        return QTest::qExec(&run, argc, argv);
    }
    E2eHarnessTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "e2e_harness_test.moc"
