// SPDX-License-Identifier: MIT
#include "client_voice_links.h"

#include "app/scope_root.h"
#include "apps/client/chat/media/voice_media_cache.h"
#include "services/logger/logger.h"

#include <memory>

// Connects the voice module to the application log and to the voice cache of the signed-in user's
// scope. The cache is looked up afresh on each call, so a change of user needs no reinstall.
// Without a cache, a lookup gives nullopt and a fetch returns false without ever calling done.
void ClientVoiceLinks::ensureInstalled()
{
    if (!QCoreApplication::instance() || VoiceLinks::current())
        return;
    // Lives as long as the application object, which holds it.
    VoiceLinks::install(new ClientVoiceLinks(QCoreApplication::instance()));
}

void ClientVoiceLinks::log(LogLevel level, const QString &text)
{
    if (level == LogLevel::Error)
        tasklora::Logger::error(text);
    else
        tasklora::Logger::warning(text);
}

std::optional<QString> ClientVoiceLinks::cachedVoiceFile(const QUrl &url)
{
    VoiceMediaCache *cache = ScopeRoot::current<VoiceMediaCache>();
    if (!cache)
        return std::nullopt;
    return cache->cachedFile(url);
}

bool ClientVoiceLinks::fetchVoiceFile(const QUrl &url, QObject *context, Fetched done)
{
    // Signed out there is nowhere to keep the file.
    VoiceMediaCache *cache = ScopeRoot::current<VoiceMediaCache>();
    if (!cache || !context)
        return false;
    // Shared handles let whichever slot runs first cut both connections, so done is called at most
    // once. If context is destroyed first, Qt drops both and done is not called.
    auto fetched = std::make_shared<QMetaObject::Connection>();
    auto gone = std::make_shared<QMetaObject::Connection>();
    *fetched = connect(cache, &VoiceMediaCache::fetched, context,
                       [url, done, fetched, gone](const QUrl &got, const QString &file) {
                           // The signal reports every download of the cache, so other files'
                           // results are passed over.
                           if (got != url)
                               return;
                           QObject::disconnect(*fetched);
                           QObject::disconnect(*gone);
                           done(got, file);
                       });
    // The cache goes with its user's scope, and its download with it.
    *gone = connect(cache, &QObject::destroyed, context, [url, done, fetched, gone] {
        QObject::disconnect(*fetched);
        QObject::disconnect(*gone);
        done(url, QString());
    });
    // Asked for only after both connections exist, so even an immediate answer is heard.
    cache->fetch(url);
    return true;
}
