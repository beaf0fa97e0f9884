// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QSize>

#include <optional>

// The size a picture is decoded at. A picture is never made larger than it is in either
// direction: a view shows a small picture larger by itself. Covering a square view with a thin
// picture would otherwise take its length times the view's side (37155x1 in 128 px: 600
// megapixels), so the pixels of what is decoded are capped as well as the picture's own, and
// pictures of absurd proportions are refused.
namespace PictureSize {

// Pictures above this many pixels are read only by a reader that scales them while decoding,
// and nothing larger is ever made from one.
constexpr qint64 maxPixels = 40'000'000;
// Longer side over shorter side; beyond it a picture is no photo, icon or avatar.
constexpr int maxAspectRatio = 100;

// False for an empty size and for absurd proportions.
bool plausible(QSize own);

// The size to decode a picture of `own` size at so that it covers `requested` (cropped and
// centred, as a cropping view shows it) without ever being larger than `own`: `own` itself when
// `requested` is not valid or the picture is not larger. None when the picture is refused: not
// plausible, or above the cap and neither read scaled (`readerScales`) nor smaller once scaled.
std::optional<QSize> toCover(QSize own, QSize requested, bool readerScales);

// True when `size` holds no more than the cap's pixels.
bool withinCap(QSize size);

// The size a reader really decodes `bytes` at, given the size it reports (`reported`). Qt's GIF
// reader decodes on the logical screen (bytes 6 to 9) and clips each frame to it, whatever it
// reports: for a GIF the screen, a side of it that is 0 taken from the first frame's extent. Any
// other picture: `reported`.
QSize decoded(QSize reported, const QByteArray &bytes);

// Qt's allocation limit, in megabytes, for decoding a picture of `size` at up to 8 bytes a
// pixel (16 bits a channel), never above the cap at 4 bytes a pixel.
int allocationLimitMb(QSize size);

// Sets Qt's allocation limit to the cap's, once for the process. The limit is one value shared
// by every reader on every thread, so it is never set per picture: a small picture's limit
// would refuse the next larger one, wherever it is read.
void limitAllocations();

// True when an image of `image` size holds no more than one of `checked` size would, turned by a
// quarter or not (a photo's orientation).
bool fitsIn(QSize image, QSize checked);

} // namespace PictureSize
