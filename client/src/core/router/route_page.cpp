// SPDX-License-Identifier: MIT
#include "route_page.h"

namespace {

const QUrl placeholderPage(QStringLiteral("qrc:/Tasklora/Core/qml/core/RoutePlaceholderPage.qml"));
const QUrl placeholderFrame(QStringLiteral("qrc:/Tasklora/Core/qml/core/RouteFramePlaceholder.qml"));

} // namespace

RoutePage::RoutePage(const RouteLevel &level, QObject *parent) : QObject(parent), m_level(level) {}

QString RoutePage::identity(const RouteLevel &level)
{
    // The line breaks keep the parts apart, so page "ab" with key "c" differs from page "a" with
    // key "bc".
    return level.page + QLatin1Char('\n') + level.pageKey + QLatin1Char('\n') + level.qml.toString()
        + (level.shell ? QStringLiteral("\nshell") : QString());
}

QStringList RoutePage::parameterLines() const
{
    QStringList lines;
    for (auto it = m_pathParameters.cbegin(); it != m_pathParameters.cend(); ++it)
        lines << it.key() + QStringLiteral(": ") + it.value().toString();
    for (auto it = m_queryParameters.cbegin(); it != m_queryParameters.cend(); ++it)
        lines << QLatin1Char('?') + it.key() + QStringLiteral(": ") + it.value().toString();
    return lines;
}

QUrl RoutePage::qml() const
{
    if (!m_level.qml.isEmpty())
        return m_level.qml;
    return m_level.shell ? placeholderFrame : placeholderPage;
}

void RoutePage::update(const RouteLevel &level, const RouteMatch &match, bool covered)
{
    const QVariantMap pathParameters = toVariantMap(match.pathParameters);
    // Compared before the members are overwritten below. Query parameters are left out, so a
    // change of query alone keeps the stored values.
    if (level.routeName != m_level.routeName || pathParameters != m_pathParameters)
        m_kept.clear();
    m_level = level;
    m_location = match.location;
    m_pathParameters = pathParameters;
    m_queryParameters = toVariantMap(match.queryParameters);
    m_covered = covered;
    emit changed();
}

void RoutePage::keep(const QString &key, const QVariant &value)
{
    m_kept.insert(key, value);
}
