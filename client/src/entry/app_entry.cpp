// SPDX-License-Identifier: MIT
// The application library's C entry point, called once by the engine.
#include "engine/app_entry.h"

#include "app/client_application.h"

#include <QCoreApplication>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <cstdlib>

Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

extern "C" Q_DECL_EXPORT int tasklora_app_main(const TaskloraAppEntry *entry)
{
    if (!entry || !entry->view || !entry->assetsPath)
        return 1;
    auto *view = static_cast<QQuickView *>(entry->view);
    view->setTitle(QStringLiteral("Tasklora"));

    QStringList arguments;
    for (int i = 1; i < entry->argc; ++i)
        arguments << QString::fromUtf8(entry->argv[i]);

    // Lives as long as the process, like the view it drives.
    auto *app = new ClientApplication(view, *static_cast<const QString *>(entry->assetsPath), arguments,
                                      QCoreApplication::instance());
    switch (app->start()) {
    case ClientApplication::StartResult::Running:
        return 0;
    case ClientApplication::StartResult::AlreadyRunning:
        // Nothing was built; this process just hands over and ends.
        std::exit(0);
    case ClientApplication::StartResult::Failed:
        std::fprintf(stderr, "tasklora: %s\n", qPrintable(app->errorString()));
        return 3;
    }
    return 3;
}
