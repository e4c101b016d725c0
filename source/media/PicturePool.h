// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of one size and format whose buffers are used again once released, so that a
// stream of pictures costs no fresh (zero-filled) memory per picture. A new picture's
// contents are undefined: its user writes all of it. Thread-safe; pictures may outlive the
// pool.
#pragma once

#include "FFmpegPtr.h"

#include <QMutex>

namespace media {

class PicturePool {
public:
    PicturePool() = default;
    ~PicturePool();
    PicturePool(const PicturePool&) = delete;
    PicturePool& operator=(const PicturePool&) = delete;

    // A picture with buffers from the pool, or null. Another size or format starts a new pool.
    FramePtr get(int width, int height, AVPixelFormat format);

private:
    void release();  // under m_mutex

    QMutex m_mutex;
    AVBufferPool* m_pPool = nullptr;
    int m_nWidth = 0, m_nHeight = 0, m_nFormat = -1;
};

}  // namespace media
