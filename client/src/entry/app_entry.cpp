// SPDX-License-Identifier: MIT
// The application library's C entry point, called once by the engine.
#include "engine/app_entry.h"

#include <QQmlEngine>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

extern "C" Q_DECL_EXPORT int tasklora_app_main(const TaskloraAppEntry *entry)
{
    if (!entry || !entry->view)
        return 1;
    auto *view = static_cast<QQuickView *>(entry->view);
    view->setTitle(QStringLiteral("Tasklora"));
    view->setColor(Qt::white);
    view->setSource(QUrl(QStringLiteral("qrc:/Tasklora/Client/qml/Main.qml")));
    if (view->status() == QQuickView::Error) {
        for (const auto &e : view->errors())
            std::fprintf(stderr, "%s\n", qPrintable(e.toString()));
        return 2;
    }
    return 0;
}
