// SPDX-License-Identifier: MIT
import Tasklora.Media

// A voice message of a bubble; the bubble loads this file by address, so that the voice module
// is loaded with the first one shown.
VoiceMessageView {}
