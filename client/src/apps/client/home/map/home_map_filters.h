// SPDX-License-Identifier: MIT
#pragma once

#include "home_filter_models.h"
#include "map/geo_point.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <functional>

class HomePinsStore;

// The type and category filters of one home map layout: their list models, toggles and the
// Apply rules of the desktop and tablet popups and the mobile sheet. The map's controller owns
// it and hands in the pins store and its reload.
class HomeMapFilters : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by HomeMapController")
    Q_PROPERTY(HomePinTypeListModel *pinTypes READ pinTypes CONSTANT)
    Q_PROPERTY(HomeCategoryListModel *categories READ categories CONSTANT)
    Q_PROPERTY(bool categoryApplyEnabled READ categoryApplyEnabled NOTIFY filtersChanged)
    // The filters narrow the map: their buttons carry a mark.
    Q_PROPERTY(bool typeFilterActive READ typeFilterActive NOTIFY filtersChanged)
    Q_PROPERTY(bool categoryFilterActive READ categoryFilterActive NOTIFY filtersChanged)
    Q_PROPERTY(bool applying READ isApplying NOTIFY applyingChanged)

public:
    static constexpr double defaultRadius = 10000;

    using StoreFn = std::function<HomePinsStore *()>;
    // Reloads the map around a centre within a radius; may throw on failure.
    using ReloadFn = std::function<QCoro::Task<>(GeoPoint, double)>;

    HomeMapFilters(StoreFn store, ReloadFn reload, QObject *parent = nullptr);

    HomePinTypeListModel *pinTypes() { return &m_pinTypes; }
    HomeCategoryListModel *categories() { return &m_categories; }
    bool categoryApplyEnabled() const;
    bool typeFilterActive() const;
    bool categoryFilterActive() const;
    bool isApplying() const { return m_applying; }

    // Takes the store's selection into the list models.
    void sync();

    // Apply, as each popup does it; completes when the reload has finished. True when the
    // popup should close.
    QCoro::Task<bool> runApplyPinTypes();
    QCoro::Task<bool> runApplyCategories();
    QCoro::Task<bool> runApplyMobile();

    Q_INVOKABLE void togglePinType(int row);
    Q_INVOKABLE void toggleCategory(int row);
    Q_INVOKABLE void clearCategories();
    Q_INVOKABLE void applyPinTypes();
    Q_INVOKABLE void applyCategories();
    Q_INVOKABLE void applyMobile();
    // Where the filter popups stand (window coordinates).
    Q_INVOKABLE QPointF pinTypePopupOrigin(QRectF anchor, QSizeF window, qreal width, bool mirrored) const;
    Q_INVOKABLE QPointF categoryPopupOrigin(QRectF anchor, QSizeF window) const;

signals:
    void filtersChanged();
    void applyingChanged();
    // The popup that applied may close now.
    void applyFinished(bool close);

private:
    void runApply(QCoro::Task<bool> (HomeMapFilters::*apply)());

    StoreFn m_store;
    ReloadFn m_reload;
    HomePinTypeListModel m_pinTypes;
    HomeCategoryListModel m_categories;
    bool m_applying = false;
};
