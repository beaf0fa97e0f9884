// SPDX-License-Identifier: MIT
#pragma once

#include "core/scope/scoped_store.h"
#include "services/failures/failure_status.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

class ChatProvider;
class DefaultRouter;

// What the chat page does: which variant it shows, the first load of each variant shown, the
// selection from its list, the location that names the selected chat and the phone's way back
// to the list.
class ChatPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool phoneWidth READ phoneWidth WRITE setPhoneWidth NOTIFY variantChanged)
    Q_PROPERTY(int variant READ variant NOTIFY variantChanged)
    // The route's chat id ("" for none).
    Q_PROPERTY(QString routeChatId READ routeChatId WRITE setRouteChatId NOTIFY routeChatIdChanged)
    // Announced only when they change, so that a view built for the chat stays.
    Q_PROPERTY(QString currentChatId READ currentChatId NOTIFY currentChatIdChanged)
    Q_PROPERTY(bool hasCurrentChat READ hasCurrentChat NOTIFY hasCurrentChatChanged)
    // A chat is selected and its record is neither there nor failed.
    Q_PROPERTY(bool chatLoading READ chatLoading NOTIFY chatStatusChanged)
    // Why the selected chat could not be opened, in the language shown ("" otherwise).
    Q_PROPERTY(QString chatFailure READ chatFailure NOTIFY chatStatusChanged)
    // That failure passes by itself once the server answers again.
    Q_PROPERTY(bool chatAwaitsServer READ chatAwaitsServer NOTIFY chatStatusChanged)
public:
    enum Variant { Desktop, PhoneList, PhoneConversation };
    Q_ENUM(Variant)

    explicit ChatPageModel(QObject *parent = nullptr);
    ChatPageModel(ChatProvider *provider, DefaultRouter *router, QObject *parent = nullptr);

    // Which variant a page shows: the phone list without a chat id, the phone conversation
    // with one, the sidebar page on wider windows.
    static Variant variantFor(bool phoneWidth, const QString &routeChatId);

    bool phoneWidth() const { return m_phoneWidth; }
    void setPhoneWidth(bool phoneWidth);
    int variant() const { return variantFor(m_phoneWidth, m_routeChatId); }
    QString routeChatId() const { return m_routeChatId; }
    void setRouteChatId(const QString &chatId);
    QString currentChatId() const;
    bool hasCurrentChat() const;
    bool chatLoading() const;
    QString chatFailure() const;
    bool chatAwaitsServer() const;

    // Once a variant is on screen (again after each switch of variant): loads the lists, then
    // selects the route's chat (desktop, phone conversation) or clears the selection (phone
    // list). Not awaited.
    Q_INVOKABLE void open();
    // A tile was tapped.
    Q_INVOKABLE void selectChat(const QString &chatId, int origin);
    Q_INVOKABLE void toggleSection(int origin);
    Q_INVOKABLE void toggleArchived();
    // The phone conversation's back arrow: the list, in place of the conversation.
    Q_INVOKABLE void back();
    // The selected chat (and the lists) again, after its record could not be loaded.
    Q_INVOKABLE void retryChat();

signals:
    void variantChanged();
    void routeChatIdChanged();
    void currentChatIdChanged();
    void hasCurrentChatChanged();
    void chatStatusChanged();

private:
    void initialize(const QString &chatId);
    void onProviderChanged();
    void onProviderReplaced();
    std::optional<FailureStatus> currentFailure() const;

    DefaultRouter *m_router = nullptr;
    ScopedStore<ChatProvider> m_provider;
    bool m_phoneWidth = false;
    QString m_routeChatId;
    bool m_opened = false;
    QString m_currentChatId;
    bool m_hasCurrentChat = false;
    bool m_chatLoading = false;
    std::optional<FailureStatus> m_chatFailure;
};
