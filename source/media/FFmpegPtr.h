// SPDX-License-Identifier: GPL-3.0-or-later
// Small owning wrappers for FFmpeg objects: each frees its object on every path.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/frame.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <QString>

#include <memory>

namespace media {

struct FrameDeleter { void operator()(AVFrame* f) const { av_frame_free(&f); } };
struct PacketDeleter { void operator()(AVPacket* p) const { av_packet_free(&p); } };
struct CodecContextDeleter { void operator()(AVCodecContext* c) const { avcodec_free_context(&c); } };
struct SwsDeleter { void operator()(SwsContext* s) const { sws_freeContext(s); } };
struct SwrDeleter { void operator()(SwrContext* s) const { swr_free(&s); } };
struct DictionaryDeleter { void operator()(AVDictionary* d) const { av_dict_free(&d); } };
struct BufferDeleter { void operator()(AVBufferRef* b) const { av_buffer_unref(&b); } };
struct AudioFifoDeleter { void operator()(AVAudioFifo* f) const { av_audio_fifo_free(f); } };
// A context opened with avformat_open_input.
struct InputContextDeleter { void operator()(AVFormatContext* c) const { avformat_close_input(&c); } };

using FramePtr = std::unique_ptr<AVFrame, FrameDeleter>;
using PacketPtr = std::unique_ptr<AVPacket, PacketDeleter>;
using CodecContextPtr = std::unique_ptr<AVCodecContext, CodecContextDeleter>;
using SwsPtr = std::unique_ptr<SwsContext, SwsDeleter>;
using SwrPtr = std::unique_ptr<SwrContext, SwrDeleter>;
using BufferPtr = std::unique_ptr<AVBufferRef, BufferDeleter>;
using AudioFifoPtr = std::unique_ptr<AVAudioFifo, AudioFifoDeleter>;
using InputContextPtr = std::unique_ptr<AVFormatContext, InputContextDeleter>;

inline FramePtr makeFrame() { return FramePtr(av_frame_alloc()); }
inline PacketPtr makePacket() { return PacketPtr(av_packet_alloc()); }

// A frame with its own buffers of the given size and format, or null.
FramePtr allocFrame(int width, int height, AVPixelFormat format);

// An output format context; closes the file (if opened) and frees the context.
class OutputContext {
public:
    OutputContext() = default;
    ~OutputContext();
    OutputContext(const OutputContext&) = delete;
    OutputContext& operator=(const OutputContext&) = delete;

    // Allocates the context for the file name (container from the suffix, or formatName).
    int open(const char* fileName, const char* formatName = nullptr);
    // Opens the file for writing (when the format needs one).
    int openFile();
    void reset();

    AVFormatContext* get() const { return m_ctx; }
    AVFormatContext* operator->() const { return m_ctx; }
    explicit operator bool() const { return m_ctx != nullptr; }

private:
    AVFormatContext* m_ctx = nullptr;
};

// Error text of an FFmpeg result code.
const char* errorText(int code, char* buffer, size_t size);
QString errorString(int code);

}  // namespace media
