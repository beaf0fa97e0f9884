// SPDX-License-Identifier: MIT
#pragma once

enum class AppMode { client, admin };
