// SPDX-License-Identifier: MIT
// The conversation view's rules (day labels, system cards, the locked test, reactions) as
// tables, and its message model and view model over a real conversation holder against the
// seeded back end: pages and live frames become fine-grained row changes, never a reset.
#pragma once

#include "conversation_fixture.h"

#include "apps/client/chat/conversation/conversation_message_model.h"

#include <QObject>

using conversationtest::ConversationFixture;

// The row of a message with this text, or -1.
inline int rowWithText(const ConversationMessageModel &model, const QString &text)
{
    for (int row = 0; row < model.count(); ++row) {
        if (model.data(model.index(row), ConversationMessageModel::TextRole).toString() == text)
            return row;
    }
    return -1;
}

class ChatConversationViewTest : public QObject {
    Q_OBJECT

private slots:
    void dayLabel_data();
    void dayLabel();
    void dayLabelFollowsTheLocale();
    void customMessages_data();
    void customMessages();
    void voiceDurations_data();
    void voiceDurations();
    void lockedThread_data();
    void lockedThread();
    void smallRules();
    void pageToLoad_data();
    void pageToLoad();

    void modelFollowsTheConversationInPlace();
    void sendsRepliesAndReadMarks();
    void blockedChatIsLocked();
    void senderOfEachBubble_data();
    void senderOfEachBubble();
    void aFailedLoadShowsItsErrorAndRetries();
    void undeliveredMessagesCanBeSentAgain();
    void serverTextsNeverNameLocalFiles();
    void rowChangesMatchTheWholeList();
    void meIsTheScopesUser();
    void viewGoneBeforeStartStartsNothing();
    void aChatOpenedAgainShowsItsHeldRowsAtOnce();
};
