// SPDX-License-Identifier: MIT
#include "auth_service.h"

#include "auth/bearer_token.h"
#include "auth_provider.h"
#include "components/picture_cache.h"
#include "core/helpers/server_recovery.h"
#include "core/services/facade/vx_service_client_service.h"
#include "identity_client_service.h"
#include "services/localization/localization_service.h"
#include "services/locator/locator.h"
#include "services/logger/logger.h"

#include <QDir>
#include <QJSEngine>
#include <QPointer>

#include <stdexcept>

using tasklora::Logger;

namespace {

// The next user never sees the pictures of one who left, nor the voice messages kept beside
// them. A session that never learnt its user leaves no one signed in, so no folder is anyone's.
void forgetPicturesOf(const QString &userId)
{
    const QString root = PictureCache::defaultRoot();
    if (!userId.isEmpty()) {
        PictureCache::clear(root, userId);
        return;
    }
    const QDir folders(root);
    for (const QString &name : folders.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        QDir(folders.filePath(name)).removeRecursively();
}

} // namespace

AuthService::AuthService(std::shared_ptr<StorageService> storage, std::shared_ptr<BearerToken> bearer, QObject *parent)
    : AuthStateSource(parent), m_bearer(std::move(bearer)), m_session(std::make_unique<Session>(std::move(storage)))
{
    m_session->setBackend(this);
    // However the session ends: a sign-out, a refused refresh, a stored session refused at start.
    connect(m_session.get(), &Session::ended, this, &forgetPicturesOf);
    // The user (the coins, the avatar) comes back with the pages after an outage: its reload
    // runs on the pages' recovery clock and as soon as any load reaches the back end, not only
    // after its own, longer back-off.
    ServerRecovery &recovery = ServerRecovery::instance();
    connect(m_session.get(), &Session::reloadPendingChanged, this,
            [this] { ServerRecovery::instance().follow(m_holdsRecovery, m_session->reloadRetryPending()); });
    connect(&recovery, &ServerRecovery::due, m_session.get(), &Session::reloadNow);
    connect(&recovery, &ServerRecovery::reached, m_session.get(), &Session::reloadNow);
}

AuthService::~AuthService()
{
    if (m_holdsRecovery)
        ServerRecovery::instance().release();
}

AuthService *AuthService::create(QQmlEngine *, QJSEngine *)
{
    AuthService *service = authProvider().get();
    QJSEngine::setObjectOwnership(service, QJSEngine::CppOwnership);
    return service;
}

std::shared_ptr<VxServiceClientService> AuthService::facade() const
{
    return Locator::instance().get<VxServiceClientService>();
}

std::shared_ptr<IdentityClientService> AuthService::identity() const
{
    return Locator::instance().get<IdentityClientService>();
}

QString AuthService::accessToken() const
{
    return m_session->token() ? m_session->token()->accessToken : QString();
}

std::optional<CurrentUser> AuthService::currentUser() const
{
    return m_session->currentUser();
}

bool AuthService::isConnected() const
{
    return m_session->isConnected();
}

qint64 AuthService::coins() const
{
    const std::optional<CurrentUser> &user = m_session->currentUser();
    return user ? user->freeCoins() + user->paidCoins() : 0;
}

QString AuthService::photoId() const
{
    const std::optional<CurrentUser> &user = m_session->currentUser();
    return user && user->photoId() ? *user->photoId() : QString();
}

void AuthService::notifyListeners()
{
    emit authStateChanged();
}

void AuthService::updateOAuthToken(const QString &accessToken)
{
    m_bearer->set(accessToken);
}

QCoro::Task<std::optional<CurrentUser>> AuthService::fetchCurrentUser()
{
    const std::shared_ptr<VxServiceClientService> calls = facade();
    std::optional<CurrentUser> user = co_await calls->currentUser();
    co_return user;
}

QCoro::Task<std::optional<AuthenticationToken>> AuthService::refreshToken(RefreshModel model)
{
    const std::shared_ptr<IdentityClientService> service = identity();
    const RefreshModel request = model;
    std::optional<AuthenticationToken> token = co_await service->refreshToken(request);
    co_return token;
}

QCoro::Task<> AuthService::initializeUser()
{
    co_await m_session->start();
}

std::optional<QString> AuthService::localeForPreferredLanguage(const PreferedLanguageItem &language)
{
    const QString code = language.name();
    for (const QString &locale : LocalizationService::supportedLocales())
        if (locale.section(QLatin1Char('_'), 0, 0) == code)
            return locale;
    return std::nullopt;
}

QCoro::Task<> AuthService::switchLanguage()
{
    const std::optional<CurrentUser> user = m_session->currentUser();
    const std::optional<QString> locale
        = localeForPreferredLanguage(user ? user->preferedLanguage() : PreferedLanguageItem(PreferedLanguageItem::en));
    // A language without a supported locale leaves the interface as it is.
    if (!locale)
        co_return;
    co_await LocalizationService::instance()->changeLanguage(*locale);
}

void AuthService::setSessionExpired(bool expired)
{
    if (m_sessionExpired == expired)
        return;
    m_sessionExpired = expired;
    emit sessionExpiredChanged();
}

QCoro::Task<AppView> AuthService::login(AuthModel model)
{
    const std::shared_ptr<IdentityClientService> identityService = identity();
    const std::shared_ptr<VxServiceClientService> calls = facade();
    QPointer<AuthService> self(this);

    const std::optional<AuthenticationToken> token = co_await identityService->login(model, AppMode::client);
    if (!token)
        throw std::runtime_error("Authentication Error");
    if (!self)
        co_return AppView::invalid;
    Logger::info(QStringLiteral("user logged in"));

    // startNew moves the epoch on exactly once; any other move is a sign-out or another sign-in
    // meanwhile, whose session this sign-in must leave alone.
    const quint64 epoch = m_session->epoch();
    co_await m_session->startNew(*token);
    if (!self)
        co_return AppView::invalid;
    if (m_session->epoch() != epoch + 1)
        throw std::runtime_error("Authentication Error");
    // A session without both tokens and the user (the user could not be loaded) is no sign-in.
    if (!m_session->isConnected() || !m_session->currentUser()) {
        co_await m_session->close();
        throw std::runtime_error("Authentication Error");
    }
    Logger::info(QStringLiteral("Session started"));
    setSessionExpired(false);

    // No push-messaging platform answers on this desktop: nothing to ask permission from first.
    co_await calls->registerDevice();
    if (!self)
        co_return AppView::invalid;
    co_await switchLanguage();
    if (!self)
        co_return AppView::invalid;
    notifyListeners();
    co_return AppView::client;
}

QCoro::Task<std::optional<CurrentUser>> AuthService::reloadCurrentUser()
{
    std::optional<CurrentUser> user = co_await m_session->reloadUser();
    co_return user;
}

QCoro::Task<bool> AuthService::refreshSession()
{
    const RefreshResult result = co_await renewSession();
    co_return result == RefreshResult::renewed;
}

QCoro::Task<BSAuthService::RefreshResult> AuthService::renewSession()
{
    QPointer<AuthService> self(this);
    const bool hadSession = m_session->isConnected();
    const Session::RefreshOutcome outcome = co_await m_session->renew();
    switch (outcome) {
    case Session::RefreshOutcome::renewed:
        co_return RefreshResult::renewed;
    case Session::RefreshOutcome::refused:
        if (self && hadSession)
            setSessionExpired(true);
        co_return RefreshResult::refused;
    case Session::RefreshOutcome::superseded:
        co_return RefreshResult::superseded;
    case Session::RefreshOutcome::unavailable:
        break;
    }
    // Nothing to refresh with is a refusal; a back end that could not be asked is not.
    co_return m_session->isConnected() ? RefreshResult::unavailable : RefreshResult::refused;
}

QCoro::Task<> AuthService::unregisterQuietly(std::shared_ptr<VxServiceClientService> calls)
{
    bool failed = false;
    try {
        co_await calls->unregisterDevice();
    } catch (...) {
        failed = true;
    }
    if (failed)
        Logger::error(QStringLiteral("Device unregistration failed"));
}

QCoro::Task<> AuthService::closeSession()
{
    QPointer<AuthService> self(this);
    if (m_session->isConnected()) {
        std::erase_if(m_background, [](const QCoro::Task<> &task) { return task.isReady(); });
        m_background.push_back(unregisterQuietly(facade()));
    }
    std::exception_ptr failure;
    try {
        co_await m_session->close();
    } catch (...) {
        failure = std::current_exception();
    }
    if (self)
        notifyListeners();
    if (failure)
        std::rethrow_exception(failure);
}
