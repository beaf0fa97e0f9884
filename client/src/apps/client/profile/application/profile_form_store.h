// SPDX-License-Identifier: MIT
#pragma once

#include "profile_state.h"

#include "core/links/signed_in_profile.h"
#include "helpers/state_store.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class ProfileGalleryStore;
class ProfileRatingsStore;
class UserScope;
class VxServiceClientService;

// The signed-in user's own data, in that user's scope: the values the profile form edits and
// saves, the preferred language and the profile photo. Filling it also fills the gallery's
// saved pictures and reads the ratings; a save sends the gallery's pending pictures along.
class ProfileFormStore : public StateStore<ProfileFormState, SignedInProfile> {
    Q_OBJECT
public:
    struct Dependencies {
        std::shared_ptr<VxServiceClientService> backend;
        // The scope's user as the session holds it now; may be empty.
        std::function<std::optional<CurrentUser>()> user;
        // Reads the session user again from the back end; may be empty.
        std::function<QCoro::Task<std::optional<CurrentUser>>()> reloadUser;
        UserScope *reloads = nullptr; // tells of a reload of the scope's user; may be null
        QPointer<ProfileGalleryStore> gallery; // may be null
        QPointer<ProfileRatingsStore> ratings; // may be null
    };

    explicit ProfileFormStore(Dependencies dependencies, QObject *parent = nullptr);

    // Fills the form from the session user, then reads the ratings; without a user yet, when the
    // session's user arrives. Never throws: a failure is kept in errorMessage.
    QCoro::Task<> load() override;
    // The form's preferred language was chosen (none: not set); sent with the next save.
    void languageChosen(std::optional<PreferedLanguageItem> value);

    // Checks the birthday, sends the values, the gallery's pending pictures, then reloads the
    // user. False on a refusal or failure, whose text is kept in errorMessage.
    QCoro::Task<bool> updateUserDetails(QString bio, QString birthday, QString email, QString fullName,
                                        QString phoneNumber, QString publicName);
    // None when replaced or removed, else the failure text.
    QCoro::Task<std::optional<QString>> updatePhoto(MultipartFile photo);
    QCoro::Task<std::optional<QString>> deleteProfilePicture();

    // Formatters.
    static QString formatPhoneNumber(const QString &text);
    static QString formatBirthdayDate(const std::optional<Date> &date);
    // "dd/MM/yyyy" read as is (no range check); none otherwise.
    static std::optional<Date> parseBirthdayString(const QString &text);
    // "users/<id>/photo/<photo id>/download", or empty without a user or photo.
    static QString photoPathOf(const std::optional<CurrentUser> &user);

private:
    void followSessionUser();
    // The session user while it is this scope's one.
    std::optional<CurrentUser> sessionUser() const;
    QCoro::Task<std::optional<CurrentUser>> reloadSessionUser();
    // The form's values, the gallery's saved pictures and the ratings, from `user`.
    QCoro::Task<> fillFrom(CurrentUser user);
    void fail(const QString &message);

    Dependencies m_deps;
    // The form was asked for: a session user that arrives later fills it.
    bool m_loadAsked = false;
};
