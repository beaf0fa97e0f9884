// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QQmlContext>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// Holds the challenge's web view, made from `source` while `active`, in a QML context of its
// own that lasts exactly as long as the view. A page that is left clears its QML contexts at
// once but deletes its items only later; a web view still loading in between would take the
// next navigation of its load with no QML engine, and the web engine does not survive that.
class HumanCheckViewHost : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QQuickItem *item READ item NOTIFY itemChanged)
public:
    explicit HumanCheckViewHost(QQuickItem *parent = nullptr);
    ~HumanCheckViewHost() override;

    QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    bool active() const { return m_active; }
    void setActive(bool active);
    QQuickItem *item() const { return m_item; }

signals:
    void sourceChanged();
    void activeChanged();
    void itemChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void rebuild();
    void release();

    QUrl m_source;
    bool m_active = true;
    QPointer<QQuickItem> m_item;
    QPointer<QQmlContext> m_context;
};
