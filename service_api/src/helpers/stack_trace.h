// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The calling thread's stack as text, one frame a line; empty where the platform cannot tell.
QString currentStackTrace();
