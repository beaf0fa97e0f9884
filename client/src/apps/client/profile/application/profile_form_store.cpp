// SPDX-License-Identifier: MIT
#include "profile_form_store.h"

#include "profile_gallery_store.h"
#include "profile_ratings_store.h"

#include "components/enhanced_date_formatter.h"
#include "components/validation.h"
#include "core/scope/user_scope.h"
#include "core/services/facade/vx_service_client_service.h"
#include "model/date_time.h"
#include "services/failures/failure_text.h"
#include "services/logger/logger.h"

#include <QRegularExpression>

using tasklora::Logger;

namespace {

// Runs the signed-in user's profile form: it fills the fields from the session user, checks and
// saves the edits, and replaces or removes the photo. load fills at once when a session user is
// there; otherwise it leaves a mark that lets followSessionUser fill later. Saves and photo
// changes go to the back end first and then read the session user again, so the state ends up with
// what the server holds. The store may be destroyed while a coroutine waits, so each keeps a
// QPointer to it and checks that before touching the state again. A failed save leaves its text in
// errorMessage, whereas the photo methods return theirs.
const QString kNotAuthenticated = QStringLiteral("User not authenticated");

// The gallery's file ids in order; empty without a gallery.
QStringList workGalleryIdsOf(const CurrentUser &user)
{
    QStringList ids;
    if (const auto &gallery = user.workGallery()) {
        for (const MediaStorableFile &file : *gallery)
            ids << file.fileId();
    }
    return ids;
}

// The form's values as the user holds them.
void takeFormValues(ProfileFormState &s, const std::optional<CurrentUser> &user)
{
    // Without a user the fields are emptied. Photo, verification, language and the loading flag
    // are not touched here; callers that want them changed do it in the same update.
    s.currentUser = user;
    s.fullName = user ? user->fullName().value_or(QString()) : QString();
    s.publicName = user ? user->publicName().value_or(QString()) : QString();
    s.email = user ? user->email().value_or(QString()) : QString();
    s.phoneNumber
        = user && user->mobileNumber() ? ProfileFormStore::formatPhoneNumber(*user->mobileNumber()) : QString();
    s.birthday = user ? ProfileFormStore::formatBirthdayDate(user->birthday()) : QString();
    s.bio = user ? user->bio() : std::nullopt;
}

// Lets a fill started by the session's answer run to its end on its own.
QCoro::Task<> runProfileFillToItsEnd(QCoro::Task<> task)
{
    co_await std::move(task);
}

} // namespace

ProfileFormStore::ProfileFormStore(Dependencies dependencies, QObject *parent)
    : StateStore<ProfileFormState, SignedInProfile>(parent), m_deps(std::move(dependencies))
{
    // The connection has this store as its context, so Qt drops it when the store is destroyed.
    if (m_deps.reloads)
        connect(m_deps.reloads, &UserScope::userReloaded, this, &ProfileFormStore::followSessionUser);
}

// The same user reloaded (a purchase, a request, a photo change): the photo follows, so the
// bars never show a stale one; the form values stay. A form asked for before the session's user
// answered (a start with a stored session) holds none yet: it fills now.
void ProfileFormStore::followSessionUser()
{
    const std::optional<CurrentUser> user = sessionUser();
    // No session user leaves the form as it is; nothing is cleared here.
    if (!user)
        return;
    if (!state().currentUser) {
        // Without an earlier load the form stays empty, so a reload of the session does not start
        // a gallery fill and a ratings read that nobody asked for.
        if (m_loadAsked)
            runProfileFillToItsEnd(fillFrom(*user));
        return;
    }
    update([&](ProfileFormState &s) {
        s.currentUser = user;
        s.profilePicture = user->photoId();
        s.isVerified = user->accountVerification();
    });
}

std::optional<CurrentUser> ProfileFormStore::sessionUser() const
{
    return m_deps.user ? m_deps.user() : std::nullopt;
}

QCoro::Task<std::optional<CurrentUser>> ProfileFormStore::reloadSessionUser()
{
    // Without a reload function the answer is "no user", which callers receive like a reload that
    // found none.
    if (!m_deps.reloadUser)
        co_return std::nullopt;
    // No member is used after the wait, so this may resume after the store is gone; the caller
    // makes the check.
    QCoro::Task<std::optional<CurrentUser>> reload = m_deps.reloadUser();
    std::optional<CurrentUser> user = co_await std::move(reload);
    co_return user;
}

void ProfileFormStore::fail(const QString &message)
{
    // Text and loading flag change in one update, so the form never shows the error while still
    // marked as loading.
    update([&](ProfileFormState &s) {
        s.errorMessage = message;
        s.isLoading = false;
    });
}

QCoro::Task<> ProfileFormStore::load()
{
    QPointer<ProfileFormStore> self(this);
    // Set before the session user is looked up and not taken back: if there is none yet, this is
    // what makes followSessionUser fill the form later.
    m_loadAsked = true;
    update([](ProfileFormState &s) { s.isLoading = true; });
    const std::optional<CurrentUser> user = sessionUser();
    if (user) {
        QCoro::Task<> filling = fillFrom(*user);
        co_await std::move(filling);
        if (!self)
            co_return;
    }
    // Needed when there was no session user, as fillFrom, which clears the flag itself, did not
    // run then.
    update([](ProfileFormState &s) { s.isLoading = false; });
}

// Takes the user by value, so the coroutine owns its copy and the caller's may go away while the
// ratings are read.
QCoro::Task<> ProfileFormStore::fillFrom(CurrentUser user)
{
    update([&](ProfileFormState &s) {
        takeFormValues(s, user);
        s.isVerified = user.accountVerification();
        s.profilePicture = user.photoId();
        s.preferedLanguage = user.preferedLanguage();
        // Loading ends here, before the ratings are read, so the form is usable while they are
        // still on their way.
        s.isLoading = false;
        s.errorMessage.clear();
    });
    // The gallery gets its saved ids before the wait below, so a slow ratings read does not hold
    // back the pictures.
    if (const QPointer<ProfileGalleryStore> gallery = m_deps.gallery)
        gallery->profileRead(workGalleryIdsOf(user));
    if (const QPointer<ProfileRatingsStore> ratings = m_deps.ratings) {
        QCoro::Task<> reading = ratings->load();
        co_await std::move(reading);
    }
}

void ProfileFormStore::languageChosen(std::optional<PreferedLanguageItem> value)
{
    update([&](ProfileFormState &s) { s.preferedLanguage = value; });
}

// The checks run before anything is sent: a user in the form, a real birthday, an age of at least
// 18. Then the order is user values, pending pictures, reload; a failure stops the steps after it
// but does not undo those already done. The texts are taken by value because they must outlive the
// waits.
QCoro::Task<bool> ProfileFormStore::updateUserDetails(QString bio, QString birthday, QString email, QString fullName,
                                                      QString phoneNumber, QString publicName)
{
    QPointer<ProfileFormStore> self(this);
    update([](ProfileFormState &s) {
        s.isLoading = true;
        s.errorMessage.clear();
    });
    if (!state().currentUser) {
        fail(kNotAuthenticated);
        co_return false;
    }
    const QString userId = state().currentUser->id();
    // Undoes the grouping of formatPhoneNumber: "05 51234567" is sent as "0551234567".
    if (!phoneNumber.isEmpty())
        phoneNumber.remove(QLatin1Char(' '));
    std::optional<Date> birth;
    // An empty birthday is allowed: it skips both checks and is left out of the changes.
    if (!birthday.isEmpty()) {
        birth = parseBirthdayString(birthday);
        // An impossible day (31/02) is refused like a malformed text rather than sent.
        if (!birth || !rec::isRealDate(birth->year(), birth->month(), birth->day())) {
            fail(QStringLiteral("Invalid birthday format. Use DD/MM/YYYY"));
            co_return false;
        }
        const QDate date(birth->year(), birth->month(), birth->day());
        if (EnhancedDateFormatter::calculateAge(date) < 18) {
            fail(QStringLiteral("You must be at least 18 years old."));
            co_return false;
        }
    }
    // The language comes from the state, where languageChosen put it, and not from the arguments
    // like the other values.
    const std::optional<PreferedLanguageItem> language = state().preferedLanguage;
    // The public name is put in even when empty. The other texts are put in only when something is
    // left after trimming (the phone number: after its spaces are removed), so a blank email field
    // adds no email to the changes.
    const UserUpdate changes([&](UserUpdateBuilder &b) {
        b.setPublicName(publicName);
        if (language)
            b.setPreferedLanguage(*language);
        if (!fullName.trimmed().isEmpty())
            b.setFullName(fullName.trimmed());
        if (!email.trimmed().isEmpty())
            b.setEmail(email.trimmed());
        if (!bio.trimmed().isEmpty())
            b.setBio(bio.trimmed());
        if (!phoneNumber.isEmpty())
            b.setMobileNumber(phoneNumber);
        if (birth)
            b.setBirthday(*birth);
    });

    std::exception_ptr error;
    try {
        // The local pointer keeps the service alive through the calls, even if the store and its
        // m_deps are destroyed meanwhile.
        const std::shared_ptr<VxServiceClientService> backend = m_deps.backend;
        const std::optional<User> saved = co_await backend->updateUser(userId, changes);
        if (!self)
            co_return false;
        if (!saved) {
            fail(QStringLiteral("Failed to update user details"));
            co_return false;
        }
        // What was pending when the upload started; pictures picked while it runs stay.
        const QPointer<ProfileGalleryStore> gallery = m_deps.gallery;
        // Taken as a copy, since uploaded must later be told exactly which pictures went up, not
        // what is pending by then.
        const QList<PendingUpload> sent = gallery ? gallery->pendingUploads() : QList<PendingUpload>();
        QList<MultipartFile> parts;
        for (const PendingUpload &upload : sent)
            parts << upload.toPart();
        QCoro::Task<std::optional<User>> uploading = backend->uploadUserWorkGallery(parts, saved->id());
        co_await std::move(uploading);
        if (!self)
            co_return false;
        const std::optional<CurrentUser> user = co_await reloadSessionUser();
        if (!self)
            co_return false;
        // The form now shows the reloaded values, which replace what was typed. The chosen
        // language stays, as takeFormValues leaves it alone.
        update([&](ProfileFormState &s) {
            takeFormValues(s, user);
            s.isLoading = false;
        });
        // Comes last, so an exception from any call above leaves the pictures pending for another
        // save.
        if (gallery)
            gallery->uploaded(sent, user ? workGalleryIdsOf(*user) : QStringList());
        co_return true;
    } catch (...) {
        error = std::current_exception();
    }
    // The exception may have arrived after the store was destroyed; fail writes to the state, so
    // it must not run then.
    if (!self)
        co_return false;
    Logger::error(QStringLiteral("Error updating user details"));
    fail(failureTextOf(error));
    co_return false;
}

// Two steps with separate outcomes: the upload, then the reload of the user. A failed upload skips
// the reload. If just the reload fails, its text is returned although the picture did go up, and
// the old currentUser stays.
QCoro::Task<std::optional<QString>> ProfileFormStore::updatePhoto(MultipartFile photo)
{
    if (!state().currentUser)
        co_return kNotAuthenticated;
    QPointer<ProfileFormStore> self(this);
    const QString userId = state().currentUser->id();
    update([](ProfileFormState &s) { s.isLoadingPhotoProfil = true; });
    std::exception_ptr error;
    try {
        const std::shared_ptr<VxServiceClientService> backend = m_deps.backend;
        co_await backend->uploadUserPicture(photo, userId);
    } catch (...) {
        error = std::current_exception();
    }
    // The caller still learns how the upload ended, even with no store left to update.
    if (!self)
        co_return error ? std::optional<QString>(failureTextOf(error)) : std::nullopt;
    if (error) {
        update([](ProfileFormState &s) { s.isLoadingPhotoProfil = false; });
        co_return failureTextOf(error);
    }
    std::optional<CurrentUser> user;
    try {
        user = co_await reloadSessionUser();
    } catch (...) {
        error = std::current_exception();
    }
    if (!self)
        co_return std::nullopt;
    update([&](ProfileFormState &s) {
        if (!error)
            s.currentUser = user;
        s.isLoadingPhotoProfil = false;
    });
    if (error)
        co_return failureTextOf(error);
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> ProfileFormStore::deleteProfilePicture()
{
    QPointer<ProfileFormStore> self(this);
    update([](ProfileFormState &s) {
        s.isLoadingPhotoProfil = true;
        s.errorMessage.clear();
    });
    // Uses this store directly, so it may be called only before the first co_await, as the two
    // refusals below do.
    auto stop = [&] { update([](ProfileFormState &s) { s.isLoadingPhotoProfil = false; }); };
    if (!state().currentUser) {
        stop();
        co_return kNotAuthenticated;
    }
    const std::optional<QString> photoId = state().currentUser->photoId();
    // An empty id counts as no photo, the same rule as in photoPathOf.
    if (!photoId || photoId->isEmpty()) {
        stop();
        co_return QStringLiteral("No profile picture to delete");
    }
    const QString userId = state().currentUser->id();
    std::exception_ptr error;
    try {
        const std::shared_ptr<VxServiceClientService> backend = m_deps.backend;
        co_await backend->deleteUserPhoto(*photoId, userId);
    } catch (...) {
        error = std::current_exception();
    }
    // Worked out before the reload, so the reload cannot change what the caller is told about the
    // removal.
    const std::optional<QString> result = error ? std::optional<QString>(failureTextOf(error)) : std::nullopt;
    if (!self)
        co_return result;
    // Reloaded in both cases: a failed removal may still have changed the photo.
    const std::optional<CurrentUser> user = co_await reloadSessionUser();
    if (!self)
        co_return result;
    update([&](ProfileFormState &s) {
        s.currentUser = user;
        s.isLoadingPhotoProfil = false;
    });
    if (!error)
        Logger::info(QStringLiteral("Profile picture deleted successfully"));
    co_return result;
}

// Groups a number as two digits, a space and the rest: "0551234567" becomes "05 51234567". Spaces
// are removed before counting, so formatting twice gives the same result. More than 10 characters,
// as in a number with a country prefix, come back exactly as given, spaces included.
QString ProfileFormStore::formatPhoneNumber(const QString &text)
{
    QString compact = text;
    compact.remove(QLatin1Char(' '));
    if (compact.size() <= 2)
        return compact;
    if (compact.size() > 10)
        return text;
    return compact.left(2) + QLatin1Char(' ') + compact.mid(2);
}

QString ProfileFormStore::formatBirthdayDate(const std::optional<Date> &date)
{
    if (!date)
        return QString();
    // Day and month are padded to two digits, the year is not: 5 March 1990 gives "05/03/1990",
    // which parseBirthdayString reads back.
    return QStringLiteral("%1/%2/%3")
        .arg(date->day(), 2, 10, QLatin1Char('0'))
        .arg(date->month(), 2, 10, QLatin1Char('0'))
        .arg(date->year());
}

std::optional<Date> ProfileFormStore::parseBirthdayString(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    // The digit counts are strict, so "5/3/1990" is refused. The expression is static and thus
    // compiled once.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{2})/(\\d{2})/(\\d{4})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // The groups are day, month, year, while Date takes year, month, day. "31/02/2000" passes as
    // year 2000, month 2, day 31, so a caller must check that the day exists.
    return Date(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
}

QString ProfileFormStore::photoPathOf(const std::optional<CurrentUser> &user)
{
    if (!user || !user->photoId() || user->photoId()->isEmpty())
        return QString();
    return QStringLiteral("users/") + user->id() + QStringLiteral("/photo/") + *user->photoId()
        + QStringLiteral("/download");
}
