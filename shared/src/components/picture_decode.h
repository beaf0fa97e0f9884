// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <optional>

// What the picture decoder program does with one picture, and the messages it exchanges with the
// client over its pipes. The client decodes no picture from outside itself: it reads a header to
// refuse early (rules()), then hands the bytes to a decoder process (PictureDecoderPool), which
// runs decode() under the system's limits and sends back only the pixels.
namespace PictureDecode {

struct Request {
    enum class Mode : qint32 {
        // Cover `requested` as a cropping view shows it, never larger than the picture (toCover);
        // only the shown formats.
        Cover = 0,
        // Read at `target` (its own size when not valid) as the caller worked it out from the
        // header, within `checked` once read; the formats Qt finds in a user's own file too.
        Exact = 1,
    };
    Mode mode = Mode::Cover;
    QSize requested;
    QSize target;
    QSize checked;
    // Exact only: -1 the plug-in's default, 0 off, 1 on.
    qint32 autoTransform = 1;
    // Cover only, when above 0: the centre part whose width over height lies within these
    // (thousandths) is all that is sent back (a card that never shows more of a picture).
    qint32 minAspectPermille = 0;
    qint32 maxAspectPermille = 0;
    // CPU seconds this picture may take before the system ends the decoder.
    qint32 cpuSeconds = 10;
    // Honoured only by the decoder built for tests: 1 crashes, 2 hangs, 3 spins past the CPU
    // limit, 4 allocates past the memory limit.
    qint32 testHook = 0;
};

// The rules a picture's header is held to before its bytes go anywhere: the size a Cover read
// makes, or none when refused (not a shown format, implausible, above the cap and not scaled).
std::optional<QSize> coverTarget(const QByteArray &bytes, QSize requested);

// The whole decode, as the decoder program runs it (and the bench, in the same process, to
// compare). Null when refused or unreadable.
QImage decode(const QByteArray &bytes, const Request &request);

// The centre part of `size` whose proportions lie within the bounds (thousandths; 0: none).
QRect keptPart(QSize size, int minAspectPermille, int maxAspectPermille);

// The wire: a fixed header, then the picture's bytes; an answer is a fixed header, the colour
// table, the colour profile and the pixels.
constexpr quint32 requestMagic = 0x44504c54; // "TLPD"
constexpr quint32 answerMagic = 0x52504c54; // "TLPR"
// Never more than this many bytes of a picture go to a decoder.
constexpr qint64 maxInputBytes = 64LL * 1024 * 1024;

struct RequestHeader {
    quint32 magic = requestMagic;
    qint32 mode = 0;
    qint32 requestedWidth = -1, requestedHeight = -1;
    qint32 targetWidth = -1, targetHeight = -1;
    qint32 checkedWidth = -1, checkedHeight = -1;
    qint32 autoTransform = 1;
    qint32 minAspectPermille = 0, maxAspectPermille = 0;
    qint32 cpuSeconds = 10;
    qint32 testHook = 0;
    qint32 reserved = 0;
    quint64 byteCount = 0;
};

struct AnswerHeader {
    quint32 magic = answerMagic;
    qint32 width = 0, height = 0; // 0: refused
    qint32 format = 0;
    qint32 bytesPerLine = 0;
    qint32 colorCount = 0;
    qint32 iccBytes = 0;
    qint32 reserved = 0;
    quint64 pixelBytes = 0;
};

RequestHeader headerOf(const Request &request, qint64 byteCount);
Request requestOf(const RequestHeader &header);
// The answer for `image` (a refusal when null): its header, then the rest to send after it.
AnswerHeader answerHeaderOf(const QImage &image, QByteArray *colourTableAndProfile);
// True when an answer's header describes a picture the client may take: a known format, no
// more than the cap's pixels at 8 bytes each, lines as Qt lays them out.
bool plausibleAnswer(const AnswerHeader &header);
// The picture an answer describes, with its colour table and profile, its pixels still to be read
// into bits(); null when the header is not plausible.
QImage imageOf(const AnswerHeader &header, const QByteArray &colourTableAndProfile);

} // namespace PictureDecode
