// SPDX-License-Identifier: MIT
import QtQuick

// Records a voice message.
Item { signal recorded(string filePath, int durationMs); signal failed(string message) }
