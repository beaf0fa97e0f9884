// SPDX-License-Identifier: MIT
// What the profile views call: each starts an operation and reports through a signal.
#include "profile_provider.h"

#include "apps/client/profile/data/receipt_store.h"
#include "apps/client/router/default_router.h"
#include "core/helpers/upload_image.h"
#include "core/result/result_host.h"
#include "helpers/exception_text.h"
#include "services/logger/logger.h"

#include <QQuickItem>
#include <QUrl>

// Getters turn the provider's state into plain strings for the views, and the start and pick
// methods launch coroutines that nobody awaits here, handing each task to keep(). Where a lambda
// reports an outcome, it awaits the real operation, checks that the provider still exists and then
// emits the matching finished signal. An empty error text in those signals stands for success.
// Since the provider can be destroyed during any wait, the lambdas hold it through a QPointer and
// not through a bare this.
QString ProfileProvider::userId() const
{
    return m_state.currentUser ? m_state.currentUser->id() : QString();
}

QString ProfileProvider::login() const
{
    return m_state.currentUser ? m_state.currentUser->login() : QString();
}

QString ProfileProvider::preferedLanguageCode() const
{
    return m_state.preferedLanguage ? m_state.preferedLanguage->name() : QString();
}

QStringList ProfileProvider::localUploadUrls() const
{
    QStringList urls;
    if (m_state.photosUploads) {
        // An upload without a source path still adds an empty entry, so index 2 here remains index
        // 2 in photosUploads.
        for (const PendingUpload &upload : *m_state.photosUploads)
            urls << (upload.sourcePath.isEmpty() ? QString() : QUrl::fromLocalFile(upload.sourcePath).toString());
    }
    return urls;
}

void ProfileProvider::startInitCurrentUser()
{
    keep(initCurrentUser());
}

void ProfileProvider::startLogout(bool goHome, bool showFailure)
{
    // Home first: it is open to signed-out users, so the end of the session does not send the
    // window through the sign-in page on its way.
    if (goHome)
        DefaultRouter::routerProvider().goNamed(QStringLiteral("home"));
    // The lambda captures nothing and gets its data as parameters. The closure is a temporary that
    // dies with this statement, while parameters are copied into the coroutine frame and last
    // until the coroutine ends.
    keep([](QPointer<ProfileProvider> self, bool showFailure) -> QCoro::Task<> {
        // Stays empty on success; the same text decides on the log and dialog below and is what
        // logoutFinished carries.
        QString error;
        try {
            co_await self->logout();
        } catch (...) {
            error = exceptionText(std::current_exception());
        }
        if (!error.isEmpty()) {
            // Logging and the dialog come before the check of self, so a failed logout is told
            // even if the provider went away meanwhile.
            tasklora::Logger::error(QStringLiteral("Error during logout: ") + error);
            // On the window's host: the page that asked is gone by now.
            if (showFailure)
                ResultHost::instance()->show(
                    ResultDialog::failure(QStringLiteral("content/images/oops.png"), qtTrId("failed_Logout"),
                                          qtTrId("failed_Logout") + QStringLiteral(": ") + error, 2000));
        }
        if (self)
            emit self->logoutFinished(error);
    }(this, showFailure));
}

void ProfileProvider::startUpdateUserDetails(const QString &bio, const QString &birthday, const QString &email,
                                             const QString &fullName, const QString &phoneNumber,
                                             const QString &publicName)
{
    // All six texts are QString and run in alphabetical order in both signatures, so a swapped
    // pair would still compile and save values into the wrong fields.
    keep([](QPointer<ProfileProvider> self, QString bio, QString birthday, QString email, QString fullName,
            QString phone, QString publicName) -> QCoro::Task<> {
        QCoro::Task<bool> saving = self->updateUserDetails(bio, birthday, email, fullName, phone, publicName);
        const bool saved = co_await std::move(saving);
        if (self)
            emit self->saveFinished(saved);
    }(this, bio, birthday, email, fullName, phoneNumber, publicName));
}

void ProfileProvider::setPreferedLanguageCode(const QString &code)
{
    // A code that maps to unknownDefaultOpenApi is handed on as no preference, so the placeholder
    // item is not taken for a real language.
    const PreferedLanguageItem item = PreferedLanguageItem::valueOf(code);
    setPreferedLanguage(
        item == PreferedLanguageItem::unknownDefaultOpenApi ? std::nullopt : std::optional<PreferedLanguageItem>(item));
}

void ProfileProvider::pickProfilePhoto(QQuickItem *context)
{
    QPointer<ProfileProvider> self(this);
    // Unlike the lambdas above, this one reads self from its capture, which lives in the lambda
    // object and not in the coroutine frame, so that object has to last until the task ends.
    keep(ImagePickerHelper::pickSingleImage(context, [self](PickedFile file) -> QCoro::Task<> {
        if (!self)
            co_return;
        // Declared outside the try so that only the loading is guarded by the catch; updatePhoto()
        // reports its failure through its returned text instead.
        MultipartFile photo;
        try {
            photo = co_await UploadImage::load(file.path);
        } catch (...) {
            // A file that cannot be loaded ends in the same signal as a failed upload, so the view
            // has one outcome to listen for.
            if (self)
                emit self->photoChangeFinished(exceptionText(std::current_exception()));
            co_return;
        }
        // Loading may have suspended, so the earlier check no longer holds and self is tested
        // again before it is used.
        if (!self)
            co_return;
        QCoro::Task<std::optional<QString>> change = self->updatePhoto(std::move(photo));
        const std::optional<QString> error = co_await std::move(change);
        // No error becomes an empty string, the success value of this signal.
        if (self)
            emit self->photoChangeFinished(error.value_or(QString()));
    }));
}

void ProfileProvider::startUpdatePhotoFromFile(const QString &path)
{
    // The file dialog hands a URL; a plain path is taken as it is.
    const QUrl url(path);
    const QString local = url.isLocalFile() ? url.toLocalFile() : path;
    keep([](QPointer<ProfileProvider> self, QString path) -> QCoro::Task<> {
        MultipartFile photo;
        try {
            photo = co_await UploadImage::load(path);
        } catch (...) {
            if (self)
                emit self->photoChangeFinished(exceptionText(std::current_exception()));
            co_return;
        }
        if (!self)
            co_return;
        // From here the steps match pickProfilePhoto(): the returned text, or an empty one on
        // success, goes out through photoChangeFinished.
        QCoro::Task<std::optional<QString>> change = self->updatePhoto(std::move(photo));
        const std::optional<QString> error = co_await std::move(change);
        if (self)
            emit self->photoChangeFinished(error.value_or(QString()));
    }(this, local));
}

void ProfileProvider::startDeleteProfilePicture()
{
    keep([](QPointer<ProfileProvider> self) -> QCoro::Task<> {
        const std::optional<QString> error = co_await self->deleteProfilePicture();
        if (self)
            emit self->photoRemovalFinished(error.value_or(QString()));
    }(this));
}

void ProfileProvider::pickGalleryPhotos(QQuickItem *context, bool oneByOne)
{
    QPointer<ProfileProvider> self(this);
    keep(ImagePickerHelper::pickImages(context, [self, oneByOne](QList<PickedFile> files) -> QCoro::Task<> {
        if (!self)
            co_return;
        try {
            // Without oneByOne the whole selection goes to the provider in a single call;
            // otherwise the loop below awaits one photo before it starts the next.
            if (!oneByOne) {
                QCoro::Task<> adding = self->addPhotosFromXFiles(files);
                co_await std::move(adding);
                co_return;
            }
            for (const PickedFile &file : files) {
                // The provider may disappear between two photos; the remaining ones are then
                // dropped.
                if (!self)
                    co_return;
                QCoro::Task<> adding = self->addPhotoFromXFile(file);
                co_await std::move(adding);
            }
        } catch (...) {
            // An exception ends the whole loop: if the second of three photos throws, the third is
            // not tried. It is only logged here, with no signal.
            tasklora::Logger::error(QStringLiteral("Error adding work gallery photos: ")
                                    + exceptionText(std::current_exception()));
        }
    }));
}

void ProfileProvider::startDeleteExistingMedia(const QString &fileId)
{
    keep(deleteExistingMedia(fileId));
}

void ProfileProvider::startLoadRatingsAndReviews()
{
    keep(loadRatingsAndReviews());
}

void ProfileProvider::startGetPaymentHistoryUser(int pageIndex, int pageSize)
{
    keep(getPaymentHistoryUser(pageIndex, pageSize));
}

void ProfileProvider::startDownloadReceipt(const QString &transactionId)
{
    keep([](QPointer<ProfileProvider> self, QString id) -> QCoro::Task<> {
        // Filled only when both the download and the save succeed; none afterwards means failure.
        std::optional<QString> path;
        try {
            QCoro::Task<QByteArray> download = self->downloadReceipt(id);
            const QByteArray bytes = co_await std::move(download);
            // Saving sits inside the try as well, so a receipt that cannot be written gives the
            // same failure message as one that cannot be downloaded.
            path = ReceiptStore::save(id, bytes);
        } catch (...) {
            path.reset();
        }
        // Checked only after saving: once the bytes have arrived the file is written even if
        // nobody is left to be told.
        if (!self)
            co_return;
        if (path)
            emit self->receiptFinished(true, qtTrId("receipt_Saved_At") + QStringLiteral(": ") + *path);
        else
            emit self->receiptFinished(false, qtTrId("failed_To_Download_Receipt"));
    }(this, transactionId));
}
