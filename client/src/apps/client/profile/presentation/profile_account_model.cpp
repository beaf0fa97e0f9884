// SPDX-License-Identifier: MIT
#include "profile_account_model.h"

#include "apps/client/profile/application/profile_form_store.h"
#include "apps/client/profile/application/session_logout.h"
#include "core/helpers/image_picker_helper.h"
#include "core/helpers/upload_image.h"
#include "core/result/result_host.h"
#include "core/router/default_router.h"
#include "core/services/chat/chat_socket_service.h"
#include "helpers/exception_text.h"
#include "services/logger/logger.h"

#include <QPointer>
#include <QQuickItem>
#include <QUrl>

// Connects the profile page to the signed-in user's ProfileFormStore and runs the photo and logout
// work as coroutines. The properties read straight from the store, and a store change is passed on
// as stateChanged. The start methods hand their tasks to keep, and results come back through the
// finished signals. A coroutine may resume after this object or the store has gone, so both are
// held in QPointers and tested after a wait.
ProfileAccountModel::ProfileAccountModel(QObject *parent)
    : QObject(parent), m_store(this, [this] { emit stateChanged(); }),
      m_sockets(this, ScopedStore<ChatSocketService, &QObject::destroyed>::Follow{})
{
}

ProfileAccountModel::~ProfileAccountModel() = default;

bool ProfileAccountModel::isLoading() const
{
    return m_store && m_store->state().isLoading;
}

bool ProfileAccountModel::isLoadingPhotoProfil() const
{
    return m_store && m_store->state().isLoadingPhotoProfil;
}

QString ProfileAccountModel::photoPath() const
{
    return m_store ? ProfileFormStore::photoPathOf(m_store->state().currentUser) : QString();
}

void ProfileAccountModel::keep(QCoro::Task<> task)
{
    // Finished tasks are dropped when the next one starts, not when they end, so the list does not
    // grow with each action.
    std::erase_if(m_running, [](const QCoro::Task<> &t) { return t.isReady(); });
    m_running.push_back(std::move(task));
}

void ProfileAccountModel::open()
{
    if (m_store)
        keep(m_store->load());
}

// Only a picture leaves, checked and written anew under a neutral name.
QCoro::Task<> ProfileAccountModel::changePhoto(QString path)
{
    // Taken before the first wait, because the object may be destroyed while the picture loads and
    // `this` must not be used until self has been tested.
    QPointer<ProfileAccountModel> self(this);
    MultipartFile photo;
    try {
        photo = co_await UploadImage::load(path);
    } catch (...) {
        if (self)
            emit photoChangeFinished(exceptionText(std::current_exception()));
        co_return;
    }
    if (!self)
        co_return;
    // Looked up after the load, so the upload goes to the store in scope at that moment.
    const QPointer<ProfileFormStore> store = m_store.get();
    if (!store)
        co_return;
    // The optional carries an error text; none becomes the empty string that photoChangeFinished
    // reports as success.
    const std::optional<QString> error = co_await store->updatePhoto(std::move(photo));
    if (self)
        emit photoChangeFinished(error.value_or(QString()));
}

void ProfileAccountModel::pickProfilePhoto(QQuickItem *context)
{
    QPointer<ProfileAccountModel> self(this);
    keep(ImagePickerHelper::pickSingleImage(context, [self](PickedFile file) {
        // The inner lambda captures nothing and takes its values as parameters: parameters are
        // copied into the coroutine's frame, whereas captures would end with the lambda object
        // while the coroutine still waits.
        return [](QPointer<ProfileAccountModel> self, QString path) -> QCoro::Task<> {
            if (self)
                co_await self->changePhoto(std::move(path));
        }(self, file.path);
    }));
}

void ProfileAccountModel::startUpdatePhotoFromFile(const QString &path)
{
    // The file dialog hands a URL; a plain path is taken as it is.
    const QUrl url(path);
    keep(changePhoto(url.isLocalFile() ? url.toLocalFile() : path));
}

void ProfileAccountModel::startDeleteProfilePicture()
{
    if (!m_store)
        return;
    // The store was tested just above and is used before the first wait; self is tested after it,
    // since the page may close while the removal runs.
    keep([](QPointer<ProfileAccountModel> self, QPointer<ProfileFormStore> store) -> QCoro::Task<> {
        const std::optional<QString> error = co_await store->deleteProfilePicture();
        if (self)
            emit self->photoRemovalFinished(error.value_or(QString()));
    }(this, m_store.get()));
}

void ProfileAccountModel::startLogout(bool goHome, bool showFailure)
{
    // Home first: it is open to signed-out users, so the end of the session does not send the
    // window through the sign-in page on its way.
    if (goHome)
        DefaultRouter::routerProvider().goNamed(QStringLiteral("home"));
    keep(
        [](QPointer<ProfileAccountModel> self, bool showFailure, QPointer<ChatSocketService> sockets) -> QCoro::Task<> {
            QString error;
            try {
                // A failure is caught and turned into text, so logoutFinished is emitted either
                // way while the object lives. The log entry and the dialog come before the test of
                // self and therefore do not depend on it.
                co_await logOutOfSession(sockets);
            } catch (...) {
                error = exceptionText(std::current_exception());
            }
            if (!error.isEmpty()) {
                tasklora::Logger::error(QStringLiteral("Error during logout: ") + error);
                // On the window's host: the page that asked is gone by now.
                if (showFailure)
                    ResultHost::instance()->show(
                        ResultDialog::failure(QStringLiteral("content/images/oops.png"), qtTrId("failed_Logout"),
                                              qtTrId("failed_Logout") + QStringLiteral(": ") + error, 2000));
            }
            if (self)
                emit self->logoutFinished(error);
        }(this, showFailure, m_sockets.get()));
}
