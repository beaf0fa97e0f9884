// SPDX-License-Identifier: MIT
#pragma once

#include "core/result/result_host.h"
#include "services/session/session.h"

// What the window says when a sign-out could not be kept whole on the disk: on the window's
// result host, since the page that asked for the sign-out is gone by then.
namespace SignOutNotice {

ResultDialog dialogFor(Session::SignOutLoss loss);

// Shows the dialog of each loss of `session` for as long as `owner` lives.
void attach(Session &session, QObject *owner);

} // namespace SignOutNotice
