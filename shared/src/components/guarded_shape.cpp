// SPDX-License-Identifier: MIT
#include "guarded_shape.h"

#include <QtQuickShapes/private/qquickshape_p_p.h>

void GuardedShape::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickShape::itemChange(change, data);
    if (change != ItemSceneChange)
        return;
    QQuickShapePrivate *d = QQuickShapePrivate::get(this);
    if (!d->renderer || d->rendererType != QQuickShape::SoftwareRenderer)
        return;
    // A count that differs from the last one marks the list changed until the next node update.
    const int count = int(d->sp.size());
    bool changed = false;
    d->renderer->beginSync(count + 1, &changed);
    d->renderer->beginSync(count, &changed);
}
