// SPDX-License-Identifier: MIT
#pragma once

#include "apps/client/mission/application/mission_store_set.h"
#include "core/scope/scoped_store.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

// The rating form: stars and review in the holder, the "rating_Required" flag, and a post that
// sends only for an accepted worker and keeps what was typed when it fails.
class RateUserMissionModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString missionId READ missionId WRITE setMissionId NOTIFY missionIdChanged)
    Q_PROPERTY(int rate READ rate NOTIFY changed)
    Q_PROPERTY(QString review READ review WRITE setReview NOTIFY reviewChanged)
    Q_PROPERTY(bool ratingRequiredShown READ ratingRequiredShown NOTIFY changed)
    Q_PROPERTY(bool sending READ sending NOTIFY changed)
public:
    explicit RateUserMissionModel(QObject *parent = nullptr);
    explicit RateUserMissionModel(const MissionStoreSet &stores, QObject *parent = nullptr);

    QString missionId() const { return m_missionId; }
    void setMissionId(const QString &id);
    int rate() const;
    QString review() const { return m_review; }
    void setReview(const QString &review);
    bool ratingRequiredShown() const { return m_requiredShown; }
    bool sending() const { return m_sending; }

    // Loads the route's mission, or reads the open one again behind it when it names its worker;
    // `resetStars` as the desktop form does on a load.
    Q_INVOKABLE void open(bool resetStars);
    Q_INVOKABLE void chooseStars(int stars);
    Q_INVOKABLE void post();

signals:
    void changed();
    void missionIdChanged();
    void reviewChanged();
    // Sent and accepted: the success dialog is on the window's host; the view returns to the list.
    void rated();
    // Nothing or a refused rating, its failure dialog on the window's host: the form stays with
    // its stars and review.
    void rateFailed(const QString &message);

private:
    QCoro::Task<> runPost();
    void showRateFailed(const QString &message);

    ScopedStore<MissionActionsStore> m_actions;
    ScopedStore<OpenMissionStore> m_open;
    QString m_missionId;
    QString m_review;
    bool m_requiredShown = false;
    bool m_sending = false;
};
