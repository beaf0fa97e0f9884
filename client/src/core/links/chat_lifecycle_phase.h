// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Where a chat stands: a user's request, a mission under way, or over.
enum class ChatLifecyclePhase { request, active, archived };
// A section of the chat lists, and the inbox a chat belongs to.
enum class ChatOrigin { requests, myMissions, archive };

QString enumText(ChatLifecyclePhase phase); // "ChatLifecyclePhase.request"
QString enumText(ChatOrigin origin); // "ChatOrigin.myMissions"
QString nameOf(ChatLifecyclePhase phase); // "request"
