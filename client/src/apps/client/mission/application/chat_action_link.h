// SPDX-License-Identifier: MIT
#pragma once

#include "open_mission_store.h"

#include <optional>

// The link a chat-side action (accept the worker, drop the worker, drop the mission) acts on:
// the open mission's request link of that chat, or the signed-in user's own request on it, or,
// standing in, her request kept beside it when it is this mission's and names no other chat;
// none else. Another worker's link is never one.
std::optional<MissionLink> chatActionLink(const OpenMissionState &open, const QString &chatId);
