// SPDX-License-Identifier: MIT
// Stand-in application library: a coloured scene, so the view has something to draw.
#include "engine/app_entry.h"

#include <QColor>
#include <QQuickView>

extern "C" __attribute__((visibility("default"))) int tasklora_app_main(const TaskloraAppEntry *entry)
{
    if (!entry || !entry->view)
        return 1;
    static_cast<QQuickView *>(entry->view)->setColor(QColor(0, 184, 212));
    return 0;
}
