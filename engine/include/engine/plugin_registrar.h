// SPDX-License-Identifier: MIT
#pragma once

// The plug-in side of the embedding interface, compiled into each plug-in
// library: a plug-in base, the library's own registrar object per engine
// registrar, and a method channel on the registrar's endpoint.

#include "engine/embedding.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::plugin {

class Plugin {
public:
    virtual ~Plugin() = default;
};

// Owns the plug-ins handed to it; lives until the engine destroys the registrar.
class Registrar {
public:
    explicit Registrar(PluginRegistrar *handle) : m_handle(handle) {}
    Registrar(const Registrar &) = delete;
    Registrar &operator=(const Registrar &) = delete;

    PluginRegistrar *handle() const { return m_handle; }
    void AddPlugin(std::unique_ptr<Plugin> plugin) { m_plugins.push_back(std::move(plugin)); }
    std::size_t pluginCount() const { return m_plugins.size(); }

private:
    PluginRegistrar *m_handle;
    std::vector<std::unique_ptr<Plugin>> m_plugins;
};

// One table per plug-in library: engine registrar handle -> own registrar object.
class RegistrarTable {
public:
    static RegistrarTable &instance()
    {
        static RegistrarTable table;
        return table;
    }

    Registrar *ForHandle(PluginRegistrar *handle)
    {
        auto it = m_registrars.find(handle);
        if (it != m_registrars.end())
            return it->second.get();
        auto *registrar = m_registrars.emplace(handle, std::make_unique<Registrar>(handle)).first->second.get();
        embedding::SetRegistrarDestructionHandler(handle, [this](PluginRegistrar *gone) { m_registrars.erase(gone); });
        return registrar;
    }

    std::size_t size() const { return m_registrars.size(); }

private:
    std::map<PluginRegistrar *, std::unique_ptr<Registrar>> m_registrars;
};

// A named channel with the standard method encoding. The object itself may be
// discarded: the handler stays on the endpoint.
class MethodChannel {
public:
    MethodChannel(PluginRegistrar *registrar, std::string name) : m_registrar(registrar), m_name(std::move(name)) {}

    const std::string &name() const { return m_name; }
    void SetMethodCallHandler(embedding::MethodCallHandler handler) const
    {
        embedding::SetMethodCallHandler(m_registrar, m_name, std::move(handler));
    }
    void InvokeMethod(const embedding::MethodCall &call,
                      std::function<void(const embedding::MethodReply &)> onReply) const
    {
        embedding::InvokeMethod(m_registrar, m_name, call, std::move(onReply));
    }

private:
    PluginRegistrar *m_registrar;
    std::string m_name;
};

} // namespace engine::plugin
