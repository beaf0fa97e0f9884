// SPDX-License-Identifier: MIT
#include "whole_file_writer.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>

#include <algorithm>
#include <optional>
#include <utility>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// Saves bytes through a Sink in a fixed order: open, permissions, write, flush, commit; the first
// step that fails ends the save and is named in the Result. One sink wraps QSaveFile and replaces
// the target by a rename, the other writes over the existing file and syncs it to disk itself.
// Each public call gets a fresh sink from sinkFor(), which prefers the factory set by
// setSinkFactory() and otherwise builds the default for the mode. That factory is the only state
// shared between calls, and a mutex guards it.
class SaveFileSink : public WholeFileWriter::Sink {
public:
    explicit SaveFileSink(const QString &path) : m_file(path) {}
    ~SaveFileSink() override
    {
        if (m_file.isOpen())
            m_file.cancelWriting();
    }

    bool open() override { return m_file.open(QIODevice::WriteOnly); }
    bool setPermissions(QFileDevice::Permissions permissions) override { return m_file.setPermissions(permissions); }
    qint64 write(const char *data, qint64 size) override { return m_file.write(data, size); }
    // An error left by an earlier write counts as well, even when this flush goes through.
    bool flush() override { return m_file.flush() && m_file.error() == QFileDevice::NoError; }
    bool commit() override { return m_file.commit(); }
    void cancel() override { m_file.cancelWriting(); }
    QString errorString() const override { return m_file.errorString(); }
    // fileName() is the target's path, not that of QSaveFile's temporary file, so this deletes the
    // real file.
    bool remove() override { return QFile::remove(m_file.fileName()); }
    bool moveTo(const QString &target) override { return QFile::rename(m_file.fileName(), target); }

private:
    QSaveFile m_file;
};

bool syncFileToDisk(QFile &file)
{
#ifdef Q_OS_WIN
    return ::_commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

// Writes over an existing file without emptying it first, so its blocks are reused. The error text
// is collected in m_error, because the closing and permission calls that follow a failure can
// change what m_file reports.
class InPlaceSink : public WholeFileWriter::Sink {
public:
    explicit InPlaceSink(const QString &path) : m_file(path) {}
    ~InPlaceSink() override { finish(); }

    bool open() override
    {
        // ReadWrite keeps the old content, where WriteOnly alone would truncate it on opening;
        // ExistingOnly refuses to create a missing file.
        const QIODevice::OpenMode mode = QIODevice::ReadWrite | QIODevice::ExistingOnly;
        if (m_file.open(mode))
            return true;
        // The owner may write a file she made read-only once she allows it herself; the folder
        // need not be writable for that.
        const QFileDevice::Permissions before = m_file.permissions();
        // Gives up when the file is missing, when the owner could write already (so the
        // permissions were not the obstacle), or when they cannot be changed.
        if (!m_file.exists() || (before & QFileDevice::WriteOwner)
            || !m_file.setPermissions(before | QFileDevice::WriteOwner))
            return failed();
        // Set only once the change has succeeded, so finish() puts back nothing that was not
        // altered, also when the second open fails.
        m_restore = before;
        return m_file.open(mode) || failed();
    }
    bool setPermissions(QFileDevice::Permissions permissions) override
    {
        return m_file.setPermissions(permissions) || failed();
    }
    qint64 write(const char *data, qint64 size) override
    {
        const qint64 taken = m_file.write(data, size);
        if (taken < 0)
            failed();
        return taken;
    }
    // flush() hands Qt's buffer to the system, and the sync then forces it to the disk; both must
    // succeed.
    bool flush() override { return (m_file.flush() && syncFileToDisk(m_file)) || failed(); }
    // The position after the last write is the new length: 4 bytes written over a 10-byte file
    // leave pos() at 4, and the old 6-byte tail is cut off. It runs after flush(), so the new
    // bytes are on disk before the tail goes. The file is closed and its permissions restored
    // whether or not the cut worked.
    bool commit() override
    {
        // Shrinking a file needs no free space.
        const bool cut = (m_file.resize(m_file.pos()) && syncFileToDisk(m_file)) || failed();
        finish();
        return cut;
    }
    void cancel() override { finish(); }
    QString errorString() const override { return m_error; }
    bool remove() override
    {
        finish();
        return m_file.remove() || failed();
    }
    // QFile::rename does not overwrite: an existing `target` makes this fail.
    bool moveTo(const QString &target) override
    {
        finish();
        return m_file.rename(target) || failed();
    }

private:
    // Keeps the first error only, as the cause of the failure, and returns false so that callers
    // can chain it with ||.
    bool failed()
    {
        if (m_error.isEmpty())
            m_error = m_file.errorString();
        return false;
    }
    // May run several times, from commit(), cancel() and then the destructor: the exchange empties
    // m_restore, so the permissions are put back once.
    void finish()
    {
        if (m_file.isOpen())
            m_file.close();
        if (m_restore)
            m_file.setPermissions(*std::exchange(m_restore, std::nullopt));
    }

    QFile m_file;
    std::optional<QFileDevice::Permissions> m_restore;
    QString m_error;
};

QMutex &sinkFactoryMutex()
{
    static QMutex mutex;
    return mutex;
}

WholeFileWriter::SinkFactory &sinkFactoryOverride()
{
    static WholeFileWriter::SinkFactory factory;
    return factory;
}

// Writes in slices so that a short write is seen where it happens.
constexpr qint64 kWholeFileSlice = 64 * 1024;

} // namespace

namespace WholeFileWriter {

std::unique_ptr<Sink> saveFileSink(const QString &path)
{
    return std::make_unique<SaveFileSink>(path);
}

std::unique_ptr<Sink> inPlaceSink(const QString &path)
{
    return std::make_unique<InPlaceSink>(path);
}

std::unique_ptr<Sink> defaultSink(const QString &path, Mode mode)
{
    return mode == Mode::inPlace ? inPlaceSink(path) : saveFileSink(path);
}

void setSinkFactory(SinkFactory factory)
{
    const QMutexLocker lock(&sinkFactoryMutex());
    sinkFactoryOverride() = std::move(factory);
}

QString stepName(Step step)
{
    switch (step) {
    case Step::open:
        return QStringLiteral("open");
    case Step::permissions:
        return QStringLiteral("permissions");
    case Step::write:
        return QStringLiteral("write");
    case Step::flush:
        return QStringLiteral("flush");
    case Step::commit:
        return QStringLiteral("commit");
    }
    // Reached only by a value outside the enum.
    return QStringLiteral("open");
}

namespace {

std::unique_ptr<Sink> sinkFor(const QString &path, Mode mode)
{
    {
        // The lock is held while the factory runs, so a factory must not call setSinkFactory() or
        // start a save itself: QMutex is not recursive and would deadlock. It may call
        // defaultSink(), which takes no lock. The save that follows runs unlocked.
        const QMutexLocker lock(&sinkFactoryMutex());
        if (sinkFactoryOverride())
            return sinkFactoryOverride()(path, mode);
    }
    return defaultSink(path, mode);
}

// Owns the sink for one save and destroys it on return.
Result save(std::unique_ptr<Sink> sink, const QByteArray &bytes, std::optional<QFileDevice::Permissions> permissions)
{
    const auto fail = [&sink](Step step) {
        Result result;
        result.failedAt = step;
        // Read before cancel(), which may change the sink's error text.
        result.error = sink->errorString();
        sink->cancel();
        return result;
    };
    if (!sink->open())
        return fail(Step::open);
    if (permissions && !sink->setPermissions(*permissions))
        return fail(Step::permissions);
    // 150000 bytes go out as 65536, 65536 and 18928. A short write only advances `done` by what
    // was taken, and the rest is offered again. Empty `bytes` skip the loop but are still flushed
    // and committed.
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 slice = std::min(kWholeFileSlice, bytes.size() - done);
        const qint64 taken = sink->write(bytes.constData() + done, slice);
        // Zero counts as a failure too, or the loop would never end.
        if (taken <= 0)
            return fail(Step::write);
        done += taken;
    }
    if (!sink->flush())
        return fail(Step::flush);
    if (!sink->commit()) {
        Result result;
        result.failedAt = Step::commit;
        result.error = sink->errorString();
        return result;
    }
    // failedAt has no meaning when ok is true.
    return Result{true, Step::commit, {}};
}

} // namespace

Result write(const QString &path, const QByteArray &bytes, std::optional<QFileDevice::Permissions> permissions)
{
    return save(sinkFor(path, Mode::replace), bytes, permissions);
}

Result overwrite(const QString &path, const QByteArray &bytes)
{
    return save(sinkFor(path, Mode::inPlace), bytes, std::nullopt);
}

bool remove(const QString &path)
{
    return sinkFor(path, Mode::inPlace)->remove();
}

bool move(const QString &path, const QString &target)
{
    return sinkFor(path, Mode::inPlace)->moveTo(target);
}

} // namespace WholeFileWriter
