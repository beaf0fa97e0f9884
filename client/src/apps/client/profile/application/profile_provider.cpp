// SPDX-License-Identifier: MIT
#include "profile_provider.h"

#include "apps/client/profile/data/profile_repository.h"
#include "apps/client/profile/presentation/payment_history_model.h"
#include "apps/client/profile/presentation/review_list_model.h"
#include "core/services/auth/auth_service.h"
#include "core/services/facade/vx_service_client_service.h"
#include "core/services/session_ended_hook.h"
#include "helpers/exception_text.h"
#include "services/failures/failure_text.h"
#include "services/locator/locator.h"
#include "services/logger/logger.h"

#include <QJSEngine>
#include <QRegularExpression>

using tasklora::Logger;

namespace {

// The gallery's file ids in order; empty without a gallery.
template<typename U> QStringList galleryIdsOf(const U &user)
{
    QStringList ids;
    if (const auto &gallery = user.workGallery()) {
        for (const MediaStorableFile &file : *gallery)
            ids << file.fileId();
    }
    return ids;
}

} // namespace

// Follows the session from the start: changes of the signed-in user arrive at onAuthChanged, and
// the end of a session resets the state. Both services are optional, so the provider can also be
// built where they are not registered.
ProfileProvider::ProfileProvider(QObject *parent)
    : QObject(parent), m_reviews(new ReviewListModel(this)), m_transactions(new PaymentHistoryModel(this))
{
    Locator &locator = Locator::instance();
    if (locator.isRegistered<AuthService>()) {
        connect(locator.get<AuthService>().get(), &AuthStateSource::authStateChanged, this,
                &ProfileProvider::onAuthChanged);
    }
    if (locator.isRegistered<SessionEndedHook>())
        locator.get<SessionEndedHook>()->addReset(this, [this] { clearProfile(); });
    // Run once by hand, since a user already signed in would otherwise not show until the next
    // signal.
    onAuthChanged();
}

ProfileProvider::~ProfileProvider() = default;

ProfileProvider *ProfileProvider::instance()
{
    Locator &locator = Locator::instance();
    if (locator.isRegistered<ProfileProvider>())
        return locator.get<ProfileProvider>().get();
    // Views loaded without the client's registrations (previews, load checks) get an empty one.
    static ProfileProvider *detached = new ProfileProvider(nullptr);
    return detached;
}

ProfileProvider *ProfileProvider::create(QQmlEngine *, QJSEngine *)
{
    ProfileProvider *provider = instance();
    // Without this the QML engine would own the object returned for a singleton and delete it
    // together with itself, while C++ code still uses it.
    QJSEngine::setObjectOwnership(provider, QJSEngine::CppOwnership);
    return provider;
}

void ProfileProvider::setState(ProfileState next)
{
    // An equal state ends here, so writing the same values again sends no signal.
    if (next == m_state)
        return;
    // Compared before the move below, which overwrites the old lists.
    const bool reviewsChanged = next.reviews != m_state.reviews;
    const bool transactionsChanged = next.transactionList != m_state.transactionList;
    m_state = std::move(next);
    // Both list models are brought up to date before stateChanged is emitted, so a listener finds
    // them in step with the state.
    if (reviewsChanged)
        m_reviews->setReviews(m_state.reviews);
    if (transactionsChanged)
        m_transactions->setPayments(m_state.transactionList);
    emit stateChanged();
}

// Applies a change only if the profile it was meant for is still the current one. A fetch that
// began at generation 3 is refused, with false, once discard has moved the counter to 4. The
// change is made on a copy, so setState can compare old and new.
bool ProfileProvider::safeUpdateState(quint64 generation, const Update &update)
{
    if (generation != m_generation)
        return false;
    ProfileState next = m_state;
    update(next);
    setState(std::move(next));
    return true;
}

void ProfileProvider::discard()
{
    // Advanced before the reset, so answers still on their way for the previous user no longer
    // match.
    ++m_generation;
    setState(ProfileState{});
}

void ProfileProvider::clearProfile()
{
    safeUpdateState(m_generation, [](ProfileState &s) { s = ProfileState{}; });
}

// Another user (or none) in the session: nothing of the previous one may stay or land later.
// The same user reloaded (a purchase, a request, a photo change): the balances and the photo
// follow, so the wallet and the bars never show stale coins; the form values stay.
void ProfileProvider::onAuthChanged()
{
    const std::optional<CurrentUser> user = sessionUser();
    // After this, a currentUser in the state means that the session user exists and has the same
    // id. The lines at the end rely on it when they use user without a check.
    if (m_state.currentUser && (!user || user->id() != m_state.currentUser->id()))
        discard();
    // Also reached right after discard: a new user gets balances here, but the other fields stay
    // empty until fetchUserProfile runs.
    if (!m_state.currentUser) {
        // Not loaded yet (the phone wallet opens without the profile frame): the balances are
        // the session user's, as the bars show them.
        safeUpdateState(m_generation, [&](ProfileState &s) {
            s.freeCoins = user ? user->freeCoins() : 0;
            s.paidCoins = user ? user->paidCoins() : 0;
        });
        return;
    }
    safeUpdateState(m_generation, [&](ProfileState &s) {
        s.currentUser = user;
        s.freeCoins = user->freeCoins();
        s.paidCoins = user->paidCoins();
        s.profilePicture = user->photoId();
        s.isVerified = user->accountVerification();
    });
}

void ProfileProvider::keep(QCoro::Task<> task)
{
    // Finished tasks are swept out on each call, which keeps the list from growing with every
    // operation started.
    std::erase_if(m_running, [](const QCoro::Task<> &t) { return t.isReady(); });
    m_running.push_back(std::move(task));
}

std::optional<CurrentUser> ProfileProvider::sessionUser() const
{
    Locator &locator = Locator::instance();
    if (!locator.isRegistered<AuthService>())
        return std::nullopt;
    return locator.get<AuthService>()->currentUser();
}

QCoro::Task<std::optional<CurrentUser>> ProfileProvider::reloadSessionUser()
{
    // Expects AuthService to be registered, which sessionUser checks for and this does not. The
    // local pointer holds the service while the reload runs.
    const std::shared_ptr<AuthService> auth = Locator::instance().get<AuthService>();
    std::optional<CurrentUser> user = co_await auth->reloadCurrentUser();
    co_return user;
}

std::shared_ptr<ProfileRepository> ProfileProvider::repository()
{
    return Locator::instance().get<ProfileRepository>();
}

QString ProfileProvider::failureText(std::exception_ptr error)
{
    return failureTextOf(error);
}

// For callers that want no exception: whatever leaves fetchUserProfile is logged and ends here.
QCoro::Task<> ProfileProvider::initCurrentUser()
{
    std::exception_ptr error;
    try {
        co_await fetchUserProfile();
    } catch (...) {
        error = std::current_exception();
    }
    if (error)
        Logger::error(QStringLiteral("Error initializing current user: ") + exceptionText(error));
}

// Fills the state from the user the session already holds, without asking the back end for that
// user again, then loads ratings and reviews. A failure in either part ends up in errorMessage.
QCoro::Task<> ProfileProvider::fetchUserProfile()
{
    QPointer<ProfileProvider> self(this);
    // Remembered before the wait. If another user signs in meanwhile, the updates below no longer
    // match and are dropped.
    const quint64 generation = m_generation;
    safeUpdateState(generation, [](ProfileState &s) { s.isLoading = true; });

    std::exception_ptr error;
    try {
        const std::optional<CurrentUser> user = sessionUser();
        if (user) {
            const QString phone = user->mobileNumber() ? formatPhoneNumber(*user->mobileNumber()) : QString();
            const QString birthday = formatBirthdayDate(user->birthday());
            const QStringList media = galleryIdsOf(*user);
            safeUpdateState(generation, [&](ProfileState &s) {
                s.currentUser = user;
                s.fullName = user->fullName().value_or(QString());
                s.publicName = user->publicName().value_or(QString());
                s.email = user->email().value_or(QString());
                s.phoneNumber = phone;
                s.birthday = birthday;
                s.bio = user->bio();
                s.isVerified = user->accountVerification();
                s.profilePicture = user->photoId();
                s.preferedLanguage = user->preferedLanguage();
                s.freeCoins = user->freeCoins();
                s.paidCoins = user->paidCoins();
                s.media = media;
                s.profileDetail.reset();
                // Loading ends before the reviews are read, so the profile can be shown while they
                // load.
                s.isLoading = false;
                s.errorMessage.clear();
            });
            co_await loadRatingsAndReviews();
        }
    } catch (...) {
        error = std::current_exception();
    }
    // The provider may have been destroyed during the wait; the updates below need it.
    if (!self)
        co_return;
    if (error) {
        Logger::error(QStringLiteral("Error fetching user profile"));
        const QString text = QStringLiteral("Failed to fetch profile data: ") + exceptionText(error);
        safeUpdateState(generation, [&](ProfileState &s) {
            s.isLoading = false;
            s.errorMessage = text;
        });
        co_return;
    }
    // Matters when the session has no user: the block above was skipped, so the flag set at the
    // start would otherwise stay on.
    safeUpdateState(generation, [](ProfileState &s) { s.isLoading = false; });
}

// Same rule as ProfileFormStore::formatPhoneNumber, kept separately, so a change belongs in both.
// "05 5123" is compacted to "055123" and becomes "05 5123" again; 11 or more characters without
// spaces return the text as given.
QString ProfileProvider::formatPhoneNumber(const QString &text)
{
    QString compact = text;
    compact.remove(QLatin1Char(' '));
    if (compact.size() <= 2)
        return compact;
    if (compact.size() > 10)
        return text;
    return compact.left(2) + QLatin1Char(' ') + compact.mid(2);
}

// Gives the form that parseBirthdayString accepts for four-digit years: 9 November 2001 becomes
// "09/11/2001". No date gives an empty text.
QString ProfileProvider::formatBirthdayDate(const std::optional<Date> &date)
{
    if (!date)
        return QString();
    return QStringLiteral("%1/%2/%3")
        .arg(date->day(), 2, 10, QLatin1Char('0'))
        .arg(date->month(), 2, 10, QLatin1Char('0'))
        .arg(date->year());
}

std::optional<Date> ProfileProvider::parseBirthdayString(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    static const QRegularExpression pattern(QStringLiteral("^(\\d{2})/(\\d{2})/(\\d{4})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // The groups are turned round from day, month, year to the order Date takes. Nothing here
    // checks the ranges: "45/13/2001" matches the pattern too.
    return Date(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
}

QString ProfileProvider::photoPathOf(const std::optional<CurrentUser> &user)
{
    // A missing user, a missing photo and an empty photo id are treated alike, so no path with an
    // empty photo segment is built.
    if (!user || !user->photoId() || user->photoId()->isEmpty())
        return QString();
    return QStringLiteral("users/") + user->id() + QStringLiteral("/photo/") + *user->photoId()
        + QStringLiteral("/download");
}

void ProfileProvider::setPreferedLanguage(std::optional<PreferedLanguageItem> value)
{
    ProfileState next = m_state;
    next.preferedLanguage = value;
    // Needs no generation check, as nothing is awaited between reading the state and writing it.
    setState(std::move(next));
}

// Ends the session through the hook, which is handed the closing of the session as a step to run,
// so closing and resetting go through one place.
QCoro::Task<> ProfileProvider::logout()
{
    Locator &locator = Locator::instance();
    const std::shared_ptr<AuthService> auth = locator.get<AuthService>();
    std::shared_ptr<SessionEndedHook> hook = locator.find<SessionEndedHook>();
    if (!hook) {
        // Without the client's registrations: still close the session and reset this holder.
        hook = std::make_shared<SessionEndedHook>();
        // A hook made here is new and has no resets yet, so this provider adds its own; a
        // registered hook got it in the constructor.
        hook->addReset(this, [this] { clearProfile(); });
    }
    QCoro::Task<> ending = hook->endSession([auth]() -> QCoro::Task<> { co_await auth->closeSession(); });
    co_await std::move(ending);
}
