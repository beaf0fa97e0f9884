// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

// The theme's fonts, shipped among the assets ("fonts/<family>/*.ttf", OFL): Poppins for all
// text, Urbanist for app-bar titles. Arabic and Tifinagh glyphs fall back to Noto.
namespace AppFonts {

// Registers every font file below `fontsFolder` with the application; returns the families
// that were added. Nothing is fetched: a missing file leaves the fallback font in place.
QStringList load(const QString &fontsFolder);

} // namespace AppFonts
