// SPDX-License-Identifier: MIT
import QtQuick

// A view that another feature owns, loaded by its URL (a FeatureViews property): built with
// `properties` as its initial values, so that it starts with them as a view named by its
// type would, and kept up to date with them afterwards; `initialProperties` are read only
// when it is built. `shown` builds and drops it.
Loader {
    id: featureView

    property url viewUrl
    property var properties: ({})
    property var initialProperties: ({})
    property bool shown: true

    function rebuild() {
        if (featureView.shown && featureView.viewUrl.toString().length > 0)
            featureView.setSource(featureView.viewUrl,
                                  Object.assign({}, featureView.initialProperties, featureView.properties))
        else
            featureView.source = ""
    }

    Component.onCompleted: rebuild()
    onShownChanged: rebuild()
    onViewUrlChanged: rebuild()
    onPropertiesChanged: {
        const view = featureView.item
        if (!view)
            return
        for (const key in featureView.properties) {
            if (view[key] !== featureView.properties[key])
                view[key] = featureView.properties[key]
        }
    }
}
