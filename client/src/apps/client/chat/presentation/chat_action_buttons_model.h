// SPDX-License-Identifier: MIT
#pragma once

#include "chat_action_rules.h"

#include "core/scope/scoped_store.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class ChatMissionCard;
class ChatProvider;

// The action card above a conversation: which action it offers for the selected chat, whether
// its buttons take taps, and the action itself through the mission card. A failed action shows
// its text as an error toast.
class ChatActionButtonsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool phone READ phone WRITE setPhone NOTIFY phoneChanged)
    Q_PROPERTY(int card READ card NOTIFY changed)
    Q_PROPERTY(bool hasCard READ hasCard NOTIFY changed)
    Q_PROPERTY(bool showTitle READ showTitle NOTIFY changed)
    Q_PROPERTY(bool buttonsEnabled READ buttonsEnabled NOTIFY changed)
    Q_PROPERTY(QString buttonLabel READ buttonLabel NOTIFY changed)
    Q_PROPERTY(QString tourKey READ tourKey NOTIFY changed)
public:
    enum Card { None, Accept, DropWorker, GiveUp };
    Q_ENUM(Card)

    // Reads the current scope's chat lists (following the scope) and the registered mission card.
    explicit ChatActionButtonsModel(QObject *parent = nullptr);
    ChatActionButtonsModel(ChatProvider *chats, ChatMissionCard *missions, QObject *parent = nullptr);

    bool phone() const { return m_phone; }
    void setPhone(bool phone);
    int card() const;
    bool hasCard() const { return card() != None; }
    bool showTitle() const;
    bool buttonsEnabled() const;
    // The desktop's labels are translated; the phone's worker buttons keep fixed English ones.
    static QString buttonLabelFor(int card, bool phone);
    QString buttonLabel() const { return buttonLabelFor(card(), m_phone); }
    // The tour target the card's button carries: the poster's accept and drop buttons have a
    // tour each; the worker's give-up button has none, so the poster's drop tour never points at it.
    static QString tourKeyFor(int card);
    QString tourKey() const { return tourKeyFor(card()); }

    // The card's action for the selected chat; nothing while a mission operation runs.
    Q_INVOKABLE void act();

signals:
    void phoneChanged();
    void changed();
    // After an action: "" on success, else the failure text (also shown as a toast).
    void actionFinished(const QString &failure);

private:
    void attach();
    ChatActionRules::CardInputs inputs() const;

    QPointer<ChatMissionCard> m_missions;
    ScopedStore<ChatProvider> m_chats;
    bool m_phone = false;
};
