// SPDX-License-Identifier: MIT
#pragma once

#include "conversation_message_model.h"

#include "apps/client/chat/application/chat_message_provider.h"
#include "core/scope/scoped_store.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class ChatConversations;
class ChatProvider;

// The conversation view of one chat: takes the chat's holder from the open conversations, starts
// it once, follows its state into the message model, forwards paging, sending, reactions and
// read marks, and says whether the thread is locked (blocked, or archived in the chat lists).
class ConversationViewModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString chatId READ chatId WRITE setChatId NOTIFY chatIdChanged)
    // Off on the phone: the current user shows the default avatar there.
    Q_PROPERTY(bool showOwnPhoto READ showOwnPhoto WRITE setShowOwnPhoto NOTIFY showOwnPhotoChanged)
    Q_PROPERTY(ConversationMessageModel *messages READ messages CONSTANT)
    Q_PROPERTY(bool locked READ locked NOTIFY lockedChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY stateChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY stateChanged)
    Q_PROPERTY(bool olderReached READ olderReached NOTIFY stateChanged)
    Q_PROPERTY(bool newerReached READ newerReached NOTIFY stateChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY stateChanged)
    // The conversation could not be loaded: its error and a retry instead of the empty view.
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY stateChanged)
    // The failed load passes by itself once the server answers again.
    Q_PROPERTY(bool loadAwaitsServer READ loadAwaitsServer NOTIFY stateChanged)
    // The chat's socket is down and being tried again.
    Q_PROPERTY(bool offline READ offline NOTIFY stateChanged)
    Q_PROPERTY(bool reactionUndelivered READ reactionUndelivered NOTIFY stateChanged)
    // Why the send bar's text was not sent (too long for one frame); empty otherwise.
    Q_PROPERTY(QString sendError READ sendError NOTIFY sendErrorChanged)
    Q_PROPERTY(QString replyId READ replyId NOTIFY replyChanged)
    Q_PROPERTY(QString replyText READ replyText NOTIFY replyChanged)
    Q_PROPERTY(QString replyAuthorName READ replyAuthorName NOTIFY replyChanged)
    Q_PROPERTY(QString replyKind READ replyKind NOTIFY replyChanged)
    // The chat's unsent words when the view took it: the same in every view of the chat.
    Q_PROPERTY(QString draft READ draft NOTIFY draftChanged)
public:
    struct Dependencies {
        // None: the followed scope's open conversations (none unless it follows the scope).
        std::function<std::shared_ptr<ChatMessageProvider>(const QString &chatId)> acquire;
        // None: the user of the followed scope.
        std::function<ConversationMessageModel::Me()> me;
        // The unsent words of a chat, read and kept for the user's scope; none: the followed
        // scope's open conversations keep them.
        std::function<QString(const QString &chatId)> draft;
        std::function<void(const QString &chatId, const QString &text)> keepDraft;
        // Follows the scope: its user, and the open conversations and the chat lists of each new
        // scope. Otherwise there are no chat lists: only a blocked chat is locked.
        bool followsScope = false;
        // The current scope's user, open conversations and chat lists, followed.
        static Dependencies fromLocator();
    };

    explicit ConversationViewModel(QObject *parent = nullptr);
    ConversationViewModel(Dependencies dependencies, QObject *parent);
    ~ConversationViewModel() override;

    void classBegin() override {}
    void componentComplete() override;

    QString chatId() const { return m_chatId; }
    void setChatId(const QString &chatId);
    bool showOwnPhoto() const { return m_showOwnPhoto; }
    void setShowOwnPhoto(bool show);
    ConversationMessageModel *messages() { return &m_model; }
    bool locked() const { return m_locked; }
    bool loading() const;
    bool refreshing() const;
    bool empty() const { return m_model.count() == 0; }
    bool olderReached() const;
    bool newerReached() const;
    QString errorMessage() const;
    bool loadFailed() const;
    bool loadAwaitsServer() const;
    bool offline() const { return m_holder && m_holder->state().offline; }
    bool reactionUndelivered() const { return m_holder && m_holder->state().reactionUndelivered; }
    QString sendError() const { return m_sendError; }
    QString replyId() const { return m_replyId; }
    QString replyText() const { return m_replyText; }
    QString replyAuthorName() const { return m_replyAuthorName; }
    QString replyKind() const { return m_replyKind; }
    QString draft() const { return m_draft; }
    ChatMessageProvider *holder() const { return m_holder.get(); }

    // Loads the conversation again after a failed load.
    Q_INVOKABLE void retry();
    // Sends an undelivered own message again; false when the row cannot be sent again.
    Q_INVOKABLE bool resend(int row);
    // Paging at the two ends of the list.
    Q_INVOKABLE void loadOlder();
    Q_INVOKABLE void loadNewer();
    // The list moved, or its rows or the state changed: a page at the end it stands near
    // (ConversationRules::pageToLoad).
    Q_INVOKABLE void pageFrom(qreal fromTop, qreal viewHeight, qreal contentHeight, bool followingEnd, bool atEnd);
    // Sends with the current reply target and clears it; false when nothing was sent.
    Q_INVOKABLE bool send(const QString &text);
    // The send bar's text changed: a refusal no longer applies.
    Q_INVOKABLE void clearSendError();
    Q_INVOKABLE bool sendImage(const QString &fileUrlOrPath);
    Q_INVOKABLE bool sendVoice(const QString &fileUrlOrPath, int durationMs);
    Q_INVOKABLE void react(int row, const QString &emoji);
    Q_INVOKABLE void startReply(int row);
    Q_INVOKABLE void cancelReply();
    // A row was built: an incoming message not yet read is reported once.
    Q_INVOKABLE void rowShown(int row);
    // The send bar's text, kept as the chat's draft.
    Q_INVOKABLE void keepDraft(const QString &text);

    // The reply target as sent: none for an empty id.
    static std::optional<QString> replyTarget(const QString &replyId);
    // A file URL from a dialog, or a plain path.
    static QString localPath(const QString &fileUrlOrPath);

signals:
    void chatIdChanged();
    void showOwnPhotoChanged();
    void lockedChanged();
    void stateChanged();
    void replyChanged();
    void sendErrorChanged();
    void draftChanged();

private:
    void attach();
    ChatConversations *conversations() const;
    ConversationMessageModel::Me me() const;
    void sync();
    void updateLocked();
    QString draftKey() const;
    bool sendKind(ChatViewMessageKind kind, const QString &text);

    Dependencies m_deps;
    QString m_chatId;
    bool m_showOwnPhoto = true;
    bool m_complete = false;
    bool m_locked = false;
    std::shared_ptr<ChatMessageProvider> m_holder;
    QMetaObject::Connection m_holderConnection;
    // Bound before the scope, so that a new scope's conversation is attached with its chat lists
    // and its drafts.
    ScopedStore<ChatProvider> m_chatList;
    ScopedStore<ChatConversations, &QObject::destroyed> m_conversations;
    ScopedStore<UserScope, &UserScope::userReloaded> m_scope;
    // The holder's messages revision the rows show (for that holder), so that a page or a frame
    // reaches the rows as the change it was.
    const ChatMessageProvider *m_syncedHolder = nullptr;
    quint64 m_syncedRevision = 0;
    ConversationMessageModel m_model;
    QSet<QString> m_reportedRead;
    QString m_replyId;
    QString m_replyText;
    QString m_replyAuthorName;
    QString m_replyKind;
    QString m_sendError;
    QString m_draft;
};
