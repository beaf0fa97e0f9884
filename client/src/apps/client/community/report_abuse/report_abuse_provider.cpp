// SPDX-License-Identifier: MIT
#include "report_abuse_provider.h"

#include "reported_users_provider.h"

#include "core/services/facade/vx_service_client_service.h"
#include "services/logger/logger.h"

#include <QPointer>

// Carries a report from popup to back end as a series of state updates: opening names the user,
// choosing and typing fill the draft, and submitting checks it, sends it and records the user. The
// reported set feeds back through its stateChanged signal, so isAlreadyReported also follows ids
// that arrive late from storage. Sending is a coroutine that can outlive this object, so it works
// on copies taken beforehand and tests a QPointer after each wait.
ReportAbuseProvider::ReportAbuseProvider(Dependencies dependencies, QObject *parent)
    : StateStore<ReportAbuseState>(parent), m_deps(std::move(dependencies))
{
    connect(m_deps.reported, &ReportedUsersProvider::stateChanged, this, &ReportAbuseProvider::followReportedSet);
}

ReportAbuseProvider::~ReportAbuseProvider() = default;

void ReportAbuseProvider::followReportedSet()
{
    // Until a popup has named a user there is no id to look up, and the flag stays as it is.
    if (!state().reportedUserId || state().reportedUserId->isEmpty())
        return;
    const bool reported = m_deps.reported->hasReported(*state().reportedUserId);
    update([&](ReportAbuseState &s) { s.isAlreadyReported = reported; });
}

void ReportAbuseProvider::reportOpened(const QString &userId)
{
    const bool reported = m_deps.reported->hasReported(userId);
    update([&](ReportAbuseState &s) {
        // What was chosen and typed about one user never goes with a report on another.
        if (s.reportedUserId != userId) {
            s.selectedReason.reset();
            s.description.reset();
        }
        s.isAlreadyReported = reported;
        s.errorMessage.clear();
        // Assigned last because the comparison above needs the previous user: going from "a" to
        // "b" drops the draft, while opening "a" again keeps it.
        s.reportedUserId = userId;
    });
}

void ReportAbuseProvider::reasonChosen(const QString &reasonKey)
{
    update([&](ReportAbuseState &s) { s.selectedReason = reasonKey; });
}

void ReportAbuseProvider::descriptionTyped(const QString &text)
{
    update([&](ReportAbuseState &s) { s.description = text; });
}

void ReportAbuseProvider::discardDraft()
{
    update([](ReportAbuseState &s) {
        s.selectedReason.reset();
        s.description.reset();
        s.errorMessage.clear();
    });
}

QCoro::Task<> ReportAbuseProvider::submitReport(QString userId)
{
    // A second submit during a running one ends here without a message, so a double press sends
    // one report.
    if (state().isLoading)
        co_return;
    if (m_deps.reported->hasReported(userId) || state().isAlreadyReported) {
        update([](ReportAbuseState &s) {
            s.isAlreadyReported = true;
            s.errorMessage = alreadyReportedText;
        });
        co_return;
    }
    if (!state().selectedReason || state().selectedReason->isEmpty()) {
        update([](ReportAbuseState &s) { s.errorMessage = noReasonText; });
        co_return;
    }

    QPointer<ReportAbuseProvider> self(this);
    // Copied before the first wait, since the draft can be edited or discarded while the request
    // is out.
    const std::optional<QString> description = state().description;
    const QString reason = *state().selectedReason;
    update([](ReportAbuseState &s) {
        s.isLoading = true;
        s.errorMessage.clear();
    });

    try {
        // The local shared_ptr keeps the service alive during the wait even if this object and its
        // m_deps are destroyed.
        const std::shared_ptr<VxServiceClientService> backend = m_deps.backend;
        co_await backend->reportUser(description, reason, userId);
    } catch (const std::exception &e) {
        const QString text = QString::fromUtf8(e.what());
        tasklora::Logger::error(QStringLiteral("Failed to submit report"), text);
        if (self) {
            self->update([&](ReportAbuseState &s) {
                s.isLoading = false;
                s.errorMessage = text;
            });
        }
        // Raised again even when the form is gone, so whoever awaits the task still learns of the
        // failure.
        throw;
    }
    if (!self)
        co_return;

    QPointer<ReportedUsersProvider> reported = m_deps.reported;
    try {
        co_await reported->markReported(userId);
    } catch (const std::exception &e) {
        // The back end has the report: the user counts as reported for this run.
        tasklora::Logger::warning(QStringLiteral("Failed to store the reported user"), QString::fromUtf8(e.what()));
    }
    if (!self)
        co_return;
    // isLoading falls only after the set has been written or the write has failed, so further
    // submits are turned away until then.
    self->update([](ReportAbuseState &s) {
        s.isLoading = false;
        s.isAlreadyReported = true;
    });
}
