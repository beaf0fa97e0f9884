// SPDX-License-Identifier: MIT
#include "api_routes.h"
#include "routes_common.h"
#include "routes_human_check.h"
#include "test_backend.h"

#include <QFile>

namespace testbackend {

// Builds seeded back ends from the JSON compiled into the program: startSeededBackend loads the
// seed, registers the routes through installApiRoutes, allows two password resets and only then
// starts listening. A seed resource that cannot be opened yields the text of an empty JSON object
// instead of an error.
QByteArray builtInSeed()
{
    QFile f(QStringLiteral(":/testbackend/seed/seed.json"));
    if (!f.open(QIODevice::ReadOnly))
        return "{}";
    return f.readAll();
}

void installApiRoutes(TestBackend &backend)
{
    installUserRoutes(backend);
    installMissionRoutes(backend);
    installChatRoutes(backend);
    installPaymentRoutes(backend);
    installHumanCheckRoutes(backend);
}

std::unique_ptr<TestBackend> startSeededBackend()
{
    auto backend = std::make_unique<TestBackend>();
    backend->loadSeed(builtInSeed());
    installApiRoutes(*backend);
    // The reset links the tests open, as if their e-mails had come.
    backend->allowPasswordReset(QStringLiteral("amina"), QStringLiteral("reset-1"));
    backend->allowPasswordReset(QStringLiteral("yacine"), QStringLiteral("reset-7"));
    // A start that gives 0 ends in a null pointer, and the back end built so far is destroyed, so
    // callers check the result before use.
    if (backend->start() == 0)
        return nullptr;
    return backend;
}

QString seededPassword(const QString &login)
{
    if (login == QLatin1String("amina"))
        return QStringLiteral("Amina2024pass");
    if (login == QLatin1String("yacine"))
        return QStringLiteral("Yacine2024pass");
    return QStringLiteral("DemoPass123");
}

} // namespace testbackend
