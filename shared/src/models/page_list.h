// SPDX-License-Identifier: MIT
#pragma once

#include <QList>

// One page of a list result.
template<typename T> struct PageList {
    // Items of the whole list on the back end ("X-Total-Count"), or of this page without it.
    qint64 total = 0;
    QList<T> items;
};
