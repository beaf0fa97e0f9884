// SPDX-License-Identifier: MIT
#pragma once

// The program's name and version, for the Windows version resource and the portable host.
#define TASKLORA_PRODUCT_NAME "tasklora"
#define TASKLORA_VERSION_NUMBER 1, 0, 3339, 1831
#define TASKLORA_VERSION_TEXT "1.0.3339+1831"
