// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QtEndian>

// A mono 16-bit PCM WAV file around the given samples (little-endian, `rate` frames a second).
inline QByteArray wavFile(const QByteArray &samples, int rate)
{
    QByteArray out("RIFF");
    auto u32 = [&out](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    auto u16 = [&out](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    u32(36 + samples.size());
    out.append("WAVEfmt ");
    u32(16); // format chunk size
    u16(1); // PCM
    u16(1); // mono
    u32(rate);
    u32(rate * 2); // bytes a second
    u16(2); // bytes a frame
    u16(16); // bits a sample
    out.append("data");
    u32(samples.size());
    return out + samples;
}
