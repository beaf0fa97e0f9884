// SPDX-License-Identifier: MIT
#include "deep_link_service.h"

#include "services/logger/logger.h"

// Collects links from the command line and from later starts, and turns those meant for the client
// into in-app locations. The source picks the start link when it is built; start() routes it at
// once or keeps it until onHostMounted. Later links go from deliver through the linkReceived
// signal to handle. Both kinds pass locationFor before the navigate hook is called, but only the
// start link can wait: a later one that comes before the view tree exists is dropped.
DeepLinkSourceImpl::DeepLinkSourceImpl(const QStringList &arguments, QObject *parent)
    : DeepLinkSource(parent), m_initial(linkFromArguments(arguments))
{
}

std::optional<QUrl> DeepLinkSourceImpl::linkFromArguments(const QStringList &arguments)
{
    for (const QString &arg : arguments) {
        if (arg.startsWith(QLatin1Char('-')))
            continue;
        // A plain word such as "demo" parses as a relative URL and is passed over for its missing
        // scheme.
        const QUrl url(arg, QUrl::StrictMode);
        if (!url.isValid() || url.scheme().isEmpty())
            continue;
        // A host is asked of other schemes so that a Windows path ("C:/...") is no link.
        if (url.scheme().compare(DeepLinkService::appScheme, Qt::CaseInsensitive) == 0 || !url.host().isEmpty())
            return url;
    }
    return std::nullopt;
}

void DeepLinkSource::deliver(const QString &link)
{
    // Looser than linkFromArguments, as no host is asked for: "C:/x" is emitted with the scheme
    // "c" and refused later by locationFor.
    const QUrl url(link, QUrl::StrictMode);
    if (url.isValid() && !url.scheme().isEmpty())
        emit linkReceived(url);
}

DeepLinkService::DeepLinkService(DeepLinkSource *source, QString clientHost, Hooks hooks, QObject *parent)
    : QObject(parent), m_source(source), m_clientHost(std::move(clientHost)), m_hooks(std::move(hooks))
{
}

namespace {

bool isAppLink(const QUrl &link)
{
    return link.scheme().compare(DeepLinkService::appScheme, Qt::CaseInsensitive) == 0;
}

bool isWebLink(const QUrl &link)
{
    const QString scheme = link.scheme().toLower();
    return scheme == QLatin1String("https") || scheme == QLatin1String("http");
}

bool isForClientHost(const QUrl &link, const QString &clientHost)
{
    // Without the empty test, an unset client host would equal the missing host of a malformed web
    // link.
    return !clientHost.isEmpty() && link.host().compare(clientHost, Qt::CaseInsensitive) == 0;
}

} // namespace

std::optional<QString> DeepLinkService::locationFor(const QUrl &link, const QString &clientHost)
{
    if (!link.isValid())
        return std::nullopt;
    if (!isAppLink(link) && !(isWebLink(link) && isForClientHost(link, clientHost)))
        return std::nullopt;
    QString location = link.path(QUrl::FullyEncoded);
    if (location.isEmpty())
        location = QStringLiteral("/");
    if (link.hasQuery())
        location += QLatin1Char('?') + link.query(QUrl::FullyEncoded);
    return location;
}

QString DeepLinkService::refusedKind(const QUrl &link, const QString &clientHost)
{
    if (!link.isValid())
        return QStringLiteral("malformed link");
    if (!isWebLink(link))
        return QStringLiteral("link of another scheme");
    if (link.host().isEmpty())
        return QStringLiteral("web link without a host");
    // handle does not get the plain "web link" answer, since locationFor accepts such a link.
    return isForClientHost(link, clientHost) ? QStringLiteral("web link") : QStringLiteral("web link to another host");
}

void DeepLinkService::start()
{
    // A second connection would route every later link twice.
    if (m_started || !m_source)
        return;
    m_started = true;
    if (const auto initial = m_source->initialLink()) {
        if (m_hooks.hostMounted && m_hooks.hostMounted())
            handle(*initial, true);
        else
            m_pendingInitial = initial;
    }
    connect(m_source, &DeepLinkSource::linkReceived, this, [this](const QUrl &link) { handle(link, false); });
}

void DeepLinkService::onHostMounted()
{
    // The exchange empties the pending link first, so a second mount does not route it again. The
    // hostMounted hook must already return true here, because handle asks it once more and
    // otherwise drops the link.
    if (const auto initial = std::exchange(m_pendingInitial, std::nullopt))
        handle(*initial, true);
}

void DeepLinkService::handle(const QUrl &link, bool initial)
{
    if (!m_hooks.hostMounted || !m_hooks.hostMounted())
        return;
    // Only the path: a password-reset link carries its token in the query.
    if (!initial)
        tasklora::Logger::debug(
            QStringLiteral("Received deep link: ")
            + link.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString());
    // The start link passes the same check as later ones.
    const auto location = locationFor(link, m_clientHost);
    if (!location) {
        tasklora::Logger::info(QStringLiteral("Deep link refused: ") + refusedKind(link, m_clientHost));
        return;
    }
    if (m_hooks.navigate)
        m_hooks.navigate(*location);
}
