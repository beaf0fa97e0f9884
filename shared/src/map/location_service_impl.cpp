// SPDX-License-Identifier: MIT
#include "location_service_impl.h"

#include "helpers/next_signal.h"

#include <cmath>

// Answers permission and position questions from one Qt positioning source, either handed in or
// created on first need. Both ways end in adopt, whose connections forward updates as
// positionUpdated and record access errors in a flag that the permission answers are read from. A
// single fix waits on the same source through connections of its own, so its update also reaches
// the listeners of positionUpdated.
LocationServiceImpl::LocationServiceImpl(QObject *parent) : LocationService(parent) {}

LocationServiceImpl::LocationServiceImpl(QGeoPositionInfoSource *source, QObject *parent) : LocationService(parent)
{
    // Set even for a null source, so that source() then keeps returning null instead of creating
    // the default one.
    m_triedSource = true;
    if (source)
        source->setParent(this);
    adopt(source);
}

QGeoPositionInfoSource *LocationServiceImpl::source()
{
    // Creation is tried once: a null result is remembered as well, and later calls return it
    // without another try.
    if (!m_triedSource) {
        m_triedSource = true;
        adopt(QGeoPositionInfoSource::createDefaultSource(this));
    }
    return m_source;
}

void LocationServiceImpl::adopt(QGeoPositionInfoSource *source)
{
    m_source = source;
    if (!m_source)
        return;
    m_source->setPreferredPositioningMethods(QGeoPositionInfoSource::AllPositioningMethods);
    connect(m_source, &QGeoPositionInfoSource::positionUpdated, this, [this](const QGeoPositionInfo &info) {
        const double heading
            = info.hasAttribute(QGeoPositionInfo::Direction) ? info.attribute(QGeoPositionInfo::Direction) : qQNaN();
        emit positionUpdated(info.coordinate().latitude(), info.coordinate().longitude(), heading);
    });
    // The flag is only ever set: after one access error checkPermission keeps answering
    // DeniedForever, while other errors leave it as it was.
    connect(m_source, &QGeoPositionInfoSource::errorOccurred, this, [this](auto error) {
        if (permissionFromError(error) == LocationPermission::DeniedForever)
            m_accessDenied = true;
    });
}

std::optional<LocationPermission> LocationServiceImpl::permissionFromError(QGeoPositionInfoSource::Error error)
{
    if (error == QGeoPositionInfoSource::AccessError)
        return LocationPermission::DeniedForever;
    return std::nullopt;
}

QString LocationServiceImpl::errorText(QGeoPositionInfoSource::Error error)
{
    switch (error) {
    case QGeoPositionInfoSource::AccessError:
        return QStringLiteral("Location permissions are denied.");
    case QGeoPositionInfoSource::ClosedError:
        return QStringLiteral("The location service was closed.");
    case QGeoPositionInfoSource::UpdateTimeoutError:
        return QStringLiteral("No position could be found in time.");
    default:
        return QStringLiteral("The position could not be read.");
    }
}

QCoro::Task<bool> LocationServiceImpl::hasPositionSource()
{
    QGeoPositionInfoSource *s = source();
    co_return s && s->supportedPositioningMethods() != QGeoPositionInfoSource::NoPositioningMethods;
}

QCoro::Task<bool> LocationServiceImpl::isLocationServiceEnabled()
{
    co_return co_await hasPositionSource();
}

QCoro::Task<LocationPermission> LocationServiceImpl::checkPermission()
{
    // Only a missing source is undetermined; one without positioning methods still reads as
    // WhileInUse until an access error arrives.
    if (!source())
        co_return LocationPermission::UnableToDetermine;
    co_return m_accessDenied ? LocationPermission::DeniedForever : LocationPermission::WhileInUse;
}

QCoro::Task<LocationPermission> LocationServiceImpl::requestPermission()
{
    // Nothing to ask on this platform: the answer is what the source allows.
    co_return co_await checkPermission();
}

QCoro::Task<GeoPoint> LocationServiceImpl::currentPosition(std::chrono::milliseconds timeLimit)
{
    QGeoPositionInfoSource *s = source();
    if (!s)
        throw LocationError("Location services are disabled.");
    std::optional<QGeoPositionInfo> info;
    std::optional<QGeoPositionInfoSource::Error> error;
    // Whichever signal comes first ends the wait; the receiver takes both connections away with it.
    const OneShotWait answered;
    // Declared after the two results its connections write to, so it is destroyed first and no
    // signal can reach them once they are gone.
    QObject receiver;
    connect(s, &QGeoPositionInfoSource::positionUpdated, &receiver, [&info, answered](const QGeoPositionInfo &i) {
        if (answered.end())
            info = i;
    });
    connect(s, &QGeoPositionInfoSource::errorOccurred, &receiver, [&error, answered](QGeoPositionInfoSource::Error e) {
        if (answered.end())
            error = e;
    });
    // Asked for only once both connections stand, so an answer given during the call is not
    // missed. Running out of time arrives as UpdateTimeoutError through errorOccurred, which ends
    // the wait too.
    s->requestUpdate(int(timeLimit.count()));
    QFuture<void> done = answered.ended();
    co_await done;
    if (error)
        throw LocationError(errorText(*error).toStdString());
    // An update may carry an invalid position, which must fail here rather than be returned as a
    // point.
    if (!info || !info->isValid())
        throw LocationError("The position could not be read.");
    co_return GeoPoint{info->coordinate().latitude(), info->coordinate().longitude()};
}

void LocationServiceImpl::startUpdates()
{
    if (QGeoPositionInfoSource *s = source())
        s->startUpdates();
}

void LocationServiceImpl::stopUpdates()
{
    // Uses the member and not source(), so that stopping does not create a source first.
    if (m_source)
        m_source->stopUpdates();
}
