// SPDX-License-Identifier: MIT
// tasklora-picture-decoder: decodes pictures for the client, one after another, under the
// system's limits (DecoderLimits). Reads a request (PictureDecode::RequestHeader, then the
// picture's bytes) on its standard input and writes the answer on its standard output, until its
// input ends. A picture that breaks it breaks this process only; the client starts another.
#include "components/picture_decode.h"
#include "decoder_limits.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// Moves all of `size` bytes through `move` (a read of the input or a write of the output),
// again after a signal, and fails once the other end is gone.
template<typename Data, typename Move> bool moveAll(Data *data, size_t size, Move move)
{
    while (size > 0) {
        const auto moved = move(data, size);
        if (moved < 0 && errno == EINTR)
            continue;
        if (moved <= 0)
            return false;
        data += moved;
        size -= size_t(moved);
    }
    return true;
}

bool readAll(char *data, size_t size)
{
    return moveAll(data, size, [](char *at, size_t left) {
#ifdef _WIN32
        return _read(0, at, unsigned(left > (1u << 30) ? (1u << 30) : left));
#else
        return ::read(0, at, left);
#endif
    });
}

bool writeAll(const char *data, size_t size)
{
    return moveAll(data, size, [](const char *at, size_t left) {
#ifdef _WIN32
        return _write(1, at, unsigned(left > (1u << 30) ? (1u << 30) : left));
#else
        return ::write(1, at, left);
#endif
    });
}

#ifdef TASKLORA_DECODER_TEST_HOOKS
// Only in the decoder built for the tests: a decoder that breaks in each way the system or the
// client must catch.
void runTestHook(int hook)
{
    switch (hook) {
    case 1:
        std::abort();
    case 2:
        for (;;)
            ::pause();
    case 3: {
        volatile unsigned long spin = 0;
        for (;;)
            spin = spin + 1;
    }
    case 4: {
        std::vector<char *> kept;
        // Past the limit, or where none is set (the sanitizer's build), past twice its size.
        for (std::int64_t taken = 0; taken < 2 * DecoderLimits::memoryBytes; taken += 16 * 1024 * 1024) {
            char *block = static_cast<char *>(std::malloc(16 * 1024 * 1024));
            if (!block) // the limit: as a decoder's allocation that fails
                std::abort();
            for (size_t i = 0; i < 16 * 1024 * 1024; i += 4096)
                block[i] = 1;
            kept.push_back(block);
        }
        std::abort();
    }
    default:
        break;
    }
}
#endif

} // namespace

int main(int argc, char *argv[])
{
    // Before anything is read: the limits hold for every byte that follows.
    if (!DecoderLimits::limitMemory())
        return 2;
#ifdef _WIN32
    _setmode(0, _O_BINARY);
    _setmode(1, _O_BINARY);
#endif
    // Qt finds its picture format plug-ins through the application object.
    QCoreApplication application(argc, argv);
    for (;;) {
        PictureDecode::RequestHeader header;
        if (!readAll(reinterpret_cast<char *>(&header), sizeof header))
            return 0; // the client closed its end
        if (header.magic != PictureDecode::requestMagic || header.byteCount > quint64(PictureDecode::maxInputBytes))
            return 3;
        QByteArray bytes(qsizetype(header.byteCount), Qt::Uninitialized);
        if (!readAll(bytes.data(), size_t(bytes.size())))
            return 0;
        const PictureDecode::Request request = PictureDecode::requestOf(header);
        DecoderLimits::limitCpuFor(request.cpuSeconds);
#ifdef TASKLORA_DECODER_TEST_HOOKS
        runTestHook(request.testHook);
#endif
        const QImage image = PictureDecode::decode(bytes, request);
        bytes.clear();
        QByteArray tableAndProfile;
        const PictureDecode::AnswerHeader answer = PictureDecode::answerHeaderOf(image, &tableAndProfile);
        if (!writeAll(reinterpret_cast<const char *>(&answer), sizeof answer)
            || !writeAll(tableAndProfile.constData(), size_t(tableAndProfile.size()))
            || !writeAll(reinterpret_cast<const char *>(image.constBits()), size_t(answer.pixelBytes)))
            return 0;
    }
}
