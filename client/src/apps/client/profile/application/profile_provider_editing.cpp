// SPDX-License-Identifier: MIT
// Saving the form, the profile photo and the work gallery.
#include "profile_provider.h"

#include "apps/client/profile/data/profile_repository.h"
#include "components/enhanced_date_formatter.h"
#include "components/validation.h"
#include "core/helpers/upload_image.h"
#include "model/date_time.h"
#include "services/logger/logger.h"

#include <QPointer>

using tasklora::Logger;

namespace {

// Shared by the paths that need a current user: updateUserDetails and deleteExistingMedia put it
// in errorMessage, while updatePhoto and deleteProfilePicture hand it back to their caller.
const QString kNotAuthenticated = QStringLiteral("User not authenticated");
const QString kGalleryContentType = QStringLiteral("image/jpeg");

// The ids keep the gallery's order, and a user without a gallery gives an empty list, so the
// result can be assigned to media directly.
template<typename U> QStringList galleryIdsOfUser(const U &user)
{
    QStringList ids;
    if (const auto &gallery = user.workGallery()) {
        for (const MediaStorableFile &file : *gallery)
            ids << file.fileId();
    }
    return ids;
}

} // namespace

// Runs in a fixed order: check the input, save the member, upload the pending pictures, reload the
// user, then refill the form. The arguments are taken by value because references could dangle
// once the coroutine suspends. False does not mean that nothing was stored: when the upload
// throws, the member saved just before it stays saved.
QCoro::Task<bool> ProfileProvider::updateUserDetails(QString bio, QString birthday, QString email, QString fullName,
                                                     QString phoneNumber, QString publicName)
{
    // Turns null if the holder is destroyed while a request runs, which is why it is tested after
    // each co_await before any member is touched.
    QPointer<ProfileProvider> self(this);
    // Taken before the first suspension, so that later writes carry the generation in which this
    // save began.
    const quint64 generation = m_generation;
    safeUpdateState(generation, [](ProfileState &s) {
        s.isLoading = true;
        s.errorMessage.clear();
    });
    // Ends the operation in one write, so the message appears together with the end of loading. It
    // goes through this, so after a co_await it may be called only once self has been tested.
    auto fail = [&](const QString &message) {
        safeUpdateState(generation, [&](ProfileState &s) {
            s.errorMessage = message;
            s.isLoading = false;
        });
    };
    if (!m_state.currentUser) {
        fail(kNotAuthenticated);
        co_return false;
    }
    const QString userId = m_state.currentUser->id();

    std::exception_ptr error;
    try {
        // A number typed as "12 34 56" is sent as "123456". One made only of spaces becomes empty
        // here and is then left out of the update.
        if (!phoneNumber.isEmpty())
            phoneNumber.remove(QLatin1Char(' '));
        // Stays none for an empty birthday, which leaves the field out of the update instead of
        // failing the save.
        std::optional<Date> birth;
        if (!birthday.isEmpty()) {
            birth = parseBirthdayString(birthday);
            // An impossible day (31/02) is refused like a malformed text rather than sent.
            if (!birth || !rec::isRealDate(birth->year(), birth->month(), birth->day())) {
                fail(QStringLiteral("Invalid birthday format. Use DD/MM/YYYY"));
                co_return false;
            }
            const QDate date(birth->year(), birth->month(), birth->day());
            // The eighteenth birthday itself passes, since only ages below 18 are refused.
            if (EnhancedDateFormatter::calculateAge(date) < 18) {
                fail(QStringLiteral("You must be at least 18 years old."));
                co_return false;
            }
        }

        const std::optional<PreferedLanguageItem> language = m_state.preferedLanguage;
        // The public name is set even when empty. The other texts are set only when something
        // remains after trimming: a bio of " Hi " goes out as "Hi", while one of blanks is not set
        // at all, so emptying a field does not ask for its removal.
        const UserUpdate update([&](UserUpdateBuilder &b) {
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

        const std::shared_ptr<ProfileRepository> repo = repository();
        QCoro::Task<std::optional<User>> saving = repo->updateMember(userId, update);
        const std::optional<User> saved = co_await std::move(saving);
        if (!self)
            co_return false;
        // The repository can answer without a user and without throwing; that counts as a failure
        // too, and no picture is uploaded.
        if (!saved) {
            fail(QStringLiteral("Failed to update user details"));
            co_return false;
        }

        // What was pending when the upload started; pictures picked while it runs stay.
        const QList<PendingUpload> sent = m_state.photosUploads.value_or(QList<PendingUpload>());
        QList<MultipartFile> parts;
        for (const PendingUpload &upload : sent)
            parts << upload.toPart();
        QCoro::Task<> uploading = repo->uploadWorkGalleryPhoto(parts, saved->id());
        co_await std::move(uploading);
        if (!self)
            co_return false;

        // The form is refilled from this user rather than from the arguments, so it shows what the
        // session holds after the save. Without a user the texts and the gallery become empty.
        const std::optional<CurrentUser> user = co_await reloadSessionUser();
        if (!self)
            co_return false;
        safeUpdateState(generation, [&](ProfileState &s) {
            s.currentUser = user;
            s.fullName = user ? user->fullName().value_or(QString()) : QString();
            s.publicName = user ? user->publicName().value_or(QString()) : QString();
            s.email = user ? user->email().value_or(QString()) : QString();
            s.phoneNumber = user && user->mobileNumber() ? formatPhoneNumber(*user->mobileNumber()) : QString();
            s.birthday = user ? formatBirthdayDate(user->birthday()) : QString();
            // Bio stays optional, unlike the texts above, because hasBio depends on the difference
            // between none and a value.
            s.bio = user ? user->bio() : std::nullopt;
            s.media = user ? galleryIdsOfUser(*user) : QStringList();
            QList<PendingUpload> uploads = s.photosUploads.value_or(QList<PendingUpload>());
            // Entries are matched by value because positions may have shifted during the upload.
            // With A and B sent and C picked meanwhile, [A, B, C] shrinks to [C]. A picture the
            // user removed in the meantime is not found and is skipped.
            for (const PendingUpload &done : sent) {
                const qsizetype at = uploads.indexOf(done);
                if (at >= 0) {
                    uploads.removeAt(at);
                    // Thumbnails and uploads correspond by position, so both must lose the same
                    // index; the check guards against a shorter thumbnail list.
                    if (at < s.photoThumbnails.size())
                        s.photoThumbnails.removeAt(at);
                }
            }
            // Having nothing pending is stored as none, not as an empty list.
            if (uploads.isEmpty()) {
                s.photosUploads.reset();
                s.photoThumbnails.clear();
            } else {
                s.photosUploads = uploads;
            }
            s.deletedMediaIds.clear();
            s.isLoading = false;
        });
        co_return true;
    } catch (...) {
        error = std::current_exception();
    }
    if (!self)
        co_return false;
    Logger::error(QStringLiteral("Error updating user details"));
    fail(failureText(error));
    co_return false;
}

// Reports failures through the returned text and leaves errorMessage alone. The user check comes
// before the loading flag is raised, so that early exit has nothing to undo.
QCoro::Task<std::optional<QString>> ProfileProvider::updatePhoto(MultipartFile photo)
{
    if (!m_state.currentUser)
        co_return kNotAuthenticated;
    QPointer<ProfileProvider> self(this);
    const quint64 generation = m_generation;
    const QString userId = m_state.currentUser->id();
    safeUpdateState(generation, [](ProfileState &s) { s.isLoadingPhotoProfil = true; });
    std::exception_ptr error;
    try {
        const std::shared_ptr<ProfileRepository> repo = repository();
        QCoro::Task<std::optional<User>> upload = repo->uploadUserPicture(photo, userId);
        const std::optional<User> uploaded = co_await std::move(upload);
        Q_UNUSED(uploaded);
        if (!self)
            co_return std::nullopt;
        // photoPath is derived from the current user's photo id, so the user has to be reloaded
        // before the new picture's path can appear.
        const std::optional<CurrentUser> user = co_await reloadSessionUser();
        if (!self)
            co_return std::nullopt;
        safeUpdateState(generation, [&](ProfileState &s) {
            s.currentUser = user;
            s.isLoadingPhotoProfil = false;
        });
        co_return std::nullopt;
    } catch (...) {
        error = std::current_exception();
    }
    // failureText is static, so the error can still be reported after the holder is gone.
    if (!self)
        co_return failureText(error);
    safeUpdateState(generation, [](ProfileState &s) { s.isLoadingPhotoProfil = false; });
    co_return failureText(error);
}

// The loading flag goes up before the checks here, so each early exit has to call stop, or the
// photo would appear to load forever.
QCoro::Task<std::optional<QString>> ProfileProvider::deleteProfilePicture()
{
    QPointer<ProfileProvider> self(this);
    const quint64 generation = m_generation;
    safeUpdateState(generation, [](ProfileState &s) {
        s.isLoadingPhotoProfil = true;
        s.errorMessage.clear();
    });
    auto stop = [&] { safeUpdateState(generation, [](ProfileState &s) { s.isLoadingPhotoProfil = false; }); };
    if (!m_state.currentUser) {
        stop();
        co_return kNotAuthenticated;
    }
    // Copied out of the state, which may be replaced while the removal is awaited.
    const std::optional<QString> photoId = m_state.currentUser->photoId();
    if (!photoId || photoId->isEmpty()) {
        stop();
        co_return QStringLiteral("No profile picture to delete");
    }
    const QString userId = m_state.currentUser->id();
    // Carries the failure out of the handler, since C++ forbids co_await inside a catch block and
    // the reload below has to run after a failure as well.
    std::exception_ptr error;
    try {
        const std::shared_ptr<ProfileRepository> repo = repository();
        QCoro::Task<std::optional<User>> removal = repo->deleteUserPhoto(*photoId, userId);
        const std::optional<User> removed = co_await std::move(removal);
        Q_UNUSED(removed);
    } catch (...) {
        error = std::current_exception();
    }
    if (!self)
        co_return error ? std::optional<QString>(failureText(error)) : std::nullopt;
    // Reloaded in both cases: a failed removal may still have changed the photo.
    const std::optional<CurrentUser> user = co_await reloadSessionUser();
    if (!self)
        co_return error ? std::optional<QString>(failureText(error)) : std::nullopt;
    safeUpdateState(generation, [&](ProfileState &s) {
        s.currentUser = user;
        s.isLoadingPhotoProfil = false;
    });
    if (error)
        co_return failureText(error);
    Logger::info(QStringLiteral("Profile picture deleted successfully"));
    co_return std::nullopt;
}

// Adds the whole batch in one write after the last file has loaded. If loading one file throws,
// the coroutine ends before that write and none of the batch is added.
QCoro::Task<> ProfileProvider::addPhotosFromXFiles(QList<PickedFile> files)
{
    // Leaves early so that an empty choice does not turn photosUploads from none into an empty
    // list.
    if (files.isEmpty())
        co_return;
    const quint64 generation = m_generation;
    QPointer<ProfileProvider> self(this);
    QList<PendingUpload> added;
    QList<QByteArray> thumbnails;
    for (const PickedFile &file : files) {
        // Checked and written anew off the window's thread; what leaves is that copy.
        const MultipartFile part = co_await UploadImage::load(file.path);
        if (!self)
            co_return;
        added << PendingUpload{part.fileName, part.contentType, part.bytes, file.path};
        // The thumbnail is the full content of the upload, not a reduced picture.
        thumbnails << part.bytes;
    }
    // Both lists grow in the same order within one update, which keeps a thumbnail and its upload
    // at the same index.
    safeUpdateState(generation, [&](ProfileState &s) {
        s.photoThumbnails += thumbnails;
        QList<PendingUpload> uploads = s.photosUploads.value_or(QList<PendingUpload>());
        uploads += added;
        s.photosUploads = uploads;
    });
}

QCoro::Task<> ProfileProvider::addPhotoFromXFile(PickedFile file)
{
    QPointer<ProfileProvider> self(this);
    const MultipartFile part = co_await UploadImage::load(file.path);
    if (self)
        addPhoto(part.bytes, part.fileName, file.path, part.contentType);
}

void ProfileProvider::addPhoto(const QByteArray &bytes, const QString &name, const QString &sourcePath,
                               const QString &contentType)
{
    // The JPEG type is only a fallback for an empty contentType; a given "image/png" is kept.
    const PendingUpload upload{name, contentType.isEmpty() ? kGalleryContentType : contentType, bytes, sourcePath};
    safeUpdateState(m_generation, [&](ProfileState &s) {
        s.photoThumbnails << bytes;
        QList<PendingUpload> uploads = s.photosUploads.value_or(QList<PendingUpload>());
        uploads << upload;
        s.photosUploads = uploads;
    });
}

// The index is a position in the thumbnail list: with three thumbnails, 0 to 2 are accepted and
// anything else is ignored. Nothing suspends between the check and the removal, so the index
// cannot go stale.
void ProfileProvider::removeLocalUpload(int index)
{
    if (index < 0 || index >= m_state.photoThumbnails.size())
        return;
    safeUpdateState(m_generation, [&](ProfileState &s) {
        s.photoThumbnails.removeAt(index);
        // Checked separately because the uploads may be none or shorter than the thumbnails.
        if (s.photosUploads && index < s.photosUploads->size())
            s.photosUploads->removeAt(index);
    });
}

QCoro::Task<> ProfileProvider::deleteExistingMedia(QString fileId)
{
    const quint64 generation = m_generation;
    if (!m_state.currentUser) {
        safeUpdateState(generation, [](ProfileState &s) { s.errorMessage = kNotAuthenticated; });
        co_return;
    }
    // An id already being deleted is ignored, so a second tap sends no second request. Different
    // ids can be deleted side by side.
    if (fileId.isEmpty() || m_state.deletingMediaIds.contains(fileId))
        co_return;
    QPointer<ProfileProvider> self(this);
    const QString userId = m_state.currentUser->id();
    // The mark must be set before the first co_await, or a repeated call during the request would
    // pass the check above.
    safeUpdateState(generation, [&](ProfileState &s) {
        s.deletingMediaIds << fileId;
        s.errorMessage.clear();
    });
    std::exception_ptr error;
    try {
        const std::shared_ptr<ProfileRepository> repo = repository();
        QCoro::Task<> removal = repo->deleteWorkGalleryPhoto(fileId, userId);
        co_await std::move(removal);
    } catch (...) {
        error = std::current_exception();
    }
    if (!self)
        co_return;
    if (!error) {
        // The picture leaves the gallery only once the removal has succeeded, and without
        // reloading the user.
        safeUpdateState(generation, [&](ProfileState &s) {
            s.media.removeAll(fileId);
            s.deletingMediaIds.removeAll(fileId);
        });
        co_return;
    }
    Logger::error(QStringLiteral("Failed to delete work gallery photo"));
    const QString text = failureText(error);
    safeUpdateState(generation, [&](ProfileState &s) {
        // The mark is taken off after a failure too; otherwise the check at the start would refuse
        // every retry for this id.
        s.deletingMediaIds.removeAll(fileId);
        s.errorMessage = text;
    });
}
