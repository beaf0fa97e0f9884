// SPDX-License-Identifier: MIT
#include "session.h"

#include "helpers/exception_text.h"
#include "services/failures/failure.h"
#include "http/http_exception.h"
#include "services/locator/locator.h"
#include "services/logger/logger.h"
#include "services/storage/storage_exception.h"
#include "services/storage/storage_service.h"

#include <QPointer>

using tasklora::Logger;

namespace {

// The back end answered that the token is no good (after the refresh hook had its try).
bool isRefusal(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const HttpException &e) {
        return e.response() && e.response()->statusCode == 401;
    } catch (const AuthFailure &) {
        return true;
    } catch (...) {
        return false;
    }
}

PlatformFailure storeFailure()
{
    return PlatformFailure(qtTrId("Failure_Invalid_AccessToken_RefreshToken"));
}

} // namespace

Session::Session(std::shared_ptr<StorageService> storage, QObject *parent)
    : QObject(parent), m_storage(std::move(storage))
{
}

Session::~Session() = default;

QString Session::storageKey()
{
    return QStringLiteral("UserToken");
}

bool Session::isConnected() const
{
    return m_token && !m_token->accessToken.isEmpty() && !m_token->refreshToken.isEmpty();
}

std::shared_ptr<StorageService> Session::storage()
{
    if (!m_storage)
        m_storage = Locator::instance().get<StorageService>();
    return m_storage;
}

void Session::notify()
{
    if (m_backend)
        m_backend->notifyListeners();
}

QCoro::Task<bool> Session::persistant()
{
    const std::shared_ptr<StorageService> store = storage();
    const bool contained = co_await store->containsKey(storageKey());
    co_return contained;
}

QCoro::Task<std::optional<AuthenticationToken>> Session::_loadTokenFromStorage()
{
    const std::shared_ptr<StorageService> store = storage();
    QPointer<Session> self(this);
    const std::optional<QString> text = co_await store->readKey(storageKey());
    if (!self || !text)
        co_return std::nullopt;
    m_stored = text->toUtf8();
    co_return AuthenticationToken::fromJson(text->toUtf8());
}

QCoro::Task<> Session::_addTokenToStorage(AuthenticationToken token)
{
    const std::shared_ptr<StorageService> store = storage();
    const QByteArray json = token.toJson();
    QPointer<Session> self(this);
    co_await store->writeKey(storageKey(), QString::fromUtf8(json));
    if (self)
        m_stored = json;
}

QCoro::Task<> Session::_deleteTokenFromStorage()
{
    const std::shared_ptr<StorageService> store = storage();
    QPointer<Session> self(this);
    co_await store->deleteKey(storageKey());
    if (self)
        m_stored.reset();
}

QCoro::Task<> Session::_updateToken(AuthenticationToken token)
{
    const std::optional<AuthenticationToken> previousToken = m_token;
    const std::optional<QByteArray> previousStored = m_stored;
    const std::optional<QString> previousBearer = m_bearer;
    QPointer<Session> self(this);
    bool stored = false;
    bool bearerTried = false;
    bool failed = false;
    try {
        co_await _addTokenToStorage(token);
        stored = true;
        if (!self)
            co_return;
        m_token = token;
        bearerTried = true;
        if (m_backend)
            m_backend->updateOAuthToken(token.accessToken);
        m_bearer = token.accessToken;
    } catch (...) {
        failed = true;
    }
    if (!failed || !self)
        co_return;

    // Put every place back as it was, so that no half-written pair is left behind.
    m_token = previousToken;
    if (bearerTried && previousBearer && m_backend) {
        try {
            m_backend->updateOAuthToken(*previousBearer);
        } catch (...) {
        }
    }
    if (stored) {
        const std::shared_ptr<StorageService> store = storage();
        bool restoreFailed = false;
        try {
            if (previousStored)
                co_await store->writeKey(storageKey(), QString::fromUtf8(*previousStored));
            else
                co_await store->deleteKey(storageKey());
        } catch (...) {
            restoreFailed = true;
        }
        if (restoreFailed)
            Logger::error(QStringLiteral("Could not restore the stored token"));
        if (self && !restoreFailed)
            m_stored = previousStored;
    }
    throw storeFailure();
}

QCoro::Task<> Session::_deleteToken()
{
    QPointer<Session> self(this);
    bool platformError = false;
    try {
        co_await _deleteTokenFromStorage();
    } catch (const StorageException &) {
        platformError = true;
    }
    if (platformError)
        throw PlatformFailure(qtTrId("Failure_Invalid_AccessToken_token"));
    if (!self)
        co_return;
    Logger::info(QStringLiteral("Token deleted from storage"));
    m_token.reset();
    if (m_backend)
        m_backend->updateOAuthToken(QString());
    m_bearer = QString();
    Logger::info(QStringLiteral("delete Token"));
}

QCoro::Task<> Session::start()
{
    QPointer<Session> self(this);
    std::optional<AuthenticationToken> stored;
    bool readFailed = false;
    try {
        stored = co_await _loadTokenFromStorage();
    } catch (const StorageException &) {
        readFailed = true;
    }
    if (readFailed)
        throw storeFailure();
    if (!self || !stored)
        co_return;
    co_await _updateToken(*stored);
    if (!self)
        co_return;

    bool reloadFailed = false;
    try {
        co_await reloadUser();
        if (self)
            notify();
    } catch (...) {
        reloadFailed = true;
    }
    if (!reloadFailed || !self)
        co_return;
    co_await _deleteToken();
    if (self)
        notify();
}

QCoro::Task<> Session::startNew(AuthenticationToken token, QString sessionKey)
{
    QPointer<Session> self(this);
    co_await _updateToken(token);
    if (!self)
        co_return;
    m_sessionKey = sessionKey;
    co_await reloadUser();
    if (self)
        notify();
}

QCoro::Task<std::optional<CurrentUser>> Session::reloadUser()
{
    if (!m_token) {
        Logger::error(QStringLiteral("No token available"));
        co_return std::nullopt;
    }
    QPointer<Session> self(this);
    std::optional<CurrentUser> user;
    std::exception_ptr error;
    try {
        user = co_await m_backend->fetchCurrentUser();
    } catch (...) {
        error = std::current_exception();
    }
    if (!self)
        co_return std::nullopt;
    if (!error && !user)
        error = std::make_exception_ptr(std::runtime_error("current user answer without a body"));
    if (!error) {
        m_currentUser = user;
        notify();
        co_return user;
    }

    Logger::error(QStringLiteral("Failed to reload user: ") + exceptionText(error));
    if (isRefusal(error)) {
        co_await _deleteToken();
        if (!self)
            co_return std::nullopt;
        m_currentUser.reset();
    }
    // Otherwise the back end could not be asked: the token and the user stay for the next try.
    notify();
    co_return std::nullopt;
}

QCoro::Task<Session::RefreshOutcome> Session::renew()
{
    const QString refreshToken = m_token ? m_token->refreshToken : QString();
    if (refreshToken.isEmpty()) {
        Logger::info(qtTrId("Failure_Invalid_AccessToken_RefreshToken"));
        co_return RefreshOutcome::unavailable;
    }
    QPointer<Session> self(this);
    std::optional<AuthenticationToken> renewed;
    bool failed = false;
    try {
        const RefreshModel model{refreshToken};
        renewed = co_await m_backend->refreshToken(model);
    } catch (...) {
        failed = true;
    }
    if (!self || failed)
        co_return RefreshOutcome::unavailable;
    if (!renewed) {
        Logger::error(QStringLiteral("error Token refresh "));
        try {
            co_await close();
        } catch (...) {
        }
        co_return RefreshOutcome::refused;
    }
    try {
        co_await _updateToken(*renewed);
    } catch (...) {
        failed = true;
    }
    if (failed)
        co_return RefreshOutcome::unavailable;
    Logger::info(QStringLiteral("Token refreshed and saved successfuly"));
    co_return RefreshOutcome::renewed;
}

QCoro::Task<bool> Session::refresh()
{
    const RefreshOutcome outcome = co_await renew();
    co_return outcome == RefreshOutcome::renewed;
}

QCoro::Task<> Session::close()
{
    Logger::info(QStringLiteral("close session"));
    QPointer<Session> self(this);
    co_await _deleteToken();
    if (!self)
        co_return;
    m_currentUser.reset();
    notify();
}
