// SPDX-License-Identifier: MIT
#include "plugin_registrant.h"

#include "engine/engine.h"
#include "vexworks_shared_plugin.h"

void registerPlugins(engine::Engine *engine)
{
    VexworksSharedPluginCApiRegisterWithRegistrar(engine->registrarForPlugin(QStringLiteral("VexworksSharedPluginCApi")));
}
