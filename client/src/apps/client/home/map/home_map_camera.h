// SPDX-License-Identifier: MIT
#pragma once

#include "map/geo_point.h"

#include <QObject>

#include <optional>

// Where the user's home map was last shown: the centre and zoom of the newest map of the
// scope that has loaded, kept as it moves. A map page built over another one (a child route's
// page over the home map, the other layout after a resize) starts there, so that opening and
// closing a panel never moves what the user looks at. One per scope: another user's maps
// never read it.
class HomeMapCamera : public QObject {
public:
    struct Camera {
        GeoPoint centre;
        double zoom = 0;
    };

    using QObject::QObject;

    const std::optional<Camera> &last() const { return m_last; }
    void keep(GeoPoint centre, double zoom) { m_last = Camera{centre, zoom}; }

private:
    std::optional<Camera> m_last;
};
