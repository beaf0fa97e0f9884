// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

// The gallery popup's arrows and the sliding-up sheet's release, as pure functions so that
// every outcome has a table test.
namespace missionpanel {

// The gallery's arrows.
bool galleryHasPrevious(int index, int count);
bool galleryHasNext(int index, int count);
int galleryNext(int index, int count);
int galleryPrevious(int index, int count);
int galleryStart(int start, int count);

// A sliding-up sheet let go after a downward drag: it closes when pulled down by more than a
// quarter of its height, or flicked down (fast enough over a short way); else it springs back.
bool sheetClosesAfterDrag(qreal dragDistance, qreal velocity, qreal sheetHeight);

} // namespace missionpanel
