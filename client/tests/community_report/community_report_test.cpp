// SPDX-License-Identifier: MIT
// Abuse reports against the test back end: the per-user reported set in secure storage, the
// checks before sending, the body sent, failures, the change of signed-in user, and the form
// a popup reads.
#include "../community_support/community_fixture.h"
#include "app/scope_root.h"

#include "apps/client/community/report_abuse/report_abuse_form.h"
#include "apps/client/community/report_abuse/report_abuse_provider.h"
#include "apps/client/community/report_abuse/reported_users_provider.h"
#include "core/scope/user_scope.h"
#include "services/storage/storage_codec.h"

#include <QtTest>

using namespace communitytest;

namespace {

const QString demoKey = QStringLiteral("report_abuse.reported_user_ids.3");
const QString aminaKey = QStringLiteral("report_abuse.reported_user_ids.1");

// The holders of a user who signs in now, once their reported set has been read.
struct Holders {
    QPointer<ReportedUsersProvider> reported;
    QPointer<ReportAbuseProvider> report;

    explicit Holders(Fixture &f, const QString &login = QStringLiteral("demo"))
    {
        f.signIn(login);
        reported = Fixture::current<ReportedUsersProvider>();
        report = Fixture::current<ReportAbuseProvider>();
        if (reported)
            awaitTask(reported->loaded());
    }
};

QString bodyOf(const testbackend::Request &request)
{
    return QString::fromStdString(request.jsonBody()->dump());
}

} // namespace

class CommunityReportTest : public QObject {
    Q_OBJECT

private slots:
    // The set is the signed-in user's own: each user's is read from their key, and nobody has one
    // while signed out.
    void reportedSetFollowsTheSignedInUser()
    {
        Fixture f;
        f.storage->values.insert(demoKey, StorageCodec::encodeStringList({QStringLiteral("1"), QStringLiteral("2")}));
        f.storage->values.insert(aminaKey, StorageCodec::encodeStringList({QStringLiteral("3")}));
        Holders demos(f);
        QCOMPARE(demos.reported->reportedIds(), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
        QVERIFY(demos.reported->hasReported(QStringLiteral("2")));

        f.signIn(QString());
        QVERIFY(!ScopeRoot::current<ReportedUsersProvider>());
        QTRY_VERIFY(!demos.reported);

        Holders h(f, QStringLiteral("amina"));
        QCOMPARE(h.reported->reportedIds(), QStringList{QStringLiteral("3")});
        awaitTask(h.reported->markReported(QStringLiteral("2")));
        QCOMPARE(StorageCodec::decodeStringList(f.storage->values.value(aminaKey)),
                 (QStringList{QStringLiteral("3"), QStringLiteral("2")}));
        // The first user's list is untouched.
        QCOMPARE(StorageCodec::decodeStringList(f.storage->values.value(demoKey)),
                 (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    }

    void markReportedWritesOnlyNewIds()
    {
        Fixture f;
        Holders h(f);
        QSignalSpy changes(h.reported.data(), &ReportedUsersProvider::stateChanged);
        awaitTask(h.reported->markReported(QString()));
        QVERIFY(!f.storage->values.contains(demoKey));
        awaitTask(h.reported->markReported(QStringLiteral("1")));
        f.storage->values.remove(demoKey);
        awaitTask(h.reported->markReported(QStringLiteral("1")));
        QVERIFY(!f.storage->values.contains(demoKey));
        QCOMPARE(changes.size(), 1);
    }

    // Refused checks send nothing; a sent report records the user; a second one is refused.
    void submitChecksSendsAndRecords()
    {
        Fixture f;
        Holders h(f);
        ReportAbuseProvider &p = *h.report;
        p.reportOpened(QStringLiteral("1"));
        f.backend->clearRequests();

        awaitTask(p.submitReport(QStringLiteral("1")));
        QCOMPARE(p.state().errorMessage, QStringLiteral("Please select a reason for reporting"));
        p.reasonChosen(QString());
        awaitTask(p.submitReport(QStringLiteral("1")));
        QCOMPARE(p.state().errorMessage, QStringLiteral("Please select a reason for reporting"));
        QVERIFY(f.backend->requests().isEmpty());

        // Never typed a description: the body carries the reason only.
        p.reasonChosen(QStringLiteral("spamming"));
        awaitTask(p.submitReport(QStringLiteral("1")));
        QCOMPARE(f.requestLines(), QStringList{QStringLiteral("PUT /users/report-abuse-user/1")});
        QCOMPARE(bodyOf(f.backend->requests().first().request), QStringLiteral(R"({"reason":"spamming"})"));
        QVERIFY(p.state().isAlreadyReported);
        QVERIFY(!p.state().isLoading);
        QVERIFY(p.state().errorMessage.isEmpty());
        QVERIFY(h.reported->hasReported(QStringLiteral("1")));
        QCOMPARE(StorageCodec::decodeStringList(f.storage->values.value(demoKey)), QStringList{QStringLiteral("1")});

        f.backend->clearRequests();
        awaitTask(p.submitReport(QStringLiteral("1")));
        QCOMPARE(p.state().errorMessage, QStringLiteral("You already reported this user."));
        QVERIFY(f.backend->requests().isEmpty());

        // Another user, with a description and an unlisted reason key.
        p.reportOpened(QStringLiteral("2"));
        QVERIFY(!p.state().isAlreadyReported);
        p.reasonChosen(QStringLiteral("insults"));
        p.descriptionTyped(QStringLiteral("rude in chat"));
        awaitTask(p.submitReport(QStringLiteral("2")));
        QCOMPARE(bodyOf(f.backend->requests().first().request),
                 QStringLiteral(R"({"reason":"other","description":"rude in chat"})"));
    }

    void failedSendLeavesTheUserReportable()
    {
        Fixture f;
        Holders h(f);
        ReportAbuseProvider &p = *h.report;
        p.reportOpened(QStringLiteral("2"));
        p.reasonChosen(QStringLiteral("spamming"));
        f.backend->failNext(
            "PUT", QStringLiteral("^/users/report-abuse-user/"),
            testbackend::Response::error(400, QStringLiteral("error"), QStringLiteral("Report refused")));
        LogCapture log;
        bool raised = false;
        try {
            awaitTask(p.submitReport(QStringLiteral("2")));
        } catch (const Failure &) {
            raised = true;
        }
        QVERIFY(raised);
        QVERIFY(!p.state().isLoading);
        QVERIFY(!p.state().isAlreadyReported);
        QVERIFY(!p.state().errorMessage.isEmpty());
        QVERIFY(!h.reported->hasReported(QStringLiteral("2")));
        QCOMPARE(log.lines().filter(QStringLiteral("Failed to submit report")).size(), 1);
    }

    // The back end took the report: a store that cannot be written only costs a warning.
    void acceptedReportIsASuccessWhenStorageFails()
    {
        Fixture f;
        Holders h(f);
        ReportAbuseProvider &p = *h.report;
        f.storage->failWrites = true;
        p.reportOpened(QStringLiteral("2"));
        p.reasonChosen(QStringLiteral("inappropriate_messaging"));
        LogCapture log;
        awaitTask(p.submitReport(QStringLiteral("2")));
        QVERIFY(p.state().isAlreadyReported);
        QVERIFY(p.state().errorMessage.isEmpty());
        QVERIFY(h.reported->hasReported(QStringLiteral("2")));
        QCOMPARE(log.lines().filter(QStringLiteral("Failed to store the reported user")).size(), 1);
    }

    // Another user gets a blank form of their own; the report the first one was sending is
    // recorded nowhere when its answer comes late.
    void userChangeResetsTheForm()
    {
        Fixture f;
        Holders demos(f);
        demos.report->reportOpened(QStringLiteral("2"));
        demos.report->reasonChosen(QStringLiteral("spamming"));
        demos.report->descriptionTyped(QStringLiteral("draft"));
        f.backend->delay("PUT", QStringLiteral("^/users/report-abuse-user/"), 300);
        QCoro::Task<> late = demos.report->submitReport(QStringLiteral("2"));
        QVERIFY(demos.report->state().isLoading);

        Holders aminas(f, QStringLiteral("amina"));
        QCOMPARE(aminas.report->state(), ReportAbuseState{});
        QTRY_VERIFY(!demos.report);
        QVERIFY(!demos.reported);
        awaitTask(std::move(late));
        QCOMPARE(aminas.report->state(), ReportAbuseState{});
        QVERIFY(!aminas.reported->hasReported(QStringLiteral("2")));
        QVERIFY(!f.storage->values.contains(aminaKey));
        QVERIFY(!f.storage->values.contains(demoKey));
    }

    // A report on one user, then a popup for another: nothing chosen or typed about the first
    // shows or goes out with the second, before and after the shared form has moved on.
    void aSecondReportCarriesNothingOfTheFirst()
    {
        Fixture f;
        Holders h(f);
        ReportAbuseForm first(h.report.data(), nullptr);
        first.setReportedUserId(QStringLiteral("2"));
        QTRY_COMPARE(h.report->state().reportedUserId, std::optional<QString>(QStringLiteral("2")));
        first.toggleReason(QStringLiteral("spamming"));
        first.setDescription(QStringLiteral("about yacine"));
        QCOMPARE(first.description(), QStringLiteral("about yacine"));
        QVERIFY(awaitTask(first.confirmAsync()));

        ReportAbuseForm second(h.report.data(), nullptr);
        QSignalSpy changed(&second, &ReportAbuseForm::changed);
        second.setReportedUserId(QStringLiteral("1"));
        QCOMPARE(second.selectedReason(), QString());
        QCOMPARE(second.description(), QString());
        QTRY_COMPARE(h.report->state().reportedUserId, std::optional<QString>(QStringLiteral("1")));
        QCOMPARE(h.report->state().selectedReason, std::nullopt);
        QCOMPARE(h.report->state().description, std::nullopt);
        QVERIFY(!changed.isEmpty());
        QCOMPARE(second.selectedReason(), QString());
        QCOMPARE(second.description(), QString());

        f.backend->clearRequests();
        QVERIFY(!awaitTask(second.confirmAsync()));
        QVERIFY(f.backend->requests().isEmpty());
        second.toggleReason(QStringLiteral("bad_profile_information"));
        QVERIFY(awaitTask(second.confirmAsync()));
        QCOMPARE(bodyOf(f.backend->requests().first().request),
                 QStringLiteral(R"({"reason":"bad_profile_information"})"));

        // Confirmed at once, before the shared form moved to the new user: still nothing of
        // the earlier one.
        h.report->reportOpened(QStringLiteral("2"));
        h.report->reasonChosen(QStringLiteral("spamming"));
        h.report->descriptionTyped(QStringLiteral("about yacine"));
        ReportAbuseForm third(h.report.data(), nullptr);
        third.setReportedUserId(QStringLiteral("3"));
        QCOMPARE(third.description(), QString());
        f.backend->clearRequests();
        QVERIFY(!awaitTask(third.confirmAsync()));
        QVERIFY(f.backend->requests().isEmpty());
    }

    // The request for a reason goes once one is chosen (a failure's text stays); a form closed
    // without sending drops what was chosen and typed, so that it opens blank again and nothing
    // unseen goes out with the next report.
    void aFormClosedWithoutSendingKeepsNothing()
    {
        Fixture f;
        Holders h(f);
        ReportAbuseForm form(h.report.data(), nullptr);
        form.setReportedUserId(QStringLiteral("2"));
        QTRY_COMPARE(h.report->state().reportedUserId, std::optional<QString>(QStringLiteral("2")));
        form.setDescription(QStringLiteral("rude in chat"));
        QVERIFY(!awaitTask(form.confirmAsync()));
        QCOMPARE(form.errorMessage(), ReportAbuseProvider::noReasonText);
        form.toggleReason(QStringLiteral("spamming"));
        QCOMPARE(form.errorMessage(), QString());
        form.toggleReason(QStringLiteral("spamming"));
        QCOMPARE(form.errorMessage(), ReportAbuseProvider::noReasonText);
        form.toggleReason(QStringLiteral("spamming"));

        form.discard();
        QCOMPARE(form.selectedReason(), QString());
        QCOMPARE(form.description(), QString());
        QCOMPARE(form.errorMessage(), QString());
        ReportAbuseForm reopened(h.report.data(), nullptr);
        reopened.setReportedUserId(QStringLiteral("2"));
        QCOMPARE(reopened.selectedReason(), QString());
        QCOMPARE(reopened.description(), QString());
        reopened.toggleReason(QStringLiteral("bad_profile_information"));
        f.backend->clearRequests();
        QVERIFY(awaitTask(reopened.confirmAsync()));
        QCOMPARE(bodyOf(f.backend->requests().first().request),
                 QStringLiteral(R"({"reason":"bad_profile_information"})"));
    }

    // What the popup reads: the reason toggles, the reported state and the sent signal.
    void formDrivesTheSharedState()
    {
        Fixture f;
        f.storage->values.insert(demoKey, StorageCodec::encodeStringList({QStringLiteral("1")}));
        Holders h(f);
        ReportAbuseForm form(h.report.data(), nullptr);

        form.setReportedUserId(QStringLiteral("1"));
        QTRY_COMPARE(h.report->state().reportedUserId, std::optional<QString>(QStringLiteral("1")));
        QVERIFY(form.reported());
        QVERIFY(!form.confirmEnabled());

        form.setReportedUserId(QStringLiteral("2"));
        QTRY_COMPARE(h.report->state().reportedUserId, std::optional<QString>(QStringLiteral("2")));
        QVERIFY(!form.reported());
        form.toggleReason(QStringLiteral("spamming"));
        QCOMPARE(form.selectedReason(), QStringLiteral("spamming"));
        form.toggleReason(QStringLiteral("spamming"));
        QCOMPARE(form.selectedReason(), QString());
        QVERIFY(!awaitTask(form.confirmAsync()));
        QCOMPARE(form.errorMessage(), QStringLiteral("Please select a reason for reporting"));

        form.toggleReason(QStringLiteral("bad_profile_information"));
        QSignalSpy sent(&form, &ReportAbuseForm::sent);
        QVERIFY(awaitTask(form.confirmAsync()));
        QCOMPARE(sent.size(), 1);
        QVERIFY(form.reported());
        QVERIFY(!form.confirmEnabled());
        QCOMPARE(ReportAbuseForm::reasonLabelKey(QStringLiteral("inappropriate_messaging")),
                 QStringLiteral("report_Inappropriate_Messaging"));
    }
};

QTEST_GUILESS_MAIN(CommunityReportTest)
#include "community_report_test.moc"
