// SPDX-License-Identifier: MIT
#pragma once

#include "apps/client/mission/application/mission_store_set.h"
#include "core/scope/scoped_store.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

// What the add and edit forms share: the mission stores they drive (the current scope's,
// followed across sign-ins, unless a test gives its own), the photo picking with its dialogs,
// the gallery list, and the two ways they talk back to the view: a dialog to show and a route
// to go to.
class MissionFormModelBase : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    // The narrow layout (the sheet).
    Q_PROPERTY(bool mobile READ mobile WRITE setMobile NOTIFY mobileChanged)
    // The draft the form drives, for the fields the view reads straight from it; may be null.
    Q_PROPERTY(MissionDraftStore *missions READ draft NOTIFY missionsChanged)

public:
    explicit MissionFormModelBase(QObject *parent = nullptr);
    ~MissionFormModelBase() override;

    bool mobile() const { return m_mobile; }
    void setMobile(bool mobile);

    // Tests drive their own stores, never replaced; the views use the current scope's.
    void setStores(const MissionStoreSet &stores);
    const MissionStoreSet &stores() const { return m_stores; }
    MissionDraftStore *draft() const { return m_stores.draft.data(); }

    // Files chosen in the picker (images only are kept): non-images are refused with the
    // invalid-file dialog, and the images among them are added once it has closed; a file
    // that cannot be read shows the picking-error dialog and adds nothing of that picking.
    // The wide form reads all files at once; the sheet adds them one after another.
    Q_INVOKABLE void photosPicked(const QList<QUrl> &files);
    // A tap on the add tile: the image picker over `context`'s window, then photosPicked. A
    // picker that fails shows the picking-error dialog.
    Q_INVOKABLE void pickPhotos(QQuickItem *context);
    // The view closed the dialog of this kind (see MissionFormRules::FormDialog).
    Q_INVOKABLE void dialogClosed(const QString &kind);
    Q_INVOKABLE void removeLocalPhoto(int index);
    // The pictures the gallery pages through: the stored ones shown by the form (back-end
    // paths), then the photos not yet uploaded ("data:" urls).
    Q_INVOKABLE QStringList galleryPictures() const;
    Q_INVOKABLE int galleryIndexOfLocal(int index) const;
    Q_INVOKABLE int galleryIndexOfStored(const QString &fileId) const;

signals:
    void mobileChanged();
    void missionsChanged();
    // A dialog is on the window's result host: {kind, picture, title, message, closeDelay}.
    void dialogRequested(const QVariantMap &dialog);
    void navigateRequested(const QString &routeName);

protected:
    // The stored photos the form shows ({} for the add form) as back-end paths.
    virtual QStringList storedPicturePaths() const { return {}; }
    virtual QStringList storedFileIds() const { return {}; }
    // Shown on the window's result host, so that it outlives the form; dialogClosed(kind) runs
    // when it closes while this form still exists.
    void requestDialog(const QVariantMap &dialog);
    // The stores were replaced by another scope's: what the form holds of the gone ones goes.
    virtual void storesReplaced() {}

private:
    void addPickedImages(QStringList files);
    void followScope();
    void takeStores(const MissionStoreSet &stores);

    bool m_mobile = false;
    MissionStoreSet m_stores;
    ScopedStore<UserScope, &UserScope::userReloaded> m_scope;
    // Handed in by setStores: the scope's are not taken any more.
    bool m_ownStores = false;
    // The images of a picking that waits for the invalid-file dialog to close.
    QStringList m_waitingImages;
};
