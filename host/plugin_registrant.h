// SPDX-License-Identifier: MIT
#pragma once

#include <array>

namespace engine {
class Engine;
class PluginRegistrar;
} // namespace engine

// A registrar name and the entry that registers its plug-in.
struct NativePluginRegistration {
    const char *registrarName;
    void (*registerWithRegistrar)(engine::PluginRegistrar *registrar);
};

// Every native plug-in of the system, in the order in which it is registered.
const std::array<NativePluginRegistration, 18> &NativePluginRegistrations();

// Registers every native plug-in with a running engine, in that order.
void RegisterNativePlugins(engine::Engine *engine);
