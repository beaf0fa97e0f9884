// SPDX-License-Identifier: MIT
#pragma once

#include "other_user_profile_state.h"

#include "core/links/viewed_users.h"
#include "helpers/state_store.h"
#include "model/mission_link.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class VxServiceClientService;

// Another user's profile: loads the user record, looks up the ratings that user received and
// sends a rating. One holder per viewed user, shared by the views showing that user at the
// same time (see OtherUserProfiles).
class OtherUserProfileProvider : public StateStore<OtherUserProfileState, ViewedUser> {
    Q_OBJECT
public:
    // Starts loading `userId` at once.
    OtherUserProfileProvider(std::shared_ptr<VxServiceClientService> backend, QString userId,
                             QObject *parent = nullptr);
    ~OtherUserProfileProvider() override;

    const QString &userId() const override { return m_userId; }
    const std::optional<User> &userRecord() const override { return state().otherUser; }
    bool isLoading() const override { return state().isLoading; }

    QCoro::Task<> fetchUserProfile(QString userId);
    // None on any failure; the state is not touched.
    QCoro::Task<std::optional<UserRatingsListResponse>> isUserRated(QString userId);
    // Sends the state's rate and review; none on success, else the failure's text.
    QCoro::Task<std::optional<QString>> rateUser(QString missionId, QString ratedUserId);

    // The rating form: stars chosen, and the review written before it is sent.
    void starsChosen(int stars);
    void reviewWritten(const std::optional<QString> &review);

private:
    std::shared_ptr<VxServiceClientService> m_backend;
    QString m_userId;
};

// The signed-in user's holders of the users they view, one per viewed user. A holder lives
// while a view holds it and goes with the last of them, or with the scope at sign-out.
class OtherUserProfiles : public ViewedUsers {
    Q_OBJECT
public:
    struct Dependencies {
        std::shared_ptr<VxServiceClientService> backend;
    };

    explicit OtherUserProfiles(Dependencies dependencies, QObject *parent = nullptr);
    ~OtherUserProfiles() override;

    // The holder of `userId` that every view reading it now shares, or a fresh one; `viewer`
    // holds it until release() or its own destruction.
    OtherUserProfileProvider *acquire(const QString &userId, QObject *viewer) override;
    void release(const QString &userId, QObject *viewer) override;
    // The live holder of `userId`, if any view holds one.
    OtherUserProfileProvider *existing(const QString &userId) const;

private:
    struct Entry {
        QPointer<OtherUserProfileProvider> holder;
        // Each viewer with the connection that lets go for it when it is destroyed.
        QHash<QObject *, QMetaObject::Connection> viewers;
    };

    Dependencies m_deps;
    QHash<QString, Entry> m_entries;
};
