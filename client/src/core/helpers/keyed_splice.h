// SPDX-License-Identifier: MIT
#pragma once

#include <QList>

// How a list of keyed rows becomes the next one: the rows whose keys stay at its start (`head`)
// and at its end (`tail`) are kept and change in place; the rows between are removed and the
// next ones inserted. A page appended only inserts, a row gone only removes, a new value of a
// row only changes it, so a view keeps its items and its scroll position.
struct KeyedSplice {
    qsizetype head = 0;
    qsizetype tail = 0;

    template<class Row, class Key> static KeyedSplice of(const QList<Row> &rows, const QList<Row> &next, Key key)
    {
        KeyedSplice s;
        const qsizetype oldCount = rows.size();
        const qsizetype newCount = next.size();
        while (s.head < oldCount && s.head < newCount && key(rows[s.head]) == key(next[s.head]))
            ++s.head;
        while (s.tail < oldCount - s.head && s.tail < newCount - s.head
               && key(rows[oldCount - 1 - s.tail]) == key(next[newCount - 1 - s.tail]))
            ++s.tail;
        return s;
    }
};
