// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

// Named items that tour steps point at. A page attaches a key to a view
// (`TourTarget.key: "home_map"`); the controller asks for its box on screen.
class TourTargetRegistry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static TourTargetRegistry *instance();
    static TourTargetRegistry *create(QQmlEngine *, QJSEngine *);

    // The latest item registered under a key wins; when it is unregistered or destroyed, the
    // one registered before it that is still there takes its place (a page built anew over
    // the one it replaces may publish first and go first).
    Q_INVOKABLE void registerItem(const QString &key, QQuickItem *item);
    Q_INVOKABLE void unregisterItem(const QString &key, QQuickItem *item);
    QQuickItem *item(const QString &key) const;

    // The item's box in scene (window) coordinates, or nothing when the key
    // has no item, or the item is not shown in a window, has no size, or lies wholly outside
    // the window or a clipping view around it.
    std::optional<QRectF> sceneRect(const QString &key) const;

private:
    // Not default-constructible, so that QML takes the one registry from create() rather than
    // making its own.
    explicit TourTargetRegistry(QObject *parent = nullptr) : QObject(parent) {}
    QHash<QString, QList<QPointer<QQuickItem>>> m_items;
};

class TourTargetAttached : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY keyChanged)
    QML_ANONYMOUS
public:
    explicit TourTargetAttached(QObject *parent);
    ~TourTargetAttached() override;
    QString key() const { return m_key; }
    void setKey(const QString &key);

signals:
    void keyChanged();

private:
    QString m_key;
    QQuickItem *m_item; // captured at creation: parent() is no longer an item while it is destroyed
};

// Attaching type: `TourTarget.key: "..."` on any item.
class TourTarget : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("TourTarget is an attached property")
    QML_ATTACHED(TourTargetAttached)
public:
    static TourTargetAttached *qmlAttachedProperties(QObject *object) { return new TourTargetAttached(object); }
};
