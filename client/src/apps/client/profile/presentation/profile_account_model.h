// SPDX-License-Identifier: MIT
#pragma once

#include "core/scope/scoped_store.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

#include <vector>

class ChatSocketService;
class ProfileFormStore;

// The profile frame's and the photo's view of the signed-in user: whether the profile loads,
// the photo and its change and removal, and the logout.
class ProfileAccountModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool isLoadingPhotoProfil READ isLoadingPhotoProfil NOTIFY stateChanged)
    Q_PROPERTY(QString photoPath READ photoPath NOTIFY stateChanged)
    Q_PROPERTY(bool hasPhoto READ hasPhoto NOTIFY stateChanged)
public:
    explicit ProfileAccountModel(QObject *parent = nullptr);
    ~ProfileAccountModel() override;

    bool isLoading() const;
    bool isLoadingPhotoProfil() const;
    QString photoPath() const;
    bool hasPhoto() const { return !photoPath().isEmpty(); }

    // Loads the profile of the signed-in user.
    Q_INVOKABLE void open();
    // Opens the picker over `context`; the picked picture replaces the profile photo.
    Q_INVOKABLE void pickProfilePhoto(QQuickItem *context);
    Q_INVOKABLE void startUpdatePhotoFromFile(const QString &path);
    Q_INVOKABLE void startDeleteProfilePicture();
    // With `goHome` the window shows the home map first, with `showFailure` a failed logout
    // shows its dialog on the window's result host.
    Q_INVOKABLE void startLogout(bool goHome = false, bool showFailure = false);

signals:
    void stateChanged();
    // `error` empty on success.
    void photoChangeFinished(const QString &error);
    void photoRemovalFinished(const QString &error);
    // `error` empty when the logout went through.
    void logoutFinished(const QString &error);

private:
    void keep(QCoro::Task<> task);
    QCoro::Task<> changePhoto(QString path);

    ScopedStore<ProfileFormStore> m_store;
    // The chat sockets a logout closes.
    ScopedStore<ChatSocketService, &QObject::destroyed> m_sockets;
    std::vector<QCoro::Task<>> m_running;
};
