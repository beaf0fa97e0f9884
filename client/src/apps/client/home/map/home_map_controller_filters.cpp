// SPDX-License-Identifier: MIT
// HomeMapController: the type and category filters and their Apply rules.
#include "home_map_controller.h"

#include "home_filter_rules.h"
#include "home_pin_style.h"
#include "home_pins_store.h"

#include <QDebug>

namespace {

// Converts by enum number, so AllPinTypeEnum and HomePinType must give the same type the same
// value. Order and duplicates carry over.
QList<HomePinType> homeTypes(const QList<AllPinTypeEnum> &types)
{
    QList<HomePinType> out;
    out.reserve(types.size());
    for (AllPinTypeEnum t : types)
        out.append(HomePinType(int(t)));
    return out;
}

// The way back, for the types an Apply rule hands to the store; it rests on the same shared
// numbering.
QList<AllPinTypeEnum> providerTypes(const QList<HomePinType> &types)
{
    QList<AllPinTypeEnum> out;
    out.reserve(types.size());
    for (HomePinType t : types)
        out.append(AllPinTypeEnum(int(t)));
    return out;
}

} // namespace

// --- filters -----------------------------------------------------------------------------

void HomeMapController::syncFilterModels()
{
    if (!m_provider)
        return;
    const HomePinsState &s = m_provider->state();
    // Both models are set before the signal, so a listener that reads them on filtersChanged sees
    // types and categories of one state.
    m_pinTypes.setSelection(homeTypes(s.typeSelected));
    m_categories.setSelection(s.categoriesSelected);
    emit filtersChanged();
}

bool HomeMapController::categoryApplyEnabled() const
{
    if (!m_provider)
        return false;
    return HomeFilterRules::categoryApplyEnabled(int(m_provider->state().categoriesSelected.size()));
}

bool HomeMapController::typeFilterActive() const
{
    if (!m_provider)
        return false;
    // The rule compares plain int lists, which lets types and categories share it.
    QList<int> selected, whole;
    for (AllPinTypeEnum t : m_provider->state().typeSelected)
        selected << int(t);
    for (AllPinTypeEnum t : pintypes::allPinTypes())
        whole << int(t);
    return HomeFilterRules::narrowed(selected, whole);
}

bool HomeMapController::categoryFilterActive() const
{
    if (!m_provider)
        return false;
    QList<int> selected, whole;
    for (CategoryEnum c : m_provider->state().categoriesSelected)
        selected << int(c);
    // The yardstick is the default categories, so a selection is judged against that set.
    for (CategoryEnum c : HomePinsState::defaultCategories())
        whole << int(c);
    return HomeFilterRules::narrowed(selected, whole);
}

void HomeMapController::togglePinType(int row)
{
    if (!m_provider)
        return;
    // The row is a position in allTypes(), not an enum value. With four types, rows 0 to 3 pass,
    // while -1 and 4 are ignored before at() can be reached with them.
    if (row < 0 || row >= HomePinStyles::allTypes().size())
        return;
    m_provider->selectPinType(AllPinTypeEnum(int(HomePinStyles::allTypes().at(row))));
}

void HomeMapController::toggleCategory(int row)
{
    if (!m_provider)
        return;
    if (row < 0 || row >= m_categories.rowCount())
        return;
    m_provider->selectCategory(HomeCategoryListModel::categoryAt(row));
}

void HomeMapController::clearCategories()
{
    if (!m_provider)
        return;
    m_provider->clearAllSelections();
}

// The result says whether the popup may close: true even when there is nothing to load. A failed
// fetch throws through to runApply, which reports false.
QCoro::Task<bool> HomeMapController::runApplyPinTypes()
{
    if (!m_provider)
        co_return true;
    QPointer<HomeMapController> self(this);
    HomePinsStore *provider = m_provider.get();
    // The centre and radius as the popup last saw them, before the clean-up.
    const auto centre = provider->state().searchCentre;
    const auto radius = provider->state().searchRadius;
    // Runs before the fetch, which loads by the type filter, and also when no centre is known yet.
    provider->syncFilters();
    if (!centre)
        co_return true;
    co_await fetchPinsAndMissions(*centre, radius ? radius->toDouble() : defaultRadius);
    co_return true;
}

QCoro::Task<bool> HomeMapController::runApplyCategories()
{
    if (!m_provider)
        co_return true;
    HomePinsStore *provider = m_provider.get();
    // Checks the rule again at the moment of applying; false keeps the popup open and nothing is
    // loaded.
    if (!categoryApplyEnabled())
        co_return false;
    // The rule gives a list only when the types have to change; otherwise the store's selection
    // stays.
    if (const auto types = HomeFilterRules::categoryApplyTypes(homeTypes(provider->state().typeSelected)))
        provider->setPinTypes(providerTypes(*types));
    const auto centre = provider->state().searchCentre;
    const auto radius = provider->state().searchRadius;
    if (!centre)
        co_return true;
    co_await fetchPinsAndMissions(*centre, radius ? radius->toDouble() : defaultRadius);
    co_return true;
}

QCoro::Task<bool> HomeMapController::runApplyMobile()
{
    if (!m_provider)
        co_return true;
    HomePinsStore *provider = m_provider.get();
    const auto centre = provider->state().searchCentre;
    const auto radius = provider->state().searchRadius;
    // One Apply covers both filters here, so the rule weighs the selected types together with the
    // number of categories.
    if (const auto types = HomeFilterRules::mobileApplyTypes(homeTypes(provider->state().typeSelected),
                                                             int(provider->state().categoriesSelected.size())))
        provider->setPinTypes(providerTypes(*types));
    if (!centre)
        co_return true;
    co_await fetchPinsAndMissions(*centre, radius ? radius->toDouble() : defaultRadius);
    co_return true;
}

void HomeMapController::runApply(QCoro::Task<bool> (HomeMapController::*apply)())
{
    // A second Apply during a running one is dropped, not queued.
    if (m_applying)
        return;
    // Set before the coroutine starts: a QCoro task runs at once up to its first wait, so an apply
    // without a load clears the flag within this very call.
    m_applying = true;
    emit applyingChanged();
    // The lambda captures nothing: parameters are copied into the coroutine's frame, while
    // captures would go with the temporary lambda when this statement ends.
    [](QPointer<HomeMapController> self, QCoro::Task<bool> (HomeMapController::*fn)()) -> QCoro::Task<> {
        bool close = false;
        try {
            close = co_await ((*self).*fn)();
        } catch (const std::exception &e) {
            // The popup stays open with the selection as it is now; the failure goes to the log.
            qWarning().noquote() << QStringLiteral("fetchPinsAndMissions error: ") + QString::fromUtf8(e.what());
            close = false;
        }
        // The controller may have been destroyed during the wait; the QPointer is then null and no
        // member may be touched.
        if (!self)
            co_return;
        // Cleared before the signals, so a slot on applyFinished can start the next Apply.
        self->m_applying = false;
        emit self->applyingChanged();
        emit self->applyFinished(close);
    }(this, apply);
}

void HomeMapController::applyPinTypes()
{
    runApply(&HomeMapController::runApplyPinTypes);
}

void HomeMapController::applyCategories()
{
    runApply(&HomeMapController::runApplyCategories);
}

void HomeMapController::applyMobile()
{
    runApply(&HomeMapController::runApplyMobile);
}
