// SPDX-License-Identifier: MIT
#include "conversation_view_model.h"

#include "core/helpers/server_recovery.h"

#include "conversation_rules.h"

#include "apps/client/chat/application/chat_conversations.h"
#include "apps/client/chat/application/chat_provider.h"
#include "apps/client/chat/application/chat_view_records.h"
#include "core/config/client_app_config.h"
#include "core/scope/user_scope.h"
#include "services/locator/locator.h"

#include <QTimer>
#include <QUrl>

// Binds one chat to the view: it takes the chat's shared ChatMessageProvider as its holder,
// mirrors the holder's state into m_model and hands the user's actions back to it. attach() picks
// holder and draft when the chat or the user scope changes; after that each stateChanged of the
// holder runs sync(), which brings rows, reply and lock up to date. Actions start coroutines that
// nobody waits for, and their return values tell only whether something was started. Under QML
// nothing is attached before componentComplete().
ConversationViewModel::Dependencies ConversationViewModel::Dependencies::fromLocator()
{
    // The open conversations and their drafts are the followed scope's.
    Dependencies d;
    // The callbacks stay empty, which makes me(), attach() and keepDraft() fall back to the
    // scope's own objects.
    d.followsScope = true;
    return d;
}

ConversationViewModel::ConversationViewModel(QObject *parent)
    : ConversationViewModel(Dependencies::fromLocator(), parent)
{
}

// With followsScope the find functions are left empty; otherwise they return null, so that the
// view model works from the callbacks in its dependencies alone. The argument has been moved from
// by then, so the followers read m_deps, which must be declared before them because members are
// initialised in declaration order. A changed scope needs just a sync(), while a replaced one
// needs a new holder and so attach().
ConversationViewModel::ConversationViewModel(Dependencies dependencies, QObject *parent)
    : QObject(parent), m_deps(std::move(dependencies)),
      m_chatList(this,
                 {.changed = [this] { updateLocked(); },
                  .replaced = {},
                  .find = m_deps.followsScope ? std::function<ChatProvider *(ChatProvider *)>()
                                              : [](ChatProvider *) { return static_cast<ChatProvider *>(nullptr); }}),
      m_conversations(this,
                      {.changed = {},
                       .replaced = {},
                       .find = m_deps.followsScope
                           ? std::function<ChatConversations *(ChatConversations *)>()
                           : [](ChatConversations *) { return static_cast<ChatConversations *>(nullptr); }}),
      // The next user's conversation and chat lists, never the gone ones; a reload of the user
      // (a new photo) shows in the rows.
      m_scope(this,
              {.changed = [this] { sync(); },
               .replaced = [this] { attach(); },
               .find = m_deps.followsScope ? std::function<UserScope *(UserScope *)>()
                                           : [](UserScope *) { return static_cast<UserScope *>(nullptr); }})
{
    // The model is a member and is destroyed before the QObject base deletes its children, so
    // having this as parent does not delete it twice.
    m_model.setParent(this);
    connect(&m_model, &ConversationMessageModel::countChanged, this, &ConversationViewModel::stateChanged);
}

ConversationViewModel::~ConversationViewModel()
{
    // The holder is shared and can outlive this object. QObject would cut the connection only
    // after the members are gone, and a stateChanged in between would run sync() on destroyed
    // members.
    disconnect(m_holderConnection);
}

ConversationMessageModel::Me ConversationViewModel::me() const
{
    if (m_deps.me)
        return m_deps.me();
    ConversationMessageModel::Me me;
    const UserScope *scope = m_scope.get();
    // The empty id returned here makes isMine() false for all messages.
    if (!scope || !scope->signedIn())
        return me;
    // The id is set before the user record is checked, so own messages are recognised even while
    // name and photo are not there yet.
    me.id = scope->userId();
    const std::optional<CurrentUser> &user = scope->user();
    if (!user)
        return me;
    me.name = user->login();
    const auto config = Locator::instance().find<ClientAppConfig>();
    const QString photoId = user->photoId().value_or(QString());
    if (config && !photoId.isEmpty())
        me.photo = ChatViewRecords::photoAddress(config->backendWeb(), me.id, photoId);
    return me;
}

void ConversationViewModel::componentComplete()
{
    // From here on setChatId() attaches at once. An id set by QML before this point was just
    // stored, and the attach below picks it up.
    m_complete = true;
    attach();
}

void ConversationViewModel::setChatId(const QString &chatId)
{
    if (chatId == m_chatId)
        return;
    m_chatId = chatId;
    emit chatIdChanged();
    // Created from C++ there is no componentComplete: attach at once.
    if (m_complete || !qmlEngine(this))
        attach();
}

void ConversationViewModel::setShowOwnPhoto(bool show)
{
    if (show == m_showOwnPhoto)
        return;
    m_showOwnPhoto = show;
    emit showOwnPhotoChanged();
    // The photo is a value of the rows and not of the chat, so the holder and its revision stay
    // and the rows are refreshed with the new user data.
    sync();
}

// Starts over for the current chat id. The old connection is cut before the old holder is
// released, and the reply, the send error and the read reports are dropped because they belong to
// the old chat. With an empty id there is no holder, and sync() shows an empty conversation.
void ConversationViewModel::attach()
{
    disconnect(m_holderConnection);
    m_holder.reset();
    // A new holder could lie at the address of the old one. With the pointer cleared, sync()
    // cannot mistake it for the holder already shown and does a full update.
    m_syncedHolder = nullptr;
    m_reportedRead.clear();
    cancelReply();
    clearSendError();
    ChatConversations *conversations = this->conversations();
    if (!m_chatId.isEmpty() && m_deps.acquire)
        m_holder = m_deps.acquire(m_chatId);
    else if (!m_chatId.isEmpty() && conversations)
        m_holder = conversations->acquire(m_chatId);
    QString draft;
    if (!m_chatId.isEmpty() && m_deps.draft)
        draft = m_deps.draft(draftKey());
    else if (!m_chatId.isEmpty() && conversations)
        draft = conversations->draft(draftKey());
    // keepDraft() also writes m_draft, so a chat whose stored draft equals the text last kept
    // raises no signal.
    if (draft != m_draft) {
        m_draft = draft;
        emit draftChanged();
    }
    if (m_holder) {
        // Connected before the load is started below, so that the first state change of the load
        // is seen.
        m_holderConnection
            = connect(m_holder.get(), &ChatMessageProvider::stateChanged, this, &ConversationViewModel::sync);
        // Started once, after the view's first frame; nobody waits for it, and a view that is
        // gone by then starts nothing.
        QPointer<ConversationViewModel> self(this);
        // The waiting timer must not keep the holder alive, so it has a weak pointer and takes a
        // strong one only when it fires.
        std::weak_ptr<ChatMessageProvider> weak = m_holder;
        QTimer::singleShot(0, this, [self, weak] {
            const auto holder = weak.lock();
            // The last test catches a switch to another chat before the timer fired: the old
            // holder may still live in another view, but this view no longer has a reason to start
            // it.
            if (!self || !holder || self->m_holder != holder)
                return;
            const ChatMessageState &s = holder->state();
            if (s.isLoading || !s.currentChatId.isEmpty())
                return; // another view of this chat started it
            // The holder is a parameter and not a capture: parameters are copied into the
            // coroutine's frame and live until it ends, while captures would go with the temporary
            // lambda at the first suspension. The other calls into the holder follow the same
            // pattern, so they can finish after this view is gone.
            [](std::shared_ptr<ChatMessageProvider> h) -> QCoro::Task<> { co_await h->initChat(); }(holder);
        });
    }
    // Needed even when a load follows: another view may have filled the holder already, and
    // without a holder the rows of the last chat have to go.
    sync();
}

void ConversationViewModel::sync()
{
    ConversationMessageModel::Me me = this->me();
    if (!m_showOwnPhoto)
        me.photo.clear();
    // Static, because the reference below must stay valid for the whole method when there is no
    // holder.
    static const ChatMessageState initial;
    const ChatMessageState &s = m_holder ? m_holder->state() : initial;
    // The change describes a single step, so it fits only a model that is exactly one revision
    // behind. With revision 7 shown, 7 refreshes the people alone, 8 with an insertion recorded is
    // applied as inserted or updated rows, and 9, a change without that record or another holder
    // goes through the full update.
    const ChatMessageProvider::MessagesChange *change = m_holder ? &m_holder->lastMessagesChange() : nullptr;
    if (change && m_syncedHolder == m_holder.get() && change->revision == m_syncedRevision)
        m_model.insert(s.messages, {}, s.otherUsers, me); // the messages are as shown
    else if (change && m_syncedHolder == m_holder.get() && change->revision == m_syncedRevision + 1 && change->inserted)
        change->updated.isEmpty() ? m_model.insert(s.messages, *change->inserted, s.otherUsers, me)
                                  : m_model.updateRows(s.messages, change->updated, s.otherUsers, me);
    else
        m_model.update(s.messages, s.otherUsers, me);
    // Recorded after the model has taken the messages; the next sync() measures its step from
    // here.
    m_syncedHolder = m_holder.get();
    m_syncedRevision = change ? change->revision : 0;
    // The message being answered may have left the list, and then the reply to it is dropped.
    if (!m_replyId.isEmpty() && m_model.rowOf(m_replyId) < 0)
        cancelReply();
    updateLocked();
    // Sent on each sync, even if nothing differs, and after rows, reply and lock are settled, so
    // that listeners read values that belong together.
    emit stateChanged();
}

void ConversationViewModel::updateLocked()
{
    bool blocked = false;
    // The block is read from the holder's chat and the archived phase from the chat lists, so this
    // runs both from sync() and when the chat list changes.
    if (m_holder && m_holder->state().currentChat)
        blocked = m_holder->state().currentChat->isBlocked();
    bool locked = blocked;
    if (!locked && m_chatList) {
        const ChatProvider::State &list = m_chatList->state();
        // The lists are searched by the canonical id, since the view may have been opened under
        // another id of the same chat.
        locked = ConversationRules::threadLocked(false, m_chatList->canonicalChatId(m_chatId), list.chats,
                                                 list.archivedChats);
    }
    if (locked != m_locked) {
        m_locked = locked;
        // A locked chat cannot send, so a reply in progress is given up; unlocking does not bring
        // it back.
        if (locked)
            cancelReply();
        emit lockedChanged();
    }
}

bool ConversationViewModel::loading() const
{
    return m_holder && m_holder->state().isLoading;
}

bool ConversationViewModel::refreshing() const
{
    return m_holder && m_holder->state().isRefreshing;
}

bool ConversationViewModel::olderReached() const
{
    // No holder counts as both ends reached, which makes pageFrom() ask for nothing.
    return !m_holder || m_holder->state().olderReached;
}

bool ConversationViewModel::newerReached() const
{
    return !m_holder || m_holder->state().newerReached;
}

QString ConversationViewModel::errorMessage() const
{
    if (!m_holder)
        return QString();
    // A failed load names what failed (the server away, offline, too slow) in the language shown.
    const ChatMessageState &s = m_holder->state();
    // The message decides whether there is an error at all; the failure only changes its wording.
    // A failure with an empty message gives an empty text.
    return s.loadFailure && !s.errorMessage.isEmpty() ? s.loadFailure->text() : s.errorMessage;
}

bool ConversationViewModel::loadAwaitsServer() const
{
    // The two branches differ in type, so the result is a temporary copy, which the const
    // reference keeps alive to the end of the method.
    const std::optional<FailureStatus> &failure = m_holder ? m_holder->state().loadFailure : std::nullopt;
    return loadFailed() && failure && ServerRecovery::awaitsServer(*failure);
}

bool ConversationViewModel::loadFailed() const
{
    // An error while rows are shown is not a failed load; errorMessage() still reports it.
    return m_holder && !m_holder->state().isLoading && m_model.count() == 0
        && !m_holder->state().errorMessage.isEmpty();
}

void ConversationViewModel::retry()
{
    // This also guarantees a holder for the call below and refuses a retry while a load is
    // running.
    if (!loadFailed())
        return;
    [](std::shared_ptr<ChatMessageProvider> h) -> QCoro::Task<> { co_await h->initChat(); }(m_holder);
}

bool ConversationViewModel::resend(int row)
{
    const ChatViewMessage *m = m_model.messageAt(row);
    // A row out of place gives no message and is refused here, as is one whose own role does not
    // offer a resend.
    if (!m_holder || m_locked || !m
        || !m_model.data(m_model.index(row), ConversationMessageModel::CanResendRole).toBool())
        return false;
    [](std::shared_ptr<ChatMessageProvider> h, QString id) -> QCoro::Task<> {
        co_await h->resend(std::move(id));
    }(m_holder, m->id);
    return true;
}

void ConversationViewModel::loadOlder()
{
    // One page request at a time: the holder refuses a repeated anchor only once its page came.
    if (!m_holder || m_holder->state().isLoading || m_holder->state().isRefreshing || m_model.count() == 0)
        return;
    // The edge message is copied, because the model's rows may change while the request is
    // waiting. The count test above makes row 0 safe to dereference.
    [](std::shared_ptr<ChatMessageProvider> h, ChatViewMessage edge) -> QCoro::Task<> {
        co_await h->loadMore(ChatMessageProvider::Direction::previous, std::move(edge));
    }(m_holder, *m_model.messageAt(0));
}

void ConversationViewModel::loadNewer()
{
    // One page request at a time: the holder refuses a repeated anchor only once its page came.
    if (!m_holder || m_holder->state().isLoading || m_holder->state().isRefreshing || m_model.count() == 0)
        return;
    // The newest message stored on the server: pending ones are not known there.
    for (int row = m_model.count() - 1; row >= 0; --row) {
        // With rows s1, s2 and a pending p3, the page is asked for after s2. If all rows are
        // pending, nothing is asked for.
        const ChatViewMessage *m = m_model.messageAt(row);
        if (m->isPending())
            continue;
        [](std::shared_ptr<ChatMessageProvider> h, ChatViewMessage edge) -> QCoro::Task<> {
            co_await h->loadMore(ChatMessageProvider::Direction::next, std::move(edge));
        }(m_holder, *m);
        return;
    }
}

void ConversationViewModel::pageFrom(qreal fromTop, qreal viewHeight, qreal contentHeight, bool followingEnd,
                                     bool atEnd)
{
    // Loading and refreshing both count as busy, matching the tests that loadOlder() and
    // loadNewer() make themselves.
    const ConversationRules::ListPlace place{m_model.count(), fromTop, viewHeight, contentHeight, followingEnd, atEnd};
    switch (ConversationRules::pageToLoad(place, loading() || refreshing(), olderReached(), newerReached())) {
    case ConversationRules::PageEnd::older:
        loadOlder();
        break;
    case ConversationRules::PageEnd::newer:
        loadNewer();
        break;
    case ConversationRules::PageEnd::none:
        break;
    }
}

std::optional<QString> ConversationViewModel::replyTarget(const QString &replyId)
{
    // An empty id means no reply, which the holder is told by an absent value and not by an empty
    // one.
    return replyId.isEmpty() ? std::nullopt : std::optional<QString>(replyId);
}

QString ConversationViewModel::localPath(const QString &fileUrlOrPath)
{
    const QUrl url(fileUrlOrPath);
    return url.isLocalFile() ? url.toLocalFile() : fileUrlOrPath;
}

bool ConversationViewModel::sendKind(ChatViewMessageKind kind, const QString &text)
{
    if (!m_holder || m_locked || text.isEmpty())
        return false;
    // Read before cancelReply(), which clears the id.
    const std::optional<QString> reply = replyTarget(m_replyId);
    cancelReply();
    [](std::shared_ptr<ChatMessageProvider> h, ChatViewMessageKind k, QString t,
       std::optional<QString> r) -> QCoro::Task<> {
        QCoro::Task<> sending = h->sendMessage(h->state().currentChatId, k, std::move(t), std::move(r));
        co_await std::move(sending);
    }(m_holder, kind, text, reply);
    return true;
}

bool ConversationViewModel::send(const QString &text)
{
    // Only the test is trimmed; the text goes out with its spaces.
    if (text.trimmed().isEmpty())
        return false;
    // Refused here, so that the words stay in the send bar.
    if (m_holder && !m_locked && !m_holder->textFits(text, replyTarget(m_replyId))) {
        // The reply is still in place after this refusal, as cancelReply() runs only once
        // sendKind() accepts the text.
        m_sendError = qtTrId("chat_message_too_long");
        emit sendErrorChanged();
        return false;
    }
    clearSendError();
    // With no holder or a locked chat the length test was skipped, and sendKind() returns false
    // without a send error.
    return sendKind(ChatViewMessageKind::text, text);
}

void ConversationViewModel::clearSendError()
{
    if (m_sendError.isEmpty())
        return;
    m_sendError.clear();
    emit sendErrorChanged();
}

bool ConversationViewModel::sendImage(const QString &fileUrlOrPath)
{
    return sendKind(ChatViewMessageKind::image, localPath(fileUrlOrPath));
}

bool ConversationViewModel::sendVoice(const QString &fileUrlOrPath, int durationMs)
{
    Q_UNUSED(durationMs) // the conversation announces every recording with its own duration
    return sendKind(ChatViewMessageKind::voice, localPath(fileUrlOrPath));
}

void ConversationViewModel::react(int row, const QString &emoji)
{
    const ChatViewMessage *m = m_model.messageAt(row);
    // A pending message is not known to the server yet, so it cannot take a reaction; startReply()
    // refuses it for the same reason.
    if (!m_holder || m_locked || !m || emoji.isEmpty() || m->isPending())
        return;
    [](std::shared_ptr<ChatMessageProvider> h, QString chatId, ChatViewMessage message, QString e) -> QCoro::Task<> {
        co_await h->reactToMessage(chatId, std::move(message), std::move(e));
    }(m_holder, m_chatId, *m, emoji);
}

void ConversationViewModel::startReply(int row)
{
    const ChatViewMessage *m = m_model.messageAt(row);
    if (m_locked || !m || m->isPending())
        return;
    m_replyId = m->id;
    m_replyKind = enumText(m->kind);
    // The text of the other kinds is an address or a card body and not words to quote, so it is
    // left empty and the kind tells the view what to draw.
    m_replyText = m->kind == ChatViewMessageKind::text ? m->message : QString();
    m_replyAuthorName = m_model.nameOf(m->sentBy);
    emit replyChanged();
}

void ConversationViewModel::cancelReply()
{
    // The id marks a running reply. Without one there is nothing to clear and no signal, which
    // lets the other methods call this freely.
    if (m_replyId.isEmpty())
        return;
    m_replyId.clear();
    m_replyText.clear();
    m_replyAuthorName.clear();
    m_replyKind.clear();
    emit replyChanged();
}

QString ConversationViewModel::draftKey() const
{
    // A chat reached under another of its ids keeps one draft.
    return m_chatList ? m_chatList->canonicalChatId(m_chatId) : m_chatId;
}

void ConversationViewModel::keepDraft(const QString &text)
{
    ChatConversations *conversations = this->conversations();
    if (m_chatId.isEmpty() || (!m_deps.keepDraft && !conversations))
        return;
    // No draftChanged here: the text comes in through this call, and attach() compares the next
    // chat's draft with it.
    m_draft = text;
    if (m_deps.keepDraft)
        m_deps.keepDraft(draftKey(), text);
    else
        conversations->setDraft(draftKey(), text);
}

ChatConversations *ConversationViewModel::conversations() const
{
    // Followed with the scope: the next user's, never the gone one's.
    return m_conversations.get();
}

void ConversationViewModel::rowShown(int row)
{
    const ChatViewMessage *m = m_model.messageAt(row);
    if (!m_holder || !m)
        return;
    const QString me = this->me().id;
    // Nothing is reported for own, already read or pending messages, or when nobody is signed in.
    if (me.isEmpty() || m->sentBy == me || m->status == ChatViewMessageStatus::read || m->isPending()
        || m_reportedRead.contains(m->id))
        return;
    // Noted before the request starts, so that a row shown again while it is under way sends no
    // second one. attach() empties the set.
    m_reportedRead.insert(m->id);
    [](std::shared_ptr<ChatMessageProvider> h, QString chatId, ChatViewMessage message) -> QCoro::Task<> {
        co_await h->messageRead(chatId, std::move(message));
    }(m_holder, m_chatId, *m);
}
