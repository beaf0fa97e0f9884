// SPDX-License-Identifier: MIT
// Where the home map starts: permission, fix, saved view and default place, and what is
// saved on the way.
#include "apps/client/home/map/initial_map_position.h"
#include "await_task.h"
#include "core/repositories/map_session_repository_impl.h"
#include "fake_location_service.h"
#include "map/map_process_state.h"
#include "memory_storage.h"
#include "services/logger/logger.h"

#include <QSignalSpy>
#include <QTest>

// Checks which place and zoom the home map starts with, and what is stored as a result. Each test
// builds an InitialMapPosition from deps(), which hands it a repository over in-memory storage and
// a fake location service that counts permission requests and fixes. The matrix resolves it
// directly, while the watcher test drives it through watch() and release(). Process-wide map state
// and the log sink are set afresh before each row.
Q_DECLARE_METATYPE(LocationPermission)

class HomeInitialPositionTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // MapProcessState is one instance for the whole process; without the reset, a permission
        // remembered in one row would decide the next.
        MapProcessState::instance().resetForTests();
        m_storage = std::make_shared<MemoryStorage>();
        // The repository writes to the same storage object that the tests inspect through
        // m_storage.
        m_repo = std::make_shared<MapSessionRepositoryImpl>(m_storage);
        m_location = std::make_unique<FakeLocationService>();
        m_log.clear();
        logging::setSink([this](const QByteArray &line) { m_log << QString::fromUtf8(line); });
    }
    void cleanup() { logging::resetSink(); }

    // One row per situation: permission, after request, service on, fix, saved view.
    void matrix_data()
    {
        QTest::addColumn<LocationPermission>("permission");
        QTest::addColumn<LocationPermission>("afterRequest");
        QTest::addColumn<bool>("serviceOn");
        QTest::addColumn<bool>("fixFails");
        QTest::addColumn<double>("savedZoom"); // 0: no saved view
        QTest::addColumn<QString>("userId");
        // Tells which source won: 35.0 is the saved view, 36.75 the fix and 36.7538 the default
        // place.
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("fixes");
        // The rows expect "0" for Denied, "1" for DeniedForever, "2" for WhileInUse and "3" for
        // Always.
        QTest::addColumn<QString>("storedPermission");
        QTest::addColumn<QString>("savedSource"); // of the stored view afterwards, "" none

        using P = LocationPermission;
        // clang-format off
        QTest::newRow("denied for ever, no view: default place")
            << P::DeniedForever << P::DeniedForever << true << false << 0.0 << "u1" << 36.7538 << 11.0 << 0 << 0 << "1"
            << "";
        QTest::newRow("denied for ever, saved view")
            << P::DeniedForever << P::DeniedForever << true << false << 14.0 << "u1" << 35.0 << 14.0 << 0 << 0 << "1"
            << "mapTap";
        // Denied leads to one request, its answer WhileInUse to one fix. With no saved zoom the
        // map opens at 11, and the view is stored with source "gps".
        QTest::newRow("denied, asked, granted: fix at 11")
            << P::Denied << P::WhileInUse << true << false << 0.0 << "u1" << 36.75 << 11.0 << 1 << 1 << "2"
            << "gps";
        QTest::newRow("denied, asked, refused")
            << P::Denied << P::Denied << true << false << 0.0 << "u1" << 36.7538 << 11.0 << 1 << 0 << "0"
            << "";
        // Permission alone is not enough: with the service off no fix is tried, and the stored
        // view stays as it was.
        QTest::newRow("service off: saved view, no fix")
            << P::Always << P::Always << false << false << 9.0 << "u1" << 35.0 << 9.0 << 0 << 0 << "3"
            << "mapTap";
        // Place and zoom come from different sources: latitude 36.75 from the fix, zoom 15 from
        // the saved view, whose source then turns from "mapTap" to "gps".
        QTest::newRow("fix keeps the saved zoom")
            << P::WhileInUse << P::WhileInUse << true << false << 15.0 << "u1" << 36.75 << 15.0 << 0 << 1 << "2"
            << "gps";
        // The text "null" is a user id like another here and gets a stored view, unlike the empty
        // id in the last row.
        QTest::newRow("signed out saves under null")
            << P::WhileInUse << P::WhileInUse << true << false << 0.0 << "null" << 36.75 << 11.0 << 0 << 1 << "2"
            << "gps";
        // The failed attempt still counts as one fix, and the saved view keeps its source.
        QTest::newRow("fix fails: saved view")
            << P::WhileInUse << P::WhileInUse << true << true << 12.0 << "u1" << 35.0 << 12.0 << 0 << 1 << "2"
            << "mapTap";
        // The fix is still asked for, but its result is neither used nor stored.
        QTest::newRow("empty user id: default place, even with a fix")
            << P::WhileInUse << P::WhileInUse << true << false << 0.0 << "" << 36.7538 << 11.0 << 0 << 1 << "2"
            << "";
        // clang-format on
    }
    void matrix()
    {
        QFETCH(LocationPermission, permission);
        QFETCH(LocationPermission, afterRequest);
        QFETCH(bool, serviceOn);
        QFETCH(bool, fixFails);
        QFETCH(double, savedZoom);
        QFETCH(QString, userId);
        QFETCH(double, latitude);
        QFETCH(double, zoom);
        QFETCH(int, requests);
        QFETCH(int, fixes);
        QFETCH(QString, storedPermission);
        QFETCH(QString, savedSource);

        m_location->permission = permission;
        m_location->afterRequest = afterRequest;
        m_location->enabled = serviceOn;
        // Set in every row, so a row that expects another latitude also proves that the fix was
        // not used.
        m_location->position = GeoPoint{36.75, 3.05};
        if (fixFails)
            m_location->failure = QStringLiteral("no satellites");
        if (savedZoom > 0)
            awaitTask(m_repo->saveSession(userId, SavedMapSession{35.0, 2.5, savedZoom, {}, LocationSource::mapTap}));

        InitialMapPosition position(userId, deps());
        awaitTask(position.resolve());
        QCOMPARE(position.status(), InitialMapPosition::Status::Ready);
        QCOMPARE(position.value().latitude, latitude);
        QCOMPARE(position.value().zoom, zoom);
        QCOMPARE(m_location->requests, requests);
        QCOMPARE(m_location->fixes, fixes);
        // Retried because the permission may reach storage after resolve() has finished.
        QTRY_COMPARE(m_storage->values.value(QStringLiteral("location_permission")), storedPermission);
        // When a request was made, its answer is what must be remembered, not the permission held
        // before it.
        QCOMPARE(MapProcessState::instance().rememberedPermission(),
                 std::optional(requests ? afterRequest : permission));
        const auto saved = userId.isEmpty() ? std::nullopt : awaitTask(m_repo->getSession(userId));
        // A view stored without a source is named as missionPin, which no row expects, so it
        // cannot pass for "no view".
        QCOMPARE(saved ? locationSourceName(saved->source.value_or(LocationSource::missionPin)) : QString(),
                 savedSource == QLatin1String("") ? QString() : savedSource);
        if (fixFails)
            QVERIFY(m_log.join(QString()).contains(
                QStringLiteral("resolveInitialMapProvider: GPS unavailable: no satellites")));
    }

    void storageErrorFallsBackToDefaultPlace()
    {
        m_storage->failReads = true;
        // Rules out a fix, so that the failing storage is the only other place a position could
        // come from.
        m_location->permission = LocationPermission::DeniedForever;
        InitialMapPosition position(QStringLiteral("u1"), deps());
        awaitTask(position.resolve());
        QCOMPARE(position.status(), InitialMapPosition::Status::Ready);
        QCOMPARE(position.value(), ResolveInitialMapStateUseCase::defaultPlace);
        QVERIFY(m_log.join(QString()).contains(QStringLiteral("saved view unavailable")));
    }

    // The screens watching a scope's start position share one resolution; once none watches,
    // the next watch resolves anew, and an answer for a position nobody watches lands nowhere.
    void watchersShareOneResolution()
    {
        InitialMapPosition position(QStringLiteral("u1"), deps());
        position.watch();
        position.watch();
        QTRY_COMPARE(position.status(), InitialMapPosition::Status::Ready);
        // Two watchers, one fix: the second joined the first one's resolution.
        QCOMPARE(m_location->fixes, 1);
        position.release();
        // One watcher is left, so the answer stays; the next release() drops the count to zero and
        // the position to Pending.
        QCOMPARE(position.status(), InitialMapPosition::Status::Ready);
        position.release();
        QCOMPARE(position.status(), InitialMapPosition::Status::Pending);
        position.watch();
        QTRY_COMPARE(position.status(), InitialMapPosition::Status::Ready);
        // The fake counts over the whole test, so 2 means one new fix for the new watch.
        QCOMPARE(m_location->fixes, 2);
        position.release();

        // The last screen leaves while the permission is asked.
        MapProcessState::instance().resetForTests();
        // With the remembered permission reset, Denied makes the next watch ask, which is the
        // moment the hook below needs.
        m_location->permission = LocationPermission::Denied;
        // Drops the only watcher from inside the request, before its answer is handled.
        m_location->onRequest = [&position] { position.release(); };
        position.watch();
        QCOMPARE(m_location->requests, 1);
        QCOMPARE(position.status(), InitialMapPosition::Status::Pending);
        // Still 2: the abandoned resolution went on to no fix, and its permission is not
        // remembered either.
        QCOMPARE(m_location->fixes, 2);
        QVERIFY(!MapProcessState::instance().rememberedPermission());
    }

    void viewportPersistence_data()
    {
        QTest::addColumn<MapPersistKind>("kind");
        QTest::addColumn<QString>("source");
        // clang-format off
        QTest::newRow("map moved") << MapPersistKind::mapInteraction << "mapTap";
        QTest::newRow("search") << MapPersistKind::search << "search";
        QTest::newRow("gps") << MapPersistKind::gps << "gps";
        // clang-format on
    }
    void viewportPersistence()
    {
        QFETCH(MapPersistKind, kind);
        QFETCH(QString, source);
        awaitTask(persistHomeMapViewportForUser(m_repo, QString(), kind, 1, 2, 3));
        // An empty user id must write nothing at all, whichever kind of change is reported.
        QVERIFY(m_storage->values.isEmpty());
        awaitTask(persistHomeMapViewportForUser(m_repo, QStringLiteral("null"), kind, 36.5, 3.25, 13));
        const auto saved = awaitTask(m_repo->getSession(QStringLiteral("null")));
        QVERIFY(saved);
        QCOMPARE(saved->latitude, 36.5);
        QCOMPARE(saved->zoom, 13.0);
        QCOMPARE(locationSourceName(*saved->source), source);
        QVERIFY(saved->updatedAt);
    }

private:
    InitialMapPosition::Dependencies deps()
    {
        // The lambdas read the members when called, so a position must not be used after the next
        // init() has replaced them. The location service is lent as a plain pointer and stays
        // owned by m_location.
        return {m_repo, [this] { return m_location.get(); }, [this] { return m_storage; }};
    }

    std::shared_ptr<MemoryStorage> m_storage;
    std::shared_ptr<MapSessionRepositoryImpl> m_repo;
    std::unique_ptr<FakeLocationService> m_location;
    QStringList m_log;
};

// Runs on a core application without a GUI, so the test needs no display.
QTEST_GUILESS_MAIN(HomeInitialPositionTest)
#include "home_initial_position_test.moc"
