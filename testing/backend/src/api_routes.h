// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <memory>

namespace testbackend {

class TestBackend;

// The seed file compiled into the library.
QByteArray builtInSeed();

// Registers every REST route of the back end's interface on `backend`.
void installApiRoutes(TestBackend &backend);

// A back end on a free loopback port, seeded and with every route: what tests use.
std::unique_ptr<TestBackend> startSeededBackend();

} // namespace testbackend
