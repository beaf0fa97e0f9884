// SPDX-License-Identifier: MIT
#include "file_dialog_support.h"

#include "core/toast/toast_service.h"
#include "services/logger/logger.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStandardPaths>

namespace {

// Qt builds its own file dialog from this file; compiling it pulls in every module it imports.
const QUrl qtFileDialog(QStringLiteral("qrc:/qt-project.org/imports/QtQuick/Dialogs/quickimpl/qml/FileDialog.qml"));

// Tests: QML tried instead of Qt's file.
QByteArray &probeSource()
{
    static QByteArray source;
    return source;
}

QHash<QQmlEngine *, bool> &probed()
{
    // Keyed by the engine's address, so an entry must go when its engine does; a new engine at the
    // same address would inherit the old answer.
    static QHash<QQmlEngine *, bool> results;
    return results;
}

} // namespace

FileDialogSupport::FileDialogSupport(QObject *parent) : QObject(parent) {}

FileDialogSupport *FileDialogSupport::create(QQmlEngine *engine, QJSEngine *)
{
    // Made without a parent, since the QML engine takes ownership of a singleton returned by its
    // create function.
    auto *support = new FileDialogSupport(nullptr);
    support->m_engine = engine;
    return support;
}

bool FileDialogSupport::available(QQmlEngine *engine)
{
    if (!engine)
        return false;
    // Compiling the dialog is slow, so each engine is tried once. A failure is remembered too,
    // which also keeps the warning below from being repeated.
    auto found = probed().constFind(engine);
    if (found != probed().constEnd())
        return *found;
    QQmlComponent probe(engine);
    if (probeSource().isEmpty()) {
        // Qt's file is a resource of the dialogs module's own library, there once the module is
        // imported (the pages import it only when a dialog first opens).
        probe.setData("import QtQml\nimport QtQuick.Dialogs\nQtObject {}\n",
                      QUrl(QStringLiteral("qrc:/Tasklora/FileDialogModule.qml")));
        // loadUrl replaces the probe's content, so the check below then speaks for Qt's file. If
        // the import already failed, its error stays in the probe and is logged.
        if (probe.isReady())
            probe.loadUrl(qtFileDialog);
    } else {
        probe.setData(probeSource(), QUrl(QStringLiteral("qrc:/Tasklora/FileDialogProbe.qml")));
    }
    const bool ok = probe.isReady();
    if (!ok)
        tasklora::Logger::warning(QStringLiteral("The file dialog cannot be shown: ") + probe.errorString().trimmed());
    probed().insert(engine, ok);
    // The engine is being destroyed when this runs, so its pointer serves only as a key.
    QObject::connect(engine, &QObject::destroyed, engine, [engine] { probed().remove(engine); });
    return ok;
}

void FileDialogSupport::reportUnavailable()
{
    ToastService::instance()->showError(qtTrId("file_dialog_unavailable_title"),
                                        qtTrId("file_dialog_unavailable_message"));
}

bool FileDialogSupport::open(QObject *dialog)
{
    // An object made without create() has no engine, so the dialog's own is used. A null dialog or
    // no engine ends in the same message to the user.
    QQmlEngine *engine = m_engine ? m_engine : (dialog ? qmlEngine(dialog) : nullptr);
    if (!dialog || !available(engine)) {
        reportUnavailable();
        return false;
    }
    const QVariant current = dialog->property("currentFolder");
    // A dialog without this property gives an invalid value and opens with its folder untouched.
    if (current.isValid()) {
        const QUrl folder
            = startFolder(current.toUrl(), QDir::currentPath(),
                          QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), QDir::homePath());
        if (folder != current.toUrl())
            dialog->setProperty("currentFolder", folder);
    }
    // True means the dialog was told to open, not that a file was chosen.
    return QMetaObject::invokeMethod(dialog, "open");
}

QUrl FileDialogSupport::startFolder(const QUrl &current, const QString &workingFolder, const QString &pictures,
                                    const QString &home)
{
    const bool chosenBefore = current.isValid() && !current.isEmpty()
        && QDir::cleanPath(current.toLocalFile()) != QDir::cleanPath(workingFolder);
    if (chosenBefore)
        return current;
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return QUrl::fromLocalFile(pictures);
    return QUrl::fromLocalFile(home);
}

void FileDialogSupport::setProbeSource(const QByteArray &qml)
{
    probeSource() = qml;
    // Answers found with the earlier source no longer hold, so each engine is probed again on its
    // next request.
    forgetProbes();
}

void FileDialogSupport::forgetProbes()
{
    probed().clear();
}
