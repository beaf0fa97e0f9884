// SPDX-License-Identifier: MIT
#include "intro_video_provider.h"
#include <stdexcept>

#include "core/config/app_assets.h"
#include "services/storage/storage_service.h"

#include <QPointer>

namespace {

// The run's holder; it lives as long as the process.
IntroVideoProvider *&installedIntroVideoProvider()
{
    static IntroVideoProvider *instance = nullptr;
    return instance;
}

} // namespace

IntroVideoProvider::IntroVideoProvider(Dependencies dependencies, QObject *parent)
    : StateStore<IntroVideoState>(parent), m_deps(std::move(dependencies))
{
}

void IntroVideoProvider::install(IntroVideoProvider *provider)
{
    // Swaps the pointer without deleting the object it replaces; ownership stays outside.
    installedIntroVideoProvider() = provider;
}

bool IntroVideoProvider::isInstalled()
{
    return installedIntroVideoProvider() != nullptr;
}

IntroVideoProvider &IntroVideoProvider::introVideoProvider()
{
    IntroVideoProvider *&instance = installedIntroVideoProvider();
    // The fallback is created on the first request and has no parent. It fills the same slot, so
    // isInstalled() returns true from then on as well.
    if (!instance)
        instance = new IntroVideoProvider(Dependencies{});
    return *instance;
}

IntroVideoProvider *IntroVideoProvider::create(QQmlEngine *, QJSEngine *)
{
    IntroVideoProvider *p = &introVideoProvider();
    // Without this the QML engine would own the singleton and delete it on shutdown, leaving the
    // process-wide pointer dangling.
    QQmlEngine::setObjectOwnership(p, QQmlEngine::CppOwnership);
    return p;
}

QUrl IntroVideoProvider::videoUrl() const
{
    return AppAssets::fileUrl(videoAsset);
}

QCoro::Task<> IntroVideoProvider::init()
{
    // The provider may be destroyed while the read is suspended, so members are not touched after
    // the await until this pointer has been checked.
    QPointer<IntroVideoProvider> self(this);
    std::optional<bool> seen;
    try {
        // The throw is caught just below, so missing storage ends like a failed read.
        if (!m_deps.storage)
            throw std::runtime_error("no storage service");
        seen = co_await m_deps.storage->getBool(seenKey);
    } catch (const std::exception &) {
        // Logged by the storage; the state stays (not initialised, not seen).
        co_return;
    }
    if (!self)
        co_return;
    // A flag that was never stored reads as not seen, but still counts as initialised.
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
