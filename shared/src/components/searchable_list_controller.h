// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Decisions of SearchablePaginatedListViewCardView. The owner keeps the items,
// the total, the page index and the loading flag and passes them in; this
// object says what to show and when to ask the owner for a page.
class SearchableListController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isLoading READ isLoading WRITE setIsLoading NOTIFY inputsChanged)
    Q_PROPERTY(int pageIndex READ pageIndex WRITE setPageIndex NOTIFY inputsChanged)
    Q_PROPERTY(int totalCount READ totalCount WRITE setTotalCount NOTIFY inputsChanged)
    Q_PROPERTY(int itemCount READ itemCount WRITE setItemCount NOTIFY inputsChanged)
    Q_PROPERTY(int pageSize READ pageSize WRITE setPageSize NOTIFY inputsChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(Content content READ content NOTIFY contentChanged)
    Q_PROPERTY(bool showLoadingCell READ showLoadingCell NOTIFY contentChanged)
public:
    enum Content { Spinner, Empty, Grid };
    Q_ENUM(Content)

    static constexpr double endThreshold = 200;

    explicit SearchableListController(QObject *parent = nullptr);

    bool isLoading() const { return m_loading; }
    void setIsLoading(bool v);
    int pageIndex() const { return m_pageIndex; }
    void setPageIndex(int v);
    int totalCount() const { return m_total; }
    void setTotalCount(int v);
    int itemCount() const { return m_items; }
    void setItemCount(int v);
    // The page size used in requests follows every change the owner makes.
    int pageSize() const { return m_pageSize; }
    void setPageSize(int v);
    QString searchText() const { return m_search; }
    // Every change asks for page 0 at once, after telling the owner.
    void setSearchText(const QString &text);

    Content content() const;
    bool showLoadingCell() const { return m_loading && m_items < m_total; }

    // Scroll position changed (position and largest extent along the grid).
    Q_INVOKABLE void scrollPositionChanged(double position, double maxExtent);
    // Any scroll notification, including a drag at the end of a short list.
    Q_INVOKABLE void scrollNotification(double position, double maxExtent);

signals:
    void inputsChanged();
    void contentChanged();
    void searchTextChanged();
    void searchChanged(const QString &text);
    void fetchPage(const QString &query, int pageIndex, int pageSize);

private:
    void update();
    bool nearEnd(double position, double maxExtent) const { return position >= maxExtent - endThreshold; }

    bool m_loading = false;
    int m_pageIndex = 0;
    int m_total = 0;
    int m_items = 0;
    int m_pageSize = 10;
    QString m_search;
    Content m_lastContent = Grid;
    bool m_lastLoadingCell = false;
};
