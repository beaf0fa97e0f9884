// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// A Loader that also takes the components of files that bind their components to the file
// ("pragma ComponentBehavior: Bound", so that they reach the file's ids by name). Qt 6.4's Loader
// gives each item a context of its own and so refuses such components; this one creates their
// items in the context the component was declared in (other components get a context of their
// own, as from Loader). Otherwise it behaves as Loader does: the
// item is a child of the loader, takes the loader's size where the loader has one, and gives
// the loader its size as implicit size; it is made when the loader completes and is active,
// and dropped (later, as Loader does) when the component changes or the loader turns inactive.
class BoundLoader : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(
        QQmlComponent *sourceComponent READ sourceComponent WRITE setSourceComponent NOTIFY sourceComponentChanged)
    Q_PROPERTY(QObject *item READ item NOTIFY itemChanged)
public:
    explicit BoundLoader(QQuickItem *parent = nullptr);
    ~BoundLoader() override;

    bool active() const { return m_active; }
    void setActive(bool active);
    QQmlComponent *sourceComponent() const { return m_component; }
    void setSourceComponent(QQmlComponent *component);
    QObject *item() const { return m_object; }

signals:
    void activeChanged();
    void sourceComponentChanged();
    void itemChanged();
    void loaded();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void load();
    // Drops the item; true when there was one.
    bool clear();
    void updateSize(bool loaderGeometryChanged);

    bool m_active = true;
    bool m_updatingSize = false;
    QPointer<QQmlComponent> m_component;
    QPointer<QObject> m_object;
    QPointer<QQuickItem> m_item;
};
