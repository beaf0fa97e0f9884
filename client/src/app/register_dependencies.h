// SPDX-License-Identifier: MIT
#pragma once

#include "core/deeplinks/deep_link_service.h"
#include "services/locator/locator.h"

#include <QCoro/QCoroTask>
#include <QStringList>

#include <memory>

struct RegistrationOptions {
    // The command line, for the link the client was started with.
    QStringList arguments;
    DeepLinkService::Hooks deepLinkHooks;
};

// Fills the locator once, in a fixed order (constructors resolve what came before them), and
// ends with registerRepositories(). Called by main after the environment file is loaded.
QCoro::Task<> registerDependencies(RegistrationOptions options = {}, Locator &locator = Locator::instance());

class AuthService;

// After the authentication service: the session-ended hook, which watches it.
void registerSessionHolders(Locator &locator);

// After the authentication service and the back end: the sign-in forms that QML makes take
// them from here.
void registerSignInForms(Locator &locator);

// The stored map view, the administrator features' placeholders and the open mission read
// from the back end, each a lazy singleton created on its first lookup.
void registerRepositories(Locator &locator = Locator::instance());
