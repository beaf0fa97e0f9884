// SPDX-License-Identifier: MIT
#include "whole_file_writer.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>

#include <algorithm>

namespace {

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
    bool flush() override { return m_file.flush() && m_file.error() == QFileDevice::NoError; }
    bool commit() override { return m_file.commit(); }
    void cancel() override { m_file.cancelWriting(); }
    QString errorString() const override { return m_file.errorString(); }

private:
    QSaveFile m_file;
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
    return QStringLiteral("open");
}

Result write(const QString &path, const QByteArray &bytes, std::optional<QFileDevice::Permissions> permissions)
{
    std::unique_ptr<Sink> sink;
    {
        const QMutexLocker lock(&sinkFactoryMutex());
        if (sinkFactoryOverride())
            sink = sinkFactoryOverride()(path);
    }
    if (!sink)
        sink = saveFileSink(path);

    const auto fail = [&sink](Step step) {
        Result result;
        result.failedAt = step;
        result.error = sink->errorString();
        sink->cancel();
        return result;
    };
    if (!sink->open())
        return fail(Step::open);
    if (permissions && !sink->setPermissions(*permissions))
        return fail(Step::permissions);
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 slice = std::min(kWholeFileSlice, bytes.size() - done);
        const qint64 taken = sink->write(bytes.constData() + done, slice);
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
    return Result{true, Step::commit, {}};
}

} // namespace WholeFileWriter
