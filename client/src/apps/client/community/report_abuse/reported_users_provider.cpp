// SPDX-License-Identifier: MIT
#include "reported_users_provider.h"

#include "helpers/next_signal.h"
#include "services/logger/logger.h"
#include "services/storage/storage_service.h"

#include <QPointer>

// Keeps the reported ids in memory and mirrors them to storage under a key of their own for each
// user. The constructor starts the read without waiting, so the list can be used at once; the
// stored ids are merged in when the read ends, and loadFinished then releases those waiting in
// loaded(). A new id goes into memory first, and the whole list is written afterwards.
ReportedUsersProvider::ReportedUsersProvider(Dependencies dependencies, QObject *parent)
    : StateStore<QStringList, ReportedUsersLookup>(parent), m_deps(std::move(dependencies))
{
    if (const std::optional<QString> key = prefsKey()) {
        // Set before the call: a read that ends without suspending clears the flag inside
        // loadFrom, and the other order would leave loaded() waiting for a signal already sent.
        m_loading = true;
        loadFrom(*key);
    }
}

ReportedUsersProvider::~ReportedUsersProvider() = default;

std::optional<QString> ReportedUsersProvider::prefsKey() const
{
    if (m_deps.userId.isEmpty())
        return std::nullopt;
    return keyPrefix + m_deps.userId;
}

QCoro::Task<> ReportedUsersProvider::loadFrom(QString key)
{
    QPointer<ReportedUsersProvider> self(this);
    std::optional<QStringList> stored;
    try {
        const std::shared_ptr<StorageService> storage = m_deps.storage;
        stored = co_await storage->getStringList(key);
    } catch (const std::exception &e) {
        // A failed read goes on with no stored list, so the flag still falls and waiters are still
        // released.
        tasklora::Logger::warning(QStringLiteral("Failed to read reported users"), QString::fromUtf8(e.what()));
    }
    if (!self)
        co_return;
    self->m_loading = false;
    // Ids added while the list was being read stay, after the stored ones.
    self->update([&](QStringList &ids) {
        // Stored [a, b] and [b, c] in memory give [a, b, c].
        QStringList merged = stored.value_or(QStringList{});
        for (const QString &id : std::as_const(ids)) {
            if (!merged.contains(id))
                merged << id;
        }
        ids = std::move(merged);
    });
    emit self->loadFinished();
}

QCoro::Task<> ReportedUsersProvider::loaded()
{
    if (!m_loading)
        co_return;
    QCoro::Task<> load = nextSignal(this, &ReportedUsersProvider::loadFinished);
    co_await std::move(load);
}

QCoro::Task<> ReportedUsersProvider::markReported(QString userId)
{
    if (userId.isEmpty() || state().contains(userId))
        co_return;
    update([&](QStringList &ids) { ids << userId; });
    const std::optional<QString> key = prefsKey();
    if (!key)
        co_return;
    const std::shared_ptr<StorageService> storage = m_deps.storage;
    QCoro::Task<> saving = storage->setStringList(*key, state());
    co_await std::move(saving);
}
