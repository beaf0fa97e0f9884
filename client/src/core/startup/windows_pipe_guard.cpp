// SPDX-License-Identifier: MIT
#include "windows_pipe_guard.h"

#ifdef _WIN32

#include <sddl.h>

#include <vector>

namespace WindowsPipeGuard {

// Tells whether the two ends of a named pipe run as the same Windows user. The pipe gives the
// peer's process id, processUserSid turns that id into a text SID through the process token, and
// sameUser compares it with this process's own. claimFirstInstance separately reserves a pipe name
// before a server listens on it.
std::wstring processUserSid(DWORD processId)
{
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process)
        return {};
    HANDLE token = nullptr;
    std::wstring sid;
    if (OpenProcessToken(process, TOKEN_QUERY, &token)) {
        DWORD size = 0;
        // This first call only asks for the size; the second fills the buffer.
        GetTokenInformation(token, TokenUser, nullptr, 0, &size);
        std::vector<unsigned char> buffer(size);
        if (size > 0 && GetTokenInformation(token, TokenUser, buffer.data(), size, &size)) {
            LPWSTR text = nullptr;
            if (ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER *>(buffer.data())->User.Sid, &text)) {
                sid = text;
                LocalFree(text);
            }
        }
        CloseHandle(token);
    }
    CloseHandle(process);
    return sid;
}

bool sameUser(const std::wstring &ours, const std::wstring &peer)
{
    // A failed lookup gives an empty text, and two empty texts would compare equal, so an unknown
    // SID is refused first.
    return !ours.empty() && ours == peer;
}

bool serverIsSameUser(HANDLE pipe)
{
    ULONG serverId = 0;
    if (!GetNamedPipeServerProcessId(pipe, &serverId))
        return false;
    return sameUser(processUserSid(GetCurrentProcessId()), processUserSid(serverId));
}

bool clientIsSameUser(HANDLE pipe)
{
    ULONG clientId = 0;
    if (!GetNamedPipeClientProcessId(pipe, &clientId))
        return false;
    return sameUser(processUserSid(GetCurrentProcessId()), processUserSid(clientId));
}

// PIPE_UNLIMITED_INSTANCES lets the real server add its instances while this handle is held; the
// caller closes it.
HANDLE claimFirstInstance(const std::wstring &fullName)
{
    // Default security: only this user (and the system) may open it.
    return CreateNamedPipeW(fullName.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_FIRST_PIPE_INSTANCE,
                            PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT, PIPE_UNLIMITED_INSTANCES, 4096, 4096, 0,
                            nullptr);
}

} // namespace WindowsPipeGuard

#endif
