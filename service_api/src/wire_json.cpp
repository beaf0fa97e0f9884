// SPDX-License-Identifier: MIT
#include "wire_json.h"
