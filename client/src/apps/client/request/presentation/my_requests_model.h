// SPDX-License-Identifier: MIT
#pragma once

#include "request_rows_model.h"

#include "core/scope/pending_user.h"
#include "core/scope/scoped_store.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class RequestProvider;

// What the pages of the worker's requests show and do, over the signed-in user's requests (none
// while signed out: an empty list that loads nothing). It follows the scope: a holder that comes
// later (the user loaded after an outage, another user) is shown and loaded without a new page;
// until the signed-in user has loaded, the page says that it loads or why it cannot.
class MyRequestsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RequestRowsModel *rows READ rows CONSTANT)
    Q_PROPERTY(int requestListIndex READ requestListIndex NOTIFY stateChanged)
    Q_PROPERTY(int requestListPageSize READ requestListPageSize NOTIFY stateChanged)
    Q_PROPERTY(int requestListTotalCount READ requestListTotalCount NOTIFY stateChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY stateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(QString loadError READ loadError NOTIFY stateChanged)
    // The failure passes by itself once the server answers again.
    Q_PROPERTY(bool loadAwaitsServer READ loadAwaitsServer NOTIFY stateChanged)
    Q_PROPERTY(QString mobileView READ mobileView NOTIFY stateChanged)
public:
    explicit MyRequestsModel(QObject *parent = nullptr);
    MyRequestsModel(RequestProvider *requests, QObject *parent);

    RequestRowsModel *rows() const { return m_rows; }
    int requestListIndex() const;
    int requestListPageSize() const;
    int requestListTotalCount() const;
    QString query() const;
    void setQuery(const QString &query);
    bool isLoading() const;
    QString loadError() const;
    bool loadAwaitsServer() const;
    QString mobileView() const;

    // `query` undefined (or not a string): the stored query applies.
    Q_INVOKABLE void fetch(int pageIndex, int pageSize, const QVariant &query = {});
    // Page 0 from the cache at once, read again from the server behind it (Retry).
    Q_INVOKABLE void refresh(int pageSize);
    // A page opened or built anew by a layout switch: its search field is empty, so the stored
    // query is dropped, then `refresh`.
    Q_INVOKABLE void startAnew(int pageSize);
    // The same, only when a query is stored (a phone list rebuilt after a load).
    Q_INVOKABLE void dropQuery(int pageSize);
    // Ends with removeFinished.
    Q_INVOKABLE void remove(const QString &missionId);

signals:
    void stateChanged();
    void removeFinished(const QString &missionId, bool succeeded, const QString &message);

private:
    void readRows();
    void storeReplaced();
    std::optional<FailureStatus> failure() const;

    // Made first: the store's first reading fills it.
    RequestRowsModel *m_rows;
    ScopedStore<RequestProvider> m_requests;
    PendingUser m_user;
    // The page size of the last load asked for: a holder that comes later loads it.
    int m_pageSize = 0;
};
