// SPDX-License-Identifier: MIT
#pragma once

#include "engine/plugin_registrar.h"

namespace vexworks_shared {

// Answers "getPlatformVersion" on "vexworks_shared". Holds no state.
class VexworksSharedPlugin : public engine::plugin::Plugin {
public:
    static void Attach(engine::plugin::Registrar *registrar);

    void AnswerMethodCall(const engine::embedding::MethodCall &call,
                          std::unique_ptr<engine::embedding::MethodResult> result);
};

} // namespace vexworks_shared
