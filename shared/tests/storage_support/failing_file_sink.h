// SPDX-License-Identifier: MIT
#pragma once

#include "helpers/whole_file_writer.h"

#include <algorithm>
#include <memory>

// Where a save breaks, as a full disk would break it: a write that stops at `byte`, a flush
// that cannot empty its buffer, or a commit whose rename fails.
struct FileFault {
    enum Where { atByte, flush, commit };
    Where where = atByte;
    qint64 byte = 0;
};

// The real QSaveFile sink with one fault; what it accepted before the fault is really written
// to the temporary file.
class FailingFileSink : public WholeFileWriter::Sink {
public:
    FailingFileSink(const QString &path, FileFault fault) : m_real(WholeFileWriter::saveFileSink(path)), m_fault(fault)
    {
    }

    bool open() override { return m_real->open(); }
    bool setPermissions(QFileDevice::Permissions permissions) override { return m_real->setPermissions(permissions); }
    qint64 write(const char *data, qint64 size) override
    {
        if (m_fault.where != FileFault::atByte)
            return m_real->write(data, size);
        const qint64 room = std::min(size, m_fault.byte - m_written);
        if (room <= 0)
            return -1;
        const qint64 taken = m_real->write(data, room);
        m_written += std::max<qint64>(taken, 0);
        return taken;
    }
    bool flush() override { return m_fault.where != FileFault::flush && m_real->flush(); }
    bool commit() override
    {
        if (m_fault.where != FileFault::commit)
            return m_real->commit();
        m_real->cancel();
        m_real->commit();
        return false;
    }
    void cancel() override { m_real->cancel(); }
    QString errorString() const override { return QStringLiteral("No space left on device"); }

private:
    std::unique_ptr<WholeFileWriter::Sink> m_real;
    FileFault m_fault;
    qint64 m_written = 0;
};

// Every save made while it lives fails with `fault`.
class FileFaultScope {
public:
    explicit FileFaultScope(FileFault fault)
    {
        WholeFileWriter::setSinkFactory(
            [fault](const QString &path) { return std::make_unique<FailingFileSink>(path, fault); });
    }
    ~FileFaultScope() { WholeFileWriter::setSinkFactory({}); }
    FileFaultScope(const FileFaultScope &) = delete;
    FileFaultScope &operator=(const FileFaultScope &) = delete;
};
