// SPDX-License-Identifier: MIT
#include "file_dialog_support.h"

#include "core/toast/toast_service.h"
#include "services/logger/logger.h"

#include <QHash>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>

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
    static QHash<QQmlEngine *, bool> results;
    return results;
}

} // namespace

FileDialogSupport::FileDialogSupport(QObject *parent) : QObject(parent) {}

FileDialogSupport *FileDialogSupport::create(QQmlEngine *engine, QJSEngine *)
{
    auto *support = new FileDialogSupport(nullptr);
    support->m_engine = engine;
    return support;
}

bool FileDialogSupport::available(QQmlEngine *engine)
{
    if (!engine)
        return false;
    auto found = probed().constFind(engine);
    if (found != probed().constEnd())
        return *found;
    QQmlComponent probe(engine);
    if (probeSource().isEmpty())
        probe.loadUrl(qtFileDialog);
    else
        probe.setData(probeSource(), QUrl(QStringLiteral("qrc:/Tasklora/FileDialogProbe.qml")));
    const bool ok = probe.isReady();
    if (!ok)
        tasklora::Logger::warning(QStringLiteral("The file dialog cannot be shown: ") + probe.errorString().trimmed());
    probed().insert(engine, ok);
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
    QQmlEngine *engine = m_engine ? m_engine : (dialog ? qmlEngine(dialog) : nullptr);
    if (!dialog || !available(engine)) {
        reportUnavailable();
        return false;
    }
    return QMetaObject::invokeMethod(dialog, "open");
}

void FileDialogSupport::setProbeSource(const QByteArray &qml)
{
    probeSource() = qml;
    forgetProbes();
}

void FileDialogSupport::forgetProbes()
{
    probed().clear();
}
