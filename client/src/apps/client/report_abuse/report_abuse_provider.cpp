// SPDX-License-Identifier: MIT
#include "report_abuse_provider.h"

#include "report_abuse_repository.h"
#include "reported_users_provider.h"

#include "apps/client/community/signed_in_user.h"
#include "services/locator/locator.h"
#include "services/logger/logger.h"

#include <QPointer>

namespace {

// Holds the abuse-report form as one state value and takes a report from checking to sending to
// recording. Each setter copies the state, alters the copy and hands it to setState, which swaps
// it in and signals only on a real difference. submitReport suspends twice, for the send and for
// the storing, and afterwards touches the state only if the object still lives and m_epoch is
// unchanged. reset raises m_epoch, and a change of the signed-in user calls reset, so late answers
// are dropped.
std::unique_ptr<ReportAbuseProvider> &reportAbuseInstance()
{
    static std::unique_ptr<ReportAbuseProvider> instance;
    return instance;
}

} // namespace

ReportAbuseProvider::ReportAbuseProvider(RepositoryReader repository, std::shared_ptr<ReportedUsersProvider> reported,
                                         SignedInUser *user, QObject *parent)
    : QObject(parent), m_repository(std::move(repository)), m_reported(std::move(reported)),
      m_user(user ? user : SignedInUser::fromLocator(this))
{
    m_user->setParent(this);
    connect(m_user, &SignedInUser::changed, this, &ReportAbuseProvider::reset);
    // The set also changes without this form, for instance when its stored list arrives, so the
    // flag read in setReportedUserId has to be kept up to date.
    connect(m_reported.get(), &ReportedUsersProvider::reportedChanged, this, &ReportAbuseProvider::followReportedSet);
}

ReportAbuseProvider::~ReportAbuseProvider() = default;

ReportAbuseProvider &ReportAbuseProvider::reportAbuseProvider()
{
    // A reference to the static pointer itself, so the assignment below fills the holder that
    // later calls find.
    std::unique_ptr<ReportAbuseProvider> &instance = reportAbuseInstance();
    if (!instance) {
        Locator &locator = Locator::instance();
        std::shared_ptr<ReportedUsersProvider> reported = locator.find<ReportedUsersProvider>();
        if (!reported)
            reported = ReportedUsersProvider::fromLocator();
        // The lambda looks the repository up at each send, not when the form is built.
        instance = std::make_unique<ReportAbuseProvider>(
            [] { return Locator::instance().get<ReportAbuseRepository>(); }, std::move(reported), nullptr);
    }
    return *instance;
}

void ReportAbuseProvider::resetInstance()
{
    // Deletes the form, so references handed out by earlier calls dangle from here on.
    reportAbuseInstance().reset();
}

void ReportAbuseProvider::setState(ReportAbuseState next)
{
    if (next == m_state)
        return;
    m_state = std::move(next);
    emit stateChanged();
}

void ReportAbuseProvider::followReportedSet()
{
    if (!m_state.reportedUserId || m_state.reportedUserId->isEmpty())
        return;
    const bool reported = m_reported->hasReported(*m_state.reportedUserId);
    if (reported == m_state.isAlreadyReported)
        return;
    ReportAbuseState next = m_state;
    next.isAlreadyReported = reported;
    setState(std::move(next));
}

void ReportAbuseProvider::setReportedUserId(const QString &userId)
{
    ReportAbuseState next = m_state;
    // What was chosen and typed about one user never goes with a report on another.
    if (next.reportedUserId != userId) {
        next.selectedReason.reset();
        next.description.reset();
    }
    next.isAlreadyReported = m_reported->hasReported(userId);
    next.errorMessage.clear();
    next.reportedUserId = userId;
    setState(std::move(next));
}

void ReportAbuseProvider::setReason(const QString &reasonKey)
{
    ReportAbuseState next = m_state;
    next.selectedReason = reasonKey;
    setState(std::move(next));
}

void ReportAbuseProvider::setDescription(const QString &text)
{
    ReportAbuseState next = m_state;
    next.description = text;
    setState(std::move(next));
}

void ReportAbuseProvider::reset()
{
    // Raised even when the state is already the initial one and setState signals nothing.
    ++m_epoch;
    setState(ReportAbuseState{});
}

QCoro::Task<> ReportAbuseProvider::submitReport(QString userId)
{
    // isLoading doubles as the guard for one send at a time: a second call completes without a
    // message.
    if (m_state.isLoading)
        co_return;
    if (m_reported->hasReported(userId) || m_state.isAlreadyReported) {
        ReportAbuseState next = m_state;
        next.isAlreadyReported = true;
        next.errorMessage = alreadyReportedText;
        setState(std::move(next));
        co_return;
    }
    if (!m_state.selectedReason || m_state.selectedReason->isEmpty()) {
        ReportAbuseState next = m_state;
        next.errorMessage = noReasonText;
        setState(std::move(next));
        co_return;
    }

    // The object can be deleted while the coroutine is suspended; self turns null then, and
    // members may no longer be used.
    QPointer<ReportAbuseProvider> self(this);
    const quint64 epoch = m_epoch;
    // Copied before the first signal and suspension, since the setters may change the form while
    // the report is on its way.
    const std::optional<QString> description = m_state.description;
    const QString reason = *m_state.selectedReason;
    {
        ReportAbuseState next = m_state;
        next.isLoading = true;
        next.errorMessage.clear();
        setState(std::move(next));
    }

    try {
        // Called inside the try so that a failing lookup also clears isLoading. The local pointer
        // keeps the repository alive during the send.
        const std::shared_ptr<ReportAbuseRepository> repository = m_repository();
        co_await repository->reportUser(description, reason, userId);
    } catch (const std::exception &e) {
        const QString text = QString::fromUtf8(e.what());
        tasklora::Logger::error(QStringLiteral("Failed to submit report"), text);
        if (self && self->m_epoch == epoch) {
            ReportAbuseState next = self->m_state;
            next.isLoading = false;
            next.errorMessage = text;
            self->setState(std::move(next));
        }
        throw;
    }
    // A change of user also resets, so this keeps the id out of the next user's set.
    if (!self || self->m_epoch != epoch)
        co_return;

    // A copy of the shared pointer, so the set outlives this object if that goes during the write.
    std::shared_ptr<ReportedUsersProvider> reported = m_reported;
    try {
        co_await reported->markReported(userId);
    } catch (const std::exception &e) {
        // The back end has the report: the user counts as reported for this run.
        tasklora::Logger::warning(QStringLiteral("Failed to store the reported user"), QString::fromUtf8(e.what()));
    }
    if (!self || self->m_epoch != epoch)
        co_return;
    // Starts from the state as it is now, which keeps text typed while the report was being sent.
    ReportAbuseState next = self->m_state;
    next.isLoading = false;
    next.isAlreadyReported = true;
    self->setState(std::move(next));
}
