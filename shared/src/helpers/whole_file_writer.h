// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// Replaces a file whole or not at all. QSaveFile alone is not enough: its commit() reports
// success when the last buffered bytes never reached the disk (a full disk), and renames an
// empty or cut file over the good one. Here every write is checked, the buffer is flushed and
// checked, and only a complete file is committed; on any failure the old file stays as it was.
namespace WholeFileWriter {

// The steps of one save; production uses QSaveFile (or the file itself, in place). Tests swap in
// a sink that fails at its opening, at a chosen byte, at the flush or at the commit.
class Sink {
public:
    virtual ~Sink() = default;
    virtual bool open() = 0;
    virtual bool setPermissions(QFileDevice::Permissions permissions) = 0;
    // Bytes taken, or -1.
    virtual qint64 write(const char *data, qint64 size) = 0;
    virtual bool flush() = 0;
    // Renames the finished file over the old one.
    virtual bool commit() = 0;
    // Drops the unfinished file.
    virtual void cancel() = 0;
    virtual QString errorString() const = 0;
    // Deletes the file itself, unopened: what is left when it cannot even be written over.
    virtual bool remove() = 0;
    // Renames the file itself, unopened, to `target` in the same folder.
    virtual bool moveTo(const QString &target) = 0;
};

// A new file renamed over the old one, or the old file written over where it lies.
enum class Mode { replace, inPlace };

using SinkFactory = std::function<std::unique_ptr<Sink>(const QString &path, Mode mode)>;

// The QSaveFile sink the writer uses by default.
std::unique_ptr<Sink> saveFileSink(const QString &path);
// The existing file opened for writing where it lies; the commit cuts it after the last byte
// written. A file the owner made read-only is made writable for the write and put back after.
std::unique_ptr<Sink> inPlaceSink(const QString &path);
// The default sink of `mode`.
std::unique_ptr<Sink> defaultSink(const QString &path, Mode mode);

// Tests only: every later save goes through `factory` (an empty one restores the default).
void setSinkFactory(SinkFactory factory);

enum class Step { open, permissions, write, flush, commit };

struct Result {
    bool ok = false;
    Step failedAt = Step::open;
    // The file layer's text, for the log only: never shown to the user.
    QString error;
    explicit operator bool() const { return ok; }
};

// Writes `bytes` as the whole new content of `path`; `permissions`, when given, are set on the
// new file before it replaces the old one.
Result write(const QString &path, const QByteArray &bytes,
             std::optional<QFileDevice::Permissions> permissions = std::nullopt);

// The last resort where no new file can be made (a full disk, a read-only folder): `bytes` are
// written over the start of the existing file, which is then cut to their length. No free space
// is needed when the file does not grow, nor a writable folder; but a failure part-way leaves the
// file damaged, so callers use it only for content that is worthless once damaged. Empty
// `bytes` empty the file.
Result overwrite(const QString &path, const QByteArray &bytes);

// Deletes `path`, or renames it to `target`, through the in-place sink; false when it stays.
bool remove(const QString &path);
bool move(const QString &path, const QString &target);

// A fixed English text naming the failed step, for logs.
QString stepName(Step step);

} // namespace WholeFileWriter
