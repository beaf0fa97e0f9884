// SPDX-License-Identifier: MIT
#pragma once

#include "apps/client/mission/application/mission_store_set.h"
#include "apps/client/mission/presentation/my_mission_rows_model.h"
#include "apps/client/mission/presentation/my_missions_rules.h"
#include "core/scope/pending_user.h"
#include "core/scope/scoped_store.h"
#include "services/failures/failure_status.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

// The poster's missions list for QML: it drives the mission holder (first page, search, next
// pages, delete, mark done) and hands the views every decision they draw from. It follows the
// scope: the stores of a user loaded later (after an outage) or of another user are shown and
// loaded without a new page; until the signed-in user has loaded, it says why the list is not.
class MyMissionsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The cards, each with what it shows and offers; null without a list.
    Q_PROPERTY(MyMissionRowsModel *missions READ missions NOTIFY changed)
    // The holder's title filter, which every page load sends: the box shows it, also when the
    // list is built anew (a child route, the way back from the map).
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool isListLoading READ isListLoading NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool emptyView READ emptyView NOTIFY changed)
    Q_PROPERTY(bool centralLoader READ centralLoader NOTIFY changed)
    Q_PROPERTY(bool footerLoader READ footerLoader NOTIFY changed)
    // The failure of the last first-page load, empty once one succeeded: the list then offers a
    // retry in place of "no missions yet".
    Q_PROPERTY(QString loadError READ loadError NOTIFY changed)
    // The failure passes by itself once the server answers again.
    Q_PROPERTY(bool loadAwaitsServer READ loadAwaitsServer NOTIFY changed)
public:
    explicit MyMissionsViewModel(QObject *parent = nullptr);
    // For tests: stores other than the current scope's.
    explicit MyMissionsViewModel(const MissionStoreSet &stores, QObject *parent = nullptr);

    MyMissionRowsModel *missions() const;
    QString searchText() const;
    bool isListLoading() const;
    bool isLoading() const;
    bool emptyView() const;
    bool centralLoader() const;
    bool footerLoader() const;
    // Made when read, in the language shown.
    QString loadError() const;
    bool loadAwaitsServer() const;

    // Page 0 of 100, once per page state.
    Q_INVOKABLE void start();
    // The first page again, after a failed or stalled load.
    Q_INVOKABLE void retry();
    Q_INVOKABLE void search(const QString &text);
    // Called while the list scrolls, with the distance left to its end in pixels.
    Q_INVOKABLE void scrolled(double distanceToEnd);
    // Mark done: `rateRequested` only once the back end accepted the completion.
    Q_INVOKABLE void markDone(const QString &missionId);
    // `mobile` reloads page 0 of 10 after a deletion, as the phone list does.
    Q_INVOKABLE void deleteMission(const QString &missionId, bool mobile);

    Q_INVOKABLE static QPointF chipMenuPosition(const QRectF &chip, const QSizeF &menu, const QRectF &area,
                                                bool rightToLeft)
    {
        return mymissions::chipMenuPosition(chip, menu, area, rightToLeft);
    }
    Q_INVOKABLE static double searchBoxWidth(bool phone, double windowWidth, double available)
    {
        return mymissions::searchBoxWidth(phone, windowWidth, available);
    }
    Q_INVOKABLE static QString searchHint(bool phone) { return qtTrId(qPrintable(mymissions::searchHintKey(phone))); }

signals:
    void changed();
    void searchTextChanged();
    void rateRequested(const QString &missionId);
    void completeFailed(const QString &message);
    void deleted();
    void deleteFailed(const QString &message);

private:
    void loadFirstPage();
    QCoro::Task<> loadPage(qint64 pageIndex, qint64 pageSize);
    QCoro::Task<> runMarkDone(QString missionId);
    QCoro::Task<> runDelete(QString missionId, bool mobile);
    void storesChanged();
    void storesReplaced();
    void announceSearchText();
    std::optional<FailureStatus> failure() const;

    ScopedStore<MissionActionsStore> m_actions;
    ScopedStore<OpenMissionStore> m_open;
    // Bound last: its replacement finds the others bound to the new scope.
    ScopedStore<MyMissionsStore> m_mine;
    MyMissionRowsModel *m_rows;
    PendingUser m_user;
    // The filter last announced.
    QString m_searchText;
    std::optional<FailureStatus> m_loadError;
    bool m_started = false;
};
