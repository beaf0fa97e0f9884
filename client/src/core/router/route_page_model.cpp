// SPDX-License-Identifier: MIT
#include "route_page_model.h"

#include "route_page.h"

// Holds one page object per row and offers it to QML views under the roles `routePage` and `qml`.
// setEntries compares the new entries with the present pages row by row, keeps or replaces each,
// then trims or extends the tail. Changes of rows are wrapped in begin/end calls, so attached
// views follow them without a model reset.
int RoutePageModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_pages.size());
}

QVariant RoutePageModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_pages.size())
        return {};
    RoutePage *page = m_pages[index.row()];
    switch (role) {
    case RoutePageRole:
        return QVariant::fromValue(page);
    case QmlRole:
        return page->qml();
    default:
        return {};
    }
}

QHash<int, QByteArray> RoutePageModel::roleNames() const
{
    return {{RoutePageRole, "routePage"}, {QmlRole, "qml"}};
}

void RoutePageModel::setEntries(const QList<Entry> &entries)
{
    const int oldCount = int(m_pages.size());
    const int newCount = int(entries.size());
    // Of three entries, rows 0 and 1 are covered and row 2 is not. A kept page that was last
    // learns through update() that another now lies above it.
    const auto covered = [newCount](int row) { return row < newCount - 1; };

    for (int row = 0; row < std::min(oldCount, newCount); ++row) {
        const Entry &entry = entries[row];
        if (m_pages[row]->identity() == RoutePage::identity(entry.level)) {
            m_pages[row]->update(entry.level, entry.match, covered(row));
            continue;
        }
        beginRemoveRows({}, row, row);
        // deleteLater keeps the page alive until control is back in the event loop, so views can
        // still touch it while they handle the removal.
        m_pages.takeAt(row)->deleteLater();
        endRemoveRows();
        auto *page = new RoutePage(entry.level, this);
        QJSEngine::setObjectOwnership(page, QJSEngine::CppOwnership);
        // Filled before the row is announced, because views may read the page as soon as
        // endInsertRows() runs.
        page->update(entry.level, entry.match, covered(row));
        beginInsertRows({}, row, row);
        m_pages.insert(row, page);
        endInsertRows();
    }
    if (oldCount > newCount) {
        beginRemoveRows({}, newCount, oldCount - 1);
        while (m_pages.size() > newCount)
            m_pages.takeLast()->deleteLater();
        endRemoveRows();
    } else if (newCount > oldCount) {
        beginInsertRows({}, oldCount, newCount - 1);
        for (int row = oldCount; row < newCount; ++row) {
            auto *page = new RoutePage(entries[row].level, this);
            QJSEngine::setObjectOwnership(page, QJSEngine::CppOwnership);
            page->update(entries[row].level, entries[row].match, covered(row));
            m_pages << page;
        }
        endInsertRows();
    }
    if (oldCount != newCount)
        emit countChanged();
}
