// SPDX-License-Identifier: MIT
#pragma once

#include "components/tone.h"
#include "core/links/coin_purchase.h"
#include "core/scope/scoped_store.h"
#include "mission_panel_rules.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

struct MissionStoreSet;
class MissionActionsStore;
class OpenMissionStore;

// The mission view panel (desktop, tablet and mobile forms) as QML sees it: what the content
// area shows, the request button and where every action leads. It reads the one open mission
// of the open mission store and acts only while that mission is the one its route names; otherwise
// it shows "mission_not_found" and offers no action. Made by QML, it follows the current scope:
// after a sign-in it reads that user's stores.
class MissionPanelModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString missionId READ missionId WRITE setMissionId NOTIFY missionIdChanged)
    // "home" or "request": picks the profile, chat and close routes and the active-link notice.
    Q_PROPERTY(QString openSource READ openSource WRITE setOpenSource NOTIFY openSourceChanged)
    Q_PROPERTY(bool mobile READ isMobile WRITE setMobile NOTIFY mobileChanged)

    // "loading", "notFound" or "content".
    Q_PROPERTY(QString phase READ phase NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString headerTitle READ headerTitle NOTIFY changed)
    Q_PROPERTY(QString posterName READ posterName NOTIFY changed)
    Q_PROPERTY(QString posterLogin READ posterLogin NOTIFY changed)
    Q_PROPERTY(QString posterPhotoPath READ posterPhotoPath NOTIFY changed)
    Q_PROPERTY(int coins READ coins NOTIFY changed)
    Q_PROPERTY(QString createdDateText READ createdDateText NOTIFY changed)
    Q_PROPERTY(QString categoryKey READ categoryKey NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(double latitude READ latitude NOTIFY changed)
    Q_PROPERTY(double longitude READ longitude NOTIFY changed)
    Q_PROPERTY(QStringList attachments READ attachments NOTIFY changed)
    // "", "open_chat", "send_request" or "remove_request".
    Q_PROPERTY(QString requestButtonKey READ requestButtonKey NOTIFY changed)
    Q_PROPERTY(bool requestButtonEnabled READ requestButtonEnabled NOTIFY changed)
    Q_PROPERTY(Tones::Tone requestButtonTone READ requestButtonTone NOTIFY changed)
    Q_PROPERTY(bool activeLinkNotice READ activeLinkNotice NOTIFY changed)
    Q_PROPERTY(bool sending READ isSending NOTIFY changed)
    // Why the last send failed, shown in the popup that stays open with what was typed; "" else.
    Q_PROPERTY(QString requestSendError READ requestSendError NOTIFY changed)
    Q_PROPERTY(QString tileServer READ tileServer CONSTANT)

public:
    explicit MissionPanelModel(QObject *parent = nullptr);
    // Tests hand their own stores; QML uses the current scope's.
    explicit MissionPanelModel(const MissionStoreSet &stores, QObject *parent = nullptr);

    QString missionId() const { return m_missionId; }
    void setMissionId(const QString &id);
    enum class Source { Home, Request };
    QString openSource() const;
    void setOpenSource(const QString &source);
    bool isMobile() const { return m_mobile; }
    void setMobile(bool mobile);

    QString phase() const;
    QString title() const;
    QString headerTitle() const;
    QString posterName() const;
    QString posterLogin() const;
    QString posterPhotoPath() const;
    int coins() const;
    QString createdDateText() const;
    QString categoryKey() const;
    QString description() const;
    double latitude() const;
    double longitude() const;
    QStringList attachments() const;
    missionpanel::RequestButton requestButton() const;
    QString requestButtonKey() const;
    bool requestButtonEnabled() const;
    Tone requestButtonTone() const;
    bool activeLinkNotice() const;
    bool isSending() const { return m_sending; }
    QString requestSendError() const { return m_requestSendError; }
    // The configured tile host; empty before the configuration is loaded.
    static QString tileServer();

    // The open mission is the route's one.
    Q_INVOKABLE bool showsOwnMission() const;
    // Right after the panel is first shown: desktop loads its mission, or shows it at once when
    // it is open and reads it again behind it; mobile always clears and reloads.
    Q_INVOKABLE void start();
    // The request button: opens the chat, runs the coin test, or removes the request (an
    // accepted one once confirmed); the outcome arrives as one of the signals below.
    Q_INVOKABLE void pressRequestButton();
    // The confirmation's yes: removes the request if the button still offers that.
    Q_INVOKABLE void confirmRemove();
    // The popup's send action, bound to the mission the popup was opened for.
    Q_INVOKABLE void sendRequest(const QString &forMissionId, const QString &message, const QString &priceText);
    // A popup opened anew shows no earlier failure.
    Q_INVOKABLE void clearRequestSendError();
    // Desktop close: clears the open mission, its media and the sent link; the route to go to.
    Q_INVOKABLE QString close();
    // The poster's profile: {name, parameters, query} for Router.goNamed.
    Q_INVOKABLE QVariantMap posterProfileRoute(const QString &currentLocation) const;
    // Puts the link on the clipboard; returns it.
    Q_INVOKABLE QString share();
    // Where the not-enough-coins dialog's "buy_more_coins" leads.
    Q_INVOKABLE static QString coinPurchaseRoute() { return CoinPurchase::route(); }

    // Price field helpers for the popup.
    Q_INVOKABLE static QString filterPrice(const QString &previous, const QString &edited);
    Q_INVOKABLE static QString priceError(const QString &text);
    // A figure of the coin chips in the locale's digits (the chips add the translated word, so
    // that a change of language redraws them).
    Q_INVOKABLE static QString coinsDigits(int coins);

    missionpanel::ButtonInput buttonInput() const;

signals:
    void missionIdChanged();
    void openSourceChanged();
    void mobileChanged();
    void changed();
    void notEnoughCoins();
    // The coin test passed: show the popup for this mission.
    void requestPopupWanted(const QString &missionId, const QString &title, int coins);
    // {name, parameters, query} of the chat route.
    void openChatWanted(const QVariantMap &route);
    // Result of a send: an empty error on success.
    void requestSendFinished(const QString &error);
    // The button would withdraw an accepted request: ask first, then confirmRemove().
    void removeConfirmationWanted();
    void requestRemoveFinished(const QString &error);

private:
    void removeRequest();

    // Who is signed in (the button's rule, the coin test); bound first, so that the stores'
    // announcements after a change of scope already read the new user.
    ScopedStore<UserScope, &UserScope::userReloaded> m_scope;
    // Bound before the open mission, which may start a load in the new scope.
    ScopedStore<MissionActionsStore> m_actions;
    ScopedStore<OpenMissionStore> m_provider;
    // start() was asked for: a panel that finds new stores loads its mission from them.
    bool m_started = false;
    QString m_missionId;
    Source m_source = Source::Home;
    bool m_mobile = false;
    bool m_sending = false;
    QString m_requestSendError;
};
