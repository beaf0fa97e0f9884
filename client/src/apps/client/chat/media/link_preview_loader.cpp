// SPDX-License-Identifier: MIT
#include "link_preview_loader.h"

#include "link_preview_rules.h"
#include "link_preview_service.h"

#include "core/scope/user_scope.h"

// Turns a message text into the fields of one preview card. setText() extracts the first web link,
// refresh() copies what the service holds for it, and a link that is not ready is requested; the
// service's finished signal then leads back to refresh(). When the scope's service is replaced,
// the new one is bound before the request, so that its answer is heard.
LinkPreviewLoader::LinkPreviewLoader(QObject *parent)
    : QObject(parent), m_service(this,
                                 {.changed = {},
                                  .replaced =
                                      [this] {
                                          bindService();
                                          refresh();
                                          if (!m_ready && m_service && !m_url.isEmpty())
                                              m_service->request(m_url);
                                      },
                                  .find = {}})
{
    bindService();
}

LinkPreviewLoader::LinkPreviewLoader(LinkPreviewService *service, QObject *parent)
    : QObject(parent), m_service(this, {}, service)
{
    bindService();
}

void LinkPreviewLoader::bindService()
{
    // The gone scope's service took its connection with it.
    if (m_service)
        connect(m_service.get(), &LinkPreviewService::finished, this, &LinkPreviewLoader::onFinished,
                Qt::UniqueConnection);
}

void LinkPreviewLoader::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
    // Typing around an unchanged link ends here, without a new lookup or request.
    const QUrl url = LinkPreviewRules::firstWebLink(text);
    if (url == m_url)
        return;
    m_url = url;
    // Clears the previous link's card at once, or fills it when the service already has the new
    // page.
    refresh();
    if (!m_ready && m_service && !m_url.isEmpty())
        m_service->request(m_url);
}

QString LinkPreviewLoader::host() const
{
    QString host = m_url.host();
    if (host.startsWith(QLatin1String("www.")))
        host.remove(0, 4);
    return host;
}

void LinkPreviewLoader::onFinished(const QUrl &url)
{
    // The service also reports links that other cards asked for.
    if (url == m_url)
        refresh();
}

void LinkPreviewLoader::refresh()
{
    LinkPreviewService::Entry entry;
    if (m_service && !m_url.isEmpty())
        entry = m_service->lookup(m_url);
    const bool ready = entry.status == LinkPreviewService::Status::Ready;
    m_ready = ready;
    m_title = ready ? entry.data.title : QString();
    m_description = ready ? entry.data.description : QString();
    m_image = ready ? entry.image : QImage();
    // Emitted even when nothing is ready, since link and host follow the URL and share this
    // signal.
    emit changed();
}
