// SPDX-License-Identifier: MIT
#include "intro_video_provider.h"
#include <stdexcept>

#include "core/config/app_assets.h"
#include "services/locator/locator.h"
#include "services/storage/storage_service.h"

#include <QPointer>

IntroVideoProvider::IntroVideoProvider(std::shared_ptr<StorageService> storage, QObject *parent)
    : StateStore<IntroVideoState>(parent), m_storage(std::move(storage))
{
}

IntroVideoProvider &IntroVideoProvider::introVideoProvider()
{
    static IntroVideoProvider *instance = new IntroVideoProvider(Locator::instance().find<StorageService>());
    return *instance;
}

IntroVideoProvider *IntroVideoProvider::create(QQmlEngine *, QJSEngine *)
{
    IntroVideoProvider *p = &introVideoProvider();
    QQmlEngine::setObjectOwnership(p, QQmlEngine::CppOwnership);
    return p;
}

QUrl IntroVideoProvider::videoUrl() const
{
    return AppAssets::fileUrl(videoAsset);
}

QCoro::Task<> IntroVideoProvider::init()
{
    QPointer<IntroVideoProvider> self(this);
    std::optional<bool> seen;
    try {
        if (!m_storage)
            throw std::runtime_error("no storage service");
        seen = co_await m_storage->getBool(seenKey);
    } catch (const std::exception &) {
        // Logged by the storage; the state stays (not initialised, not seen).
        co_return;
    }
    if (!self)
        co_return;
    setState(IntroVideoState{true, seen.value_or(false)});
}

QString IntroVideoProvider::initErrorLine(const QString &error)
{
    return QStringLiteral("ERROR INIT VIDEO: ") + error;
}

void IntroVideoProvider::reportInitError(const QString &error) const
{
    qInfo().noquote() << initErrorLine(error);
}
