// SPDX-License-Identifier: MIT
#pragma once

#include "route_table.h"

#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

// One page of a navigator. It lives as long as its level keeps the same page class and
// key; a new match of that level only updates what it shows.
class RoutePage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the router")
    Q_PROPERTY(QString routeName READ routeName NOTIFY changed)
    Q_PROPERTY(QString fullPath READ fullPath NOTIFY changed)
    Q_PROPERTY(QString page READ page CONSTANT)
    Q_PROPERTY(QString location READ location NOTIFY changed)
    Q_PROPERTY(QVariantMap pathParameters READ pathParameters NOTIFY changed)
    Q_PROPERTY(QVariantMap queryParameters READ queryParameters NOTIFY changed)
    Q_PROPERTY(QVariantMap arguments READ arguments NOTIFY changed)
    // The page an overlay slot shows for this route, or an empty url.
    Q_PROPERTY(QUrl panel READ panel NOTIFY changed)
    Q_PROPERTY(QStringList parameterLines READ parameterLines NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool covered READ covered NOTIFY changed)
    Q_PROPERTY(int depth READ depth CONSTANT)
public:
    RoutePage(const RouteLevel &level, QObject *parent = nullptr);

    // Pages with the same identity are one page updated in place.
    static QString identity(const RouteLevel &level);
    QString identity() const { return identity(m_level); }

    QString routeName() const { return m_level.routeName; }
    QString fullPath() const { return m_level.fullPath; }
    QString page() const { return m_level.page; }
    QString location() const { return m_location; }
    QVariantMap pathParameters() const { return m_pathParameters; }
    QVariantMap queryParameters() const { return m_queryParameters; }
    QVariantMap arguments() const { return m_level.arguments; }
    QUrl panel() const { return m_level.panel; }
    // "name: value" lines of the path parameters, then "?name: value" of the query.
    QStringList parameterLines() const;
    // The route name, or the page class for a page without one (a frame, the error page).
    QString title() const { return m_level.routeName.isEmpty() ? m_level.page : m_level.routeName; }
    bool covered() const { return m_covered; }
    int depth() const { return m_level.depth; }
    bool isShell() const { return m_level.shell; }
    QUrl qml() const;

    void update(const RouteLevel &level, const RouteMatch &match, bool covered);

    // What the page's views keep across their own rebuilds (a switch of layout, a change of
    // language): the text typed, the choice made. It goes with the page, so a route opened
    // anew starts without it, and a match of another route or of other path parameters drops
    // it. An invalid value for a key never set.
    Q_INVOKABLE QVariant kept(const QString &key) const { return m_kept.value(key); }
    Q_INVOKABLE void keep(const QString &key, const QVariant &value);

signals:
    void changed();

private:
    RouteLevel m_level;
    QString m_location;
    QVariantMap m_pathParameters;
    QVariantMap m_queryParameters;
    bool m_covered = false;
    QVariantMap m_kept;
};
