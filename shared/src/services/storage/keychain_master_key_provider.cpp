// SPDX-License-Identifier: MIT
#include "keychain_master_key_provider.h"

#include "storage_exception.h"

#include <QCoro/QCoroSignal>
#include <qt6keychain/keychain.h>

#include <memory>

namespace {

// Runs a job and waits for it, at most `timeout`. The caller owns the job; a job that never
// answers is handed over to delete itself once it finishes.
struct DeleteLater {
    void operator()(QObject *object) const { object->deleteLater(); }
};
template<typename Job> using JobPtr = std::unique_ptr<Job, DeleteLater>;

template<typename Job> QCoro::Task<bool> runJob(JobPtr<Job> &job, std::chrono::milliseconds timeout)
{
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->start();
    const auto finished = co_await qCoro(job.get(), &QKeychain::Job::finished, timeout);
    if (finished)
        co_return true;
    QObject::connect(job.get(), &QKeychain::Job::finished, job.get(), &QObject::deleteLater);
    job.release();
    co_return false;
}

StorageException jobError(const QString &what, QKeychain::Job *job)
{
    return StorageException(what, QStringLiteral("%1 (code %2)").arg(job->errorString()).arg(int(job->error())));
}

} // namespace

KeychainMasterKeyProvider::KeychainMasterKeyProvider(QString serviceName, QString entryName,
                                                     std::chrono::milliseconds timeout)
    : m_serviceName(std::move(serviceName)), m_entryName(std::move(entryName)), m_timeout(timeout)
{
}

QCoro::Task<std::optional<QByteArray>> KeychainMasterKeyProvider::loadKey()
{
    // qtkeychain 0.13 cannot tell whether a key service exists: this read is the probe.
    JobPtr<QKeychain::ReadPasswordJob> job(new QKeychain::ReadPasswordJob(m_serviceName));
    job->setKey(m_entryName);
    const bool answered = co_await runJob(job, m_timeout);
    if (!answered)
        throw StorageException(QStringLiteral("The key service did not answer"));
    if (job->error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (job->error() == QKeychain::AccessDenied || job->error() == QKeychain::AccessDeniedByUser)
        throw jobError(QStringLiteral("The key service refused to give the master key"), job.get());
    // Anything else (no Secret Service, no session bus): there is no key service to ask.
    if (job->error() != QKeychain::NoError)
        throw StorageException::noKeyService(
            QStringLiteral("%1 (code %2)").arg(job->errorString()).arg(int(job->error())));
    co_return job->binaryData();
}

QCoro::Task<> KeychainMasterKeyProvider::saveKey(QByteArray key)
{
    JobPtr<QKeychain::WritePasswordJob> job(new QKeychain::WritePasswordJob(m_serviceName));
    job->setKey(m_entryName);
    job->setBinaryData(key);
    const bool answered = co_await runJob(job, m_timeout);
    if (!answered)
        throw StorageException(QStringLiteral("The key service did not answer"));
    if (job->error() != QKeychain::NoError)
        throw jobError(QStringLiteral("The key service refused to keep the master key"), job.get());
}
