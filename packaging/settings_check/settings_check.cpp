// SPDX-License-Identifier: MIT
// Whether a settings file may be shipped in a deployment package, decided by the client's own
// reader and address rule: the package step runs it on the file it has just staged.
//   tasklora-settings-check <settings file>
// Exit 0 ("deployment"), 1 with one line per refused address, 2 when the file cannot be read
// or holds no entry.
#include "core/config/client_app_config.h"
#include "services/config/environment.h"

#include <QString>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tasklora-settings-check <settings file>\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    try {
        Environment::load(file);
    } catch (const EnvironmentFileError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    const QStringList problems = ClientAppConfig().deploymentProblems();
    for (const QString &problem : problems)
        std::printf("%s\n", qPrintable(problem));
    if (!problems.isEmpty())
        return 1;
    std::printf("deployment\n");
    return 0;
}
