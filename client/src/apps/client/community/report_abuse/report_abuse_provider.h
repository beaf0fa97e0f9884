// SPDX-License-Identifier: MIT
#pragma once

#include "report_abuse_state.h"

#include "helpers/state_store.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <memory>

class VxServiceClientService;
class ReportedUsersProvider;

// The signed-in user's abuse-report form: the reason and description being typed, the user the
// open popup is about, and the sending of a report. A reported user is recorded in the reported
// set so that the same user cannot be reported twice from this computer. It lives in the user's
// scope: answers that arrive after the scope is gone are dropped.
class ReportAbuseProvider : public StateStore<ReportAbuseState> {
    Q_OBJECT
public:
    static inline const QString alreadyReportedText = QStringLiteral("You already reported this user.");
    static inline const QString noReasonText = QStringLiteral("Please select a reason for reporting");

    struct Dependencies {
        std::shared_ptr<VxServiceClientService> backend;
        ReportedUsersProvider *reported; // the same user's set, kept alive longer than this holder
    };

    explicit ReportAbuseProvider(Dependencies dependencies, QObject *parent = nullptr);
    ~ReportAbuseProvider() override;

    ReportedUsersProvider &reportedUsers() const { return *m_deps.reported; }

    // The popup is about this user now: whether they are reported is read once, the error is
    // cleared; the chosen reason and the description are kept.
    void reportOpened(const QString &userId);
    void reasonChosen(const QString &reasonKey);
    void descriptionTyped(const QString &text);
    // The popup was closed without sending: the reason chosen, the text typed and the message
    // shown go with it, so that nothing unseen goes out with a later report.
    void discardDraft();

    // Checks, sends and records one report for `userId`. A refused check leaves its message
    // in the state and completes normally; a failed send is logged, leaves its text in the
    // state and is raised again. A report the back end accepted is a success even when the
    // reported set cannot be stored (a warning is logged).
    QCoro::Task<> submitReport(QString userId);

private:
    void followReportedSet();

    Dependencies m_deps;
};
