// SPDX-License-Identifier: MIT
#pragma once

#include <QList>

// One page of chat messages, with the back end's flags telling whether the newest and
// the oldest message of the conversation are inside what has been read so far.
template<typename T> struct ChatMessagePageList {
    qint64 total = 0;
    bool newerReached = false;
    bool olderReached = false;
    QList<T> items;
};
