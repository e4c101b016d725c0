// SPDX-License-Identifier: GPL-3.0-or-later
#include "PicturePool.h"

extern "C" {
#include <libavutil/buffer.h>
#include <libavutil/imgutils.h>
}

#include <QMutexLocker>

#include <cstring>

namespace media {

namespace {
constexpr int kLineAlign = 32;
constexpr int kPadding = 64;  // for readers that overread the last line

// Every user writes a whole picture before it is read, so only the padding behind the last
// line needs to be set; clearing a picture of a new buffer would only touch its fresh pages
// twice.
AVBufferRef* allocPaddedBuffer(size_t size)
{
    AVBufferRef* buffer = av_buffer_alloc(size);
    if (buffer && size >= size_t(kPadding))
        memset(buffer->data + size - kPadding, 0, kPadding);
    return buffer;
}
}  // namespace

PicturePool::~PicturePool()
{
    QMutexLocker lock(&m_mutex);
    release();
}

void PicturePool::release()
{
    // Pictures still in use keep their buffers; the pool goes with the last of them.
    if (m_pPool)
        av_buffer_pool_uninit(&m_pPool);
}

FramePtr PicturePool::get(int width, int height, AVPixelFormat format)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    AVBufferRef* buffer = nullptr;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_pPool || width != m_nWidth || height != m_nHeight || format != m_nFormat) {
            release();
            const int size = av_image_get_buffer_size(format, width, height, kLineAlign);
            if (size <= 0)
                return nullptr;
            m_pPool = av_buffer_pool_init(size_t(size) + kPadding, allocPaddedBuffer);
            if (!m_pPool)
                return nullptr;
            m_nWidth = width;
            m_nHeight = height;
            m_nFormat = format;
        }
        buffer = av_buffer_pool_get(m_pPool);
    }
    if (!buffer)
        return nullptr;
    FramePtr frame = makeFrame();
    if (!frame) {
        av_buffer_unref(&buffer);
        return nullptr;
    }
    frame->buf[0] = buffer;
    frame->width = width;
    frame->height = height;
    frame->format = format;
    if (av_image_fill_arrays(frame->data, frame->linesize, buffer->data, format, width, height, kLineAlign) < 0)
        return nullptr;
    return frame;
}

}  // namespace media
