// Encodes test pictures of one video stream, one coded picture per call.
#pragma once

#include "FfPtr.h"
#include "Options.h"

#include <QByteArray>

class VideoEncoder
{
public:
    bool open(const VideoSpec &spec, QString *error);
    // Encodes picture number `number`; `key` forces an intra picture (an IDR with parameter
    // sets for H.264).
    bool encode(qint64 number, bool key, QByteArray *payload, QString *error);

private:
    VideoSpec m_spec;
    AvCodecContextPtr m_context;
    AvFramePtr m_frame;
    AvPacketPtr m_packet;
};
