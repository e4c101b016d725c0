// SPDX-License-Identifier: GPL-3.0-or-later
// Coded pictures of one solid colour made with FFmpeg's encoders, and the elements that carry
// them (and codec-info records) to the video thread, for tests that feed it directly.
#pragma once

#include "CodecInfo.h"
#include "FFmpegPtr.h"
#include "FileQueueElement.h"
#include "LumoFormat.h"

#include <QByteArray>
#include <QList>
#include <cstring>

namespace testpics {

// One value per plane, written to every sample of that plane.
struct Yuv {
    uint8_t y, u, v;
};
// Limited-range BT.601, far apart from each other.
constexpr Yuv kRed{81, 90, 240};
constexpr Yuv kGreen{145, 54, 34};
constexpr Yuv kBlue{41, 240, 110};

// count coded pictures of size w x h in the colour; the first is a key frame.
inline QList<QByteArray> encodePictures(AVCodecID id, int w, int h, Yuv colour, int count)
{
    QList<QByteArray> out;
    // The preset and tune options set below belong to libx264, so that encoder is asked for by
    // name instead of taking whichever H.264 encoder is the default.
    const AVCodec* codec = id == AV_CODEC_ID_H264 ? avcodec_find_encoder_by_name("libx264")
                                                  : avcodec_find_encoder(id);
    // A missing encoder, like one that fails to open, gives an empty list, so callers have to
    // check for that before using the first picture.
    if (!codec)
        return out;
    media::CodecContextPtr c(avcodec_alloc_context3(codec));
    c->width = w;
    c->height = h;
    c->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is one picture at 25 per second, which is why the loop can use its index as pts.
    c->time_base = AVRational{1, 25};
    c->gop_size = 250;
    // Without B-frames the packets come out in the order the pictures went in.
    c->max_b_frames = 0;
    c->thread_count = 1;
    AVDictionary* options = nullptr;
    if (id == AV_CODEC_ID_H264) {
        av_dict_set(&options, "preset", "ultrafast", 0);
        av_dict_set(&options, "tune", "zerolatency", 0);
    }
    const int opened = avcodec_open2(c.get(), codec, &options);
    // Freed before the result is checked, so the failing path releases the options too.
    av_dict_free(&options);
    if (opened < 0)
        return out;
    media::FramePtr frame = media::allocFrame(w, h, AV_PIX_FMT_YUV420P);
    media::PacketPtr packet = media::makePacket();
    // Collects packets until the encoder wants more input or has ended. The bytes are copied
    // because the packet is reused.
    auto drain = [&] {
        while (avcodec_receive_packet(c.get(), packet.get()) == 0) {
            out.append(QByteArray(reinterpret_cast<const char*>(packet->data), packet->size));
            av_packet_unref(packet.get());
        }
    };
    for (int i = 0; i < count; ++i) {
        // The encoder may still hold a reference to the previous picture's buffer; this gives the
        // frame its own copy before it is painted again.
        av_frame_make_writable(frame.get());
        // Rows are filled one at a time because linesize can be larger than the width.
        for (int row = 0; row < h; ++row)
            std::memset(frame->data[0] + row * frame->linesize[0], colour.y, size_t(w));
        // Chroma planes have half the size both ways: a 352 x 288 picture has 176 x 144 samples in
        // each.
        for (int row = 0; row < h / 2; ++row) {
            std::memset(frame->data[1] + row * frame->linesize[1], colour.u, size_t(w / 2));
            std::memset(frame->data[2] + row * frame->linesize[2], colour.v, size_t(w / 2));
        }
        frame->pts = i;
        avcodec_send_frame(c.get(), frame.get());
        drain();
    }
    // A null frame tells the encoder that the input has ended, so the last drain also gets what it
    // held back.
    avcodec_send_frame(c.get(), nullptr);
    drain();
    return out;
}

inline FileQueueElement frameElement(int stream, const QByteArray& payload, uint32_t time)
{
    FileQueueElement e;
    e.bFrame = 1;
    e.nType = uint8_t(stream);
    e.pData = lumo::allocElementBuffer(uint32_t(payload.size()), stream);
    std::memcpy(e.pData + lumo::kElementBufferHead, payload.constData(), size_t(payload.size()));
    // The length counts the head in front of the payload as well.
    e.nLength = payload.size() + lumo::kElementBufferHead;
    e.nTimeStamp = time;
    return e;
}

inline FileQueueElement codecInfoElement(uint16_t mask, uint16_t local, uint16_t remote, uint16_t content)
{
    lumo::CodecInfo info;
    info.mask = mask;
    info.ids[0] = local;
    info.ids[1] = remote;
    info.ids[2] = content;
    FileQueueElement e;
    // The record fills the buffer from its very start, head included, while allocElementBuffer
    // adds the head to the size it is given; hence the subtraction.
    e.pData = lumo::allocElementBuffer(lumo::kCodecInfoRecordSize - lumo::kElementBufferHead,
                                       lumo::kStreamCodecInfo);
    lumo::writeCodecInfoRecord(info, reinterpret_cast<uint8_t*>(e.pData));
    e.nLength = lumo::kCodecInfoRecordSize;
    return e;
}

}  // namespace testpics
