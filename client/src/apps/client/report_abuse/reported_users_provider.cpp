// SPDX-License-Identifier: MIT
#include "reported_users_provider.h"

#include "apps/client/community/signed_in_user.h"
#include "services/locator/locator.h"
#include "services/logger/logger.h"
#include "services/storage/storage_service.h"

#include <QCoro/QCoroSignal>
#include <QPointer>

// Keeps the ids the signed-in user has reported in memory and mirrors them to storage under that
// user's key. A change of user raises m_epoch, empties the list and starts a new read, and
// loadFrom drops its answer if m_epoch has moved on since. markReported changes memory first and
// storage second, and setIds signals only when the list differs.
ReportedUsersProvider::ReportedUsersProvider(StorageReader storage, SignedInUser *user, QObject *parent)
    : QObject(parent), m_storage(std::move(storage)), m_user(user ? user : SignedInUser::fromLocator(this))
{
    m_user->setParent(this);
    connect(m_user, &SignedInUser::changed, this, [this] {
        // Must come before load, which passes the epoch on: the new read then counts as current
        // and a running one as outdated.
        ++m_epoch;
        setIds({});
        load();
    });
    load();
}

ReportedUsersProvider::~ReportedUsersProvider() = default;

std::shared_ptr<ReportedUsersProvider> ReportedUsersProvider::fromLocator()
{
    return std::make_shared<ReportedUsersProvider>([] { return Locator::instance().get<StorageService>(); }, nullptr);
}

std::optional<QString> ReportedUsersProvider::prefsKey() const
{
    const QString id = m_user->id();
    if (id.isEmpty())
        return std::nullopt;
    return keyPrefix + id;
}

void ReportedUsersProvider::setIds(QStringList ids)
{
    if (ids == m_ids)
        return;
    m_ids = std::move(ids);
    emit reportedChanged();
}

void ReportedUsersProvider::load()
{
    const std::optional<QString> key = prefsKey();
    if (!key) {
        m_loading = false;
        // Also wakes callers of loaded() that were waiting for the read of a user who has since
        // signed out.
        emit loadFinished();
        return;
    }
    m_loading = true;
    // The task is not awaited; it runs on by itself and ends with loadFinished.
    loadFrom(*key, m_epoch);
}

QCoro::Task<> ReportedUsersProvider::loadFrom(QString key, quint64 epoch)
{
    QPointer<ReportedUsersProvider> self(this);
    std::optional<QStringList> stored;
    try {
        const std::shared_ptr<StorageService> storage = m_storage();
        stored = co_await storage->getStringList(key);
    } catch (const std::exception &e) {
        tasklora::Logger::warning(QStringLiteral("Failed to read reported users"), QString::fromUtf8(e.what()));
    }
    // A read for an older user leaves m_loading alone, because the newer load has set it for
    // itself.
    if (!self || self->m_epoch != epoch)
        co_return;
    // Ids added while the list was being read stay, after the stored ones.
    QStringList ids = stored.value_or(QStringList{});
    // Stored [a, b] and memory [b, c] give [a, b, c].
    for (const QString &id : std::as_const(self->m_ids)) {
        if (!ids.contains(id))
            ids << id;
    }
    // The flag and the list are settled before loadFinished, so whoever waits in loaded() resumes
    // with the complete set.
    self->m_loading = false;
    self->setIds(std::move(ids));
    emit self->loadFinished();
}

QCoro::Task<> ReportedUsersProvider::loaded()
{
    if (!m_loading)
        co_return;
    co_await qCoro(this, &ReportedUsersProvider::loadFinished);
}

QCoro::Task<> ReportedUsersProvider::markReported(QString userId)
{
    if (userId.isEmpty() || m_ids.contains(userId))
        co_return;
    QStringList ids = m_ids;
    ids << userId;
    setIds(ids);
    // Taken before the suspension, so the write goes to the user who was signed in at the call.
    // Without a key the id stays in memory only.
    const std::optional<QString> key = prefsKey();
    if (!key)
        co_return;
    const std::shared_ptr<StorageService> storage = m_storage();
    // No member is used after this point, so the object may go while the write runs.
    co_await storage->setStringList(*key, ids);
}
