// SPDX-License-Identifier: MIT
#pragma once

// The one C entry point of the application library. The engine resolves it by
// name after loading the library and calls it once, on the UI thread, with
// the entry arguments and the view the application draws into.
#ifdef __cplusplus
extern "C" {
#endif

typedef struct TaskloraAppEntry {
    int argc;
    char **argv;
    void *view; // QQuickView owned by the engine
    void *assetsPath; // const QString *: folder of the application's assets
} TaskloraAppEntry;

typedef int (*TaskloraAppMainFunction)(const TaskloraAppEntry *entry);

#define TASKLORA_APP_MAIN_SYMBOL "tasklora_app_main"

#ifdef __cplusplus
}
#endif
