// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// The limits the system holds the picture decoder to, set by the decoder on itself before it
// reads a byte. Nothing a picture makes the decoder do can lift them.
namespace DecoderLimits {

// Enough for an honest picture at the cap (40 megapixels): its coefficients or rows while
// decoding (up to 240 MB for a progressive JPEG without subsampling), the 160 MB of its pixels,
// and the program itself. A header claiming 16000 x 16000 needs 0.8 GB and is stopped here.
constexpr std::int64_t memoryBytes = 640LL * 1024 * 1024;

// Sets the memory limit. False when the system refused it: the decoder then decodes nothing.
bool limitMemory();
// From now on, `seconds` more of CPU time for the picture at hand; past it the system ends the
// process.
void limitCpuFor(int seconds);

} // namespace DecoderLimits
