// SPDX-License-Identifier: MIT
#include "location_gate.h"

namespace {
using Decision = LocationGate::Decision;
using Step = LocationGate::Step;
using Cause = LocationGate::Cause;

// Turns the state of the location service and each permission answer into the caller's next step.
// At start the order is service, check, request, and `once` uses the caller's Flags to let each
// cause raise its dialog a single time; the button has only check and request.
Decision once(bool &shown, Cause cause)
{
    if (shown)
        return {Step::Stop, cause};
    shown = true;
    return {Step::ShowDialog, cause};
}
} // namespace

// A missing source stops without touching the flags, so a later Off can still show its dialog.
Decision LocationGate::startAfterServiceCheck(Service service, Flags &flags)
{
    if (service == Service::NoSource)
        return {Step::Stop, Cause::ServiceOff};
    if (service == Service::Off)
        return once(flags.serviceOffShown, Cause::ServiceOff);
    return {Step::Request, Cause::ServiceOff}; // go on: check the permission
}

// Denied can still be asked for, so it leads to a request and no flag is set yet.
Decision LocationGate::startAfterCheck(LocationPermission checked, Flags &flags)
{
    if (checked == LocationPermission::DeniedForever)
        return once(flags.deniedForeverShown, Cause::DeniedForever);
    if (checked == LocationPermission::Denied)
        return {Step::Request, Cause::Denied};
    // The cause carries no meaning with Fix.
    return {Step::Fix, Cause::ServiceOff};
}

Decision LocationGate::startAfterRequest(LocationPermission requested, Flags &flags)
{
    if (requested == LocationPermission::Denied)
        return once(flags.deniedShown, Cause::Denied);
    if (requested == LocationPermission::DeniedForever)
        return once(flags.deniedForeverShown, Cause::DeniedForever);
    return {Step::Fix, Cause::ServiceOff};
}

Decision LocationGate::buttonAfterCheck(LocationPermission checked, Flags &flags)
{
    if (checked == LocationPermission::DeniedForever) {
        // Set without being read: the button shows the dialog each time, but a later start will
        // not repeat it.
        flags.deniedForeverShown = true;
        return {Step::ShowDialog, Cause::DeniedForever};
    }
    if (checked == LocationPermission::Denied)
        return {Step::Request, Cause::Denied};
    return {Step::Fix, Cause::ServiceOff};
}

// Takes no Flags, since it never shows a dialog.
Decision LocationGate::buttonAfterRequest(LocationPermission requested)
{
    if (requested == LocationPermission::Denied || requested == LocationPermission::DeniedForever)
        return {Step::Stop, requested == LocationPermission::Denied ? Cause::Denied : Cause::DeniedForever};
    return {Step::Fix, Cause::ServiceOff};
}
