// SPDX-License-Identifier: MIT
#include "vexworks_shared_plugin.h"

#include "platform_version.h"

namespace vexworks_shared {

// Serves the "vexworks_shared" channel: Attach creates the plug-in, sets a handler that forwards
// to AnswerMethodCall, and gives the plug-in to the registrar.
void VexworksSharedPlugin::Attach(engine::plugin::Registrar *registrar)
{
    const engine::plugin::MethodChannel channel(registrar->handle(), "vexworks_shared");
    auto plugin = std::make_unique<VexworksSharedPlugin>();
    // The registrar owns the plug-in and outlives the handler, so a plain pointer is safe.
    channel.SetMethodCallHandler([self = plugin.get()](const engine::embedding::MethodCall &call,
                                                       std::unique_ptr<engine::embedding::MethodResult> result) {
        self->AnswerMethodCall(call, std::move(result));
    });
    // Moving the unique_ptr leaves the object at its address, so the pointer captured above stays
    // valid.
    registrar->AddPlugin(std::move(plugin));
}

void VexworksSharedPlugin::AnswerMethodCall(const engine::embedding::MethodCall &call,
                                            std::unique_ptr<engine::embedding::MethodResult> result)
{
    // Only the exact name matches, and the call's arguments are not looked at.
    if (call.method == "getPlatformVersion")
        result->Success(PlatformVersionText(IsWindowsVersionOrGreater));
    else
        result->NotImplemented();
}

} // namespace vexworks_shared
