// SPDX-License-Identifier: MIT
#pragma once

// The view a sign-in leads to: the signed-in client, or none when it did not go through.
enum class AppView { client, invalid };
