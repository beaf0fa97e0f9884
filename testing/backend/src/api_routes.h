// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace testbackend {

class TestBackend;

// The seed file compiled into the library.
QByteArray builtInSeed();

// Registers every REST route of the back end's interface on `backend`.
void installApiRoutes(TestBackend &backend);

// A back end on a free loopback port, seeded and with every route: what tests use.
std::unique_ptr<TestBackend> startSeededBackend();

// The password of a seeded user: amina's, yacine's, else the demo user's.
QString seededPassword(const QString &login);

} // namespace testbackend
