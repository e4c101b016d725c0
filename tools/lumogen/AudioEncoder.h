// SPDX-License-Identifier: GPL-3.0-or-later
// G.722 encoding of a sine tone, 16 kHz mono, one element of a fixed byte size per call.
#pragma once

#include "FFmpegPtr.h"

#include <QByteArray>
#include <QString>

class AudioEncoder
{
public:
    bool open(int elementBytes, int toneHz, QString *error);
    bool encode(QByteArray *payload, QString *error);

private:
    media::CodecContextPtr m_context;
    media::FramePtr m_frame;
    media::PacketPtr m_packet;
    int m_toneHz = 1000;
    qint64 m_sample = 0;
};
