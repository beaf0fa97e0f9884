// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The names under which screens register the elements the guided tours point at
// (`TourTarget.key: TourKeys.appBarCoins`). One place, so the tours and the screens agree.
class TourKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString homeMap READ homeMapName CONSTANT)
    Q_PROPERTY(QString homeSearch READ homeSearchName CONSTANT)
    Q_PROPERTY(QString homeRadius READ homeRadiusName CONSTANT)
    Q_PROPERTY(QString homeMapControls READ homeMapControlsName CONSTANT)
    Q_PROPERTY(QString homeAddMission READ homeAddMissionName CONSTANT)
    Q_PROPERTY(QString homeSearchBar READ homeSearchBarName CONSTANT)
    Q_PROPERTY(QString appBarRequests READ appBarRequestsName CONSTANT)
    Q_PROPERTY(QString appBarMissions READ appBarMissionsName CONSTANT)
    Q_PROPERTY(QString appBarMessages READ appBarMessagesName CONSTANT)
    Q_PROPERTY(QString appBarProfile READ appBarProfileName CONSTANT)
    Q_PROPERTY(QString appBarCoins READ appBarCoinsName CONSTANT)
    Q_PROPERTY(QString appBarNotifications READ appBarNotificationsName CONSTANT)
    Q_PROPERTY(QString appBarProfileAfterLogin READ appBarProfileAfterLoginName CONSTANT)
    Q_PROPERTY(QString tabletAppBarRequests READ tabletAppBarRequestsName CONSTANT)
    Q_PROPERTY(QString tabletAppBarMissions READ tabletAppBarMissionsName CONSTANT)
    Q_PROPERTY(QString tabletAppBarMessages READ tabletAppBarMessagesName CONSTANT)
    Q_PROPERTY(QString tabletAppBarProfile READ tabletAppBarProfileName CONSTANT)
    Q_PROPERTY(QString tabletAppBarCoins READ tabletAppBarCoinsName CONSTANT)
    Q_PROPERTY(QString tabletAppBarNotifications READ tabletAppBarNotificationsName CONSTANT)
    Q_PROPERTY(QString tabletAppBarProfileAfterLogin READ tabletAppBarProfileAfterLoginName CONSTANT)
    Q_PROPERTY(QString loginUsername READ loginUsernameName CONSTANT)
    Q_PROPERTY(QString loginPassword READ loginPasswordName CONSTANT)
    Q_PROPERTY(QString loginAgree READ loginAgreeName CONSTANT)
    Q_PROPERTY(QString loginButton READ loginButtonName CONSTANT)
    Q_PROPERTY(QString chatRequests READ chatRequestsName CONSTANT)
    Q_PROPERTY(QString chatMissions READ chatMissionsName CONSTANT)
    Q_PROPERTY(QString chatAcceptButton READ chatAcceptButtonName CONSTANT)
    Q_PROPERTY(QString chatDropButton READ chatDropButtonName CONSTANT)
public:
    using QObject::QObject;

    // The home map's five elements.
    static inline const QString homeMap = QStringLiteral("HomeMapKeysRegistry.map");
    // QML reads TourKeys.homeSearch through homeSearchName(), which returns this constant, so C++
    // and QML both get "HomeMapKeysRegistry.search". The getter carries the Name suffix because a
    // class cannot hold a data member and a function of the same name.
    static inline const QString homeSearch = QStringLiteral("HomeMapKeysRegistry.search");
    static inline const QString homeRadius = QStringLiteral("HomeMapKeysRegistry.radius");
    // The home map texts have no "Key" ending, unlike those of the app bars, the sign-in form and
    // the chat, so no single rule builds a text from the name of its constant.
    static inline const QString homeMapControls = QStringLiteral("HomeMapKeysRegistry.mapControls");
    static inline const QString homeAddMission = QStringLiteral("HomeMapKeysRegistry.addMission");
    // The whole search bar (field, filter and search buttons): no step of its own; the cards
    // keep it clear.
    static inline const QString homeSearchBar = QStringLiteral("HomeMapKeysRegistry.searchBar");
    // Desktop app bar.
    static inline const QString appBarRequests = QStringLiteral("CustomAppBar.requestsKey");
    // The desktop and tablet texts differ by prefix only: "CustomAppBar.missionsKey" here,
    // "CustomAppBarTablet.missionsKey" there. Using the constant of the wrong bar therefore
    // compiles and looks plausible, but names the other bar's element.
    static inline const QString appBarMissions = QStringLiteral("CustomAppBar.missionsKey");
    static inline const QString appBarMessages = QStringLiteral("CustomAppBar.messagesKey");
    static inline const QString appBarProfile = QStringLiteral("CustomAppBar.profileKey");
    static inline const QString appBarCoins = QStringLiteral("CustomAppBar.coinsKey");
    static inline const QString appBarNotifications = QStringLiteral("CustomAppBar.notificationsKey");
    // A key of its own beside appBarProfile: the two texts differ, so an element registered under
    // one is not registered under the other.
    static inline const QString appBarProfileAfterLogin = QStringLiteral("CustomAppBar.profileAfterLoginKey");
    // Tablet app bar.
    static inline const QString tabletAppBarRequests = QStringLiteral("CustomAppBarTablet.requestsKey");
    static inline const QString tabletAppBarMissions = QStringLiteral("CustomAppBarTablet.missionsKey");
    static inline const QString tabletAppBarMessages = QStringLiteral("CustomAppBarTablet.messagesKey");
    static inline const QString tabletAppBarProfile = QStringLiteral("CustomAppBarTablet.profileKey");
    static inline const QString tabletAppBarCoins = QStringLiteral("CustomAppBarTablet.coinsKey");
    static inline const QString tabletAppBarNotifications = QStringLiteral("CustomAppBarTablet.notificationsKey");
    static inline const QString tabletAppBarProfileAfterLogin
        = QStringLiteral("CustomAppBarTablet.profileAfterLoginKey");
    // Desktop sign-in form.
    static inline const QString loginUsername = QStringLiteral("AuthLandingPage.usernameFieldKey");
    // The text says "passwordField" where the constant says loginPassword, so refer to the
    // constant; a text rebuilt from its name would equal none of the keys.
    static inline const QString loginPassword = QStringLiteral("AuthLandingPage.passwordFieldKey");
    static inline const QString loginAgree = QStringLiteral("AuthLandingPage.agreeCheckKey");
    static inline const QString loginButton = QStringLiteral("AuthLandingPage.loginButtonKey");
    // Chat.
    static inline const QString chatRequests = QStringLiteral("ChatSidebar.requestsChatKey");
    // Not the same key as appBarMissions: "ChatSidebar.missionsChatKey" against
    // "CustomAppBar.missionsKey", so both elements can be registered at once without a clash.
    static inline const QString chatMissions = QStringLiteral("ChatSidebar.missionsChatKey");
    // The prefix changes within the chat group, from "ChatSidebar" to "ChatActionButtons", so a
    // prefix does not pick out the whole group.
    static inline const QString chatAcceptButton = QStringLiteral("ChatActionButtons.acceptButtonKey");
    static inline const QString chatDropButton = QStringLiteral("ChatActionButtons.dropButtonKey");

    // For QML.
    QString homeMapName() const { return homeMap; }
    // The returned QString shares the constant's data, so a read copies no characters. Its
    // property is CONSTANT and has no change signal, so the value must stay the same for the whole
    // run.
    QString homeSearchName() const { return homeSearch; }
    QString homeRadiusName() const { return homeRadius; }
    QString homeMapControlsName() const { return homeMapControls; }
    QString homeAddMissionName() const { return homeAddMission; }
    // Easy to mix up with homeSearchName(): that one gives "HomeMapKeysRegistry.search", this one
    // "HomeMapKeysRegistry.searchBar".
    QString homeSearchBarName() const { return homeSearchBar; }
    // A new key takes three edits: the constant, a getter like this one, and a Q_PROPERTY whose
    // READ names the getter. Without the property, C++ can still use the constant but QML reads
    // undefined.
    QString appBarRequestsName() const { return appBarRequests; }
    QString appBarMissionsName() const { return appBarMissions; }
    QString appBarMessagesName() const { return appBarMessages; }
    QString appBarProfileName() const { return appBarProfile; }
    QString appBarCoinsName() const { return appBarCoins; }
    QString appBarNotificationsName() const { return appBarNotifications; }
    QString appBarProfileAfterLoginName() const { return appBarProfileAfterLogin; }
    // The getters all return QString, so a wrong pairing still compiles: returning appBarRequests
    // here would hand the tablet bar the desktop's "CustomAppBar.requestsKey".
    QString tabletAppBarRequestsName() const { return tabletAppBarRequests; }
    QString tabletAppBarMissionsName() const { return tabletAppBarMissions; }
    QString tabletAppBarMessagesName() const { return tabletAppBarMessages; }
    QString tabletAppBarProfileName() const { return tabletAppBarProfile; }
    QString tabletAppBarCoinsName() const { return tabletAppBarCoins; }
    QString tabletAppBarNotificationsName() const { return tabletAppBarNotifications; }
    QString tabletAppBarProfileAfterLoginName() const { return tabletAppBarProfileAfterLogin; }
    // Renaming a getter means changing its READ entry too, since the code moc generates calls it
    // by that name and the build stops on a mismatch. QML pages are not affected, as they see only
    // the property name.
    QString loginUsernameName() const { return loginUsername; }
    QString loginPasswordName() const { return loginPassword; }
    QString loginAgreeName() const { return loginAgree; }
    QString loginButtonName() const { return loginButton; }
    QString chatRequestsName() const { return chatRequests; }
    QString chatMissionsName() const { return chatMissions; }
    QString chatAcceptButtonName() const { return chatAcceptButton; }
    // A renamed property is harder to catch than a renamed constant: C++ uses of the constant stop
    // compiling, while a QML page that keeps the old name can read undefined at run time.
    QString chatDropButtonName() const { return chatDropButton; }
};
