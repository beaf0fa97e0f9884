// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractListModel>
#include <QList>

// A list model of keyed rows that moves to the next list with the fewest changes: the rows whose
// keys stay at its start and at its end are kept and change in place; the rows between are
// removed and the next ones inserted. A page appended only inserts, a row gone only removes, a
// new value of a row only changes it, so a view keeps its items and its scroll position.
class KeyedRowsModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

protected:
    template<class Row, class Key> void spliceRows(QList<Row> &rows, const QList<Row> &next, Key key)
    {
        const qsizetype oldCount = rows.size();
        const qsizetype newCount = next.size();
        qsizetype head = 0;
        qsizetype tail = 0;
        while (head < oldCount && head < newCount && key(rows[head]) == key(next[head]))
            ++head;
        while (tail < oldCount - head && tail < newCount - head
               && key(rows[oldCount - 1 - tail]) == key(next[newCount - 1 - tail]))
            ++tail;
        // Rows kept at both ends change in place.
        const auto changeIn = [&](qsizetype from, qsizetype to, qsizetype shift) {
            for (qsizetype row = from; row < to; ++row) {
                if (rows[row] != next[row + shift]) {
                    rows[row] = next[row + shift];
                    emit dataChanged(index(int(row)), index(int(row)));
                }
            }
        };
        changeIn(0, head, 0);
        changeIn(oldCount - tail, oldCount, newCount - oldCount);
        if (oldCount - head - tail > 0) {
            beginRemoveRows({}, int(head), int(oldCount - tail - 1));
            rows.remove(head, oldCount - head - tail);
            endRemoveRows();
        }
        if (newCount - head - tail > 0) {
            beginInsertRows({}, int(head), int(newCount - tail - 1));
            for (qsizetype row = head; row < newCount - tail; ++row)
                rows.insert(row, next[row]);
            endInsertRows();
        }
    }
};
