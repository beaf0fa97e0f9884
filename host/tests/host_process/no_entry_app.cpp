// SPDX-License-Identifier: MIT
// An application library without the entry point.
extern "C" __attribute__((visibility("default"))) int tasklora_something_else()
{
    return 0;
}
