// SPDX-License-Identifier: MIT
#pragma once

class QNetworkAccessManager;

// The one network manager of the window's thread for the back end's origin: the API's clients
// and the pictures go through it, so that a request finds a connection another one opened (each
// new connection waits for its handshake, one more round trip, two with TLS). Made on first use,
// on the calling thread, which must be the application's; it is deleted when the application
// object starts to end (its post routines), before that object stops delivering events. It keeps
// no cookie: one would go out with the next user's calls.
namespace SharedNetwork {
QNetworkAccessManager *manager();
} // namespace SharedNetwork
