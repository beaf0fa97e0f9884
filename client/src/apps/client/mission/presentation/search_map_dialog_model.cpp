// SPDX-License-Identifier: MIT
#include "search_map_dialog_model.h"

#include "apps/client/mission/application/geocoding_helper.h"
#include "apps/client/mission/application/mission_form_rules.h"
#include "core/config/client_app_config.h"
#include "services/locator/locator.h"

#include <QPointer>

#include <cmath>

namespace {
// Runs a lookup that no caller waits for. An exception it throws ends here, so a failed lookup
// leaves the dialog as it was.
template<typename T> void detachDialogTask(QCoro::Task<T> &&task)
{
    // The task is a parameter and not a capture: parameters move into the coroutine's frame, while
    // the captures of this temporary lambda would be gone after the first suspension.
    [](QCoro::Task<T> t) -> QCoro::Task<> {
        try {
            co_await std::move(t);
        } catch (...) {
        }
    }(std::move(task));
}
QString configuredGeocodingServer()
{
    const auto config = Locator::instance().find<ClientAppConfig>();
    return config ? config->geocodingServer() : ClientAppConfig::defaultGeocodingServer();
}

// The place a typed text names, as the dialog's search asks for it.
QCoro::Task<std::optional<std::pair<double, double>>> searchDialogPlace(QString geocodingServer, QString text)
{
    QCoro::Task<std::optional<GeocodedPoint>> searching = GeocodingHelper::search(geocodingServer, std::move(text));
    const auto point = co_await std::move(searching);
    if (!point)
        co_return std::nullopt;
    // Latitude goes first; runSearch() reads the pair in that order.
    co_return std::make_pair(point->latitude, point->longitude);
}

// One entry of the route page holds the open dialog.
const QString placePickerKey = QStringLiteral("placePicker");

} // namespace

// The server is read once, here; the lookups keep that value for the life of the model.
SearchMapDialogModel::SearchMapDialogModel(QObject *parent) : SearchMapDialogModel(configuredGeocodingServer(), parent)
{
}

SearchMapDialogModel::SearchMapDialogModel(const QString &geocodingServer, QObject *parent)
    : QObject(parent), m_address(QStringLiteral("Loading..."))
{
    // The server is captured by value, as the lookups run long after the constructor's reference
    // has ended.
    m_reverse = [geocodingServer](double latitude, double longitude) {
        return GeocodingHelper::reverseGeocode(geocodingServer, latitude, longitude);
    };
    m_search = [geocodingServer](QString text) { return searchDialogPlace(geocodingServer, std::move(text)); };
}

// Either function may be empty: without `reverse` the address line shows the coordinates, without
// `search` a search does nothing.
void SearchMapDialogModel::setLookups(Reverse reverse, Search search)
{
    m_reverse = std::move(reverse);
    m_search = std::move(search);
}

void SearchMapDialogModel::open(bool hasStart, double latitude, double longitude)
{
    // Both coordinates are replaced together: a start of 40 and NaN opens at 36.7538, 3.0588,
    // never at 40, 3.0588.
    if (!hasStart || !std::isfinite(latitude) || !std::isfinite(longitude)) {
        latitude = defaultLatitude;
        longitude = defaultLongitude;
    }
    // Set before the query and the point, because keepState() stores nothing while the dialog
    // counts as closed.
    m_open = true;
    setQuery(QString());
    select(latitude, longitude, true);
    emit moveCamera(m_lat, m_lon, openZoom);
    updateAddress();
}

void SearchMapDialogModel::setRoutePage(RoutePage *page)
{
    if (m_page == page)
        return;
    m_page = page;
    emit routePageChanged();
}

void SearchMapDialogModel::setQuery(const QString &query)
{
    if (m_query == query)
        return;
    m_query = query;
    keepState();
    emit queryChanged();
}

// Writes the whole dialog as one map, replacing the one before. resume() reads the same keys, so a
// field added here must be read there too.
void SearchMapDialogModel::keepState()
{
    if (!m_page || !m_open)
        return;
    m_page->keep(placePickerKey,
                 QVariantMap{{QStringLiteral("lat"), m_lat},
                             {QStringLiteral("lon"), m_lon},
                             {QStringLiteral("latText"), m_latText},
                             {QStringLiteral("lonText"), m_lonText},
                             {QStringLiteral("address"), m_address},
                             {QStringLiteral("query"), m_query}});
}

bool SearchMapDialogModel::resume()
{
    // A page that keeps nothing, or the invalid value left by closed(), turns into an empty map
    // and so into false.
    const QVariantMap kept = m_page && !m_open ? m_page->kept(placePickerKey).toMap() : QVariantMap();
    if (kept.isEmpty())
        return false;
    m_open = true;
    m_lat = kept.value(QStringLiteral("lat")).toDouble();
    m_lon = kept.value(QStringLiteral("lon")).toDouble();
    m_latText = kept.value(QStringLiteral("latText")).toString();
    m_lonText = kept.value(QStringLiteral("lonText")).toString();
    m_address = kept.value(QStringLiteral("address")).toString();
    m_query = kept.value(QStringLiteral("query")).toString();
    // The signals wait until every field is restored, so a handler never reads a mix of old and
    // kept values.
    emit queryChanged();
    emit textsWritten();
    emit changed();
    // The zoom is not among the kept values, so the map comes back at the opening zoom.
    emit moveCamera(m_lat, m_lon, openZoom);
    // A lookup that ran when the old dialog went is asked again.
    updateAddress();
    return true;
}

void SearchMapDialogModel::closed()
{
    m_open = false;
    // Answers still on their way change nothing any more.
    ++m_addressLookup;
    // Both counters move on: an answer started as run 3 finds 4 here and is dropped, so it cannot
    // write to a closed or reopened dialog.
    ++m_searchRun;
    if (m_page)
        m_page->keep(placePickerKey, QVariant());
}

// The one place that moves the point once the dialog is open. `writeTexts` is false when the point
// came from the two fields, so that the user's own typing is not rewritten under the cursor.
void SearchMapDialogModel::select(double latitude, double longitude, bool writeTexts)
{
    m_lat = latitude;
    m_lon = longitude;
    if (writeTexts) {
        m_latText = MissionFormRules::sixDecimals(latitude);
        m_lonText = MissionFormRules::sixDecimals(longitude);
        emit textsWritten();
    }
    keepState();
    emit changed();
}

// Takes the point from the members, so callers must select() first. The raised number makes this
// lookup the latest and outdates those still running.
void SearchMapDialogModel::updateAddress()
{
    detachDialogTask(runAddress(m_lat, m_lon, ++m_addressLookup));
}

QCoro::Task<> SearchMapDialogModel::runAddress(double latitude, double longitude, quint64 lookup)
{
    // The dialog can be destroyed during the wait, so after it members are reached only through
    // `self`.
    QPointer<SearchMapDialogModel> self(this);
    std::optional<QString> text;
    if (m_reverse) {
        QCoro::Task<std::optional<QString>> task = m_reverse(latitude, longitude);
        text = co_await std::move(task);
    }
    // Only the latest point's address is shown.
    if (!self || lookup != self->m_addressLookup)
        co_return;
    // Without an address the point itself is shown, as "latitude, longitude". A lookup that throws
    // does not get this far and the former line stays.
    self->m_address = text.value_or(MissionFormRules::sixDecimals(latitude) + QStringLiteral(", ")
                                    + MissionFormRules::sixDecimals(longitude));
    self->keepState();
    emit self->changed();
}

void SearchMapDialogModel::searchLocation(const QString &text)
{
    // An empty text starts nothing and leaves a running search valid.
    if (text.isEmpty())
        return;
    detachDialogTask(runSearch(text, ++m_searchRun));
}

QCoro::Task<> SearchMapDialogModel::runSearch(QString text, quint64 search)
{
    QPointer<SearchMapDialogModel> self(this);
    if (!m_search)
        co_return;
    QCoro::Task<std::optional<std::pair<double, double>>> task = m_search(std::move(text));
    const auto point = co_await std::move(task);
    // `self` is tested first, since the run number is read through it. A place not found, or a
    // newer search, leaves point, texts and camera alone.
    if (!self || !point || search != self->m_searchRun)
        co_return;
    // The point is set before the address is asked for, as updateAddress() reads it from the
    // members.
    self->select(point->first, point->second, true);
    emit self->moveCamera(point->first, point->second, searchZoom);
    self->updateAddress();
}

void SearchMapDialogModel::fieldsEdited(const QString &latitudeText, const QString &longitudeText)
{
    // The raw texts are kept even when they do not parse, so a half-typed number survives a
    // rebuild of the form. textsWritten is not emitted: the fields already show them.
    m_latText = latitudeText;
    m_lonText = longitudeText;
    keepState();
    const auto parsed = MissionFormRules::parseTypedCoordinates(latitudeText, longitudeText);
    // Until both texts parse, the last valid point and its address stay.
    if (!parsed)
        return;
    select(parsed->first, parsed->second, false);
    emit moveCamera(m_lat, m_lon, typedZoom);
    updateAddress();
}

// The camera is not moved; only the point, the texts and the address follow the tap.
void SearchMapDialogModel::mapTapped(double latitude, double longitude)
{
    select(latitude, longitude, true);
    updateAddress();
}

// Hands back the point and not the texts: with a field that does not parse, this is the last valid
// point.
QVariantMap SearchMapDialogModel::result() const
{
    return {{QStringLiteral("lat"), m_lat}, {QStringLiteral("lon"), m_lon}};
}

QString SearchMapDialogModel::tileServer() const
{
    const auto config = Locator::instance().find<ClientAppConfig>();
    return config ? config->tileServer() : QString();
}
