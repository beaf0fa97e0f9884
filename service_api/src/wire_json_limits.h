// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

// The bounds of the one JSON parser, apart from the full JSON header so that the HTTP client
// can read answers up to the same size.

// Deeper nesting is refused: walking, printing or freeing such a value takes as
// many nested calls, and a hostile text could exhaust the stack.
inline constexpr int kWireJsonMaxDepth = 64;
// A text from outside is refused past this size unless the caller names its own cap.
inline constexpr std::size_t kWireJsonMaxBytes = 8 * 1024 * 1024;
// REST answers: a page of ten thousand missions is about 10 MB, so the cap is well above it.
// The HTTP client reads no more than this either.
inline constexpr std::size_t kWireJsonRestMaxBytes = 64 * 1024 * 1024;
// One chat frame: the socket refuses larger messages before they are parsed.
inline constexpr std::size_t kWireJsonFrameMaxBytes = 1024 * 1024;
