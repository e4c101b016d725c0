// SPDX-License-Identifier: GPL-3.0-or-later
// Encodes test pictures of one video stream, one coded picture per call.
#pragma once

#include "FFmpegPtr.h"
#include "Options.h"

#include <QByteArray>

class VideoEncoder
{
public:
    bool open(const VideoSpec &spec, QString *error);
    // Encodes the next picture; `label` is the picture number over the whole stream (drawn by
    // the counter and moving the bar), `key` forces an intra picture (an IDR with parameter
    // sets for H.264).
    bool encode(qint64 label, bool key, QByteArray *payload, QString *error);

private:
    VideoSpec m_spec;
    media::CodecContextPtr m_context;
    media::FramePtr m_frame;
    media::PacketPtr m_packet;
    qint64 m_pts = 0;
};
