// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QtQuickShapes/private/qquickshape_p.h>

// A Shape that draws right under the software renderer. Qt 6.4's own node for it there paints a
// shape that lies wholly outside its clip (a row scrolled out of a list) over whatever is there:
// the renderer asks such a node to render with an empty region to repaint, which that node
// takes for no clip at all. It also keeps a pointer to the node it had and, when the node of a
// shape put back into a window (a popup opened again) is allocated at the old address, writes
// past it. Under the software renderer this item paints its paths with a node of its own;
// other renderers draw it as Shape does.
class GuardedShape : public QQuickShape {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit GuardedShape(QQuickItem *parent = nullptr) : QQuickShape(parent) {}

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *data) override;
};
