// SPDX-License-Identifier: MIT
import Tasklora.Media

// The send bar's record button; the bar loads this file by address, so that the voice module
// is loaded with the first bar that records.
VoiceRecordButton {}
