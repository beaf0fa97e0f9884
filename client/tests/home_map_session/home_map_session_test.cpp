// SPDX-License-Identifier: MIT
// The map session store: its JSON, its lenient reading, the per-user keys and the one-time
// take-over of the old global keys.
#include "await_task.h"
#include "core/repositories/map_session_repository_impl.h"
#include "memory_storage.h"
#include "services/logger/logger.h"

#include <QTest>

namespace {

// The zone comes from the text itself, either Z or an offset such as +02:00; the helper adds no
// conversion of its own.
DateTime utc(const char *text)
{
    return DateTime::parse(QString::fromLatin1(text));
}

} // namespace

// Each test works on a fresh in-memory storage that it shares with the repository under test.
// Tests put raw strings under storage keys or arm a failure flag, run the repository's tasks to
// their end with awaitTask, and then read the same map to see what was written, moved or left
// alone. The JSON tests skip the repository and call SavedMapSession directly.
class HomeMapSessionTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and before each row of a data-driven one, so
    // stored keys, failure flags and log lines never pass from one case to the next.
    void init()
    {
        m_storage = std::make_shared<MemoryStorage>();
        m_repo = std::make_shared<MapSessionRepositoryImpl>(m_storage);
        m_log.clear();
        logging::setSink([this](const QByteArray &line) { m_log << QString::fromUtf8(line); });
    }
    // The sink captures this object, so it is taken out after each test, including a failed one.
    void cleanup() { logging::resetSink(); }

    void jsonText_data()
    {
        QTest::addColumn<SavedMapSession>("session");
        QTest::addColumn<QString>("json");
        // clang-format off
        QTest::newRow("whole numbers keep .0, nulls written")
            << SavedMapSession{36, 3, 11, std::nullopt, std::nullopt}
            << R"({"latitude":36.0,"longitude":3.0,"zoom":11.0,"updatedAt":null,"source":null})";
        // Each double is written with the fewest digits that read back to the same value, and a
        // time with whole milliseconds gets three decimals.
        QTest::newRow("shortest doubles, milliseconds")
            << SavedMapSession{36.7538, 3.0588, 12.5, utc("2026-12-13T15:12:16.123Z"), LocationSource::gps}
            << R"({"latitude":36.7538,"longitude":3.0588,"zoom":12.5,"updatedAt":"2026-12-13T15:12:16.123Z","source":"gps"})";
        // 179.99999999999997 is the last double below 180. Written with one significant digit
        // fewer it would round to 180, so this row fails if precision is cut. The time's 456
        // microseconds force six decimals instead of three.
        QTest::newRow("microseconds when not zero")
            << SavedMapSession{-0.1, 179.99999999999997, 3, utc("2026-12-13T15:12:16.123456Z"), LocationSource::mapTap}
            << R"({"latitude":-0.1,"longitude":179.99999999999997,"zoom":3.0,"updatedAt":"2026-12-13T15:12:16.123456Z","source":"mapTap"})";
        // 17:00 at +02:00 is the instant 15:00 UTC. The text changes its zone but the instant does
        // not, which is why the round trip below compares time since the epoch.
        QTest::newRow("a zoned time is written in UTC")
            << SavedMapSession{1, 2, 3, utc("2026-12-13T17:00:00.000+02:00"), LocationSource::search}
            << R"({"latitude":1.0,"longitude":2.0,"zoom":3.0,"updatedAt":"2026-12-13T15:00:00.000Z","source":"search"})";
        // clang-format on
    }
    // Compares the exact text first, so key order, spacing and explicit nulls are part of the
    // format, then parses that text and compares the fields.
    void jsonText()
    {
        QFETCH(SavedMapSession, session);
        QFETCH(QString, json);
        QCOMPARE(session.toJsonString(), json);
        const auto back = SavedMapSession::tryParse(json);
        QVERIFY(back);
        // QCOMPARE treats doubles that differ by a tiny relative amount as equal, so a lost last
        // digit is caught by the text comparison above and not here.
        QCOMPARE(back->latitude, session.latitude);
        QCOMPARE(back->longitude, session.longitude);
        QCOMPARE(back->zoom, session.zoom);
        QCOMPARE(back->source, session.source);
        // Presence is compared before the value, so that neither optional is read while empty.
        QCOMPARE(back->updatedAt.has_value(), session.updatedAt.has_value());
        if (session.updatedAt)
            QCOMPARE(back->updatedAt->microsecondsSinceEpoch(), session.updatedAt->microsecondsSinceEpoch());
    }

    void notFiniteIsNotWritten()
    {
        // The extra parentheses keep the commas inside the braces from being taken as separators
        // of macro arguments.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, (SavedMapSession{qQNaN(), 3, 11, {}, {}}.toJsonString()));
        // The map has to be empty before the failing save, so that finding it empty afterwards
        // shows nothing was written before the exception.
        m_storage->values.clear();
        QVERIFY_THROWS_EXCEPTION(
            std::invalid_argument,
            awaitTask(m_repo->saveSession(QStringLiteral("u1"), SavedMapSession{1, qInf(), 11, {}, {}})));
        QVERIFY(m_storage->values.isEmpty());
    }

    // The rows follow one pattern. A missing or wrongly typed coordinate or zoom rejects the whole
    // text, and so does an optional field of the wrong JSON type. An optional field that is a
    // string with an unusable value is only dropped, and the view is kept.
    void lenientParse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("hasTime");
        QTest::addColumn<bool>("hasSource");
        // clang-format off
        QTest::newRow("empty") << "" << false << false << false;
        QTest::newRow("not json") << "{latitude" << false << false << false;
        QTest::newRow("array") << "[1,2,3]" << false << false << false;
        QTest::newRow("no zoom") << R"({"latitude":1,"longitude":2})" << false << false << false;
        // A numeric string is not converted to a number.
        QTest::newRow("latitude as string") << R"({"latitude":"1","longitude":2,"zoom":3})" << false << false << false;
        QTest::newRow("integral numbers") << R"({"latitude":36,"longitude":3,"zoom":12})" << true << false << false;
        // The coordinates survive an unreadable time; compare the next row, where a number in the
        // same field rejects everything.
        QTest::newRow("time not a date") << R"({"latitude":1,"longitude":2,"zoom":3,"updatedAt":"soon"})" << true
                                         << false << false;
        QTest::newRow("time as number") << R"({"latitude":1,"longitude":2,"zoom":3,"updatedAt":5})" << false << false
                                        << false;
        // A time without a zone is accepted; only its presence is checked, because the instant
        // depends on the zone it is read in.
        QTest::newRow("local time") << R"({"latitude":1,"longitude":2,"zoom":3,"updatedAt":"2026-01-02T03:04:05"})"
                                    << true << true << false;
        QTest::newRow("unknown source") << R"({"latitude":1,"longitude":2,"zoom":3,"source":"satellite"})" << true
                                        << false << false;
        // Source names are matched with their case, so GPS is as unknown as satellite.
        QTest::newRow("source in other case")
            << R"({"latitude":1,"longitude":2,"zoom":3,"source":"GPS"})" << true << false << false;
        QTest::newRow("source as number")
            << R"({"latitude":1,"longitude":2,"zoom":3,"source":1})" << false << false << false;
        QTest::newRow("missionPin and extras")
            << R"({"x":1,"latitude":1,"longitude":2,"zoom":3,"source":"missionPin"})" << true << false << true;
        // The text is balanced and its required fields are good, and the row above shows that
        // extra keys are ignored. The depth alone is what gets it refused, and the parser must do
        // so without exhausting the stack.
        QTest::newRow("nested 100,000 deep")
            << R"({"latitude":1,"longitude":2,"zoom":3,"x":)" + QString(100000, u'[') + QString(100000, u']') + u'}'
            << false << false << false;
        // clang-format on
    }
    void lenientParse()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(bool, hasTime);
        QFETCH(bool, hasSource);
        const auto session = SavedMapSession::tryParse(text);
        QCOMPARE(session.has_value(), valid);
        // For a rejected text the hasTime and hasSource columns carry no meaning, so the check
        // ends here.
        if (!session)
            return;
        QCOMPARE(session->updatedAt.has_value(), hasTime);
        QCOMPARE(session->source.has_value(), hasSource);
        if (QTest::currentDataTag() == QByteArray("integral numbers")) {
            QCOMPARE(session->latitude, 36.0);
            QCOMPARE(session->zoom, 12.0);
        }
    }

    // With both flags set, touching the storage would throw, as storageErrorsReachTheCaller shows.
    // Passing therefore proves that an empty user id returns early: reading gives no session and
    // saving ends quietly.
    void emptyUserTouchesNothing()
    {
        m_storage->failReads = true;
        m_storage->failWrites = true;
        QVERIFY(!awaitTask(m_repo->getSession(QString())));
        awaitTask(m_repo->saveSession(QString(), SavedMapSession{1, 2, 3, {}, {}}));
    }

    void savesPerUserWithTimeAndNoCoordinatesInLog()
    {
        // The text "null" is an ordinary user id here and gets a key of its own.
        awaitTask(
            m_repo->saveSession(QStringLiteral("null"), SavedMapSession{36.75, 3.05, 13, {}, LocationSource::gps}));
        const QString stored = m_storage->values.value(QStringLiteral("map_session_v1_null"));
        // The session was passed without a time, so saveSession stamps it from the clock. Only the
        // text before and after the stamp can be compared.
        QVERIFY(stored.startsWith(QStringLiteral(R"({"latitude":36.75,"longitude":3.05,"zoom":13.0,"updatedAt":")")));
        QVERIFY(stored.endsWith(QStringLiteral(R"(Z","source":"gps"})")));
        const auto back = awaitTask(m_repo->getSession(QStringLiteral("null")));
        QVERIFY(back && back->updatedAt && back->updatedAt->isUtc());
        QCOMPARE(back->source, std::optional(LocationSource::gps));
        // A given time is kept.
        awaitTask(
            m_repo->saveSession(QStringLiteral("7"), SavedMapSession{1, 2, 3, utc("2020-01-01T00:00:00.000Z"), {}}));
        QVERIFY(m_storage->values.value(QStringLiteral("map_session_v1_7"))
                    .contains(QStringLiteral("2020-01-01T00:00:00.000Z")));
        const QString log = m_log.join(QString());
        // The log may name the user but not the position, so the first check proves that the save
        // was logged at all and gives the two negative checks something to test.
        QVERIFY(log.contains(QStringLiteral("MapSessionRepository.saveSession: user=null")));
        QVERIFY(!log.contains(QStringLiteral("36.75")));
        QVERIFY(!log.contains(QStringLiteral("3.05")));
    }

    // User a reads first and takes over the old keys; user b must get nothing, even when a
    // complete set of them is there again.
    void legacyKeysMigrateOnceToTheFirstReader()
    {
        m_storage->values.insert(QStringLiteral("center_lat"), QStringLiteral("36.7"));
        m_storage->values.insert(QStringLiteral("center_lng"), QStringLiteral("3.1"));
        const auto first = awaitTask(m_repo->getSession(QStringLiteral("a")));
        QVERIFY(first);
        QCOMPARE(first->latitude, 36.7);
        // No map_zoom was stored, so the zoom falls back to 11.
        QCOMPARE(first->zoom, 11.0);
        QVERIFY(!first->source);
        QVERIFY(!m_storage->values.contains(QStringLiteral("center_lat")));
        QVERIFY(!m_storage->values.contains(QStringLiteral("center_lng")));
        // The view taken over is stored under the reader's own key, with a null source because the
        // old keys never recorded one.
        QVERIFY(
            m_storage->values.value(QStringLiteral("map_session_v1_a")).contains(QStringLiteral(R"("source":null)")));

        // The running map writes the keys again: another user never receives them.
        m_storage->values.insert(QStringLiteral("center_lat"), QStringLiteral("40"));
        m_storage->values.insert(QStringLiteral("center_lng"), QStringLiteral("5"));
        m_storage->values.insert(QStringLiteral("map_zoom"), QStringLiteral("14"));
        QVERIFY(!awaitTask(m_repo->getSession(QStringLiteral("b"))));
        // The refused read leaves the old keys where they are and creates no entry for b.
        QVERIFY(m_storage->values.contains(QStringLiteral("center_lat")));
        QVERIFY(!m_storage->values.contains(QStringLiteral("map_session_v1_b")));
    }

    // A latitude alone gives no session, and it is not removed either, so an incomplete pair is
    // not used up.
    void legacyKeysNeedBothCoordinates()
    {
        m_storage->values.insert(QStringLiteral("center_lat"), QStringLiteral("36.7"));
        QVERIFY(!awaitTask(m_repo->getSession(QStringLiteral("a"))));
        QVERIFY(m_storage->values.contains(QStringLiteral("center_lat")));
    }

    // The stored view lacks longitude and zoom, so it parses to nothing and the read goes on to
    // the old keys as if no view existed. The zoom of 15 comes from map_zoom, which is then
    // removed with the coordinates.
    void unreadableViewFallsBackToLegacyKeysWithZoom()
    {
        m_storage->values.insert(QStringLiteral("map_session_v1_a"), QStringLiteral(R"({"latitude":1})"));
        m_storage->values.insert(QStringLiteral("center_lat"), QStringLiteral("36"));
        m_storage->values.insert(QStringLiteral("center_lng"), QStringLiteral("3"));
        m_storage->values.insert(QStringLiteral("map_zoom"), QStringLiteral("15"));
        const auto view = awaitTask(m_repo->getSession(QStringLiteral("a")));
        QVERIFY(view);
        QCOMPARE(view->zoom, 15.0);
        QVERIFY(!m_storage->values.contains(QStringLiteral("map_zoom")));
    }

    void storageErrorsReachTheCaller()
    {
        m_storage->failReads = true;
        QVERIFY_THROWS_EXCEPTION(std::exception, awaitTask(m_repo->getSession(QStringLiteral("a"))));
        m_storage->failReads = false;
        m_storage->failWrites = true;
        QVERIFY_THROWS_EXCEPTION(std::exception,
                                 awaitTask(m_repo->saveSession(QStringLiteral("a"), SavedMapSession{1, 2, 3, {}, {}})));
        // Both flags are off again, so the last exception can come only from the text "north". A
        // broken stored view is passed over, but an old coordinate that is not a number is an
        // error.
        m_storage->failWrites = false;
        m_storage->values.insert(QStringLiteral("center_lat"), QStringLiteral("north"));
        m_storage->values.insert(QStringLiteral("center_lng"), QStringLiteral("3"));
        QVERIFY_THROWS_EXCEPTION(std::exception, awaitTask(m_repo->getSession(QStringLiteral("a"))));
    }

private:
    // Shared with the repository, so a change made here is what its next read sees.
    std::shared_ptr<MemoryStorage> m_storage;
    std::shared_ptr<MapSessionRepositoryImpl> m_repo;
    QStringList m_log;
};

// Runs under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(HomeMapSessionTest)
#include "home_map_session_test.moc"
