// SPDX-License-Identifier: MIT
#pragma once

#include "engine/embedding.h"

#include <string>
#include <vector>

// Gives the process a new console and points the standard streams at it.
void OpenDebugConsole();

// The process's command-line arguments after the program path, in UTF-8.
std::vector<std::string> CollectEntryArguments();
// The same for a given wide command line; empty when it cannot be split.
std::vector<std::string> EntryArgumentsFromCommandLine(const wchar_t *commandLine);

// UTF-16 to UTF-8; null or text that is not valid UTF-16 gives "".
std::string WideToUtf8(const wchar_t *text);

// The engine project laid out in `folder` beside the executable.
engine::embedding::ProjectSettings ProjectSettingsForFolder(const std::wstring &folder);
