// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QtQuickShapes/private/qquickshape_p.h>

// A Shape that may leave its window and come back (a popup closed and opened again, an item
// taken out of the tree and put back). Under the software renderer Qt 6.4's Shape keeps a
// pointer to the scene-graph node it had; when the new node is allocated at the old address it
// takes it for the old one, skips filling its list of paths and writes past it, which crashes
// the next frame. Saying that the list changed whenever the window changes makes it fill the
// new node whatever its address.
class GuardedShape : public QQuickShape {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit GuardedShape(QQuickItem *parent = nullptr) : QQuickShape(parent) {}

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
};
