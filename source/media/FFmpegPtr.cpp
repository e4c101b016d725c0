// SPDX-License-Identifier: GPL-3.0-or-later
#include "FFmpegPtr.h"

namespace media {

// Allocates picture frames, takes an output context from allocation to the closing of its file,
// and turns FFmpeg result codes into text. An output context is used in the order open, openFile,
// reset; open also resets first, so one object can serve several files in turn.
FramePtr allocFrame(int width, int height, AVPixelFormat format)
{
    FramePtr frame = makeFrame();
    if (!frame || width <= 0 || height <= 0)
        return nullptr;
    frame->width = width;
    frame->height = height;
    frame->format = format;
    if (av_frame_get_buffer(frame.get(), 0) < 0)
        return nullptr;
    return frame;
}

OutputContext::~OutputContext()
{
    reset();
}

int OutputContext::open(const char* fileName, const char* formatName)
{
    reset();
    return avformat_alloc_output_context2(&m_ctx, nullptr, formatName, fileName);
}

int OutputContext::openFile()
{
    if (!m_ctx)
        return AVERROR(EINVAL);
    if (m_ctx->oformat->flags & AVFMT_NOFILE)
        return 0;
    return avio_open(&m_ctx->pb, m_ctx->url, AVIO_FLAG_WRITE);
}

void OutputContext::reset()
{
    if (!m_ctx)
        return;
    // The file is closed before the context is freed, because pb and the format flags are reached
    // through it. Formats with AVFMT_NOFILE do without this file handle.
    if (m_ctx->pb && !(m_ctx->oformat->flags & AVFMT_NOFILE))
        avio_closep(&m_ctx->pb);
    avformat_free_context(m_ctx);
    m_ctx = nullptr;
}

const char* errorText(int code, char* buffer, size_t size)
{
    av_strerror(code, buffer, size);
    return buffer;
}

QString errorString(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromLocal8Bit(text);
}

}  // namespace media
