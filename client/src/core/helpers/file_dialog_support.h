// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Guards the Qt Quick file dialogs. Without a native file dialog, Qt builds its own from QML
// modules (Qt.labs.folderlistmodel among them) that a machine may lack; opening a dialog whose
// implementation cannot load ends the process. So every file dialog opens through here: the
// implementation is tried once per engine, and when it cannot load the dialog stays closed and
// an error toast says so.
class FileDialogSupport : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // No default constructor: QML must take one through create(), which knows the engine.
    explicit FileDialogSupport(QObject *parent);

    static FileDialogSupport *create(QQmlEngine *engine, QJSEngine *);

    // True when Qt's own file dialog loads in `engine`: it stands in wherever no native one is
    // offered, so it is required even where one is.
    static bool available(QQmlEngine *engine);
    // The error toast shown when it cannot (translated title and message).
    static void reportUnavailable();
    // Opens `dialog` (a QtQuick.Dialogs dialog) when it can be shown; otherwise reports it.
    Q_INVOKABLE bool open(QObject *dialog);

    // Where a file dialog opens: a folder the user chose before stays; a dialog that would
    // start in the program's working folder (or nowhere) starts in the user's pictures, else
    // the home folder.
    static QUrl startFolder(const QUrl &current, const QString &workingFolder, const QString &pictures,
                            const QString &home);

    // Tests: the QML tried instead of Qt's file dialog implementation ({} restores it), and
    // forgetting what was found.
    static void setProbeSource(const QByteArray &qml);
    static void forgetProbes();

private:
    QQmlEngine *m_engine = nullptr;
};
