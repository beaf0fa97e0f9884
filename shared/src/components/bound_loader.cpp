// SPDX-License-Identifier: MIT
#include "bound_loader.h"

#include <QQmlContext>
#include <QtQml/private/qqmlcomponent_p.h>
#include <QtQuick/private/qquickitem_p.h>

namespace {
// Creates the object of a QML component as a child of this item and passes sizes both ways between
// the two. Turning active, getting a component and completing all lead to load, which first drops
// the earlier object through clear. Until the loader is complete the setters only store their
// values, so QML may assign them in any order. Size changes from either side meet in updateSize.
bool componentIsBound(QQmlComponent *component)
{
    QQmlComponentPrivate *d = QQmlComponentPrivate::get(component);
    // The unit is tested first: a component without one counts as not bound, and isBound is not
    // asked.
    return d->compilationUnit && d->isBound();
}
} // namespace

BoundLoader::BoundLoader(QQuickItem *parent) : QQuickItem(parent)
{
    // As Loader: focus given to the loader goes on to its item.
    setFlag(ItemIsFocusScope);
}

BoundLoader::~BoundLoader()
{
    // The item is a child and is deleted later, by the base classes; a size signal from it then
    // would run updateSize on members already destroyed.
    if (m_item)
        disconnect(m_item, nullptr, this, nullptr);
}

void BoundLoader::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    if (isComponentComplete()) {
        // load emits itemChanged itself, so only the dropping branch does it here.
        if (m_active)
            load();
        else if (clear())
            emit itemChanged();
    }
    emit activeChanged();
}

void BoundLoader::setSourceComponent(QQmlComponent *component)
{
    if (m_component == component)
        return;
    const bool hadItem = clear();
    m_component = component;
    if (isComponentComplete() && m_active && m_component)
        load();
    else if (hadItem)
        emit itemChanged();
    emit sourceComponentChanged();
}

void BoundLoader::componentComplete()
{
    QQuickItem::componentComplete();
    if (m_active && m_component)
        load();
}

void BoundLoader::load()
{
    clear();
    if (!m_component)
        return;
    QQmlContext *creationContext = m_component->creationContext();
    if (!creationContext)
        creationContext = qmlContext(this);
    // A free component gets what Loader gives it: a context of its own that sees the loader's
    // properties by name.
    QQmlContext *ownContext = nullptr;
    if (!componentIsBound(m_component)) {
        ownContext = new QQmlContext(creationContext);
        ownContext->setContextObject(this);
    }
    QObject *object = m_component->beginCreate(ownContext ? ownContext : creationContext);
    if (!object) {
        delete ownContext;
        qWarning().noquote() << m_component->errorString();
        emit itemChanged();
        return;
    }
    // Until now nothing owns the context, which is why the failure branch deletes it by hand; from
    // here it goes with the object.
    if (ownContext)
        ownContext->setParent(object);
    // Before the item's bindings run, as Loader does, so that they see their final size.
    if (auto *item = qobject_cast<QQuickItem *>(object)) {
        QQuickItemPrivate *itemPrivate = QQuickItemPrivate::get(item);
        // A width the item sets itself is kept during creation only; updateSize(true) below then
        // applies the loader's.
        if (widthValid() && !itemPrivate->widthValid())
            item->setWidth(width());
        if (heightValid() && !itemPrivate->heightValid())
            item->setHeight(height());
        item->setParentItem(this);
    }
    object->setParent(this);
    m_component->completeCreate();
    m_object = object;
    m_item = qobject_cast<QQuickItem *>(object);
    if (m_item) {
        // Passes false, so that a size the item has just taken is reported upwards and not
        // overwritten.
        const auto resized = [this] { updateSize(false); };
        connect(m_item, &QQuickItem::widthChanged, this, resized);
        connect(m_item, &QQuickItem::heightChanged, this, resized);
        connect(m_item, &QQuickItem::implicitWidthChanged, this, resized);
        connect(m_item, &QQuickItem::implicitHeightChanged, this, resized);
        updateSize(true);
    }
    emit itemChanged();
    emit loaded();
}

bool BoundLoader::clear()
{
    if (m_item) {
        disconnect(m_item, nullptr, this, nullptr);
        // Not deleted at once: the item may be what asked for the change.
        m_item->setParentItem(nullptr);
        m_item->setVisible(false);
        m_item = nullptr;
    }
    if (!m_object)
        return false;
    // item() reads null at once, while the object lives on until the event loop deletes it.
    m_object->deleteLater();
    m_object = nullptr;
    return true;
}

void BoundLoader::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    // Runs before the base call, which emits the loader's size signals, so handlers find the item
    // already resized.
    if (newGeometry != oldGeometry)
        updateSize(true);
    QQuickItem::geometryChange(newGeometry, oldGeometry);
}

void BoundLoader::updateSize(bool loaderGeometryChanged)
{
    if (!m_item)
        return;
    const bool setWidth = loaderGeometryChanged && widthValid();
    const bool setHeight = loaderGeometryChanged && heightValid();
    if (setWidth && setHeight)
        m_item->setSize(size());
    else if (setWidth)
        m_item->setWidth(width());
    else if (setHeight)
        m_item->setHeight(height());
    // Setting the implicit size can come back here: with no width of its own and an item 80 wide,
    // the loader becomes 80 wide, and geometryChange calls this again.
    if (m_updatingSize)
        return;
    m_updatingSize = true;
    // With a size of its own the loader reports the item's implicit size, else the item's size.
    setImplicitSize(widthValid() ? m_item->implicitWidth() : m_item->width(),
                    heightValid() ? m_item->implicitHeight() : m_item->height());
    m_updatingSize = false;
}
