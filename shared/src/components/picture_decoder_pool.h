// SPDX-License-Identifier: MIT
#pragma once

#include "picture_decode.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

// The decoder processes: every picture whose bytes the client did not make itself is decoded
// and scaled in `tasklora-picture-decoder`, a small program beside the client, under a memory
// limit and a CPU limit the system enforces (the program sets them on itself before it reads
// anything) and a wall-clock time-out after which it is killed here. A decoder that passes a
// limit, crashes or hangs costs the picture it was given: decode() answers null, and the next
// picture starts a fresh process. At most `maxProcesses`, started on first use and reused for
// many pictures; only the scaled pixels come back, over a pipe.
//
// decode() blocks its caller until the answer: call it on the decoding threads
// (PictureFormat::decoders()) or a picture provider's loader thread, never the window's.
// Owned with the decoding threads (PictureFormat::decoders()), which stop() it before they are
// waited for at the application's end: a decode under way ends at once with its process.
class PictureDecoderPool {
public:
    static constexpr int maxProcesses = 2;
    struct Settings {
        // Empty: beside the program (programBeside()).
        QString program;
        std::chrono::milliseconds timeout{10000};
        int cpuSeconds = 10;
        // Tests only, with the decoder built for tests (PictureDecode::Request::testHook).
        int testHook = 0;
    };

    PictureDecoderPool();
    ~PictureDecoderPool();
    PictureDecoderPool(const PictureDecoderPool &) = delete;
    PictureDecoderPool &operator=(const PictureDecoderPool &) = delete;

    // The pool the client's pictures go through, made with the decoding threads.
    static PictureDecoderPool &shared();

    // The picture `request` makes of `bytes`, decoded in a decoder process; null when refused,
    // when the decoder fails or passes a limit, or when the pool is stopped.
    QImage decode(const QByteArray &bytes, PictureDecode::Request request);
    // A picture from outside to cover `requested` (PictureDecode::Request::Mode::Cover): its
    // header held to the rules here first, so that what they refuse never reaches a decoder.
    QImage cover(const QByteArray &bytes, QSize requested, PictureDecode::Request request = {});

    Settings settings() const;
    void setSettings(Settings settings);

    // Kills the processes (a decode under way answers null) and refuses every later one.
    void stop();

    // Processes started since the pool was made, and those running now (tests).
    int startedCount() const;
    QList<qint64> runningProcesses() const;

    // The decoder's file beside the running program, or for a program under the build tree's
    // tests/ and bin/bench/, in its bin/.
    static QString programBeside();

private:
    struct Process;
    std::shared_ptr<Process> acquire();
    void release(const std::shared_ptr<Process> &process, bool healthy);
    bool startLocked(Process &process, const QString &program);
    void endLocked(Process &process);

    mutable std::mutex m_lock;
    std::condition_variable m_freed;
    std::vector<std::shared_ptr<Process>> m_processes;
    Settings m_settings;
    int m_started = 0;
    bool m_stopped = false;
};
