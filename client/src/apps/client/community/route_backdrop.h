// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QUrl>
#include <QVariantMap>

#include "core/router/route_page.h"

// The page another route draws, for drawing it underneath an overlay: the component and the
// page record of a named route with its path parameters. No component while the route is
// unknown or its feature has not provided a page yet.
class RouteBackdrop : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString routeName READ routeName WRITE setRouteName NOTIFY changed)
    Q_PROPERTY(QVariantMap pathParameters READ pathParameters WRITE setPathParameters NOTIFY changed)
    Q_PROPERTY(QUrl qml READ qml NOTIFY changed)
    Q_PROPERTY(RoutePage *page READ page NOTIFY changed)
public:
    explicit RouteBackdrop(QObject *parent = nullptr);
    ~RouteBackdrop() override;

    QString routeName() const { return m_routeName; }
    void setRouteName(const QString &name);
    QVariantMap pathParameters() const { return m_pathParameters; }
    void setPathParameters(const QVariantMap &parameters);
    QUrl qml() const { return m_qml; }
    RoutePage *page() const { return m_page; }

signals:
    void changed();

private:
    void resolve();

    QString m_routeName;
    QVariantMap m_pathParameters;
    QUrl m_qml;
    QPointer<RoutePage> m_page;
};
