// SPDX-License-Identifier: MIT
#pragma once

#include "nav_destination_model.h"
#include "notification_list_model.h"
#include "root_layout.h"

#include "core/links/chat_unread_source.h"
#include "core/scope/pending_user.h"
#include "core/scope/scoped_store.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

class NotificationSource;

// Everything the desktop and tablet app bars, the mobile header and the bottom bar show and
// do: the chips or items with their active flag and badge, the coin counter, the avatar, the
// bell with its list, the tour keys of the layout's bar and the navigation they start.
// It reads the router, the scope (who is signed in, their coins and photo), the chat unread
// total and the notification state.
class AppBarModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RootLayout::Kind layout READ layout WRITE setLayout NOTIFY changed)
    Q_PROPERTY(NavDestinationModel *destinations READ destinations CONSTANT)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY changed)
    Q_PROPERTY(qint64 coins READ coins NOTIFY changed)
    Q_PROPERTY(QString coinsText READ coinsText NOTIFY changed)
    Q_PROPERTY(QString avatarPath READ avatarPath NOTIFY changed)
    Q_PROPERTY(QString versionText READ versionText CONSTANT)
    Q_PROPERTY(QString currentRoute READ currentRoute NOTIFY changed)
    Q_PROPERTY(QString location READ location NOTIFY changed)
    Q_PROPERTY(bool signInPage READ signInPage NOTIFY changed)
    Q_PROPERTY(bool showTitle READ showTitle NOTIFY changed)
    Q_PROPERTY(QString titleKey READ titleKey NOTIFY changed)
    Q_PROPERTY(QString localeCode READ localeCode NOTIFY changed)
    Q_PROPERTY(bool notificationDialogOnLeft READ notificationDialogOnLeft NOTIFY changed)
    Q_PROPERTY(bool translatedNotificationHeader READ translatedNotificationHeader NOTIFY changed)
    Q_PROPERTY(NotificationListModel *notifications READ notifications CONSTANT)
    Q_PROPERTY(bool notificationsLoading READ notificationsLoading NOTIFY notificationsChanged)
    Q_PROPERTY(bool showNotificationDot READ showNotificationDot NOTIFY notificationsChanged)
    Q_PROPERTY(QString requestsKey READ requestsKey NOTIFY changed)
    Q_PROPERTY(QString missionsKey READ missionsKey NOTIFY changed)
    Q_PROPERTY(QString messagesKey READ messagesKey NOTIFY changed)
    Q_PROPERTY(QString profileKey READ profileKey NOTIFY changed)
    Q_PROPERTY(QString coinsKey READ coinsKey NOTIFY changed)
    Q_PROPERTY(QString notificationsKey READ notificationsKey NOTIFY changed)
    Q_PROPERTY(QString profileAfterLoginKey READ profileAfterLoginKey NOTIFY changed)
    Q_PROPERTY(QString profileMenuKey READ profileMenuKey NOTIFY changed)
public:
    // Ends the session and resets the states that belong to it (the profile feature's
    // logout); the bar navigates "home" afterwards. Without one the bar only navigates.
    using LogoutAction = std::function<QCoro::Task<>()>;
    static void setLogoutAction(LogoutAction action);

    explicit AppBarModel(QObject *parent = nullptr);

    RootLayout::Kind layout() const { return m_layout; }
    void setLayout(RootLayout::Kind layout);

    // The layout's destinations with their active flag, badge and tour key.
    NavDestinationModel *destinations() const { return m_destinations; }
    // The scope's user, or a session whose user has not loaded yet.
    bool signedIn() const;
    // Free plus paid coins of the current user, each 0 while no user is loaded.
    qint64 coins() const;
    // The count in the language's digits, as the wallet writes it; while the signed-in user has
    // not loaded (an outage at start) it is not known, and says so rather than 0.
    QString coinsText() const;
    // "" for the default picture.
    QString avatarPath() const;
    QString versionText() const;
    // The router's full route pattern without its leading "/".
    QString currentRoute() const;
    // The location with its query.
    QString location() const;
    bool signInPage() const;
    bool showTitle() const;
    QString titleKey() const;
    QString localeCode() const;
    bool notificationDialogOnLeft() const;
    // The tablet's dialog shows fixed English header texts.
    bool translatedNotificationHeader() const { return m_layout != RootLayout::Tablet; }

    // The notification source's list: id, title, message, isRead.
    NotificationListModel *notifications() const { return m_notificationRows; }
    bool notificationsLoading() const;
    int notificationUnreadCount() const;
    bool showNotificationDot() const { return notificationUnreadCount() > 0; }

    QString requestsKey() const;
    QString missionsKey() const;
    QString messagesKey() const;
    QString profileKey() const;
    QString coinsKey() const;
    QString notificationsKey() const;
    QString profileAfterLoginKey() const;
    QString profileMenuKey() const;

    // Navigation by route name, without parameters.
    Q_INVOKABLE void navigateTo(const QString &routeName);
    // The wordmark's logo.
    Q_INVOKABLE void goHome();
    Q_INVOKABLE void chooseLanguage(const QString &localeCode);

    // The bell: fetches the notifications, then emits notificationsFetched (the dialog opens).
    Q_INVOKABLE void openNotifications();
    // A tap on a notification of the list (the dialog has closed itself first): follows it
    // and marks it read; one without an action type is neither followed nor marked.
    Q_INVOKABLE void tapNotification(int index);
    Q_INVOKABLE void markAllAsRead();
    // After a confirmed logout dialog.
    Q_INVOKABLE void logout();

signals:
    void changed();
    void notificationsChanged();
    void notificationsFetched();

private:
    void readDestinations();
    void readNotifications();
    QCoro::Task<> fetchThenOpen();
    QCoro::Task<> logoutThenGoHome();
    // The scope's user as last loaded; none signed out or while the user has not loaded.
    std::optional<CurrentUser> user() const;

    RootLayout::Kind m_layout = RootLayout::Desktop;
    // Made before the stores: their first readings fill them.
    NavDestinationModel *m_destinations;
    NotificationListModel *m_notificationRows;
    // Who is signed in, with their coins and photo: the scope's user, followed across sign-ins
    // and reloads, as the map and the pages read it.
    ScopedStore<UserScope, &UserScope::userReloaded> m_scope;
    // Signed in, the user's stores not in the scope yet: the counter says its figure is not known.
    PendingUser m_pending;
    // The bars outlive a sign-in: the next user's unread chats and notifications replace the
    // last one's. The notifications are bound after the chats and announce both.
    ScopedStore<ChatUnreadSource, &ChatUnreadSource::totalUnreadCountChanged> m_chat;
    ScopedStore<NotificationSource> m_notifications;
};
