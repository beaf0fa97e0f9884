// SPDX-License-Identifier: MIT
#include "image_picker_helper.h"

#include "dialog_result_bridge.h"
#include "file_dialog_support.h"
#include "services/logger/logger.h"

#include <QCoro/QCoroSignal>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <exception>
#include <stdexcept>

// Lets the user pick files through a replaceable chooser, keeps those that count as images and
// hands them to the caller's action. The default chooser and popup presenter both create a QML
// item in the context's window, connect its closing signal to a bridge object and suspend until
// the bridge reports done. The context item may be destroyed during such a wait, so it is held in
// a QPointer and tested again before a window is needed.
const QString ImagePickerHelper::invalidFileTitle = QStringLiteral("Invalid File Selected");
const QString ImagePickerHelper::pickFilesErrorTitle = QStringLiteral("Error occurred while picking files");
const QString ImagePickerHelper::pickImageErrorTitle = QStringLiteral("Error occurred while picking image");
const QString ImagePickerHelper::errorMessage = QStringLiteral("Please upload images only ");
const QUrl ImagePickerHelper::errorImage(QStringLiteral("qrc:/content/images/sad_zarko.png"));

namespace {

// Returned by reference so that setFileChooser can replace the pointer in place. The operations
// copy it before they wait, so a replacement made meanwhile does not destroy the chooser in use.
std::shared_ptr<ImageFileChooser> &chooser()
{
    static std::shared_ptr<ImageFileChooser> instance = std::make_shared<QuickImageFileChooser>();
    return instance;
}

std::shared_ptr<ErrorPopupPresenter> &presenter()
{
    static std::shared_ptr<ErrorPopupPresenter> instance = std::make_shared<QuickErrorPopupPresenter>();
    return instance;
}

// False once the item is destroyed (the QPointer is then null) or while it belongs to no window,
// since a dialog would have nothing to be parented to.
bool mounted(const QPointer<QQuickItem> &context)
{
    return context && context->window();
}

// Creates one of our dialog components inside the context's window.
QQuickItem *createInWindow(QQuickItem *context, const QUrl &url, const QVariantMap &properties)
{
    QQmlEngine *engine = qmlEngine(context);
    if (!engine || !context->window())
        return nullptr;
    QQmlComponent component(engine, url);
    // The properties are set before the component completes, so its bindings and completion
    // handlers already see them.
    QObject *object = component.createWithInitialProperties(properties, qmlContext(context));
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        // Reached when creation failed, where deleting null does nothing, or when the root object
        // is no QQuickItem.
        delete object;
        throw std::runtime_error(component.errorString().toStdString());
    }
    // Without this the QML engine's garbage collector could delete the item while a coroutine
    // still waits for it.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    // The parent item places it in the window's scene; the QObject parent below makes the window's
    // content delete it if nobody did so earlier.
    item->setParentItem(context->window()->contentItem());
    item->setParent(context->window()->contentItem());
    return item;
}

} // namespace

PickedFile PickedFile::fromPath(const QString &path)
{
    const QFileInfo info(path);
    // No media type is reported here, so isImage falls back to the extension. The size is 0 for a
    // file that does not exist.
    return PickedFile{path, info.fileName(), info.size(), std::nullopt};
}

QByteArray PickedFile::readAll() const
{
    // Reads the file as it is now, so the byte count can differ from the length noted when it was
    // picked.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the picked file");
    return file.readAll();
}

bool PickedFile::isImage() const
{
    return isImageFile(name, mediaType.value_or(QString()));
}

bool PickedFile::isImageFile(const QString &fileName, const QString &reportedMediaType)
{
    // A reported type decides alone: "application/pdf" refuses even a file named "a.png".
    if (!reportedMediaType.isEmpty())
        return reportedMediaType.startsWith(QLatin1String("image/"));
    // Names without an extension, such as "README" or "photo.", are refused.
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot == fileName.size() - 1)
        return false;
    static const QMimeDatabase db;
    // Only the last extension counts, in lower case: "My.Photo.JPG" is looked up as "x.jpg". The
    // content of the file is not examined.
    const QList<QMimeType> types = db.mimeTypesForFileName(QStringLiteral("x.") + fileName.mid(dot + 1).toLower());
    return !types.isEmpty() && types.first().name().startsWith(QLatin1String("image/"));
}

void ImagePickerHelper::setFileChooser(std::shared_ptr<ImageFileChooser> c)
{
    // Null brings the default chooser back, so the pointer in use is never empty.
    chooser() = c ? std::move(c) : std::make_shared<QuickImageFileChooser>();
}

void ImagePickerHelper::setErrorPresenter(std::shared_ptr<ErrorPopupPresenter> p)
{
    presenter() = p ? std::move(p) : std::make_shared<QuickErrorPopupPresenter>();
}

QCoro::Task<> ImagePickerHelper::pickImages(QQuickItem *contextItem, ImagesAction onPicked)
{
    QPointer<QQuickItem> context(contextItem);
    // C++ forbids co_await inside a catch handler, so the handlers only set this flag and the
    // popup is awaited after them.
    bool failed = false;
    try {
        const std::shared_ptr<ImageFileChooser> c = chooser();
        const QStringList paths = co_await c->choose(context, true);
        QList<PickedFile> selected;
        for (const QString &path : paths) {
            const PickedFile file = PickedFile::fromPath(path);
            // Each refused file gets its own popup, and the loop waits for it to close. With two
            // refused files the user sees two popups in turn before the action runs with the
            // accepted ones.
            if (file.isImage())
                selected << file;
            else
                co_await showErrorDialog(context, invalidFileTitle);
        }
        // Empty after a cancel or when every file was refused; the action is then not called. An
        // exception from the action is reported like a failed pick.
        if (!selected.isEmpty() && onPicked)
            co_await onPicked(selected);
    } catch (const std::exception &e) {
        tasklora::Logger::warning(QStringLiteral("Picking files failed: ") + QString::fromUtf8(e.what()));
        failed = true;
    } catch (...) {
        // Anything not derived from std::exception has no text to log, but still leads to the
        // popup.
        failed = true;
    }
    if (failed)
        co_await showErrorDialog(context, pickFilesErrorTitle, 2000);
}

QCoro::Task<> ImagePickerHelper::pickSingleImage(QQuickItem *contextItem, ImageAction onPicked)
{
    QPointer<QQuickItem> context(contextItem);
    bool failed = false;
    try {
        const std::shared_ptr<ImageFileChooser> c = chooser();
        const QStringList paths = co_await c->choose(context, false);
        if (!paths.isEmpty()) {
            // Only the first path is used, even if a chooser returns more. An empty list is a
            // cancel and ends without a popup.
            const PickedFile file = PickedFile::fromPath(paths.first());
            if (!file.isImage())
                co_await showErrorDialog(context, invalidFileTitle);
            else if (onPicked)
                co_await onPicked(file);
        }
    } catch (const std::exception &e) {
        tasklora::Logger::warning(QStringLiteral("Picking an image failed: ") + QString::fromUtf8(e.what()));
        failed = true;
    } catch (...) {
        failed = true;
    }
    if (failed)
        co_await showErrorDialog(context, pickImageErrorTitle, 2000);
}

QCoro::Task<QStringList> ImagePickerHelper::choosePaths(QQuickItem *context, bool multiple, QStringList nameFilters)
{
    // The local copy lives in the coroutine frame and keeps the chooser alive across the wait.
    // Nothing is caught here, so its exceptions reach the caller.
    const std::shared_ptr<ImageFileChooser> c = chooser();
    co_return co_await c->chooseWithFilters(context, multiple, std::move(nameFilters));
}

QCoro::Task<> ImagePickerHelper::showErrorDialog(QQuickItem *contextItem, QString error, int durationMs)
{
    QPointer<QQuickItem> context(contextItem);
    if (!mounted(context))
        co_return;
    const std::shared_ptr<ErrorPopupPresenter> p = presenter();
    // A popup that fails must not throw into pickImages, where it would end the loop and drop the
    // images already accepted.
    try {
        co_await p->show(context, error, errorMessage, errorImage, durationMs);
    } catch (const std::exception &e) {
        tasklora::Logger::warning(QStringLiteral("The error popup could not be shown: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<QStringList> QuickImageFileChooser::choose(QQuickItem *contextItem, bool multiple)
{
    return chooseWithFilters(contextItem, multiple, {});
}

QCoro::Task<QStringList> QuickImageFileChooser::chooseWithFilters(QQuickItem *contextItem, bool multiple,
                                                                  QStringList nameFilters)
{
    QPointer<QQuickItem> context(contextItem);
    if (!mounted(context))
        co_return QStringList();
    // The caller sees the same empty list as for a cancel, so no error popup follows the toast.
    if (!FileDialogSupport::available(qmlEngine(context))) {
        FileDialogSupport::reportUnavailable();
        co_return QStringList();
    }
    QVariantMap properties{{QStringLiteral("multiple"), multiple}};
    // Left out when empty, so that the dialog keeps the filters its QML declares.
    if (!nameFilters.isEmpty())
        properties.insert(QStringLiteral("nameFilters"), nameFilters);
    QPointer<QQuickItem> dialog
        = createInWindow(context, QUrl(QStringLiteral("qrc:/Tasklora/Core/qml/core/ImageFileDialog.qml")), properties);
    if (!dialog)
        co_return QStringList();
    auto *bridge = new DialogResultBridge(dialog);
    // The signal is declared in QML and has no C++ member pointer, hence the connection by name.
    QObject::connect(dialog, SIGNAL(finished(QVariant)), bridge, SLOT(finish(QVariant)));
    bridge->watch(dialog);
    QMetaObject::invokeMethod(dialog, "open");
    const QStringList paths = co_await qCoro(bridge, &DialogResultBridge::done);
    // The window may have taken the dialog with it during the wait. The deletion is deferred
    // because the coroutine can resume from within the dialog's own signal.
    if (dialog)
        dialog->deleteLater();
    co_return QStringList(paths);
}

namespace {

// Takes its arguments by value, so they live in the coroutine frame until the popup has closed.
QCoro::Task<> showPickerErrorPopup(QPointer<QQuickItem> context, QVariantMap properties)
{
    if (!mounted(context))
        co_return;
    QPointer<QQuickItem> popup
        = createInWindow(context, QUrl(QStringLiteral("qrc:/Tasklora/Core/qml/core/PickerErrorPopup.qml")), properties);
    if (!popup)
        co_return;
    auto *bridge = new DialogResultBridge(popup);
    QObject::connect(popup, SIGNAL(closed()), bridge, SLOT(close()));
    bridge->watch(popup);
    QMetaObject::invokeMethod(popup, "open");
    co_await qCoro(bridge, &DialogResultBridge::done);
    if (popup)
        popup->deleteLater();
}

} // namespace

// The duration travels as closeDelay: 1000 ms by default, for a refused file, and 2000 ms after a
// failed pick.
QCoro::Task<> QuickErrorPopupPresenter::show(QQuickItem *context, const QString &title, const QString &message,
                                             const QUrl &image, int durationMs)
{
    // The texts are copied here: the coroutine that shows them outlives the caller's arguments.
    return showPickerErrorPopup(context,
                                {{QStringLiteral("title"), title},
                                 {QStringLiteral("message"), message},
                                 {QStringLiteral("imageSource"), image},
                                 {QStringLiteral("closeDelay"), durationMs}});
}
