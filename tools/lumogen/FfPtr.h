// Owning pointers for the FFmpeg objects the generator uses.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
}

#include <QString>

#include <memory>

// The FFmpeg free functions take the address of a pointer and set it to null. Here that is the
// operator's own copy, and unique_ptr calls a deleter only when it holds something.
struct AvCodecContextFree {
    void operator()(AVCodecContext *p) const { avcodec_free_context(&p); }
};
struct AvFrameFree {
    void operator()(AVFrame *p) const { av_frame_free(&p); }
};
struct AvPacketFree {
    void operator()(AVPacket *p) const { av_packet_free(&p); }
};

using AvCodecContextPtr = std::unique_ptr<AVCodecContext, AvCodecContextFree>;
using AvFramePtr = std::unique_ptr<AVFrame, AvFrameFree>;
using AvPacketPtr = std::unique_ptr<AVPacket, AvPacketFree>;

QString avErrorText(int code);
