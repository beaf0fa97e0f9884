// SPDX-License-Identifier: MIT
#include "tour_target_registry.h"

#include <QQmlEngine>
#include <QQuickWindow>

// Keeps a list of guarded item pointers per key, in order of registration, in one instance shared
// by QML and C++. Attached objects register and unregister their item as their key changes or they
// are destroyed. Lookups walk a list from its newest entry, and sceneRect maps the item found to
// window coordinates once some of it proves visible.
TourTargetRegistry *TourTargetRegistry::instance()
{
    static TourTargetRegistry *registry = new TourTargetRegistry();
    return registry;
}

TourTargetRegistry *TourTargetRegistry::create(QQmlEngine *, QJSEngine *)
{
    auto *r = instance();
    // Without this the engine would take ownership and could delete the instance that C++ callers
    // still use.
    QQmlEngine::setObjectOwnership(r, QQmlEngine::CppOwnership);
    return r;
}

void TourTargetRegistry::registerItem(const QString &key, QQuickItem *item)
{
    if (key.isEmpty() || !item)
        return;
    auto &items = m_items[key];
    // Removing the item's old entry first makes a repeated registration move it to the end, so it
    // wins again; dead pointers go too.
    items.removeIf([item](const QPointer<QQuickItem> &p) { return p.isNull() || p.data() == item; });
    items.append(item);
}

void TourTargetRegistry::unregisterItem(const QString &key, QQuickItem *item)
{
    const auto it = m_items.find(key);
    if (it == m_items.end())
        return;
    it->removeIf([item](const QPointer<QQuickItem> &p) { return p.isNull() || p.data() == item; });
    if (it->isEmpty())
        m_items.erase(it);
}

QQuickItem *TourTargetRegistry::item(const QString &key) const
{
    const auto it = m_items.constFind(key);
    if (it == m_items.constEnd())
        return nullptr;
    for (auto p = it->crbegin(); p != it->crend(); ++p) {
        if (!p->isNull())
            return p->data();
    }
    return nullptr;
}

std::optional<QRectF> TourTargetRegistry::sceneRect(const QString &key) const
{
    QQuickItem *target = item(key);
    if (!target || !target->window() || !target->isVisible() || target->width() <= 0 || target->height() <= 0)
        return std::nullopt;
    const QRectF rect = target->mapRectToScene(QRectF(0, 0, target->width(), target->height()));
    // What the user can see of it: inside the window and every clipping view around it (a
    // scrolled list, a collapsed panel). A target with nothing of it on screen has no card.
    QRectF seen = rect.intersected(QRectF(QPointF(0, 0), QSizeF(target->window()->size())));
    for (QQuickItem *p = target->parentItem(); p && !seen.isEmpty(); p = p->parentItem()) {
        if (p->clip())
            seen = seen.intersected(p->mapRectToScene(QRectF(0, 0, p->width(), p->height())));
    }
    if (seen.isEmpty())
        return std::nullopt;
    // The whole box is returned, not the seen part: a half scrolled-out item keeps its full size.
    return rect;
}

TourTargetAttached::TourTargetAttached(QObject *parent) : QObject(parent), m_item(qobject_cast<QQuickItem *>(parent)) {}

TourTargetAttached::~TourTargetAttached()
{
    if (!m_key.isEmpty())
        TourTargetRegistry::instance()->unregisterItem(m_key, m_item);
}

void TourTargetAttached::setKey(const QString &key)
{
    if (m_key == key)
        return;
    if (!m_key.isEmpty())
        TourTargetRegistry::instance()->unregisterItem(m_key, m_item);
    m_key = key;
    // registerItem refuses an empty key, so clearing the key just leaves the item unregistered.
    TourTargetRegistry::instance()->registerItem(m_key, m_item);
    emit keyChanged();
}
