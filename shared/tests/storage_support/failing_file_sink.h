// SPDX-License-Identifier: MIT
#pragma once

#include "helpers/whole_file_writer.h"

#include <algorithm>
#include <memory>

// Where a save breaks, as a full disk or a read-only folder would break it: an opening that
// fails (no new file can be made), a write that stops at `byte`, a flush that cannot empty its
// buffer, or a commit whose rename fails. Writes over the old file in place work unless
// `inPlace` says they break too (a disk that cannot even overwrite what it holds); `readOnly`:
// the file can be neither deleted nor moved either (a read-only mount, which stops root too).
struct FileFault {
    enum Where { atByte, flush, commit, open };
    Where where = atByte;
    qint64 byte = 0;
    bool inPlace = false;
    bool readOnly = false;
};

// The real sink of the mode with one fault; what it accepted before the fault is really
// written.
class FailingFileSink : public WholeFileWriter::Sink {
public:
    FailingFileSink(const QString &path, WholeFileWriter::Mode mode, FileFault fault)
        : m_real(WholeFileWriter::defaultSink(path, mode)), m_fault(fault)
    {
    }

    bool open() override { return m_fault.where != FileFault::open && m_real->open(); }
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
    bool remove() override { return !m_fault.readOnly && m_real->remove(); }
    bool moveTo(const QString &target) override { return !m_fault.readOnly && m_real->moveTo(target); }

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
        WholeFileWriter::setSinkFactory([fault](const QString &path, WholeFileWriter::Mode mode) {
            std::unique_ptr<WholeFileWriter::Sink> sink;
            if (mode == WholeFileWriter::Mode::inPlace && !fault.inPlace)
                sink = WholeFileWriter::defaultSink(path, mode);
            else
                sink = std::make_unique<FailingFileSink>(path, mode, fault);
            return sink;
        });
    }
    ~FileFaultScope() { WholeFileWriter::setSinkFactory({}); }
    FileFaultScope(const FileFaultScope &) = delete;
    FileFaultScope &operator=(const FileFaultScope &) = delete;
};
