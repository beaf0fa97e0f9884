// SPDX-License-Identifier: MIT
#include "report_abuse_form.h"

#include "report_abuse_provider.h"
#include "reported_users_provider.h"

#include "core/scope/user_scope.h"

#include <QTimer>

// Stands between one report popup and the report provider, which holds a single draft that may
// belong to another user. Reads show the reason and description only when the draft is about this
// popup's user, and edits first move the draft there. Changes in the provider, in its list of
// reported users or in the popup's id lead to keepOnUser(), which queues that move when needed,
// and then to changed(). Confirming submits through the provider and emits sent() only if its
// state shows success.
ReportAbuseForm::ReportAbuseForm(QObject *parent)
    : QObject(parent), m_provider(this,
                                  {.changed =
                                       [this] {
                                           keepOnUser();
                                           emit changed();
                                       },
                                   .replaced =
                                       [this] {
                                           bindProvider();
                                           keepOnUser();
                                           emit changed();
                                       },
                                   .find = {}})
{
    bindProvider();
}

ReportAbuseForm::ReportAbuseForm(ReportAbuseProvider *provider, QObject *parent)
    : QObject(parent), m_provider(this,
                                  {.changed =
                                       [this] {
                                           keepOnUser();
                                           emit changed();
                                       }},
                                  provider)
{
    // A given provider is not announced as a replacement, so the list of reported users is
    // connected here.
    bindProvider();
}

void ReportAbuseForm::bindProvider()
{
    // The connection to the former provider's list goes first, so a replacement never leaves two
    // of them.
    disconnect(m_reportedConnection);
    if (!m_provider)
        return;
    // reported() also reads this list, which announces its changes separately from the provider's
    // own state.
    m_reportedConnection = connect(&m_provider->reportedUsers(), &ReportedUsersProvider::stateChanged, this, [this] {
        keepOnUser();
        emit changed();
    });
}

void ReportAbuseForm::setReportedUserId(const QString &id)
{
    if (id == m_reportedUserId)
        return;
    m_reportedUserId = id;
    emit reportedUserIdChanged();
    keepOnUser();
    emit changed();
}

// The shared form follows the user this popup is about, right after the current frame.
void ReportAbuseForm::keepOnUser()
{
    // One queued move is enough, since it reads the id when it runs and so takes the latest one.
    if (!m_provider || m_reportedUserId.isEmpty() || m_syncQueued)
        return;
    const ReportAbuseState &state = m_provider->state();
    const bool reportedNow = m_provider->reportedUsers().hasReported(m_reportedUserId);
    // Besides saving work, this ends the cycle: reportOpened() changes the state, which calls back
    // here, and a draft already in step queues nothing more.
    if (state.reportedUserId == m_reportedUserId && reportedNow == state.isAlreadyReported)
        return;
    m_syncQueued = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before reportOpened(), so that a change it causes can queue another move. The
        // provider and the id are checked again because either may have gone since the timer was
        // set.
        m_syncQueued = false;
        if (m_provider && !m_reportedUserId.isEmpty())
            m_provider->reportOpened(m_reportedUserId);
    });
}

QStringList ReportAbuseForm::reasonKeys()
{
    return {QStringLiteral("bad_profile_information"), QStringLiteral("spamming"),
            QStringLiteral("inappropriate_messaging")};
}

QString ReportAbuseForm::reasonLabelKey(const QString &reasonKey)
{
    if (reasonKey == QLatin1String("bad_profile_information"))
        return QStringLiteral("report_Bad_Profile_Info");
    if (reasonKey == QLatin1String("spamming"))
        return QStringLiteral("report_Spamming");
    if (reasonKey == QLatin1String("inappropriate_messaging"))
        return QStringLiteral("report_Inappropriate_Messaging");
    return QString();
}

bool ReportAbuseForm::stateOnUser() const
{
    return m_provider && m_provider->state().reportedUserId == m_reportedUserId;
}

// Until the shared form has moved to this popup's user, nothing of another user shows.
QString ReportAbuseForm::selectedReason() const
{
    return stateOnUser() ? m_provider->state().selectedReason.value_or(QString()) : QString();
}

QString ReportAbuseForm::description() const
{
    return stateOnUser() ? m_provider->state().description.value_or(QString()) : QString();
}

bool ReportAbuseForm::reported() const
{
    if (!m_provider)
        return false;
    // The list is asked as well because the draft's flag may lag behind it until the queued move
    // has run.
    return m_provider->state().isAlreadyReported || m_provider->reportedUsers().hasReported(m_reportedUserId);
}

bool ReportAbuseForm::loading() const
{
    return m_provider && m_provider->state().isLoading;
}

QString ReportAbuseForm::errorMessage() const
{
    if (!m_provider)
        return {};
    const QString &message = m_provider->state().errorMessage;
    // The request for a reason is hidden here as soon as one is chosen, even while the provider
    // still holds that text.
    if (message == ReportAbuseProvider::noReasonText && !selectedReason().isEmpty())
        return {};
    return message;
}

void ReportAbuseForm::toggleReason(const QString &reasonKey)
{
    if (!m_provider)
        return;
    // A tap can come before the queued move has run. Moving the draft now keeps the choice from
    // landing on another user's draft.
    if (!stateOnUser() && !m_reportedUserId.isEmpty())
        m_provider->reportOpened(m_reportedUserId);
    // selectedReason() is read after the move above. With "spamming" chosen, tapping it again
    // passes an empty key, and tapping another reason passes that one's key.
    m_provider->reasonChosen(selectedReason() == reasonKey ? QString() : reasonKey);
}

void ReportAbuseForm::setDescription(const QString &text)
{
    // Text equal to what is held stops here, so a field that writes back the value it was just
    // given causes no further change.
    if (!m_provider || text == description())
        return;
    if (!stateOnUser() && !m_reportedUserId.isEmpty())
        m_provider->reportOpened(m_reportedUserId);
    m_provider->descriptionTyped(text);
}

void ReportAbuseForm::discard()
{
    // A draft being sent is left alone until the answer is in.
    if (m_provider && !loading())
        m_provider->discardDraft();
}

void ReportAbuseForm::confirm()
{
    if (confirmEnabled())
        confirmAsync();
}

QCoro::Task<bool> ReportAbuseForm::confirmAsync()
{
    QPointer<ReportAbuseForm> self(this);
    // The form and the provider can each be destroyed during the wait, so both are watched
    // separately.
    QPointer<ReportAbuseProvider> provider = m_provider.get();
    if (!provider)
        co_return false;
    if (!stateOnUser() && !m_reportedUserId.isEmpty())
        provider->reportOpened(m_reportedUserId);
    try {
        co_await provider->submitReport(m_reportedUserId);
    } catch (...) {
        // The provider keeps the error's text for the popup, which stays open.
        co_return false;
    }
    if (!self || !provider)
        co_return false;
    const ReportAbuseState &state = provider->state();
    // Returning without an exception is not yet success; the provider's state must show the user
    // as reported and hold no error.
    if (!state.isAlreadyReported || !state.errorMessage.isEmpty())
        co_return false;
    emit self->sent();
    co_return true;
}
