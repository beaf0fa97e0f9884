// SPDX-License-Identifier: MIT
#include "sheet_gallery_rules.h"

namespace missionpanel {

// Pure index and drag arithmetic for the gallery and the sheet. The has-functions decide whether a
// step exists, the step functions return the index unchanged when it does not, and galleryStart
// bounds a requested index.
bool galleryHasPrevious(int index, int count)
{
    return count > 0 && index > 0;
}

bool galleryHasNext(int index, int count)
{
    return index < count - 1;
}

int galleryNext(int index, int count)
{
    return galleryHasNext(index, count) ? index + 1 : index;
}

int galleryPrevious(int index, int count)
{
    return galleryHasPrevious(index, count) ? index - 1 : index;
}

int galleryStart(int start, int count)
{
    // An empty gallery would give qBound an upper limit of -1, below its lower one. With five
    // pictures, 7 becomes 4 and -2 becomes 0.
    if (count <= 0)
        return 0;
    return qBound(0, start, count - 1);
}

bool sheetClosesAfterDrag(qreal dragDistance, qreal velocity, qreal sheetHeight)
{
    constexpr qreal flickVelocity = 800; // px/s
    constexpr qreal flickMinimum = 24; // px: a tap with a jitter is no flick
    if (dragDistance <= 0 || sheetHeight <= 0)
        return false;
    // For a height of 400, a 101 px pull closes at any speed, while exactly 100 px still needs the
    // flick below. At 900 px/s, 30 px closes and 10 px does not.
    if (dragDistance > sheetHeight / 4)
        return true;
    return velocity >= flickVelocity && dragDistance >= flickMinimum;
}

} // namespace missionpanel
