// SPDX-License-Identifier: MIT
#include "keychain_master_key_provider.h"

#include "storage_exception.h"

#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <QFuture>
#include <QFutureWatcher>
#include <QHash>
#include <QPromise>
#include <QThread>
#include <qt6keychain/keychain.h>

#include <functional>
#include <memory>

namespace {

// What a finished job told.
struct KeyJobOutcome {
    QKeychain::Error error = QKeychain::NoError;
    QString errorString;
    QByteArray data;
};

// qtkeychain queues the jobs of the process through one executor, made on the thread of the
// first job: every job runs on this one thread, which ends with the application object.
class KeyServiceThread {
public:
    static QObject *context()
    {
        // Never deleted: the thread is stopped with the application object.
        static KeyServiceThread *instance = [] {
            s_running = new KeyServiceThread;
            qAddPostRoutine(&KeyServiceThread::stop);
            return s_running;
        }();
        return instance->m_context;
    }

private:
    KeyServiceThread()
    {
        m_thread.setObjectName(QStringLiteral("key service"));
        m_context = new QObject;
        m_context->moveToThread(&m_thread);
        m_thread.start();
    }

    static void stop()
    {
        if (!s_running)
            return;
        // A job still waiting for a key service that never answered is left behind.
        s_running->m_thread.quit();
        s_running->m_thread.wait();
        delete s_running->m_context;
        s_running->m_context = nullptr;
    }

    static inline KeyServiceThread *s_running = nullptr;
    QThread m_thread;
    QObject *m_context = nullptr;
};

// Starts the job `make` builds on the key service's thread; the future holds its outcome.
QFuture<KeyJobOutcome> startJob(std::function<QKeychain::Job *()> make)
{
    auto promise = std::make_shared<QPromise<KeyJobOutcome>>();
    QFuture<KeyJobOutcome> future = promise->future();
    promise->start();
    QMetaObject::invokeMethod(
        KeyServiceThread::context(),
        [promise, make] {
            QKeychain::Job *job = make();
            job->setAutoDelete(true);
            job->setInsecureFallback(false);
            QObject::connect(job, &QKeychain::Job::finished, job, [promise](QKeychain::Job *done) {
                KeyJobOutcome outcome{done->error(), done->errorString(), {}};
                if (auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(done))
                    outcome.data = read->binaryData();
                promise->addResult(outcome);
                promise->finish();
            });
            job->start();
        },
        Qt::QueuedConnection);
    return future;
}

// The outcome, or none when it did not come within `timeout`.
QCoro::Task<std::optional<KeyJobOutcome>> outcomeOf(QFuture<KeyJobOutcome> future, std::chrono::milliseconds timeout)
{
    if (!future.isFinished()) {
        QFutureWatcher<KeyJobOutcome> watcher;
        watcher.setFuture(future);
        const auto finished = co_await qCoro(&watcher, &QFutureWatcherBase::finished, timeout);
        if (!finished && !future.isFinished())
            co_return std::nullopt;
    }
    if (future.resultCount() == 0)
        co_return std::nullopt;
    co_return future.result();
}

std::function<QKeychain::Job *()> readJob(const QString &service, const QString &entry)
{
    return [service, entry] {
        auto *job = new QKeychain::ReadPasswordJob(service);
        job->setKey(entry);
        return job;
    };
}

// Reads started ahead of the first loadKey, by entry; each is taken once.
struct ReadAhead {
    QFuture<KeyJobOutcome> read;
    quint64 savesBefore = 0;
};
QHash<QString, ReadAhead> &readsAhead()
{
    static QHash<QString, ReadAhead> reads;
    return reads;
}
// Keys saved by this process: a read begun before a save may no longer be true.
quint64 &keySaves()
{
    static quint64 saves = 0;
    return saves;
}
QString entryId(const QString &service, const QString &entry)
{
    return service + QLatin1Char('\n') + entry;
}

StorageException jobError(const QString &what, const KeyJobOutcome &outcome)
{
    return StorageException(what, QStringLiteral("%1 (code %2)").arg(outcome.errorString).arg(int(outcome.error)));
}

} // namespace

KeychainMasterKeyProvider::KeychainMasterKeyProvider(QString serviceName, QString entryName,
                                                     std::chrono::milliseconds timeout)
    : m_serviceName(std::move(serviceName)), m_entryName(std::move(entryName)), m_timeout(timeout)
{
}

void KeychainMasterKeyProvider::readAhead(const QString &serviceName, const QString &entryName)
{
    const QString id = entryId(serviceName, entryName);
    if (!readsAhead().contains(id))
        readsAhead().insert(id, ReadAhead{startJob(readJob(serviceName, entryName)), keySaves()});
}

QCoro::Task<std::optional<QByteArray>> KeychainMasterKeyProvider::loadKey()
{
    // qtkeychain 0.13 cannot tell whether a key service exists: this read is the probe.
    const ReadAhead ahead = readsAhead().take(entryId(m_serviceName, m_entryName));
    QFuture<KeyJobOutcome> read = ahead.read;
    if (!read.isValid() || ahead.savesBefore != keySaves())
        read = startJob(readJob(m_serviceName, m_entryName));
    QCoro::Task<std::optional<KeyJobOutcome>> answer = outcomeOf(read, m_timeout);
    const std::optional<KeyJobOutcome> outcome = co_await std::move(answer);
    if (!outcome)
        throw StorageException(QStringLiteral("The key service did not answer"));
    if (outcome->error == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (outcome->error == QKeychain::AccessDenied || outcome->error == QKeychain::AccessDeniedByUser)
        throw jobError(QStringLiteral("The key service refused to give the master key"), *outcome);
    // Anything else (no Secret Service, no session bus): there is no key service to ask.
    if (outcome->error != QKeychain::NoError)
        throw StorageException::noKeyService(
            QStringLiteral("%1 (code %2)").arg(outcome->errorString).arg(int(outcome->error)));
    co_return outcome->data;
}

QCoro::Task<> KeychainMasterKeyProvider::saveKey(QByteArray key)
{
    ++keySaves();
    const QString service = m_serviceName;
    const QString entry = m_entryName;
    const QFuture<KeyJobOutcome> write = startJob([service, entry, key] {
        auto *job = new QKeychain::WritePasswordJob(service);
        job->setKey(entry);
        job->setBinaryData(key);
        return job;
    });
    QCoro::Task<std::optional<KeyJobOutcome>> answer = outcomeOf(write, m_timeout);
    const std::optional<KeyJobOutcome> outcome = co_await std::move(answer);
    if (!outcome)
        throw StorageException(QStringLiteral("The key service did not answer"));
    if (outcome->error != QKeychain::NoError)
        throw jobError(QStringLiteral("The key service refused to keep the master key"), *outcome);
}
