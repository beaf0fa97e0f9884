// SPDX-License-Identifier: MIT
#pragma once

#include "model/date_time.h"

#include <QString>

#include <optional>

// What put the map at a saved place. Stored by its name.
enum class LocationSource { gps, search, mapTap, missionPin };

QString locationSourceName(LocationSource source);
// The source of that exact name (same letter case), or none.
std::optional<LocationSource> locationSourceFromName(const QString &name);
// "LocationSource.gps" etc.
QString locationSourceText(LocationSource source);

// One saved view of the home map: its centre, zoom, when and why it was saved.
struct SavedMapSession {
    double latitude = 0;
    double longitude = 0;
    double zoom = 0;
    std::optional<DateTime> updatedAt;
    std::optional<LocationSource> source;

    bool operator==(const SavedMapSession &) const = default;

    SavedMapSession copyWith(std::optional<DateTime> time) const
    {
        SavedMapSession copy = *this;
        copy.updatedAt = time;
        return copy;
    }

    // Compact JSON, members in the order latitude, longitude, zoom, updatedAt, source:
    // shortest round-trip numbers (a whole number keeps ".0"), the time in UTC.
    // Throws std::invalid_argument for a coordinate or zoom that is not finite.
    QString toJsonString() const;
    // Lenient: any fault of the text gives none, never an error.
    static std::optional<SavedMapSession> tryParse(const QString &text);
};
