// SPDX-License-Identifier: MIT
#include "mission_form_model_base.h"

#include "apps/client/mission/application/mission_form_rules.h"
#include "core/helpers/image_picker_helper.h"
#include "core/missions/mission_failure.h"
#include "core/result/result_host.h"
#include "core/scope/user_scope.h"
#include "services/logger/logger.h"

#include <QQuickItem>

namespace {

// Lets a form's task run to its end after the call that started it has returned.
QCoro::Task<> formTaskDetached(QCoro::Task<> task)
{
    // The task is moved into this coroutine's frame, which holds it until it ends even though the
    // caller drops the returned task.
    co_await std::move(task);
}

QString pickedLocalPath(const QUrl &url)
{
    // toLocalFile() gives an empty string for a URL that is not a local file, so such a URL is
    // kept as its full text.
    return url.isLocalFile() ? url.toLocalFile() : url.toString();
}

} // namespace

// Changes of the open mission and of the user's missions go straight to storeChanged(); those of
// the draft pass through draftStateChanged() first. The actions store is followed without a
// callback, so its changes do not reach storeChanged(). Only the draft carries a `replaced`
// callback, so a change of scope is handled once and not once per store.
MissionFormModelBase::MissionFormModelBase(QObject *parent)
    : QObject(parent), m_open(this, {.changed = [this] { storeChanged(); }}),
      m_actions(this, ScopedStore<MissionActionsStore>::Follow{}),
      m_mine(this, {.changed = [this] { storeChanged(); }}),
      m_draft(this, {.changed = [this] { draftStateChanged(); }, .replaced = [this] { scopeReplaced(); }})
{
}

MissionFormModelBase::MissionFormModelBase(const MissionStoreSet &stores, QObject *parent)
    : QObject(parent), m_open(this, {.changed = [this] { storeChanged(); }}, stores.open),
      m_actions(this, {}, stores.actions), m_mine(this, {.changed = [this] { storeChanged(); }}, stores.mine),
      m_draft(this, {.changed = [this] { draftStateChanged(); }}, stores.draft)
{
}

void MissionFormModelBase::draftStateChanged()
{
    emit draftChanged();
    // A draft change also counts as a store change; the derived form's hook runs after the view
    // has been told.
    storeChanged();
}

void MissionFormModelBase::scopeReplaced()
{
    // The derived form drops what it held of the old scope first, so that the view does not read
    // it when draftChanged arrives.
    storesReplaced();
    emit draftChanged();
}

MissionFormModelBase::~MissionFormModelBase() = default;

void MissionFormModelBase::setMobile(bool mobile)
{
    if (m_mobile == mobile)
        return;
    m_mobile = mobile;
    emit mobileChanged();
}

QString MissionFormModelBase::category() const
{
    return m_draft ? m_draft->categoryWire() : QString();
}

int MissionFormModelBase::photoCount() const
{
    return m_draft ? m_draft->photoCount() : 0;
}

QString MissionFormModelBase::photoSource(int index) const
{
    return m_draft ? m_draft->photoThumbnailSource(index) : QString();
}

void MissionFormModelBase::photosPicked(const QList<QUrl> &files)
{
    if (files.isEmpty())
        return;
    QStringList paths, mimes;
    for (const QUrl &url : files) {
        paths << pickedLocalPath(url);
        // Both lists grow together: the type at a position belongs to the path at the same
        // position, here the one just appended.
        mimes << MissionFormRules::mimeTypeOf(paths.last());
    }
    const MissionFormRules::PickDecision decision = MissionFormRules::filterPickedFiles(paths, mimes);
    if (decision.showInvalidDialog) {
        // Stored before the dialog is shown, because closing it is what adds them. With one image
        // and one text file picked, the image waits here.
        m_waitingImages = decision.kept;
        requestDialog(MissionFormRules::invalidFileDialog().toMap());
        return;
    }
    addPickedImages(decision.kept);
}

void MissionFormModelBase::requestDialog(const QVariantMap &dialog)
{
    ResultDialog shown = ResultDialog::fromMap(dialog);
    const QString kind = dialog.value(QStringLiteral("kind")).toString();
    // The outcome is read from the kind's text: a new failure kind must end in "Failed" or be
    // named here, or it shows as a success.
    const bool failure = kind.endsWith(QLatin1String("Failed")) || kind == QLatin1String("invalidFile")
        || kind == QLatin1String("pickingError");
    // Posted without its photos is neither: it tells what was kept and what was not.
    shown.kind = failure                              ? ResultDialog::Kind::Failure
        : kind == QLatin1String("addedWithoutPhotos") ? ResultDialog::Kind::Info
                                                      : ResultDialog::Kind::Success;
    QPointer<MissionFormModelBase> self(this);
    ResultHost::instance()->show(shown, [self, kind](int) {
        if (self)
            self->dialogClosed(kind);
    });
    emit dialogRequested(dialog);
}

void MissionFormModelBase::pickPhotos(QQuickItem *context)
{
    // The coroutine lambda captures nothing and takes all it needs as parameters. Those are copied
    // into its frame, whereas captures would die with the lambda when pickPhotos() returns.
    auto run = [](QPointer<MissionFormModelBase> self, QPointer<QQuickItem> context) -> QCoro::Task<> {
        QStringList paths;
        try {
            QCoro::Task<QStringList> choose
                = ImagePickerHelper::choosePaths(context, true, MissionFormRules::imageNameFilters());
            paths = co_await std::move(choose);
        } catch (...) {
            tasklora::Logger::info(QStringLiteral("Picking photos failed: ")
                                   + missionfailure::textOf(std::current_exception()));
            // The error is logged in any case, but the dialog needs a form that still exists and
            // an item that is still in a window.
            if (self && context && context->window())
                self->requestDialog(MissionFormRules::pickingErrorDialog().toMap());
            co_return;
        }
        // A form closed while the picker was open takes nothing.
        if (!self || !context || !context->window() || paths.isEmpty())
            co_return;
        QList<QUrl> files;
        // Turned back into URLs so that the picker's files pass the same image filter as those
        // handed to photosPicked() directly.
        for (const QString &path : paths)
            files << QUrl::fromLocalFile(path);
        self->photosPicked(files);
    };
    formTaskDetached(run(this, context));
}

void MissionFormModelBase::dialogClosed(const QString &kind)
{
    // Other kinds need no follow-up here.
    if (kind == QLatin1String("invalidFile")) {
        QStringList waiting;
        // The swap empties the member before the images are added, so a second close of the dialog
        // cannot add them twice.
        waiting.swap(m_waitingImages);
        addPickedImages(waiting);
    }
}

void MissionFormModelBase::addPickedImages(QStringList files)
{
    // Signed out there is no draft to add to, and the images are dropped.
    MissionDraftStore *holder = draft();
    if (files.isEmpty() || !holder)
        return;
    auto run = [](QPointer<MissionFormModelBase> self, QPointer<MissionDraftStore> holder, QStringList picked,
                  bool oneByOne) -> QCoro::Task<> {
        try {
            if (oneByOne) {
                // The sheet: each photo appears as soon as it is read; those before a failure stay.
                for (const QString &file : picked) {
                    // Checked again for each photo, as the form or the draft may have gone while
                    // the previous one was read.
                    if (!self || !holder)
                        co_return;
                    QCoro::Task<> add = holder->addPhotoFromXFile(file);
                    co_await std::move(add);
                }
            } else {
                // One call takes the whole picking.
                QCoro::Task<> add = holder->addPhotosFromXFiles(std::move(picked));
                co_await std::move(add);
            }
        } catch (...) {
            // In the sheet a failure also ends the loop, so the photos after the failing one are
            // not tried.
            tasklora::Logger::info(QStringLiteral("Picking photos failed: ")
                                   + missionfailure::textOf(std::current_exception()));
            if (self)
                self->requestDialog(MissionFormRules::pickingErrorDialog().toMap());
        }
    };
    // The layout is passed by value: switching it during the run does not change how this picking
    // is added.
    formTaskDetached(run(this, holder, std::move(files), m_mobile));
}

void MissionFormModelBase::removeLocalPhoto(int index)
{
    if (MissionDraftStore *holder = draft())
        holder->removeLocalUpload(index);
}

QStringList MissionFormModelBase::galleryPictures() const
{
    // Stored pictures come first, then local ones; the two index methods below rely on this order.
    QStringList pictures = storedPicturePaths();
    if (MissionDraftStore *holder = draft()) {
        for (int i = 0; i < holder->photoCount(); ++i)
            pictures << holder->photoThumbnailSource(i);
    }
    return pictures;
}

int MissionFormModelBase::galleryIndexOfLocal(int index) const
{
    // With 3 stored photos, local photo 1 is at gallery position 4. This holds only if
    // storedFileIds() and storedPicturePaths() have the same length.
    return int(storedFileIds().size()) + index;
}

int MissionFormModelBase::galleryIndexOfStored(const QString &fileId) const
{
    // indexOf() gives -1 for an unknown id; the gallery then opens at its first picture.
    return std::max(0, int(storedFileIds().indexOf(fileId)));
}
