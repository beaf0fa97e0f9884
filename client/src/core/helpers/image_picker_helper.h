// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QQuickItem;

// A file chosen in the picker: its path, name, byte length, bytes on demand, and the media
// type the picker reported (the desktop picker reports none).
struct PickedFile {
    QString path;
    QString name;
    qint64 length = 0;
    std::optional<QString> mediaType;

    static PickedFile fromPath(const QString &path);
    // Throws std::runtime_error when the file cannot be read.
    QByteArray readAll() const;
    bool isImage() const;
    // An image when the media type (reported, or else looked up from the name's extension)
    // begins with "image/".
    static bool isImageFile(const QString &fileName, const QString &reportedMediaType = {});
};

// The platform's file chooser for pictures; an empty list means it was cancelled.
class ImageFileChooser {
public:
    virtual ~ImageFileChooser() = default;
    virtual QCoro::Task<QStringList> choose(QQuickItem *context, bool multiple) = 0;
    // With the file groups the dialog offers (Qt's name filters); a chooser that has none of
    // its own ignores them.
    virtual QCoro::Task<QStringList> chooseWithFilters(QQuickItem *context, bool multiple, QStringList nameFilters)
    {
        Q_UNUSED(nameFilters);
        return choose(context, multiple);
    }
};

// Shows the short self-closing error popup over the context's window and completes once it
// has closed.
class ErrorPopupPresenter {
public:
    virtual ~ErrorPopupPresenter() = default;
    virtual QCoro::Task<> show(QQuickItem *context, const QString &title, const QString &message, const QUrl &image,
                               int durationMs)
        = 0;
};

// Picture picking shared by the mission form and the profile: keeps image files only and
// reports refused files and failures in a popup. The operations never fail.
class ImagePickerHelper {
public:
    using ImagesAction = std::function<QCoro::Task<>(QList<PickedFile>)>;
    using ImageAction = std::function<QCoro::Task<>(PickedFile)>;

    static QCoro::Task<> pickImages(QQuickItem *context, ImagesAction onPicked);
    static QCoro::Task<> pickSingleImage(QQuickItem *context, ImageAction onPicked);
    // The chooser alone: the chosen paths, {} when cancelled or when no dialog can be shown.
    // Throws when the chooser fails.
    static QCoro::Task<QStringList> choosePaths(QQuickItem *context, bool multiple, QStringList nameFilters);

    // The Qt Quick file dialog and popup unless replaced (tests).
    static void setFileChooser(std::shared_ptr<ImageFileChooser> chooser);
    static void setErrorPresenter(std::shared_ptr<ErrorPopupPresenter> presenter);

    static const QString invalidFileTitle;
    static const QString pickFilesErrorTitle;
    static const QString pickImageErrorTitle;
    static const QString errorMessage;
    static const QUrl errorImage;

private:
    static QCoro::Task<> showErrorDialog(QQuickItem *context, QString error, int durationMs = 1000);
};

// The Qt Quick Dialogs file dialog, opened over the context's window.
// Shows nothing but an error toast where the dialog cannot load (FileDialogSupport).
class QuickImageFileChooser : public ImageFileChooser {
public:
    QCoro::Task<QStringList> choose(QQuickItem *context, bool multiple) override;
    QCoro::Task<QStringList> chooseWithFilters(QQuickItem *context, bool multiple, QStringList nameFilters) override;
};

// CustomPopupDialog, modal, closed only by its own timer.
class QuickErrorPopupPresenter : public ErrorPopupPresenter {
public:
    QCoro::Task<> show(QQuickItem *context, const QString &title, const QString &message, const QUrl &image,
                       int durationMs) override;
};
