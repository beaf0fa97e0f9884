// SPDX-License-Identifier: MIT
#include "route_backdrop.h"

#include "core/router/default_router.h"
#include "core/router/route_page.h"

// Turns a route name and its parameters into the QML component and page record of that route, by
// building a location from them and matching it against the route table. Each setter that sees a
// real change resolves everything anew, and one signal serves all four properties.
RouteBackdrop::RouteBackdrop(QObject *parent) : QObject(parent) {}

RouteBackdrop::~RouteBackdrop() = default;

void RouteBackdrop::setRouteName(const QString &name)
{
    if (name == m_routeName)
        return;
    m_routeName = name;
    resolve();
}

void RouteBackdrop::setPathParameters(const QVariantMap &parameters)
{
    if (parameters == m_pathParameters)
        return;
    m_pathParameters = parameters;
    resolve();
}

void RouteBackdrop::resolve()
{
    RouteParams params;
    // Route parameters are text, so a number 7 set from QML becomes "7".
    for (auto it = m_pathParameters.cbegin(); it != m_pathParameters.cend(); ++it)
        params.insert(it.key(), it.value().toString());
    const RouteTable &table = DefaultRouter::routerProvider().table();
    const std::optional<QString> location = table.locationFor(m_routeName, params);
    const std::optional<RouteMatch> match = location ? table.match(*location) : std::nullopt;
    QUrl qml;
    if (match && !match->levels.isEmpty() && !match->levels.last().qml.isEmpty()) {
        const RouteLevel &level = match->levels.last();
        qml = level.qml;
        // While the identity stays the same the record is reused and only updated, so bindings to
        // page keep their object.
        if (!m_page || m_page->identity() != RoutePage::identity(level)) {
            // Deletion is deferred because QML can still hold the old record until changed is
            // emitted below.
            if (m_page)
                m_page->deleteLater();
            m_page = new RoutePage(level, this);
        }
        m_page->update(level, *match, false);
    } else if (m_page) {
        m_page->deleteLater();
        m_page = nullptr;
    }
    m_qml = qml;
    emit changed();
}
