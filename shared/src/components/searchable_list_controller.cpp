// SPDX-License-Identifier: MIT
#include "searchable_list_controller.h"

// Derives what the list shows from the owner's inputs and emits page requests on a new search or
// near the scroll end. Setters ignore equal values, then call update(), which compares the derived
// state with a cache so that contentChanged fires only on a real change; the constructor seeds
// that cache.
SearchableListController::SearchableListController(QObject *parent) : QObject(parent)
{
    m_lastContent = content();
}

void SearchableListController::setIsLoading(bool v)
{
    if (m_loading == v)
        return;
    m_loading = v;
    update();
}

void SearchableListController::setPageIndex(int v)
{
    if (m_pageIndex == v)
        return;
    m_pageIndex = v;
    update();
}

void SearchableListController::setTotalCount(int v)
{
    if (m_total == v)
        return;
    m_total = v;
    update();
}

void SearchableListController::setItemCount(int v)
{
    if (m_items == v)
        return;
    m_items = v;
    update();
}

void SearchableListController::setPageSize(int v)
{
    if (m_pageSize == v || v <= 0)
        return;
    m_pageSize = v;
    update();
}

void SearchableListController::setSearchText(const QString &text)
{
    if (m_search == text)
        return;
    m_search = text;
    emit searchTextChanged();
    emit searchChanged(text);
    // Asks for page 0 but leaves m_pageIndex as the owner last set it.
    emit fetchPage(text, 0, m_pageSize);
    update();
}

SearchableListController::Content SearchableListController::content() const
{
    if (m_loading && m_items == 0)
        return Spinner;
    // An empty search result or later page falls through to Grid.
    if (m_search.isEmpty() && m_pageIndex == 0 && !m_loading && m_items == 0)
        return Empty;
    return Grid;
}

void SearchableListController::update()
{
    emit inputsChanged();
    const Content c = content();
    const bool cell = showLoadingCell();
    if (c != m_lastContent || cell != m_lastLoadingCell) {
        m_lastContent = c;
        m_lastLoadingCell = cell;
        emit contentChanged();
    }
}

void SearchableListController::scrollPositionChanged(double position, double maxExtent)
{
    // With maxExtent 1000 this fires from 800 on, and again on further calls until isLoading is
    // set or the items reach the total.
    if (nearEnd(position, maxExtent) && m_items < m_total && !m_loading)
        emit fetchPage(m_search, m_pageIndex + 1, m_pageSize);
}

// Page index 1 with size 10 allows a request at up to 20 items, none at 21.
void SearchableListController::scrollNotification(double position, double maxExtent)
{
    // Only while the pages loaded so far could hold every item shown.
    if (nearEnd(position, maxExtent) && !m_loading && m_items < m_total
        && qint64(m_pageIndex + 1) * m_pageSize >= m_items)
        emit fetchPage(m_search, m_pageIndex + 1, m_pageSize);
}
