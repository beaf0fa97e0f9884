// SPDX-License-Identifier: MIT
#include "session.h"

#include "helpers/exception_text.h"
#include "http/http_exception.h"
#include "services/failures/failure.h"
#include "services/failures/failure_mapping.h"
#include "services/locator/locator.h"
#include "services/logger/logger.h"
#include "services/storage/storage_exception.h"
#include "services/storage/storage_service.h"

#include <QPointer>

#include <utility>

using tasklora::Logger;

namespace {

// The back end answered that the token is no good (after the refresh hook had its try).
bool isRefusal(std::exception_ptr error)
{
    // An exception_ptr can only be inspected by throwing it again. A 401 answer or an AuthFailure
    // is a refusal; a 503, or an HttpException without a response, gives false, so reloadUser
    // keeps the token and retries.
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

// The session changed while a token was being written for it.
struct Superseded {};

} // namespace

Session::Session(std::shared_ptr<StorageService> storage, QObject *parent)
    : QObject(parent), m_storage(std::move(storage))
{
    m_reloadTimer.setSingleShot(true);
    connect(&m_reloadTimer, &QTimer::timeout, this, [this] {
        emit reloadPendingChanged();
        runReload();
    });
}

void Session::runReload()
{
    std::erase_if(m_reloads, [](const QCoro::Task<> &task) { return task.isReady(); });
    // The session goes in as a parameter, not a capture: parameters are copied into the coroutine
    // frame, while captures would die with the temporary lambda at the end of this statement.
    m_reloads.push_back([](QPointer<Session> self) -> QCoro::Task<> {
        if (self && self->m_token)
            co_await self->reloadUser();
    }(this));
}

void Session::reloadNow()
{
    if (!m_reloadTimer.isActive())
        return;
    // Stopping by hand means timeout will not fire, so what its handler would do is done here.
    m_reloadTimer.stop();
    emit reloadPendingChanged();
    runReload();
}

Session::Stamp Session::stamp() const
{
    // The epoch tells sessions apart, the refresh token tells pairs within one session apart.
    // Without a token the text is empty.
    return Stamp{m_epoch, m_token ? m_token->refreshToken : QString()};
}

bool Session::stillCurrent(const Stamp &stamp) const
{
    return m_epoch == stamp.epoch && m_token && m_token->refreshToken == stamp.refreshToken;
}

void Session::setReloadBackoff(std::chrono::milliseconds first, std::chrono::milliseconds longest)
{
    m_firstReloadDelay = first;
    m_longestReloadDelay = longest;
    m_reloadDelay = first;
}

std::chrono::milliseconds Session::grownDelay(std::chrono::milliseconds current, std::chrono::milliseconds longest)
{
    // With the defaults the waits run 5, 10, 20, 40, 80 and 160 s; doubling again gives 320 s,
    // which is cut to 300 s and stays there.
    return std::min(current * 2, longest);
}

void Session::scheduleReload()
{
    // One wait at a time: a second failure during it neither restarts the timer nor grows the
    // delay.
    if (m_reloadTimer.isActive())
        return;
    Logger::info(QStringLiteral("The back end could not be reached; the user is reloaded again in %1 s")
                     .arg(double(m_reloadDelay.count()) / 1000.0));
    m_reloadTimer.start(m_reloadDelay);
    m_reloadDelay = grownDelay(m_reloadDelay, m_longestReloadDelay);
    emit reloadPendingChanged();
}

void Session::stopReloadRetry()
{
    // Read before stop(), which makes isActive() false; the signal goes out only when a wait was
    // really cancelled.
    const bool pending = m_reloadTimer.isActive();
    m_reloadTimer.stop();
    m_reloadDelay = m_firstReloadDelay;
    if (pending)
        emit reloadPendingChanged();
}

Session::~Session() = default;

QString Session::storageKey()
{
    return QStringLiteral("UserToken");
}

QString Session::userId() const
{
    if (!m_token)
        return QString();
    return m_currentUser ? m_currentUser->id() : m_userId;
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
    // The local shared_ptr keeps the store alive through the wait, even if the session is
    // destroyed meanwhile; the other store helpers do the same.
    const std::shared_ptr<StorageService> store = storage();
    QCoro::Task<bool> checking = store->containsKey(storageKey());
    const bool contained = co_await std::move(checking);
    co_return contained;
}

QCoro::Task<std::optional<StoredSession>> Session::_loadTokenFromStorage()
{
    const std::shared_ptr<StorageService> store = storage();
    QPointer<Session> self(this);
    QCoro::Task<std::optional<QString>> reading = store->readKey(storageKey());
    const std::optional<QString> text = co_await std::move(reading);
    if (!self || !text)
        co_return std::nullopt;
    m_stored = text->toUtf8();
    co_return StoredSession::fromJson(text->toUtf8());
}

QCoro::Task<> Session::_addTokenToStorage(AuthenticationToken token)
{
    const std::shared_ptr<StorageService> store = storage();
    // Serialised before the wait, so m_stored later gets exactly the bytes that were written, even
    // if m_userId changes meanwhile. An empty m_userId leaves user_id out.
    const QByteArray json = StoredSession{token, m_userId}.toJson();
    QPointer<Session> self(this);
    QCoro::Task<> writing = store->writeKey(storageKey(), QString::fromUtf8(json));
    co_await std::move(writing);
    if (self)
        m_stored = json;
}

QCoro::Task<StorageService::Erasure> Session::_deleteTokenFromStorage()
{
    const std::shared_ptr<StorageService> store = storage();
    QPointer<Session> self(this);
    QCoro::Task<StorageService::Erasure> erasing = store->eraseKey(storageKey());
    const StorageService::Erasure erasure = co_await std::move(erasing);
    if (self)
        m_stored.reset();
    co_return erasure;
}

// Writes the store first, then the session, then the bearer, and undoes the steps already taken
// when one throws. Superseded passes through to renew; another error ends as storeFailure(),
// thrown after the undo has been tried.
QCoro::Task<> Session::_updateToken(AuthenticationToken token, std::optional<Stamp> expected)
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
        // A sign-out or a new sign-in may have happened during the write. Say renew stamped epoch
        // 3 and the user signed out: the epoch is now 4, so the stale pair just written is
        // replaced by restoreStoreToCurrent, and neither m_token nor the bearer is touched.
        if (expected && !stillCurrent(*expected)) {
            co_await restoreStoreToCurrent();
            throw Superseded{};
        }
        m_token = token;
        bearerTried = true;
        if (m_backend)
            m_backend->updateOAuthToken(token.accessToken);
        m_bearer = token.accessToken;
    } catch (const Superseded &) {
        // restoreStoreToCurrent has already dealt with the store, so the undo below must not run.
        throw;
    } catch (...) {
        // co_await is not allowed inside a catch handler, so the handler only sets a flag and the
        // undo, which waits on the store, runs after it.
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
            // No previous content means that the key was absent as far as this session knows, so
            // undoing the write is deleting it.
            if (previousStored) {
                QCoro::Task<> restoring = store->writeKey(storageKey(), QString::fromUtf8(*previousStored));
                co_await std::move(restoring);
            } else {
                QCoro::Task<> deleting = store->deleteKey(storageKey());
                co_await std::move(deleting);
            }
        } catch (...) {
            restoreFailed = true;
        }
        if (restoreFailed)
            Logger::error(QStringLiteral("Could not restore the stored token"));
        // After a failed restore m_stored keeps the new pair, which is what the store was last
        // known to hold.
        if (self && !restoreFailed)
            m_stored = previousStored;
    }
    throw storeFailure();
}

QCoro::Task<> Session::restoreStoreToCurrent()
{
    // Copied now, after the write that was dropped, so the store gets the pair in use at this
    // moment; without a token the key is erased. A store failure is logged and not thrown, so
    // callers still finish with their own outcome.
    const std::optional<AuthenticationToken> current = m_token;
    bool failed = false;
    try {
        if (current)
            co_await _addTokenToStorage(*current);
        else
            co_await _deleteTokenFromStorage();
    } catch (...) {
        failed = true;
    }
    if (failed)
        Logger::error(QStringLiteral("Could not restore the stored token"));
}

QCoro::Task<> Session::_deleteToken()
{
    // The session and the bearer first: a store that cannot delete must not keep anyone signed in.
    const bool hadToken = m_token.has_value();
    // The flag was taken before this reset because the epoch and both signals depend on it:
    // closing an already closed session raises no epoch and emits neither signal.
    m_token.reset();
    if (m_backend)
        m_backend->updateOAuthToken(QString());
    m_bearer = QString();
    if (hadToken)
        ++m_epoch;
    stopReloadRetry();
    Logger::info(QStringLiteral("delete Token"));
    QPointer<Session> self(this);
    if (hadToken) {
        // m_userId is emptied as the signal is emitted, so a slot gets the id of the session that
        // ended. A slot may destroy the session, hence the check after it.
        emit ended(std::exchange(m_userId, QString()));
        if (!self)
            co_return;
    }

    std::optional<StorageService::Erasure> erasure;
    // A second try follows only a failed first one; erasure stays unset when both threw, which is
    // the failure case below.
    for (int attempt = 0; attempt < 2 && !erasure; ++attempt) {
        try {
            erasure = co_await _deleteTokenFromStorage();
        } catch (const std::exception &e) {
            Logger::error(QStringLiteral("The stored token could not be deleted: ") + QString::fromUtf8(e.what()));
        }
        if (!self)
            co_return;
    }
    // Told once per session: a second closing of an ended one has nothing new to say.
    if (!erasure) {
        if (hadToken)
            emit signOutNotKept(SignOutLoss::storedSession);
        throw PlatformFailure(qtTrId("Failure_Invalid_AccessToken_token"));
    }
    Logger::info(QStringLiteral("Token deleted from storage"));
    if (hadToken && *erasure == StorageService::Erasure::othersLost)
        emit signOutNotKept(SignOutLoss::otherValues);
}

QCoro::Task<> Session::start()
{
    QPointer<Session> self(this);
    std::optional<StoredSession> stored;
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
    // Set before _updateToken, which stores the id together with the token; otherwise this rewrite
    // would drop user_id from the store.
    m_userId = stored->userId;
    co_await _updateToken(stored->token);
    if (!self)
        co_return;
    ++m_epoch;
    if (m_userId.isEmpty()) {
        co_await loadStartUser();
        co_return;
    }
    // The user's stores open now, so that their lists go out beside the request for the user.
    notify();
    std::erase_if(m_reloads, [](const QCoro::Task<> &task) { return task.isReady(); });
    // The task is kept in m_reloads and not awaited, so start can end while the user is still
    // loading. Its errors would reach no caller, so they are caught and logged in here.
    m_reloads.push_back([](QPointer<Session> session) -> QCoro::Task<> {
        if (!session)
            co_return;
        try {
            co_await session->loadStartUser();
        } catch (const std::exception &e) {
            Logger::error(QStringLiteral("The restored session's user could not be loaded: ")
                          + QString::fromUtf8(e.what()));
        }
    }(this));
}

QCoro::Task<> Session::loadStartUser()
{
    QPointer<Session> self(this);
    bool reloadFailed = false;
    try {
        // An unreachable back end is no exception here: reloadUser returns none and schedules a
        // retry, so the token stays. What does throw, such as a refused token that the store could
        // not delete, leads to one more _deleteToken.
        co_await reloadUser();
        if (self)
            notify();
    } catch (...) {
        reloadFailed = true;
    }
    if (!reloadFailed || !self)
        co_return;
    bool deleteFailed = false;
    try {
        co_await _deleteToken();
    } catch (const PlatformFailure &) {
        deleteFailed = true;
    }
    if (self)
        notify();
    if (deleteFailed)
        throw PlatformFailure(qtTrId("Failure_Invalid_AccessToken_token"));
}

QCoro::Task<> Session::startNew(AuthenticationToken token, QString sessionKey)
{
    QPointer<Session> self(this);
    // Whose token this is, the back end says next; until then nothing is stored with it.
    const QString previousId = std::exchange(m_userId, QString());
    try {
        // With m_userId empty, _updateToken writes only the three token keys, so the old user's id
        // is not stored beside the new user's token; keepUserId adds the new id once reloadUser
        // has it.
        co_await _updateToken(token);
    } catch (...) {
        if (self)
            m_userId = previousId;
        throw;
    }
    if (!self)
        co_return;
    // Raised only once the token is in use, so a failed sign-in leaves the old session's pending
    // answers valid.
    ++m_epoch;
    // A session still open is replaced, which ends it.
    if (!previousId.isEmpty()) {
        emit ended(previousId);
        if (!self)
            co_return;
    }
    stopReloadRetry();
    m_userFailure.reset();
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
    // Only the epoch: a refresh by the refresh hook during this very call renews the pair of the
    // same session, and its answer still belongs here.
    const quint64 epoch = m_epoch;
    std::optional<CurrentUser> user;
    std::exception_ptr error;
    try {
        user = co_await m_backend->fetchCurrentUser();
    } catch (...) {
        error = std::current_exception();
    }
    if (!self)
        co_return std::nullopt;
    // The wait may have outlived the session. An answer, or even a 401, meant for an earlier one
    // must not change the user or sign out whoever is in now.
    if (m_epoch != epoch || !m_token) {
        Logger::info(QStringLiteral("User reload dropped: the session changed meanwhile"));
        co_return std::nullopt;
    }
    // An answer without a user is no refusal, so it takes the retry path instead of signing the
    // user out.
    if (!error && !user)
        error = std::make_exception_ptr(std::runtime_error("current user answer without a body"));
    if (!error) {
        stopReloadRetry();
        m_currentUser = user;
        m_userFailure.reset();
        notify();
        // Listeners run inside notify() and may have ended or destroyed the session, so both are
        // checked again. The store is written only when the id is new, so an ordinary reload
        // causes no write.
        if (self && m_token && user->id() != m_userId) {
            QCoro::Task<> keeping = keepUserId(user->id());
            co_await std::move(keeping);
        }
        co_return user;
    }

    Logger::error(QStringLiteral("Failed to reload user: ") + exceptionText(error));
    if (isRefusal(error)) {
        // Cleared before _deleteToken emits ended, so that its slots no longer see the refused
        // user.
        m_currentUser.reset();
        m_userFailure.reset();
        bool deleteFailed = false;
        try {
            co_await _deleteToken();
        } catch (const PlatformFailure &) {
            deleteFailed = true;
        }
        if (!self)
            co_return std::nullopt;
        notify();
        if (deleteFailed)
            throw PlatformFailure(qtTrId("Failure_Invalid_AccessToken_token"));
        co_return std::nullopt;
    }
    // The back end could not be asked: the token and the user stay, and the reload is tried again.
    // Said as every load says it: through the one mapping to the failure family.
    m_userFailure = FailureStatus::of(FailureMapping::mapped(error));
    if (m_token)
        scheduleReload();
    notify();
    co_return std::nullopt;
}

QCoro::Task<> Session::keepUserId(QString id)
{
    QPointer<Session> self(this);
    // Set before the write so that it is stored with the token. It stays when the write fails, so
    // this session still knows its user.
    m_userId = id;
    const AuthenticationToken token = *m_token;
    bool failed = false;
    try {
        co_await _addTokenToStorage(token);
    } catch (...) {
        failed = true;
    }
    if (!self)
        co_return;
    if (failed) {
        // The stored session stays as it was: the next start waits for the user, as without an id.
        Logger::error(QStringLiteral("Could not keep the user's id with the stored token"));
        co_return;
    }
    // A refresh, a sign-out or another sign-in meanwhile: the store follows the session as it is now.
    if (!m_token || !(*m_token == token))
        co_await restoreStoreToCurrent();
}

QCoro::Task<Session::RefreshOutcome> Session::renew()
{
    // Taken before the wait and checked twice: when the back end has answered and, within
    // _updateToken, when the store has written.
    const Stamp before = stamp();
    const QString refreshToken = before.refreshToken;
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
        // Not returned yet: an error for a session that has changed meanwhile must be reported as
        // superseded, not as unavailable.
        failed = true;
    }
    if (!self)
        co_return RefreshOutcome::unavailable;
    // Signed out, signed in again or already renewed meanwhile: this answer is not for the
    // session as it is now, whatever it says.
    if (!stillCurrent(before)) {
        Logger::info(QStringLiteral("Token refresh dropped: the session changed meanwhile"));
        co_return RefreshOutcome::superseded;
    }
    if (failed)
        co_return RefreshOutcome::unavailable;
    // None is the back end's refusal, unlike an exception, so the session is closed. An error from
    // close() does not alter the outcome, since the session and the bearer are cleared before the
    // store is tried.
    if (!renewed) {
        Logger::error(QStringLiteral("error Token refresh "));
        try {
            co_await close();
        } catch (...) {
        }
        co_return RefreshOutcome::refused;
    }
    bool superseded = false;
    try {
        co_await _updateToken(*renewed, before);
    } catch (const Superseded &) {
        superseded = true;
    } catch (...) {
        failed = true;
    }
    if (superseded) {
        Logger::info(QStringLiteral("Token refresh dropped: the session changed meanwhile"));
        co_return RefreshOutcome::superseded;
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
    m_currentUser.reset();
    m_userFailure.reset();
    std::exception_ptr failure;
    try {
        co_await _deleteToken();
    } catch (...) {
        // Held back so that the listeners are notified first even when the store failed; rethrown
        // at the end.
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    notify();
    if (failure)
        std::rethrow_exception(failure);
}
