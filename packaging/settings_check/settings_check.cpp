// SPDX-License-Identifier: MIT
// Whether a settings file may be shipped in a deployment package, decided by the client's own
// reader and address rule: the package step runs it on the file it has just staged.
//   tasklora-settings-check [--hosts <hosts file>] <settings file>
// The names this machine gives itself are read from the hosts file (by default the system's).
// Exit 0 ("deployment"), 1 with one line per refused address, 2 when the file cannot be read
// or holds no entry.
#include "core/config/client_app_config.h"
#include "http/origin.h"
#include "services/config/environment.h"

#include <QString>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    QString hostsFile = Origin::systemHostsFile();
    int next = 1;
    if (argc == 4 && std::strcmp(argv[1], "--hosts") == 0) {
        hostsFile = QString::fromLocal8Bit(argv[2]);
        next = 3;
    }
    if (argc != next + 1) {
        std::fprintf(stderr, "usage: tasklora-settings-check [--hosts <hosts file>] <settings file>\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[next]);
    try {
        Environment::load(file);
    } catch (const EnvironmentFileError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    const QStringList problems = ClientAppConfig().deploymentProblems(hostsFile);
    for (const QString &problem : problems)
        std::printf("%s\n", qPrintable(problem));
    if (!problems.isEmpty())
        return 1;
    std::printf("deployment\n");
    return 0;
}
