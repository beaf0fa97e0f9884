// SPDX-License-Identifier: MIT
#include "entry_utils.h"

#include "engine/embedding.h"

#include <windows.h>

// Needs the types windows.h declares.
#include <shellapi.h>

#include <cstdio>
#include <io.h>
#include <iostream>

namespace {

// Prepares what the program hands to the engine at start: the command line as UTF-8 arguments
// without the program path, the data file paths under one folder, and, on request, a console that
// takes stdout and stderr. Text that is not valid UTF-16 turns into an empty string, so the
// arguments after it keep their positions.
void ReopenOnConsole(FILE *stream, int descriptor)
{
    FILE *reopened = nullptr;
    if (freopen_s(&reopened, "CONOUT$", "w", stream) != 0)
        _dup2(_fileno(stdout), descriptor);
}

} // namespace

void OpenDebugConsole()
{
    if (!AllocConsole())
        return;
    ReopenOnConsole(stdout, 1);
    ReopenOnConsole(stderr, 2);
    std::ios::sync_with_stdio();
    engine::embedding::ResyncOutputStreams();
}

std::vector<std::string> EntryArgumentsFromCommandLine(const wchar_t *commandLine)
{
    std::vector<std::string> arguments;
    int count = 0;
    wchar_t **argv = CommandLineToArgvW(commandLine, &count);
    if (!argv)
        return arguments;
    // The first element is the program path.
    for (int i = 1; i < count; ++i)
        arguments.push_back(WideToUtf8(argv[i]));
    // One LocalFree releases the array and its strings together.
    LocalFree(argv);
    return arguments;
}

std::vector<std::string> CollectEntryArguments()
{
    return EntryArgumentsFromCommandLine(GetCommandLineW());
}

std::string WideToUtf8(const wchar_t *text)
{
    if (!text)
        return {};
    // Passing -1 counts the terminator, so the single letter é returns 3 and out gets 2 bytes.
    // Empty text returns 1, and a lone surrogate makes the call fail with 0, so both end as an
    // empty string.
    const int withTerminator
        = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, nullptr, 0, nullptr, nullptr);
    if (withTerminator <= 1)
        return {};
    std::string out(static_cast<std::size_t>(withTerminator - 1), '\0');
    const int written = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, static_cast<int>(wcslen(text)),
                                            out.data(), withTerminator - 1, nullptr, nullptr);
    if (written == 0)
        return {};
    return out;
}

engine::embedding::ProjectSettings ProjectSettingsForFolder(const std::wstring &folder)
{
    engine::embedding::ProjectSettings project;
    project.assetsPath = folder + L"\\assets";
    project.icuDataPath = folder + L"\\icudtl.dat";
    project.applicationLibraryPath = folder + L"\\app.so";
    return project;
}
