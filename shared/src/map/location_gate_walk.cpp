// SPDX-License-Identifier: MIT
#include "location_gate_walk.h"

#include "location_gate.h"
#include "location_service.h"
#include "map_process_state.h"

namespace {

// Runs the gate's decisions against the real service: each coroutine awaits an answer, feeds it to
// LocationGate and stops or goes on as the decision says. After each wait `owner` is checked, and
// the walk ends early once it is gone. `service` is not checked, so it must be there at the call
// and live as long as the owner. The last decision becomes an Answer here, where a step other than
// ShowDialog or Fix ends as Stop.
LocationGateWalk::Answer answerFor(LocationGate::Step step, LocationPermission permission)
{
    using End = LocationGateWalk::End;
    switch (step) {
    case LocationGate::Step::ShowDialog:
        return {End::LocationDialog, permission};
    case LocationGate::Step::Fix:
        return {End::Fix, permission};
    default:
        return {End::Stop, permission};
    }
}

} // namespace

// Leaves the gate and its dialog flags out: it checks, asks once if the answer is Denied, and
// returns whatever came last. An empty result means only that the owner is gone, not a refusal.
QCoro::Task<std::optional<LocationPermission>> LocationGateWalk::firstAnswer(QPointer<LocationService> service,
                                                                             QPointer<QObject> owner)
{
    LocationPermission p = co_await service->checkPermission();
    if (!owner)
        co_return std::nullopt;
    if (p == LocationPermission::Denied) {
        p = co_await service->requestPermission();
        if (!owner)
            co_return std::nullopt;
    }
    co_return p;
}

QCoro::Task<LocationGateWalk::Answer> LocationGateWalk::atStart(QPointer<LocationService> service,
                                                                QPointer<QObject> owner)
{
    // This reference is used across the waits below, so the flags must stay in place until the
    // walk ends.
    auto &flags = MapProcessState::instance().dialogFlags();
    using Step = LocationGate::Step;
    using Service = LocationGate::Service;
    // Stays NoSource when there is no position source; the service is then not asked whether it is
    // enabled.
    Service state = Service::NoSource;
    const bool hasSource = co_await service->hasPositionSource();
    if (hasSource) {
        if (!owner)
            co_return Answer{};
        const bool enabled = co_await service->isLocationServiceEnabled();
        state = enabled ? Service::On : Service::Off;
    }
    // Covers both paths, the wait for the source and the one for the service state, before any
    // flag is changed.
    if (!owner)
        co_return Answer{};
    auto d = LocationGate::startAfterServiceCheck(state, flags);
    // The permission has not been read yet, so Denied merely fills the field.
    if (d.step != Step::Request)
        co_return answerFor(d.step, LocationPermission::Denied);
    LocationPermission p = co_await service->checkPermission();
    if (!owner)
        co_return Answer{};
    d = LocationGate::startAfterCheck(p, flags);
    if (d.step == Step::Request) {
        p = co_await service->requestPermission();
        if (!owner)
            co_return Answer{};
        // Replaces the earlier decision, so the final answer rests on the request's result.
        d = LocationGate::startAfterRequest(p, flags);
    }
    co_return answerFor(d.step, p);
}

// Does not look at the service state, unlike atStart().
QCoro::Task<LocationGateWalk::Answer> LocationGateWalk::onButton(QPointer<LocationService> service,
                                                                 QPointer<QObject> owner)
{
    using Step = LocationGate::Step;
    LocationPermission p = co_await service->checkPermission();
    if (!owner)
        co_return Answer{};
    const auto d = LocationGate::buttonAfterCheck(p, MapProcessState::instance().dialogFlags());
    // Granted goes straight to Fix, and denied forever to the dialog, without a request.
    if (d.step != Step::Request)
        co_return answerFor(d.step, p);
    p = co_await service->requestPermission();
    if (!owner)
        co_return Answer{};
    // A request refused just now ends as Stop, never as a dialog.
    co_return answerFor(LocationGate::buttonAfterRequest(p).step, p);
}
