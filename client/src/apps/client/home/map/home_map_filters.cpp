// SPDX-License-Identifier: MIT
#include "home_map_filters.h"

#include "home_filter_rules.h"
#include "home_pin_style.h"
#include "home_pins_store.h"

#include <QDebug>
#include <QPointer>

namespace {

// Casts through int, so both enums have to number their types alike; the result has the same
// length and order as the input.
QList<HomePinType> homeTypes(const QList<AllPinTypeEnum> &types)
{
    QList<HomePinType> out;
    out.reserve(types.size());
    for (AllPinTypeEnum t : types)
        out.append(HomePinType(int(t)));
    return out;
}

// Reverse of homeTypes, used when a rule's answer goes back into the store.
QList<AllPinTypeEnum> providerTypes(const QList<HomePinType> &types)
{
    QList<AllPinTypeEnum> out;
    out.reserve(types.size());
    for (HomePinType t : types)
        out.append(AllPinTypeEnum(int(t)));
    return out;
}

// Where the map last searched, with the default radius when none was kept; none before a search.
std::optional<std::pair<GeoPoint, double>> homeLastSearch(const HomePinsStore &store, double defaultRadius)
{
    // The pair holds copies, so it stays as it was when the store's state changes later. A kept
    // radius of "2500" gives 2500.0; a centre without a radius gives defaultRadius.
    const auto &state = store.state();
    if (!state.searchCentre)
        return std::nullopt;
    return std::make_pair(*state.searchCentre, state.searchRadius ? state.searchRadius->toDouble() : defaultRadius);
}

} // namespace

// The store and the reload are reached only through these two callables. The store is asked for
// again in each method, so a null answer has to be handled each time.
HomeMapFilters::HomeMapFilters(StoreFn store, ReloadFn reload, QObject *parent)
    : QObject(parent), m_store(std::move(store)), m_reload(std::move(reload))
{
}

// Copies one way, from the store to the two list models. Without a store the models keep their
// last selection and no signal is sent.
void HomeMapFilters::sync()
{
    HomePinsStore *provider = m_store();
    if (!provider)
        return;
    const HomePinsState &s = provider->state();
    m_pinTypes.setSelection(homeTypes(s.typeSelected));
    m_categories.setSelection(s.categoriesSelected);
    emit filtersChanged();
}

bool HomeMapFilters::categoryApplyEnabled() const
{
    const HomePinsStore *provider = m_store();
    if (!provider)
        return false;
    // Only the number of selected categories counts for this rule, not which ones they are.
    return HomeFilterRules::categoryApplyEnabled(int(provider->state().categoriesSelected.size()));
}

bool HomeMapFilters::typeFilterActive() const
{
    const HomePinsStore *provider = m_store();
    if (!provider)
        return false;
    // Both lists are turned into ints because the shared rule knows neither enum.
    QList<int> selected, whole;
    for (AllPinTypeEnum t : provider->state().typeSelected)
        selected << int(t);
    for (AllPinTypeEnum t : pintypes::allPinTypes())
        whole << int(t);
    return HomeFilterRules::narrowed(selected, whole);
}

bool HomeMapFilters::categoryFilterActive() const
{
    const HomePinsStore *provider = m_store();
    if (!provider)
        return false;
    QList<int> selected, whole;
    for (CategoryEnum c : provider->state().categoriesSelected)
        selected << int(c);
    // Measured against defaultCategories(), whereas the type filter is measured against all pin
    // types.
    for (CategoryEnum c : HomePinsState::defaultCategories())
        whole << int(c);
    return HomeFilterRules::narrowed(selected, whole);
}

void HomeMapFilters::togglePinType(int row)
{
    HomePinsStore *provider = m_store();
    if (!provider)
        return;
    // Row numbers follow HomePinStyles::allTypes(), so the list shown must keep that order. A row
    // outside it, such as -1 or size(), changes nothing.
    if (row < 0 || row >= HomePinStyles::allTypes().size())
        return;
    provider->selectPinType(AllPinTypeEnum(int(HomePinStyles::allTypes().at(row))));
}

void HomeMapFilters::toggleCategory(int row)
{
    HomePinsStore *provider = m_store();
    if (!provider)
        return;
    // The bound comes from the model's row count but the category from the static categoryAt, so
    // both must describe the same rows.
    if (row < 0 || row >= m_categories.rowCount())
        return;
    provider->selectCategory(HomeCategoryListModel::categoryAt(row));
}

void HomeMapFilters::clearCategories()
{
    HomePinsStore *provider = m_store();
    if (!provider)
        return;
    // Changes the store alone; no reload is started from here.
    provider->clearAllSelections();
}

QCoro::Task<bool> HomeMapFilters::runApplyPinTypes()
{
    HomePinsStore *provider = m_store();
    if (!provider)
        co_return true;
    // The centre and radius as the popup last saw them, before the clean-up.
    const auto search = homeLastSearch(*provider, defaultRadius);
    // The clean-up happens even when the map has not searched yet; only the reload depends on a
    // last search.
    provider->syncFilters();
    if (search)
        co_await m_reload(search->first, search->second);
    co_return true;
}

QCoro::Task<bool> HomeMapFilters::runApplyCategories()
{
    HomePinsStore *provider = m_store();
    if (!provider)
        co_return true;
    // The one path that returns false without an exception: the popup stays open, and neither
    // types nor map are touched.
    if (!categoryApplyEnabled())
        co_return false;
    // The types go into the store before the reload is asked for, so that the load can follow
    // them. No answer from the rule leaves them as they are.
    if (const auto types = HomeFilterRules::categoryApplyTypes(homeTypes(provider->state().typeSelected)))
        provider->pinTypesChosen(providerTypes(*types));
    if (const auto search = homeLastSearch(*provider, defaultRadius))
        co_await m_reload(search->first, search->second);
    co_return true;
}

QCoro::Task<bool> HomeMapFilters::runApplyMobile()
{
    HomePinsStore *provider = m_store();
    if (!provider)
        co_return true;
    const auto search = homeLastSearch(*provider, defaultRadius);
    // Takes the category count along with the types, since the mobile Apply settles both filters
    // in one go.
    if (const auto types = HomeFilterRules::mobileApplyTypes(homeTypes(provider->state().typeSelected),
                                                             int(provider->state().categoriesSelected.size())))
        provider->pinTypesChosen(providerTypes(*types));
    if (search)
        co_await m_reload(search->first, search->second);
    co_return true;
}

// Shared frame of the three applies: it lets one run at a time, turns an exception into false and
// ends with applyFinished, whose argument says whether the popup closes.
void HomeMapFilters::runApply(QCoro::Task<bool> (HomeMapFilters::*apply)())
{
    if (m_applying)
        return;
    // Has to precede the coroutine, which may finish before runApply returns; set afterwards, the
    // flag would stay true and block later applies.
    m_applying = true;
    emit applyingChanged();
    // Needs no captures, because the closure is gone after this statement while the coroutine may
    // still be waiting; its parameters live in the coroutine's own frame.
    [](QPointer<HomeMapFilters> self, QCoro::Task<bool> (HomeMapFilters::*fn)()) -> QCoro::Task<> {
        bool close = false;
        try {
            // Nothing has been awaited yet, so self still points to the caller's object. An
            // exception inside the apply is kept in its task and thrown again by co_await, within
            // this try.
            QCoro::Task<bool> applying = ((*self).*fn)();
            close = co_await std::move(applying);
        } catch (const std::exception &e) {
            // The popup stays open with the selection as it is now; the failure goes to the log.
            qWarning().noquote() << QStringLiteral("fetchPinsAndMissions error: ") + QString::fromUtf8(e.what());
            close = false;
        }
        // After the wait the filters may be gone; then there is nobody left to tell.
        if (!self)
            co_return;
        // Goes first so that listeners to either signal already find the filters ready for another
        // Apply.
        self->m_applying = false;
        emit self->applyingChanged();
        emit self->applyFinished(close);
    }(this, apply);
}

void HomeMapFilters::applyPinTypes()
{
    runApply(&HomeMapFilters::runApplyPinTypes);
}

void HomeMapFilters::applyCategories()
{
    runApply(&HomeMapFilters::runApplyCategories);
}

void HomeMapFilters::applyMobile()
{
    runApply(&HomeMapFilters::runApplyMobile);
}

QPointF HomeMapFilters::pinTypePopupOrigin(QRectF anchor, QSizeF window, qreal width, bool mirrored) const
{
    // Depends on the arguments alone, so it needs no store.
    return HomeFilterRules::pinTypePopupOrigin(anchor, window, width, mirrored);
}

QPointF HomeMapFilters::categoryPopupOrigin(QRectF anchor, QSizeF window) const
{
    return HomeFilterRules::categoryPopupOrigin(anchor, window);
}
