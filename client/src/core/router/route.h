// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <utility>

// Path or query parameters of a location, decoded.
using RouteParams = QMap<QString, QString>;

// The parameters as QML reads them.
inline QVariantMap toVariantMap(const RouteParams &params)
{
    QVariantMap map;
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

// What a route hands its page, computed from the matched location's parameters.
using RouteArguments
    = std::function<QVariantMap(const RouteParams &pathParameters, const RouteParams &queryParameters)>;

// The page a child route shows in its parent page's overlay slot, chosen from its arguments;
// an empty url while its feature has none there.
using RoutePanel = std::function<QUrl(const QVariantMap &arguments)>;

// Arguments taken from path parameters, as {argument, parameter} pairs.
inline RouteArguments pathArguments(QList<std::pair<QString, QString>> mapping)
{
    return [mapping = std::move(mapping)](const RouteParams &path, const RouteParams &) {
        QVariantMap args;
        for (const auto &[argument, parameter] : mapping)
            args.insert(argument, path.value(parameter));
        return args;
    };
}

// One entry of a route list: a path pattern with its name and page, or a shell that
// encloses its children in a frame of its own without adding to their paths.
struct Route {
    enum class Kind { Plain, Shell };

    Kind kind = Kind::Plain;
    QString path;
    QString name;
    // The page class shown; the host keeps a page alive across matches while the class
    // (and its key) stay the same, and only hands it the new parameters.
    QString page;
    QString pageKey;
    // The page's component; empty until the feature provides it (a placeholder is shown).
    QUrl qml;
    RouteArguments arguments;
    RoutePanel panel;
    QList<Route> children;

    static Route plain(const QString &path, const QString &name, const QString &page, QList<Route> children = {})
    {
        Route r;
        r.path = path;
        r.name = name;
        r.page = page;
        r.children = std::move(children);
        return r;
    }

    static Route shell(const QString &page, QList<Route> children)
    {
        Route r;
        r.kind = Kind::Shell;
        r.page = page;
        r.children = std::move(children);
        return r;
    }

    Route &withArguments(RouteArguments fn)
    {
        arguments = std::move(fn);
        return *this;
    }

    Route &withKey(const QString &key)
    {
        pageKey = key;
        return *this;
    }

    Route &withQml(const QUrl &url)
    {
        qml = url;
        return *this;
    }

    Route &withPanel(RoutePanel fn)
    {
        panel = std::move(fn);
        return *this;
    }

    Route &withPanel(const QUrl &url)
    {
        return withPanel([url](const QVariantMap &) { return url; });
    }
};
