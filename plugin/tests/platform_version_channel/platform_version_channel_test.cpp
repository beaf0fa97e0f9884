// SPDX-License-Identifier: MIT
// The plug-in on a real engine registrar: which calls it answers and how, and
// the version class it picks from the system's version tests.
#include "engine/embedding.h"
#include "engine/engine.h"
#include "platform_version.h"
#include "vexworks_shared_plugin_c_api.h"

#include <QtTest>

#include <tuple>

using engine::MethodReply;

// Runs the plug-in on real engine objects and checks its replies and its version wording. The
// channel tests share an order: build an engine, get a registrar from it, register the plug-in,
// then invoke a method and inspect the reply. Replies are gathered in lists, so a missing or
// doubled one shows as a wrong size. The versionClass pair needs no engine and feeds
// PlatformVersionText invented system versions. The channel tests that check the text expect a
// build in which no Windows version test holds.
class PlatformVersionChannelTest : public QObject {
    Q_OBJECT
private slots:
    void dispatch_data();
    void dispatch();
    void facadeCallerSeesTheSameAnswer();
    void eachEngineHasItsOwnPlugin();
    void versionClass_data();
    void versionClass();

private:
    static QList<QVariant> callOnce(engine::PluginRegistrar *registrar, const QString &method, const QVariant &args);
};

QList<QVariant> PlatformVersionChannelTest::callOnce(engine::PluginRegistrar *registrar, const QString &method,
                                                     const QVariant &args)
{
    QList<QVariant> replies;
    // The callback writes to a local list that is returned right away, so the reply has to arrive
    // while invokeMethod runs.
    registrar->channel(QStringLiteral("vexworks_shared"))
        ->invokeMethod({method, args}, [&replies](const QVariant &reply) { replies.append(reply); });
    return replies;
}

void PlatformVersionChannelTest::dispatch_data()
{
    // The column names must match the QFETCH names in dispatch, which looks them up as text.
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariant>("arguments");
    QTest::addColumn<bool>("answered");

    // clang-format off
    QTest::newRow("exact name") << "getPlatformVersion" << QVariant() << true;
    // The handler compares the method name alone, so text, a map or a number as argument must not
    // change the answer.
    QTest::newRow("arguments ignored: text") << "getPlatformVersion" << QVariant(QStringLiteral("x")) << true;
    QTest::newRow("arguments ignored: map")
        << "getPlatformVersion" << QVariant(QVariantMap{{QStringLiteral("a"), 1}}) << true;
    QTest::newRow("arguments ignored: number") << "getPlatformVersion" << QVariant(42) << true;
    // The name comparison is case-sensitive; this row and the next fail if it is ever loosened.
    QTest::newRow("lower case") << "getplatformversion" << QVariant() << false;
    QTest::newRow("capitalised") << "GetPlatformVersion" << QVariant() << false;
    // Blanks are part of the name and are not trimmed at either end.
    QTest::newRow("trailing blank") << "getPlatformVersion " << QVariant() << false;
    QTest::newRow("leading blank") << " getPlatformVersion" << QVariant() << false;
    // One letter short: a match on the beginning of the name is not enough.
    QTest::newRow("prefix") << "getPlatformVersio" << QVariant() << false;
    QTest::newRow("empty") << "" << QVariant() << false;
    QTest::newRow("other method") << "getBatteryLevel" << QVariant() << false;
    // clang-format on
}

void PlatformVersionChannelTest::dispatch()
{
    QFETCH(QString, method);
    QFETCH(QVariant, arguments);
    QFETCH(bool, answered);

    // A new engine for each row keeps one row's registration from affecting the next.
    engine::Engine eng{engine::Project{}};
    engine::PluginRegistrar *registrar = eng.registrarForPlugin(QStringLiteral("VexworksSharedPluginCApi"));
    VexworksSharedPluginCApiRegisterWithRegistrar(registrar);

    const QList<QVariant> replies = callOnce(registrar, method, arguments);
    // QCOMPARE leaves the function on failure, so first() below is not reached with an empty list.
    QCOMPARE(replies.size(), 1);
    const MethodReply reply = MethodReply::fromVariant(replies.first());
    if (answered) {
        QCOMPARE(reply.kind, MethodReply::Kind::Success);
        // No Windows version here: every test fails and the class is empty.
        QCOMPARE(reply.value.toString(), QStringLiteral("Windows "));
    } else {
        QCOMPARE(reply.kind, MethodReply::Kind::NotImplemented);
        // A refusal carries no value, so a caller cannot take it for an answer.
        QVERIFY(reply.value.isNull());
    }
}

void PlatformVersionChannelTest::facadeCallerSeesTheSameAnswer()
{
    engine::Engine eng{engine::Project{}};
    // The same plug-in reached through the embedding functions, whose names and values are
    // standard C++ types instead of Qt ones.
    engine::PluginRegistrar *registrar = engine::embedding::RegistrarForPlugin(&eng, "VexworksSharedPluginCApi");
    VexworksSharedPluginCApiRegisterWithRegistrar(registrar);

    std::vector<engine::embedding::MethodReply> replies;
    auto collect = [&replies](const engine::embedding::MethodReply &r) { replies.push_back(r); };
    // The integer argument repeats the check that arguments are ignored, here with the facade's
    // own value type.
    engine::embedding::InvokeMethod(registrar, "vexworks_shared", {"getPlatformVersion", std::int64_t(7)}, collect);
    engine::embedding::InvokeMethod(registrar, "vexworks_shared", {"getPlatformVersion ", {}}, collect);
    // No handler is set on this channel, and the caller still gets a reply: not implemented.
    engine::embedding::InvokeMethod(registrar, "other_channel", {"getPlatformVersion", {}}, collect);

    // Checked before the indexing below, which has no bounds check of its own. QCOMPARE wants both
    // sides of one type, hence size_t.
    QCOMPARE(replies.size(), size_t(3));
    QCOMPARE(replies[0].kind, engine::embedding::MethodReply::Kind::Success);
    QCOMPARE(std::get<std::string>(replies[0].value), std::string("Windows "));
    QCOMPARE(replies[1].kind, engine::embedding::MethodReply::Kind::NotImplemented);
    QCOMPARE(replies[2].kind, engine::embedding::MethodReply::Kind::NotImplemented);
}

void PlatformVersionChannelTest::eachEngineHasItsOwnPlugin()
{
    // Held by pointer so that it can be destroyed in the middle of the test while the second
    // engine lives on.
    auto first = std::make_unique<engine::Engine>(engine::Project{});
    engine::Engine second{engine::Project{}};
    VexworksSharedPluginCApiRegisterWithRegistrar(
        first->registrarForPlugin(QStringLiteral("VexworksSharedPluginCApi")));
    // Kept for use after the first engine is gone; it belongs to the second one.
    engine::PluginRegistrar *kept = second.registrarForPlugin(QStringLiteral("VexworksSharedPluginCApi"));
    VexworksSharedPluginCApiRegisterWithRegistrar(kept);

    // The first engine's shutdown takes its plug-in along and leaves the other one answering.
    first.reset();
    const QList<QVariant> replies = callOnce(kept, QStringLiteral("getPlatformVersion"), {});
    QCOMPARE(replies.size(), 1);
    QCOMPARE(MethodReply::fromVariant(replies.first()).kind, MethodReply::Kind::Success);

    // Registering a third engine after the first is gone works the same.
    engine::Engine third{engine::Project{}};
    engine::PluginRegistrar *fresh = third.registrarForPlugin(QStringLiteral("VexworksSharedPluginCApi"));
    VexworksSharedPluginCApiRegisterWithRegistrar(fresh);
    // value(0) gives an empty variant when no reply came, where first() would need a filled list.
    QCOMPARE(MethodReply::fromVariant(callOnce(fresh, QStringLiteral("getPlatformVersion"), {}).value(0)).kind,
             MethodReply::Kind::Success);
}

void PlatformVersionChannelTest::versionClass_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("servicePack");
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("Windows 11 (10.0)") << 10 << 0 << 0 << "Windows 10+";
    // 6.3 fails the test for 10.0 and passes the one for 6.2, so it shares the class of 6.2.
    QTest::newRow("Windows 8.1 (6.3)") << 6 << 3 << 0 << "Windows 8";
    QTest::newRow("Windows 8 (6.2)") << 6 << 2 << 0 << "Windows 8";
    // 6.1.1 lies above 6.1.0 and below 6.2.0, so the service pack does not change the class.
    QTest::newRow("Windows 7 SP1 (6.1)") << 6 << 1 << 1 << "Windows 7";
    QTest::newRow("Windows 7 (6.1)") << 6 << 1 << 0 << "Windows 7";
    // The minor number decides before the service pack: 6.0.2 is below 6.1.0. The expected text
    // keeps its trailing blank.
    QTest::newRow("Vista SP2 (6.0)") << 6 << 0 << 2 << "Windows ";
    QTest::newRow("XP (5.1)") << 5 << 1 << 3 << "Windows ";
    // clang-format on
}

void PlatformVersionChannelTest::versionClass()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, servicePack);
    QFETCH(QString, expected);

    // The system's test: all three fields together, greater or equal, in order of importance.
    const auto system = std::make_tuple(major, minor, servicePack);
    const auto isAtLeast = [system](std::uint16_t ma, std::uint16_t mi, std::uint16_t sp) {
        // Tuples compare from the left, so 10.0.0 against 6.2.0 is settled by the major number.
        // The casts give both sides the same element type.
        return system >= std::make_tuple(int(ma), int(mi), int(sp));
    };
    // The lambda stands in for the system call, which lets these rows run on any platform.
    QCOMPARE(QString::fromStdString(vexworks_shared::PlatformVersionText(isAtLeast)), expected);
}

// Starts without a GUI application object, so the test needs no display.
QTEST_GUILESS_MAIN(PlatformVersionChannelTest)
#include "platform_version_channel_test.moc"
