// SPDX-License-Identifier: MIT
#include "human_check_view_host.h"

#include "services/logger/logger.h"

#include <QQmlComponent>
#include <QQmlEngine>

// Property changes and component completion all lead to rebuild(), which drops the current view
// through release() and then makes a new one if it can. Creation is split in two so that the view
// has its parent and size before it completes. When creation fails, the error is logged and item
// stays null.
HumanCheckViewHost::HumanCheckViewHost(QQuickItem *parent) : QQuickItem(parent) {}

HumanCheckViewHost::~HumanCheckViewHost()
{
    // Left to QObject, the children would be deleted in the order they were added, the context
    // first.
    release();
}

void HumanCheckViewHost::setSource(const QUrl &source)
{
    if (m_source == source)
        return;
    m_source = source;
    emit sourceChanged();
    rebuild();
}

void HumanCheckViewHost::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    emit activeChanged();
    rebuild();
}

void HumanCheckViewHost::componentComplete()
{
    // The base call marks the item complete; before it, rebuild() returns at once and would make
    // no view.
    QQuickItem::componentComplete();
    rebuild();
}

void HumanCheckViewHost::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_item)
        m_item->setSize(newGeometry.size());
}

// The view goes before its context: never the other way round.
void HumanCheckViewHost::release()
{
    // Read before the delete, which turns the QPointer null.
    const bool had = m_item;
    delete m_item.data();
    delete m_context.data();
    if (had)
        emit itemChanged();
}

void HumanCheckViewHost::rebuild()
{
    if (!isComponentComplete())
        return;
    // Comes before the checks below, so that clearing active or source also removes the view.
    release();
    QQmlEngine *engine = qmlEngine(this);
    if (!m_active || m_source.isEmpty() || !engine)
        return;
    // Under the engine's root context, not this item's: this item's context is cleared with
    // its page, before the view is deleted.
    auto *context = new QQmlContext(engine->rootContext(), this);
    QQmlComponent component(engine, m_source);
    QObject *object = component.beginCreate(context);
    auto *view = qobject_cast<QQuickItem *>(object);
    if (!view) {
        tasklora::Logger::error(QStringLiteral("Human check view could not be made: ") + component.errorString());
        delete object;
        delete context;
        return;
    }
    view->setParent(this);
    view->setParentItem(this);
    view->setSize(size());
    component.completeCreate();
    m_context = context;
    m_item = view;
    emit itemChanged();
}
