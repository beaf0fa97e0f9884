// SPDX-License-Identifier: MIT
#pragma once

#include "report_abuse_state.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>

#include <functional>
#include <memory>

class ReportAbuseRepository;
class ReportedUsersProvider;
class SignedInUser;

// The one abuse-report form of the application: the reason and description being typed, the
// user the open popup is about, and the sending of a report. A reported user is recorded in
// the reported set so that the same user cannot be reported twice from this computer.
class ReportAbuseProvider : public QObject {
    Q_OBJECT
public:
    static inline const QString alreadyReportedText = QStringLiteral("You already reported this user.");
    static inline const QString noReasonText = QStringLiteral("Please select a reason for reporting");

    using RepositoryReader = std::function<std::shared_ptr<ReportAbuseRepository>()>;

    // Takes ownership of `user` (null: the locator's signed-in user).
    ReportAbuseProvider(RepositoryReader repository, std::shared_ptr<ReportedUsersProvider> reported,
                        SignedInUser *user, QObject *parent = nullptr);
    ~ReportAbuseProvider() override;

    // The process-wide holder over the locator's repository and reported set.
    static ReportAbuseProvider &reportAbuseProvider();
    // For tests: the next reportAbuseProvider() builds a new one.
    static void resetInstance();

    const ReportAbuseState &state() const { return m_state; }
    ReportedUsersProvider &reportedUsers() const { return *m_reported; }

    // The popup is about this user now: whether they are reported is read once, the error is
    // cleared; the chosen reason and the description are kept.
    void setReportedUserId(const QString &userId);
    void setReason(const QString &reasonKey);
    void setDescription(const QString &text);

    // Checks, sends and records one report for `userId`. A refused check leaves its message
    // in the state and completes normally; a failed send is logged, leaves its text in the
    // state and is raised again. A report the back end accepted is a success even when the
    // reported set cannot be stored (a warning is logged).
    QCoro::Task<> submitReport(QString userId);

    // Back to the initial state; an answer still on its way changes nothing.
    void reset();

signals:
    void stateChanged();

private:
    void setState(ReportAbuseState next);
    void followReportedSet();

    RepositoryReader m_repository;
    std::shared_ptr<ReportedUsersProvider> m_reported;
    SignedInUser *m_user;
    ReportAbuseState m_state;
    quint64 m_epoch = 0;
};
