// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class PluginRegistrar;
}

#if defined(_WIN32)
#if defined(VEXWORKS_PLUGIN_BUILD)
#define VEXWORKS_PLUGIN_EXPORT __declspec(dllexport)
#else
#define VEXWORKS_PLUGIN_EXPORT __declspec(dllimport)
#endif
#else
#define VEXWORKS_PLUGIN_EXPORT __attribute__((visibility("default")))
#endif

// The library's only export: registers the plug-in with an engine registrar.
extern "C" VEXWORKS_PLUGIN_EXPORT void
VexworksSharedPluginCApiRegisterWithRegistrar(engine::PluginRegistrar *registrar);
