// SPDX-License-Identifier: MIT
#pragma once

#include "route_page_model.h"
#include "route_table.h"
#include "router_state.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantMap>

class AuthStateSource;

// The client's one router: the route table, the sign-in redirect, the stack of shown
// locations and the pages of each navigator.
class DefaultRouter : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Router)
    QML_SINGLETON
    Q_PROPERTY(RouterState *state READ state CONSTANT)
public:
    // Without an authentication source (null) nobody is signed in. No default argument: QML
    // would then construct its own router instead of asking create() for the process's one.
    DefaultRouter(AuthStateSource *auth, const QList<Route> &routes, QObject *parent = nullptr);

    // The process-wide router, created on first use with the locator's AuthStateSource and
    // the application's routes. Built by the composition root, which knows the routes.
    static DefaultRouter &routerProvider();
    static DefaultRouter *create(QQmlEngine *, QJSEngine *);

    const RouteTable &table() const { return m_table; }
    RouterState *state() const { return m_state; }

    // Opens the first location: "/home" unless the platform started with another one.
    void start(const QString &platformLocation = {});

    Q_INVOKABLE bool pathExists(const QString &location) const { return m_table.pathExists(location); }

    // Replaces the whole stack with the location.
    Q_INVOKABLE void go(const QString &location);
    // Puts the location over the current one; pop returns to it.
    Q_INVOKABLE void push(const QString &location);
    // Replaces the top location only.
    Q_INVOKABLE void replace(const QString &location);
    Q_INVOKABLE bool pop();
    // One page back; with nothing to go back to, the home map (the error sheet's button).
    Q_INVOKABLE void back();

    // Named navigation: false (and nothing happens) when the name is unknown or a path
    // parameter is missing. Each parameter is one path segment; query values are encoded.
    Q_INVOKABLE bool goNamed(const QString &name, const QVariantMap &pathParameters = {},
                             const QVariantMap &queryParameters = {});
    Q_INVOKABLE bool pushNamed(const QString &name, const QVariantMap &pathParameters = {},
                               const QVariantMap &queryParameters = {});
    Q_INVOKABLE bool replaceNamed(const QString &name, const QVariantMap &pathParameters = {},
                                  const QVariantMap &queryParameters = {});

    // Applies the redirect to the current location again (session or intro-video change).
    Q_INVOKABLE void refresh();

    // The pages of the navigator inside `depth` shells (0: the root frame's).
    Q_INVOKABLE RoutePageModel *pages(int depth = 0);

    bool signedIn() const;

private:
    enum class Mode { Go, Push, Replace };

    struct Shown {
        QString requested;
        std::optional<RouteMatch> match; // none: the error page
    };

    void navigate(const QString &location, Mode mode);
    bool navigateNamed(const QString &name, const QVariantMap &pathParameters, const QVariantMap &queryParameters,
                       Mode mode);
    void publish();

    RouteTable m_table;
    QPointer<AuthStateSource> m_auth;
    RouterState *m_state;
    QList<Shown> m_stack;
    QList<RoutePageModel *> m_models;
};
