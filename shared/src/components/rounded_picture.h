// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QtQuick/private/qquickpixmapcache_p.h>

#include <optional>

class QQmlEngine;

// Pictures cut to a rounded shape before they are drawn: a plain picture with transparent
// corners, so that any renderer draws the round mask without a shader effect.
//
// A shape is written in front of an image id as "rounded/<permille>[t]/": the corner radius in
// thousandths of the shorter side (500: a circle), "t" for the top corners only. The picture
// providers ("tasklora-auth" for the back end's pictures, "tasklora-rounded" for the client's
// own files) read it, fill the requested size with the picture (cropped, centred) and cut it.
namespace RoundedPicture {

struct Shape {
    int permille = 0; // 0 to 500
    bool topOnly = false;
    friend bool operator==(const Shape &, const Shape &) = default;
};

// Takes a shape off the front of `id`; none (and `id` untouched) without one.
std::optional<Shape> takeShape(QString &id);
// The picture filling `size` (cropped and centred; the picture's own size when `size` is not
// valid), with everything outside the shape transparent.
QImage cut(const QImage &picture, QSize size, const Shape &shape);

// "image://tasklora-rounded/[<shape>/]<percent-encoded qrc: or file: address>": the client's own
// pictures, cut when a shape is given, otherwise sized as Qt Quick sizes a picture it reads from
// a file itself. Nothing from the network. Read as the format their bytes announce (see
// PictureFormat).
class LocalProvider : public QQuickImageProviderWithOptions {
public:
    static constexpr const char *providerId = "tasklora-rounded";
    LocalProvider();
    using QQuickImageProviderWithOptions::requestImage;
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize,
                        const QQuickImageProviderOptions &options) override;
    // Registers one on the engine, which takes ownership, and routes the engine's own raster
    // pictures through it (`routed`): Qt Quick, the first time it reads a picture from a file
    // itself, lists every image format there is, which loads every image-format plug-in.
    static void install(QQmlEngine *engine);
    // This provider's address for a qrc: or file: PNG, JPEG or WebP picture (by its name), and for
    // a file: picture of the other formats the file dialogs offer; any other address as it is.
    // The client's animated pictures (GIF) keep theirs: an animation reads its file. A user's
    // file is decoded in a decoder process (PictureDecoderPool), the client's own here.
    static QUrl routed(const QUrl &url);
};

} // namespace RoundedPicture
