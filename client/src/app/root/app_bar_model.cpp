// SPDX-License-Identifier: MIT
#include "app_bar_model.h"

#include "app/root/app_helper.h"
#include "core/links/chat_unread_source.h"
#include "core/links/notification_source.h"
#include "helpers/local_app_info.h"
#include "nav_rules.h"
#include "root_sources.h"
#include "services/localization/locale_format.h"
#include "services/localization/localization_service.h"
#include "services/logger/logger.h"

#include <stdexcept>

namespace {
// Gathers what the bars show from the router, the language, the signed-in scope, the chats and the
// notifications, and starts the actions behind their buttons. Sources report through two signals:
// changed rebuilds the destination rows, notificationsChanged refills the notification list, and
// bound properties are then read again from the getters. Fetching and logging out are coroutines
// that check the bar still exists before touching it again. The logout action is shared by every
// bar, so it has to be set before the first logout for a session to be closed.
AppBarModel::LogoutAction &logoutAction()
{
    static AppBarModel::LogoutAction action;
    return action;
}
} // namespace

void AppBarModel::setLogoutAction(LogoutAction action)
{
    logoutAction() = std::move(action);
}

AppBarModel::AppBarModel(QObject *parent)
    : QObject(parent), m_destinations(new NavDestinationModel(this)),
      m_notificationRows(new NotificationListModel(this)), m_scope(this, [this] { emit changed(); }),
      m_pending(this, [this] { emit changed(); }),
      m_chat(this, {.changed = [this] { emit changed(); }, .replaced = {}, .find = RootSources::chatUnread}),
      m_notifications(this,
                      {.changed = [this] { emit notificationsChanged(); },
                       .replaced =
                           [this] {
                               emit notificationsChanged();
                               emit changed();
                           },
                       .find = RootSources::notifications})
{
    // The rows change before the bindings that read the bar hear of it.
    connect(this, &AppBarModel::changed, this, &AppBarModel::readDestinations);
    connect(this, &AppBarModel::notificationsChanged, this, &AppBarModel::readNotifications);
    connect(DefaultRouter::routerProvider().state(), &RouterState::changed, this, &AppBarModel::changed);
    connect(LocalizationService::instance(), &LocalizationService::localeChanged, this, &AppBarModel::changed);
    // First readings are made by hand: anything the stores announced while being constructed came
    // before the connections above.
    readDestinations();
    readNotifications();
}

void AppBarModel::setLayout(RootLayout::Kind layout)
{
    // An unchanged layout stays silent; a new one emits changed, which rebuilds the rows and makes
    // bindings read the layout's tour keys again.
    if (layout == m_layout)
        return;
    m_layout = layout;
    emit changed();
}

void AppBarModel::readDestinations()
{
    const QString route = currentRoute();
    // Without a chat source the count is 0, so a signed-out bar keeps its destinations.
    const int unread = m_chat ? m_chat->totalUnreadCount() : 0;
    QList<NavDestinationRow> rows;
    for (const AppNavDestination &d : NavRules::destinations(m_layout)) {
        // The route name picks the one destination that carries the unread total; the others ask
        // for the badge of 0.
        const bool chat = d.routeName == QLatin1String("chatView");
        rows << NavDestinationRow{
            .labelKey = d.labelKey,
            .icon = d.icon,
            .routeName = d.routeName,
            .active = NavRules::destinationActive(route, d.routeName),
            .badgeText = NavRules::badgeText(chat ? unread : 0),
            .tourKey = NavRules::chipTourKey(m_layout, d.routeName),
        };
    }
    m_destinations->setRows(rows);
}

std::optional<CurrentUser> AppBarModel::user() const
{
    return m_scope && m_scope->signedIn() ? m_scope->user() : std::nullopt;
}

bool AppBarModel::signedIn() const
{
    // Also true while the user is still pending, when user() is empty. Callers must not take
    // signedIn() as proof that a user can be read.
    return (m_scope && m_scope->signedIn()) || m_pending.waiting();
}

qint64 AppBarModel::coins() const
{
    const std::optional<CurrentUser> user = this->user();
    return user ? user->freeCoins() + user->paidCoins() : 0;
}

QString AppBarModel::coinsText() const
{
    // Signed out counts as known and shows zero. A loaded user with 30 free and 20 paid coins
    // shows 50. Only a signed-in session without a loaded user gets the ellipsis, which keeps the
    // 0 from coins() from passing as a real balance.
    const bool known = !signedIn() || user();
    // The figure in the language's digits, as the wallet writes it.
    return known ? localeformat::number(coins()) : QStringLiteral("\u2026");
}

QString AppBarModel::avatarPath() const
{
    const std::optional<CurrentUser> user = this->user();
    return user ? NavRules::avatarPhotoPath(user->id(), user->photoId()) : QString();
}

QString AppBarModel::versionText() const
{
    // A version of 1.4.2 reads "v1.4.2"; when the lookup throws a logic_error, the bare "v"
    // remains, so the property can be read without package information.
    try {
        return QStringLiteral("v") + LocalAppInfo::version();
    } catch (const std::logic_error &) {
        // Package information not read (previews, tests).
        return QStringLiteral("v");
    }
}

QString AppBarModel::currentRoute() const
{
    return NavRules::sanitizeRoute(DefaultRouter::routerProvider().state()->fullPath());
}

QString AppBarModel::location() const
{
    return DefaultRouter::routerProvider().state()->location();
}

bool AppBarModel::signInPage() const
{
    return NavRules::isSignInLocation(location());
}

bool AppBarModel::showTitle() const
{
    return NavRules::mobileHeaderShowsTitle(location());
}

QString AppBarModel::titleKey() const
{
    return showTitle() ? NavRules::routeTitleKey(location()) : QString();
}

QString AppBarModel::localeCode() const
{
    return LocalizationService::instance()->currentLocale();
}

bool AppBarModel::notificationDialogOnLeft() const
{
    return NavRules::notificationDialogOnLeft(m_layout, localeCode());
}

void AppBarModel::readNotifications()
{
    // Starts empty, so losing the source clears the list instead of leaving the previous user's
    // notifications in it. A missing title or message becomes an empty string.
    QList<NotificationRow> rows;
    if (m_notifications) {
        const QList<Notification> list = m_notifications->notifications();
        for (const Notification &n : list) {
            rows << NotificationRow{.id = n.id(),
                                    .title = n.title().value_or(QString()),
                                    .message = n.message().value_or(QString()),
                                    .isRead = n.isRead()};
        }
    }
    m_notificationRows->setRows(std::move(rows));
}

bool AppBarModel::notificationsLoading() const
{
    return m_notifications && m_notifications->isLoading();
}

int AppBarModel::notificationUnreadCount() const
{
    return m_notifications ? m_notifications->unreadCount() : 0;
}

QString AppBarModel::requestsKey() const
{
    return NavRules::tourKeys(m_layout).requestsKey;
}
QString AppBarModel::missionsKey() const
{
    return NavRules::tourKeys(m_layout).missionsKey;
}
QString AppBarModel::messagesKey() const
{
    return NavRules::tourKeys(m_layout).messagesKey;
}
QString AppBarModel::profileKey() const
{
    return NavRules::tourKeys(m_layout).profileKey;
}
QString AppBarModel::coinsKey() const
{
    return NavRules::tourKeys(m_layout).coinsKey;
}
QString AppBarModel::notificationsKey() const
{
    return NavRules::tourKeys(m_layout).notificationsKey;
}
QString AppBarModel::profileAfterLoginKey() const
{
    return NavRules::tourKeys(m_layout).profileAfterLoginKey;
}
QString AppBarModel::profileMenuKey() const
{
    return NavRules::tourKeys(m_layout).profileMenuKey;
}

void AppBarModel::navigateTo(const QString &routeName)
{
    DefaultRouter::routerProvider().goNamed(routeName);
}

void AppBarModel::goHome()
{
    DefaultRouter::routerProvider().go(QStringLiteral("/home"));
}

void AppBarModel::chooseLanguage(const QString &localeCode)
{
    LocalizationService::instance()->changeLanguage(localeCode);
}

void AppBarModel::openNotifications()
{
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without its
    // handle.
    fetchThenOpen();
}

QCoro::Task<> AppBarModel::fetchThenOpen()
{
    // The bar can be destroyed while the fetch is suspended, so the member is not touched after
    // the await until this guard has been tested.
    QPointer<AppBarModel> self(this);
    QPointer<NotificationSource> source = m_notifications.get();
    // With no source nothing is emitted, so the dialog does not open.
    if (!source)
        co_return;
    co_await source->fetchNotifications();
    if (!self)
        co_return;
    emit self->notificationsFetched();
}

void AppBarModel::tapNotification(int index)
{
    if (!m_notifications)
        return;
    const QList<Notification> list = m_notifications->notifications();
    // The index comes from the view and may be older than the list; with three notifications only
    // 0 to 2 pass.
    if (index < 0 || index >= list.size())
        return;
    // A copy, so its id is still valid for marking after the navigation.
    const Notification n = list.at(index);
    // One without an action type leads nowhere but is still read.
    if (n.actionType())
        AppHelper::redirectNotificationByType(n.actionValue(), *n.actionType());
    // Tested again because navigating can run other code, and the source may have gone meanwhile.
    if (m_notifications)
        m_notifications->markAsRead(n.id());
}

void AppBarModel::markAllAsRead()
{
    if (m_notifications)
        m_notifications->markAllAsRead();
}

void AppBarModel::logout()
{
    logoutThenGoHome();
}

QCoro::Task<> AppBarModel::logoutThenGoHome()
{
    QPointer<AppBarModel> self(this);
    // Copied out of the shared slot, so a replacement set during the await cannot destroy the
    // callable that is still running. An empty action skips straight to the navigation.
    if (const LogoutAction action = logoutAction()) {
        try {
            co_await action();
        } catch (...) {
            // The logout swallows its own errors; should one escape, the bar still goes home.
            tasklora::Logger::warning(QStringLiteral("Logout failed"));
        }
    }
    if (!self)
        co_return;
    // Comes after the await, so home opens only once the logout has finished or failed.
    DefaultRouter::routerProvider().goNamed(QStringLiteral("home"));
}
