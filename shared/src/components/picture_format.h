// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>

#include <functional>

class QIODevice;
class QImageReader;
class QObject;
class QThreadPool;

// Reading a picture as the format its first bytes announce. A reader left to find the format
// itself asks every image-format plug-in installed (about twenty libraries loaded for good, with
// their codecs) before it settles on the built-in PNG reader; pinned, it loads that format's
// plug-in only, or none.
namespace PictureFormat {

// "png", "jpeg", "gif", "webp" or "bmp" when the device's next bytes start one of those (the
// formats the client shows); empty otherwise. Peeks: the device's position does not move.
QByteArray announcedBy(QIODevice *device);
QByteArray announcedBy(const QByteArray &head);

// For the user's own files: sets `reader` to its device's announced format with detection off;
// leaves it as it is (Qt finds the format) when the bytes announce none of them or the device
// cannot be opened. Call before anything else reads through `reader`.
void pin(QImageReader &reader);

// For pictures from outside (the back end, the tile server, a linked page): as pin(), but bytes
// that announce none of the shown formats are refused: false, and `reader` reads nothing. A TIFF
// or an SVG from someone else never reaches the plug-in that would decode it.
bool pinShown(QImageReader &reader);

// The picture from outside in `bytes`, read by pinShown(); null when they hold none of the
// shown formats.
QImage read(const QByteArray &bytes);

// The threads that wait on the decoder processes (PictureDecoderPool), never the window's
// thread; one per process. Defined with the processes (picture_decoder_pool.cpp).
QThreadPool &decoders();
// Runs `work` on the decoders and hands its picture to `done` on the thread of `context`;
// nothing is handed over once `context` is gone.
void decodeOffThread(QObject *context, std::function<QImage()> work, std::function<void(const QImage &)> done);

} // namespace PictureFormat
