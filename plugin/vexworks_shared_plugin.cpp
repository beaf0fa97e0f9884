// SPDX-License-Identifier: MIT
#include "vexworks_shared_plugin.h"

#include "engine/engine.h"

extern "C" void VexworksSharedPluginCApiRegisterWithRegistrar(engine::PluginRegistrar *registrar)
{
    if (!registrar)
        return;
    registrar->channel(QStringLiteral("vexworks_shared"))
        ->setMethodCallHandler([](const engine::MethodCall &, std::unique_ptr<engine::MethodResult> result) {
            result->notImplemented();
        });
}
