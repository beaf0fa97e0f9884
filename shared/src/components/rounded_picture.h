// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>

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

// "image://tasklora-rounded/<shape>/<percent-encoded qrc: or file: address>": the client's own
// pictures, cut. Nothing from the network.
class LocalProvider : public QQuickImageProvider {
public:
    static constexpr const char *providerId = "tasklora-rounded";
    LocalProvider();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
    // Registers one on the engine, which takes ownership.
    static void install(QQmlEngine *engine);
};

} // namespace RoundedPicture
