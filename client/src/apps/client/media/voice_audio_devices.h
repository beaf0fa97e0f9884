// SPDX-License-Identifier: MIT
#pragma once

#include <QAudioDevice>
#include <QList>
#include <QMediaFormat>

#include <functional>
#include <optional>

// The sound devices and the recording format voice messages use. The device lists can be
// replaced (tests: a machine with or without a microphone, whatever the real one has).
namespace VoiceAudioDevices {

using DeviceList = std::function<QList<QAudioDevice>()>;

QList<QAudioDevice> inputs();
QList<QAudioDevice> outputs();
// An empty function restores the system's lists.
void setInputsSource(DeviceList source);
void setOutputsSource(DeviceList source);

// The device to record from: the default input when listed, else the first; none without inputs.
std::optional<QAudioDevice> preferredInput();
std::optional<QAudioDevice> preferredOutput();

struct RecordingFormat {
    QMediaFormat format; // Unspecified: the back end's own default
    bool aac = false; // AAC in an MPEG-4 audio (.m4a) file
    QString suffix; // of the file written
};
// AAC in M4A when the media back end can encode it, else the back end's default; none
// when it can encode no audio at all.
std::optional<RecordingFormat> recordingFormat();

} // namespace VoiceAudioDevices
