// SPDX-License-Identifier: MIT
#pragma once

#include "request_state.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class RequestRepository;
class QJSEngine;
class QQmlEngine;

// The signed-in worker's requests, each joined with its mission. The back end answers all of
// a user's links in one list, so the joined rows are cached for that user and search and
// paging run on the cache.
//
// After every wait the holder checks that it is alive, that the signed-in user is the one it
// loaded for and that no later load started: a late answer is dropped, and one user's
// requests are never shown to the next.
class RequestProvider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList rows READ rows NOTIFY stateChanged)
    Q_PROPERTY(int requestListIndex READ requestListIndex NOTIFY stateChanged)
    Q_PROPERTY(int requestListPageSize READ requestListPageSize NOTIFY stateChanged)
    Q_PROPERTY(int requestListTotalCount READ requestListTotalCount NOTIFY stateChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY stateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(QString loadError READ loadError NOTIFY stateChanged)
    Q_PROPERTY(QString mobileView READ mobileView NOTIFY stateChanged)
public:
    static constexpr qint64 firstPageSize = 100;
    static constexpr qint64 fallbackPageSize = 10;

    explicit RequestProvider(std::shared_ptr<RequestRepository> repository, QObject *parent = nullptr);

    // The process-wide holder, created on first use with the locator's repository; QML gets
    // this same instance.
    static RequestProvider &requestProvider();
    static RequestProvider *create(QQmlEngine *, QJSEngine *);

    const RequestState &state() const { return m_state; }

    // Never fails: a failed load ends in the empty list with loadError set.
    QCoro::Task<> getMyRequests(qint64 pageIndex, qint64 pageSize, std::optional<QString> query = std::nullopt);
    // None on success, else the text to show.
    QCoro::Task<std::optional<QString>> removeRequest(QString missionId);
    void setQuery(const QString &query);
    void invalidateCache();
    // Back to the first state, for a new user or the end of the session.
    void reset();

    // For QML.
    QVariantList rows() const { return m_rows; }
    int requestListIndex() const { return int(m_state.requestListIndex); }
    int requestListPageSize() const { return int(m_state.requestListPageSize); }
    int requestListTotalCount() const { return int(m_state.requestListTotalCount); }
    QString query() const { return m_state.query; }
    bool isLoading() const { return m_state.isLoading; }
    QString loadError() const { return m_state.loadError.value_or(QString()); }
    QString mobileView() const;

    // `query` undefined (or not a string): the stored query applies.
    Q_INVOKABLE void fetch(int pageIndex, int pageSize, const QVariant &query = {});
    // A list built anew: its search field is empty, so the stored query is dropped and page 0
    // of `pageSize` loaded (from the cache when there is one).
    Q_INVOKABLE void startAnew(int pageSize);
    // The same, only when a query is stored (a phone list rebuilt after a load).
    Q_INVOKABLE void dropQuery(int pageSize);
    // Ends with removeFinished.
    Q_INVOKABLE void remove(const QString &missionId);

signals:
    void stateChanged();
    void removeFinished(const QString &missionId, bool succeeded, const QString &message);

private:
    struct Ticket {
        QPointer<RequestProvider> self;
        quint64 userEpoch = 0;
        quint64 generation = 0;
        bool sameUser() const;
        bool latest() const;
    };
    Ticket ticket(bool newLoad);
    void write(RequestState next);
    void onAuthStateChanged();
    static QString currentUserId();
    QCoro::Task<std::optional<QList<DisplayRequest>>> loadRows(QString userId, Ticket guard);

    std::shared_ptr<RequestRepository> m_repository;
    RequestState m_state;
    QVariantList m_rows;
    std::optional<QList<DisplayRequest>> m_cachedRequests;
    std::optional<QString> m_cachedUserId;
    QString m_userId;
    quint64 m_userEpoch = 0;
    quint64 m_loadGeneration = 0;
};
