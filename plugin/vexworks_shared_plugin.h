// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class PluginRegistrar;
}

#if defined(_WIN32)
#define VEXWORKS_PLUGIN_EXPORT __declspec(dllexport)
#else
#define VEXWORKS_PLUGIN_EXPORT __attribute__((visibility("default")))
#endif

extern "C" VEXWORKS_PLUGIN_EXPORT void VexworksSharedPluginCApiRegisterWithRegistrar(engine::PluginRegistrar *registrar);
