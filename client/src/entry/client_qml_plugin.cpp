// SPDX-License-Identifier: MIT
// The shell's QML plugin. The application's modules are static; a static module is known to the
// QML engine only once its plugin is imported. Importing this one imports them all, so a program
// (the application library, a test) names one plugin and gets every module.
#include <QtQml/qqmlextensionplugin.h>

extern void qml_register_types_Tasklora_Client();
Q_GHS_KEEP_REFERENCE(qml_register_types_Tasklora_Client)

Q_IMPORT_QML_PLUGIN(Tasklora_CorePlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_AuthenticationPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ChatPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_CommunityPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_HomePlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_IntroVideoPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_MissionPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_PaymentPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ProfilePlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_RequestPlugin)

class Tasklora_ClientPlugin : public QQmlEngineExtensionPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlEngineExtensionInterface_iid)

public:
    explicit Tasklora_ClientPlugin(QObject *parent = nullptr) : QQmlEngineExtensionPlugin(parent)
    {
        volatile auto registration = &qml_register_types_Tasklora_Client;
        Q_UNUSED(registration);
    }
};

#include "client_qml_plugin.moc"
