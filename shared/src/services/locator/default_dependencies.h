// SPDX-License-Identifier: MIT
#pragma once

#include "locator.h"

#include <QCoro/QCoroTask>

// Registers the services every mode needs, once per locator: a new SecureStorage as
// StorageService, then a new MessageHostKey, then waits for all asynchronous singletons.
// Later calls return at once.
QCoro::Task<> registerDefautDependencies(Locator &locator = Locator::instance());
