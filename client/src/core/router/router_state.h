// SPDX-License-Identifier: MIT
#pragma once

#include "route_table.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariantMap>

// The current location as pages read it: path, matched route and its parameters.
class RouterState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Read through Router.state")
    Q_PROPERTY(QString location READ location NOTIFY changed)
    Q_PROPERTY(QString path READ path NOTIFY changed)
    Q_PROPERTY(QString routeName READ routeName NOTIFY changed)
    Q_PROPERTY(QString fullPath READ fullPath NOTIFY changed)
    Q_PROPERTY(QVariantMap pathParameters READ pathParameters NOTIFY changed)
    Q_PROPERTY(QVariantMap queryParameters READ queryParameters NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
public:
    using QObject::QObject;

    QString location() const { return m_location; }
    QString path() const { return m_match.path; }
    QString routeName() const { return m_match.name; }
    // The matched route's pattern, e.g. "/home/viewMission/:idMission".
    QString fullPath() const { return m_match.fullPath; }
    QVariantMap pathParameters() const;
    QVariantMap queryParameters() const;
    // True when the location could not be shown (too many redirects, or no route).
    bool failed() const { return m_failed; }
    const RouteMatch &match() const { return m_match; }

    void setMatch(const RouteMatch &match);
    void setFailed(const QString &location);

signals:
    void changed();

private:
    QString m_location;
    RouteMatch m_match;
    bool m_failed = false;
};
