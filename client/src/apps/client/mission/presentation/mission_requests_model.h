// SPDX-License-Identifier: MIT
#pragma once

#include "apps/client/mission/application/mission_store_set.h"
#include "core/scope/scoped_store.h"
#include "helpers/latest_request.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

// The requests of the open mission for the poster: every link but the rejected ones, with the
// buttons each status offers; accept and reject go through the mission holder. It follows the
// scope: after a sign-in or a sign-out a panel already shown reads the new scope's holder and
// loads its route's mission there.
class MissionRequestsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool mobile READ mobile WRITE setMobile NOTIFY countChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY loadingChanged)
    // The route's mission: only its requests are listed.
    Q_PROPERTY(QString missionId READ missionId NOTIFY countChanged)
    // The route's mission is not the open one yet and is being loaded (a spinner)...
    Q_PROPERTY(bool missionLoading READ missionLoading NOTIFY countChanged)
    // ...or its load failed (the error with a retry).
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY countChanged)
    // An accept or a reject started here waits for its answer.
    Q_PROPERTY(bool actionRunning READ actionRunning NOTIFY actionRunningChanged)
    // The route's mission's title, above its requests; "" until it is the open one.
    Q_PROPERTY(QString missionTitle READ missionTitle NOTIFY missionTitleChanged)
public:
    enum Role {
        LinkIdRole = Qt::UserRole + 1,
        RequesterIdRole,
        RequesterLoginRole,
        PhotoPathRole, // "" without a photo
        DateTextRole,
        PriceTextRole, // "" without a price
        IntroductionRole,
        StatusRole,
        ChatIdRole,
        MissionIdRole,
        ButtonsRole, // translation keys, left to right
        AcceptedRole,
    };

    explicit MissionRequestsModel(QObject *parent = nullptr);
    // For tests: stores other than the current scope's, never replaced.
    explicit MissionRequestsModel(const MissionStoreSet &stores, QObject *parent = nullptr);

    int count() const { return int(m_rows.size()); }
    bool mobile() const { return m_mobile; }
    void setMobile(bool mobile);
    bool isLoading() const;
    QString missionId() const { return m_missionId; }
    bool missionLoading() const { return !routeMissionOpen() && !loadFailed(); }
    bool loadFailed() const;
    bool actionRunning() const { return m_actionRunning; }
    QString missionTitle() const { return m_missionTitle; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Lists the requests of `missionId`: those the holder has at once when it is the open one,
    // then as the server has them.
    Q_INVOKABLE void open(const QString &missionId);
    // Loads the route's mission again after a failed load.
    Q_INVOKABLE void retry();
    // Ignored while another accept or reject runs; the answer comes as actionFinished.
    Q_INVOKABLE void accept(const QString &linkId);
    Q_INVOKABLE void reject(const QString &linkId);

signals:
    void countChanged();
    void loadingChanged();
    void actionRunningChanged();
    void missionTitleChanged();
    // The answer of an accept or a reject; `message` is the failure text ("" on success).
    void actionFinished(bool accepting, bool succeeded, const QString &message);
    void acceptFailed(const QString &message);
    void rejectFailed(const QString &message);

private:
    struct Row {
        QString linkId, requesterId, login, photoPath, dateText, priceText, introduction, status, chatId, missionId;
        bool operator==(const Row &) const = default;
    };
    void rebuild();
    void openChanged();
    void storesReplaced();
    bool routeMissionOpen() const;
    QCoro::Task<> load(QString missionId);
    QCoro::Task<> run(bool accepting, QString linkId);

    ScopedStore<MissionActionsStore> m_actions;
    // Bound last: on a change of scope its `replaced` runs once both are the new scope's.
    ScopedStore<OpenMissionStore> m_open;
    QList<Row> m_rows;
    bool m_mobile = false;
    QString m_missionId;
    QString m_missionTitle;
    // Our own load of m_missionId ended without making it the open mission.
    bool m_loadFailed = false;
    // The newest load wins.
    LatestRequest m_loads;
    bool m_actionRunning = false;
    // Counts the scope changes: an accept or a reject of a gone scope tells nothing.
    quint64 m_scopeTurn = 0;
};
