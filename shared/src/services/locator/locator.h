// SPDX-License-Identifier: MIT
#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <vector>

// The one registry of process-wide services, resolved by type (and an optional name).
class Locator {
public:
    static Locator &instance();

    template<typename T> void registerSingleton(std::shared_ptr<T> service, const QString &name = {})
    {
        entry<T>(name) = Entry{std::static_pointer_cast<void>(std::move(service)), {}, false};
    }

    template<typename T>
    void registerLazySingleton(std::function<std::shared_ptr<T>()> factory, const QString &name = {})
    {
        entry<T>(name)
            = Entry{nullptr, [f = std::move(factory)] { return std::static_pointer_cast<void>(f()); }, false};
    }

    // Starts the factory at once; the service is ready when it completes.
    template<typename T>
    void registerSingletonAsync(std::function<QCoro::Task<std::shared_ptr<T>>()> factory, const QString &name = {})
    {
        entry<T>(name) = Entry{nullptr, {}, true};
        m_pending.push_back(startAsync<T>(std::move(factory), name));
    }

    template<typename T> bool isRegistered(const QString &name = {}) const
    {
        return m_entries.count(Key{std::type_index(typeid(T)), name}) > 0;
    }

    // The registered instance; a lazy singleton is created here on first use.
    template<typename T> std::shared_ptr<T> get(const QString &name = {})
    {
        const auto it = m_entries.find(Key{std::type_index(typeid(T)), name});
        if (it == m_entries.end())
            throw std::logic_error(std::string("Locator: not registered: ") + typeid(T).name());
        Entry &e = it->second;
        if (!e.instance && e.factory)
            e.instance = e.factory();
        if (!e.instance)
            throw std::logic_error(std::string("Locator: not ready: ") + typeid(T).name());
        return std::static_pointer_cast<T>(e.instance);
    }

    // The instance, or none when T was never registered.
    template<typename T> std::shared_ptr<T> find(const QString &name = {})
    {
        return isRegistered<T>(name) ? get<T>(name) : nullptr;
    }

    template<typename T> T &call(const QString &name = {}) { return *get<T>(name); }

    // Completes when every asynchronous singleton registered so far is ready.
    QCoro::Task<> ensureAllReady();

    // Drops every registration: tests, and the application object's end (the product fills the
    // locator once).
    void reset();

private:
    struct Key {
        std::type_index type;
        QString name;
        bool operator<(const Key &o) const { return type != o.type ? type < o.type : name < o.name; }
    };
    struct Entry {
        std::shared_ptr<void> instance;
        std::function<std::shared_ptr<void>()> factory;
        bool async = false;
    };

    template<typename T> Entry &entry(const QString &name) { return m_entries[Key{std::type_index(typeid(T)), name}]; }

    template<typename T>
    QCoro::Task<> startAsync(std::function<QCoro::Task<std::shared_ptr<T>>()> factory, QString name)
    {
        std::shared_ptr<T> service = co_await factory();
        entry<T>(name).instance = std::static_pointer_cast<void>(std::move(service));
    }

    std::map<Key, Entry> m_entries;
    std::vector<QCoro::Task<>> m_pending;
};
