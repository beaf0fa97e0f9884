// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

namespace testbackend {

// A 256×256 PNG: a light map-like grid with "z/x/y" written on it.
QByteArray renderTile(int z, int x, int y);

} // namespace testbackend
