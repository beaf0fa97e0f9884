// SPDX-License-Identifier: MIT
#include "plugin_registrant.h"

#include "engine/embedding.h"
#include "vexworks_shared_plugin_c_api.h"

namespace {

// Platform components the application library serves itself on Qt, inside
// the process: their registrars are still claimed in the fixed order so that
// they live exactly as long as the engine.
void RegisterInProcessComponent(engine::PluginRegistrar *) {}

} // namespace

// Registration order is the order of the rows, and the plug-in registration test compares it name
// by name. The count 18 is part of the type: a longer list does not compile, while a shorter one
// would leave null entries at the end for the loop below to call.
const std::array<NativePluginRegistration, 18> &NativePluginRegistrations()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const std::array<NativePluginRegistration, 18> registrations{{
        {"DeepLinksPluginCApi", RegisterInProcessComponent},
        {"ConnectivityPluginCApi", RegisterInProcessComponent},
        {"VexworksSharedPluginCApi", VexworksSharedPluginCApiRegisterWithRegistrar},
        {"EmojiPickerPluginCApi", RegisterInProcessComponent},
        {"FileSaverPluginCApi", RegisterInProcessComponent},
        {"FileSelectorPluginCApi", RegisterInProcessComponent},
        {"PushServiceCorePluginCApi", RegisterInProcessComponent},
        {"WebViewPluginCApi", RegisterInProcessComponent},
        {"SecureStoragePluginCApi", RegisterInProcessComponent},
        {"GeolocationPluginCApi", RegisterInProcessComponent},
        {"VideoBackendPluginCApi", RegisterInProcessComponent},
        {"VideoOutputPluginCApi", RegisterInProcessComponent},
        {"PrintingPluginCApi", RegisterInProcessComponent},
        {"ScreenInfoPluginCApi", RegisterInProcessComponent},
        {"SharePluginCApi", RegisterInProcessComponent},
        {"SystemTrayPluginCApi", RegisterInProcessComponent},
        {"UrlLauncherPluginCApi", RegisterInProcessComponent},
        {"WindowManagerPluginCApi", RegisterInProcessComponent},
    }};
    return registrations;
}

void RegisterNativePlugins(engine::Engine *engine)
{
    // The registrar is requested before the entry runs, so a name is claimed in the engine even
    // where the entry does nothing.
    for (const NativePluginRegistration &r : NativePluginRegistrations())
        r.registerWithRegistrar(engine::embedding::RegistrarForPlugin(engine, r.registrarName));
}
