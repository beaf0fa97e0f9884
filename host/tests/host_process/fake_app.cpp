// SPDX-License-Identifier: MIT
// Stand-in application library: reports the entry arguments it was given and the graphics set-up
// it found, and fails when told to.
#include "engine/app_entry.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" __attribute__((visibility("default"))) int tasklora_app_main(const TaskloraAppEntry *entry)
{
    std::printf("entry-args:");
    for (int i = 1; i < entry->argc; ++i)
        std::printf("[%s]", entry->argv[i]);
    std::printf("\n");
    std::printf("graphics: shared-contexts=%d\n", int(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts)));
    std::fflush(stdout);
    const char *mode = std::getenv("FAKE_APP_MODE");
    return mode && std::strcmp(mode, "fail") == 0 ? 1 : 0;
}
