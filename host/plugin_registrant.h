// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Engine;
}

// Registers every native plug-in with the engine, in a fixed order.
void registerPlugins(engine::Engine *engine);
