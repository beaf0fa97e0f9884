// SPDX-License-Identifier: MIT
#pragma once

// Plain Win32 (no Qt), so that it also builds with the Windows checks that run under wine.
#ifdef _WIN32

#include <windows.h>

#include <string>

// Who is at the other end of the single-instance pipe. The pipe's name holds the user's SID,
// but any local user may create a pipe of any name first; so the name is claimed with the
// first-instance flag, and each end checks the other's user.
namespace WindowsPipeGuard {

// The text SID of the user `processId` runs as; empty when it cannot be read.
std::wstring processUserSid(DWORD processId);

// A peer is ours only when both SIDs are known and the same.
bool sameUser(const std::wstring &ours, const std::wstring &peer);

// On a connected client end: the process serving the pipe runs as this process's user.
bool serverIsSameUser(HANDLE pipe);
// On a connected server end: the client process runs as this process's user.
bool clientIsSameUser(HANDLE pipe);

// Creates the first instance of the pipe `fullName` ("\\.\pipe\..."), or INVALID_HANDLE_VALUE
// when the name already has an instance (of whatever owner). Held until the real server listens.
HANDLE claimFirstInstance(const std::wstring &fullName);

} // namespace WindowsPipeGuard

#endif
