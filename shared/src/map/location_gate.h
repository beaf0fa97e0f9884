// SPDX-License-Identifier: MIT
#pragma once

#include "location_permission.h"

// The permission rules before a location fix, as a table of decisions. The caller does
// the asynchronous work (check, request) between the steps.
class LocationGate {
public:
    enum class Cause { ServiceOff, Denied, DeniedForever };
    enum class Step { Stop, ShowDialog, Request, Fix };
    // No position source at all (a desktop without one), one switched off, one on.
    enum class Service { NoSource, Off, On };
    struct Decision {
        Step step = Step::Stop;
        Cause cause = Cause::ServiceOff;
        friend bool operator==(const Decision &, const Decision &) = default;
    };
    // Which location dialogs this process has shown; each cause at most once at start.
    struct Flags {
        bool serviceOffShown = false;
        bool deniedShown = false;
        bool deniedForeverShown = false;
    };

    // Fix at start.
    // No source: stop without a word (nothing was refused, the map keeps its start place).
    static Decision startAfterServiceCheck(Service service, Flags &flags);
    static Decision startAfterCheck(LocationPermission checked, Flags &flags);
    static Decision startAfterRequest(LocationPermission requested, Flags &flags);
    // Location button: a permission denied forever always shows the dialog; a refused
    // request stays silent.
    static Decision buttonAfterCheck(LocationPermission checked, Flags &flags);
    static Decision buttonAfterRequest(LocationPermission requested);
};
