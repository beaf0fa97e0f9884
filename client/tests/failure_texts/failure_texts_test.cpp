// SPDX-License-Identifier: MIT
// What the map and the lists say when a load failed: a server that cannot be reached, a network
// that is down and a server too slow each say so, naming the server, apart from a server's error;
// and a failure that stays shown is read again in the language the user switches to. A failure
// of the server's absence is retried by itself, on one clock, and at once when a load answers.
#include "core/helpers/load_watch.h"
#include "core/helpers/server_recovery.h"
#include "core/translations/translation_catalog.h"
#include "services/failures/failure.h"
#include "services/failures/failure_status.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

const QString kServer = QStringLiteral("api.tasklora.invalid:5000");

template<typename Error> FailureStatus statusOf(const Error &error)
{
    return FailureStatus::of(std::make_exception_ptr(error));
}

// The server's name as it is shown: read left to right whatever the sentence's direction.
QString named(const QString &sentence)
{
    return sentence + QStringLiteral("\n(\u2066") + kServer + QStringLiteral("\u2069)");
}

} // namespace

class FailureTextsTest : public QObject {
    Q_OBJECT

    TranslationCatalog m_catalog;

private slots:
    void cleanup() { QVERIFY(m_catalog.setActiveLocale(QStringLiteral("en_US"))); }

    void eachKindOfFailureSaysWhatFailed_data()
    {
        using Reason = ConnectionFailure::Reason;
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("en unreachable") << "en_US" << int(Reason::Unreachable) << named("The server cannot be reached");
        QTest::newRow("en offline") << "en_US" << int(Reason::Offline)
                                    << named("No network connection: the server cannot be reached");
        QTest::newRow("en timed out") << "en_US" << int(Reason::TimedOut) << named("The server did not answer in time");
        QTest::newRow("en other") << "en_US" << int(Reason::Other) << "Failure Something went wrong";
        QTest::newRow("fr unreachable") << "fr_FR" << int(Reason::Unreachable) << named("Le serveur est injoignable");
        QTest::newRow("fr timed out") << "fr_FR" << int(Reason::TimedOut)
                                      << named(QStringLiteral("Le serveur n\u2019a pas r\u00e9pondu \u00e0 temps"));
        QTest::newRow("ar unreachable") << "ar_SA" << int(Reason::Unreachable)
                                        << named(QStringLiteral("تعذّر الوصول إلى الخادم"));
        QTest::newRow("ar_DZ offline") << "ar_DZ" << int(Reason::Offline)
                                       << named(QStringLiteral("ماكانش كونيكسيون: ما قدرناش نوصلو للسيرفر"));
        // clang-format on
    }

    void eachKindOfFailureSaysWhatFailed()
    {
        QFETCH(QString, locale);
        QFETCH(int, reason);
        QFETCH(QString, text);
        QVERIFY(m_catalog.setActiveLocale(locale));
        const ConnectionFailure failure(ConnectionFailure::Reason(reason), kServer);
        QCOMPARE(statusOf(failure).text(), text);
    }

    // A server's error is not a connection failure: its own message, else the default text.
    void aServerErrorKeepsItsOwnText()
    {
        const ServerFailure withMessage = ServerFailure::fromErrorData(
            500, QStringLiteral("Internal Server Error"), WireJson::parse(R"({"message":"Down for maintenance"})"));
        QCOMPARE(statusOf(withMessage).kind(), FailureStatus::Kind::Message);
        QCOMPARE(statusOf(withMessage).text(), QStringLiteral("Down for maintenance"));
        const ServerFailure bare = ServerFailure::fromErrorData(500, std::nullopt, std::nullopt);
        QCOMPARE(statusOf(bare).kind(), FailureStatus::Kind::Default);
        QCOMPARE(statusOf(ConnectionFailure(ConnectionFailure::Reason::Unreachable, QString())).kind(),
                 FailureStatus::Kind::Default);
        QCOMPARE(statusOf(std::runtime_error("parse error")).kind(), FailureStatus::Kind::Default);
    }

    // The map's load line keeps what failed, not a text: switched to French and then Arabic while
    // it shows, it says it in each.
    void aShownFailureFollowsTheLanguage()
    {
        LoadWatch watch;
        watch.begin();
        watch.finish(statusOf(ConnectionFailure(ConnectionFailure::Reason::Unreachable, kServer)));
        QVERIFY(watch.showMessage());
        QCOMPARE(watch.message(), named("The server cannot be reached"));
        QVERIFY(m_catalog.setActiveLocale(QStringLiteral("fr_FR")));
        QCOMPARE(watch.message(), named("Le serveur est injoignable"));
        QVERIFY(m_catalog.setActiveLocale(QStringLiteral("ar_SA")));
        QCOMPARE(watch.message(), named(QStringLiteral("تعذّر الوصول إلى الخادم")));

        // The default text too, once made for a failure without a text of its own.
        watch.begin();
        watch.finish(FailureStatus::withText(qtTrId("Failure_Something_went_wrong")));
        QVERIFY(m_catalog.setActiveLocale(QStringLiteral("fr_FR")));
        QCOMPARE(watch.message(), qtTrId("Failure_Something_went_wrong"));
        QVERIFY(watch.message() != QStringLiteral("Failure Something went wrong"));

        // A new load clears the failure.
        watch.begin();
        QVERIFY(!watch.showMessage());
        watch.finish();
        QVERIFY(!watch.showMessage());
        QVERIFY(watch.message().isEmpty());
    }

    // Which failures a shown page retries by itself: the server's absence (as C++ gives it, by
    // its kind, or as QML does, by a flag beside the text), never a server's answer.
    void aFailureOfTheServersAbsenceIsRetriedByItself_data()
    {
        using Reason = ConnectionFailure::Reason;
        QTest::addColumn<FailureStatus>("failure");
        QTest::addColumn<bool>("retried");
        // clang-format off
        QTest::newRow("cannot be reached") << statusOf(ConnectionFailure(Reason::Unreachable, kServer)) << true;
        QTest::newRow("offline") << statusOf(ConnectionFailure(Reason::Offline, kServer)) << true;
        QTest::newRow("timed out") << statusOf(ConnectionFailure(Reason::TimedOut, kServer)) << true;
        QTest::newRow("the server's message") << FailureStatus::withText(QStringLiteral("Down for maintenance")) << false;
        QTest::newRow("default") << FailureStatus() << false;
        // clang-format on
    }

    void aFailureOfTheServersAbsenceIsRetriedByItself()
    {
        QFETCH(FailureStatus, failure);
        QFETCH(bool, retried);
        ServerRecovery &recovery = ServerRecovery::instance();
        recovery.setDelays(std::chrono::milliseconds(10), std::chrono::milliseconds(40));
        {
            LoadWatch watch;
            QSignalSpy retries(&watch, &LoadWatch::retryRequested);
            watch.begin();
            watch.finish(failure);
            QCOMPARE(watch.awaitsServer(), retried);
            QCOMPARE(recovery.waiting(), retried ? 1 : 0);
            if (retried) {
                QVERIFY(retries.wait(5000));
                // The clock's next wait is longer, up to its longest.
                QCOMPARE(recovery.nextDelay(), std::chrono::milliseconds(20));
            }

            // The same from QML: the text, and the flag its model gives.
            LoadWatch page;
            QSignalSpy pageRetries(&page, &LoadWatch::retryRequested);
            page.setError(failure.text());
            page.setAwaitsServer(retried);
            QCOMPARE(recovery.waiting(), retried ? 2 : 0);
            if (retried)
                QVERIFY(pageRetries.wait(5000));
        }
        // A watch that is gone holds nothing.
        QCOMPARE(recovery.waiting(), 0);
        recovery.setDelays(ServerRecovery::defaultFirstDelay, ServerRecovery::defaultLongestDelay);
    }

    // A load that reaches the server ends every wait at once: the pages that wait load again
    // then, long before their clock would.
    void aLoadThatAnswersRetriesTheOthersAtOnce()
    {
        ServerRecovery &recovery = ServerRecovery::instance();
        recovery.setDelays(std::chrono::hours(1), std::chrono::hours(1));
        LoadWatch waiting;
        QSignalSpy retries(&waiting, &LoadWatch::retryRequested);
        waiting.begin();
        waiting.finish(statusOf(ConnectionFailure(ConnectionFailure::Reason::Unreachable, kServer)));
        QCOMPARE(recovery.waiting(), 1);

        LoadWatch answered;
        answered.begin();
        answered.finish();
        QVERIFY(retries.wait(5000));
        QCOMPARE(retries.count(), 1);
        recovery.setDelays(ServerRecovery::defaultFirstDelay, ServerRecovery::defaultLongestDelay);
    }
};

QTEST_MAIN(FailureTextsTest)
#include "failure_texts_test.moc"
