// SPDX-License-Identifier: MIT
// The position the system's source gives, read once, over a real NMEA source.
#include "await_task.h"

#include "map/location_service_impl.h"

#include <QBuffer>
#include <QNmeaPositionInfoSource>
#include <QTest>

namespace {

// A source that replays `sentences` as a recorded trip.
QNmeaPositionInfoSource *replaying(const QByteArray &sentences)
{
    auto *source = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode);
    auto *device = new QBuffer(source);
    device->setData(sentences);
    source->setDevice(device);
    return source;
}

} // namespace

class LocationSourceTest : public QObject {
    Q_OBJECT
private slots:
    // The first fix ends the wait; a second request reads again.
    void aFixIsTheCurrentPosition()
    {
        LocationServiceImpl location(
            replaying("$GPRMC,120000.00,A,4851.5000,N,00221.0000,E,0.0,0.0,171226,,,A*50\r\n"
                      "$GPRMC,120001.00,A,4851.5000,N,00221.0000,E,0.0,0.0,171226,,,A*51\r\n"));
        QVERIFY(awaitTask(location.hasPositionSource()));
        const GeoPoint fix = awaitTask(location.currentPosition(std::chrono::seconds(10)));
        QCOMPARE(qRound(fix.latitude * 1000), 48858);
        QCOMPARE(qRound(fix.longitude * 1000), 2350);
    }

    // A source that gives no position within the limit ends the wait with its failure, where it
    // once waited for good.
    void noFixInTimeFails()
    {
        auto *source = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::RealTimeMode);
        source->setDevice(new QBuffer(source)); // never a sentence
        LocationServiceImpl location(source);
        try {
            awaitTask(location.currentPosition(std::chrono::milliseconds(50)));
            QFAIL("a position without a sentence");
        } catch (const LocationError &error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                     LocationServiceImpl::errorText(QGeoPositionInfoSource::UpdateTimeoutError));
        }
    }
};

QTEST_GUILESS_MAIN(LocationSourceTest)
#include "location_source_test.moc"
