// SPDX-License-Identifier: MIT
#include "vexworks_shared_plugin_c_api.h"

#include "vexworks_shared_plugin.h"

// Bridges the C entry point to the C++ plug-in: a null registrar is ignored, and any other is
// looked up in the engine's registrar table and passed to Attach.
extern "C" void VexworksSharedPluginCApiRegisterWithRegistrar(engine::PluginRegistrar *registrar)
{
    if (!registrar)
        return;
    vexworks_shared::VexworksSharedPlugin::Attach(engine::plugin::RegistrarTable::instance().ForHandle(registrar));
}
