// SPDX-License-Identifier: MIT
// The host registers every native plug-in once, in its fixed order.
#include "engine/engine.h"
#include "plugin_registrant.h"

#include <QtTest>

// Runs the host's registration against a bare engine, without starting the host program or showing
// a window. One test compares the names the engine recorded with a written-out list and then with
// the table itself. The other sends a method call through a registered plug-in's channel and reads
// the reply, which shows that registration installed a working handler and did not just claim a
// name.
class PluginRegistrationTest : public QObject {
    Q_OBJECT
private slots:
    void registersInFixedOrder();
    void makersPluginAnswersAfterRegistration();
};

void PluginRegistrationTest::registersInFixedOrder()
{
    engine::Engine eng{engine::Project{}};
    RegisterNativePlugins(&eng);

    const std::vector<QString> order = eng.registeredPlugins();
    // Written out by hand instead of taken from the table, so a change of order there fails here
    // until both are changed.
    const std::vector<QString> expected{
        QStringLiteral("DeepLinksPluginCApi"),       QStringLiteral("ConnectivityPluginCApi"),
        QStringLiteral("VexworksSharedPluginCApi"),  QStringLiteral("EmojiPickerPluginCApi"),
        QStringLiteral("FileSaverPluginCApi"),       QStringLiteral("FileSelectorPluginCApi"),
        QStringLiteral("PushServiceCorePluginCApi"), QStringLiteral("WebViewPluginCApi"),
        QStringLiteral("SecureStoragePluginCApi"),   QStringLiteral("GeolocationPluginCApi"),
        QStringLiteral("VideoBackendPluginCApi"),    QStringLiteral("VideoOutputPluginCApi"),
        QStringLiteral("PrintingPluginCApi"),        QStringLiteral("ScreenInfoPluginCApi"),
        QStringLiteral("SharePluginCApi"),           QStringLiteral("SystemTrayPluginCApi"),
        QStringLiteral("UrlLauncherPluginCApi"),     QStringLiteral("WindowManagerPluginCApi"),
    };
    QCOMPARE(order, expected);
    // The table itself is what the Windows host walks as well.
    QCOMPARE(NativePluginRegistrations().size(), expected.size());
    // The sizes were compared just above, and a failed QCOMPARE leaves the function, so the index
    // stays within the table.
    for (size_t i = 0; i < expected.size(); ++i)
        QCOMPARE(QLatin1String(NativePluginRegistrations()[i].registrarName), expected[i]);
}

void PluginRegistrationTest::makersPluginAnswersAfterRegistration()
{
    engine::Engine eng{engine::Project{}};
    RegisterNativePlugins(&eng);

    engine::PluginRegistrar *registrar = eng.registrarForPlugin(QStringLiteral("VexworksSharedPluginCApi"));
    int replies = 0;
    engine::MethodReply reply;
    registrar->channel(QStringLiteral("vexworks_shared"))
        ->invokeMethod({QStringLiteral("getPlatformVersion"), {}}, [&](const QVariant &v) {
            ++replies;
            reply = engine::MethodReply::fromVariant(v);
        });
    // The reply must have come before invokeMethod returned, as no event loop runs in between. A
    // count of 0 would mean a late answer, 2 a repeated one.
    QCOMPARE(replies, 1);
    // The count alone is not enough: a channel without a handler also replies once, with
    // notImplemented.
    QCOMPARE(reply.kind, engine::MethodReply::Kind::Success);
    QVERIFY(reply.value.toString().startsWith(QLatin1String("Windows ")));
    // Asking again for a registered name gives the same registrar, not a new registration.
    QCOMPARE(eng.registeredPlugins().size(), size_t(18));
}

QTEST_GUILESS_MAIN(PluginRegistrationTest)
#include "plugin_registration_test.moc"
