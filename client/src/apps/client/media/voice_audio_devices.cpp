// SPDX-License-Identifier: MIT
#include "voice_audio_devices.h"

#include <QMediaDevices>

namespace {

// Keeps two replaceable device-list functions, one for inputs and one for outputs, and chooses
// devices and a recording format from what is available. An unset function tests false, so
// inputs() and outputs() then ask QMediaDevices; a set one is called afresh each time. The
// preferred-device functions choose from those same lists, so a replaced list also decides which
// device is picked.
VoiceAudioDevices::DeviceList &voiceInputsSource()
{
    static VoiceAudioDevices::DeviceList source;
    return source;
}

VoiceAudioDevices::DeviceList &voiceOutputsSource()
{
    static VoiceAudioDevices::DeviceList source;
    return source;
}

// For devices A, B and C with B marked default the result is B; with none marked it is A.
std::optional<QAudioDevice> preferredOf(const QList<QAudioDevice> &devices)
{
    if (devices.isEmpty())
        return std::nullopt;
    for (const QAudioDevice &device : devices)
        if (device.isDefault())
            return device;
    return devices.first();
}

} // namespace

namespace VoiceAudioDevices {

QList<QAudioDevice> inputs()
{
    return voiceInputsSource() ? voiceInputsSource()() : QMediaDevices::audioInputs();
}

QList<QAudioDevice> outputs()
{
    return voiceOutputsSource() ? voiceOutputsSource()() : QMediaDevices::audioOutputs();
}

void setInputsSource(DeviceList source)
{
    voiceInputsSource() = std::move(source);
}

void setOutputsSource(DeviceList source)
{
    voiceOutputsSource() = std::move(source);
}

std::optional<QAudioDevice> preferredInput()
{
    return preferredOf(inputs());
}

std::optional<QAudioDevice> preferredOutput()
{
    return preferredOf(outputs());
}

std::optional<RecordingFormat> recordingFormat()
{
    QMediaFormat m4a(QMediaFormat::Mpeg4Audio);
    m4a.setAudioCodec(QMediaFormat::AudioCodec::AAC);
    // Asks about the container and codec as a pair, since encoding needs both.
    if (m4a.isSupported(QMediaFormat::Encode))
        return RecordingFormat{m4a, true, QStringLiteral("m4a")};
    // The back end picks its own format; without any audio encoder nothing can be recorded.
    const QList<QMediaFormat::FileFormat> files = QMediaFormat().supportedFileFormats(QMediaFormat::Encode);
    bool anyAudio = false;
    for (const QMediaFormat::FileFormat file : files)
        anyAudio = anyAudio || !QMediaFormat(file).supportedAudioCodecs(QMediaFormat::Encode).isEmpty();
    if (!anyAudio)
        return std::nullopt;
    // With an empty suffix the recorder names its file without an extension.
    return RecordingFormat{QMediaFormat(), false, QString()};
}

} // namespace VoiceAudioDevices
