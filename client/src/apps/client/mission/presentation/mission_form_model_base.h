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
// followed across sign-ins, unless a test gives its own), what the view shows of the draft,
// the photo picking with its dialogs, the gallery list, and the two ways they talk back to the
// view: a dialog to show and a route to go to.
class MissionFormModelBase : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    // The narrow layout (the sheet).
    Q_PROPERTY(bool mobile READ mobile WRITE setMobile NOTIFY mobileChanged)
    // The draft's category as a wire value, "" for none.
    Q_PROPERTY(QString category READ category NOTIFY draftChanged)
    // The new photos, not yet uploaded; photoSource(i) shows one.
    Q_PROPERTY(int photoCount READ photoCount NOTIFY draftChanged)

public:
    explicit MissionFormModelBase(QObject *parent = nullptr);
    // Tests drive their own stores, never replaced; the views use the current scope's.
    explicit MissionFormModelBase(const MissionStoreSet &stores, QObject *parent = nullptr);
    ~MissionFormModelBase() override;

    bool mobile() const { return m_mobile; }
    void setMobile(bool mobile);
    QString category() const;
    int photoCount() const;
    // A "data:" URL of the new photo at this position; "" outside the list.
    Q_INVOKABLE QString photoSource(int index) const;

    // The draft the form drives; null signed out.
    MissionDraftStore *draft() const { return m_draft.get(); }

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
    // The draft changed, or another scope's took its place.
    void draftChanged();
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
    // A state change of any of the stores.
    virtual void storeChanged() {}
    OpenMissionStore *openMission() const { return m_open.get(); }
    MissionActionsStore *actions() const { return m_actions.get(); }
    MyMissionsStore *myMissions() const { return m_mine.get(); }

private:
    void addPickedImages(QStringList files);
    void draftStateChanged();
    void scopeReplaced();

    bool m_mobile = false;
    ScopedStore<OpenMissionStore> m_open;
    ScopedStore<MissionActionsStore> m_actions;
    ScopedStore<MyMissionsStore> m_mine;
    // Bound last: on a change of scope its `replaced` runs once all four are the new scope's.
    ScopedStore<MissionDraftStore> m_draft;
    // The images of a picking that waits for the invalid-file dialog to close.
    QStringList m_waitingImages;
};
