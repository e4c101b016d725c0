// SPDX-License-Identifier: GPL-3.0-or-later
#include "IfStreamDecoder.h"

#include <QMutexLocker>

void DecodedPicture::finish(IfDecoder::Decoded status, media::FramePtr picture)
{
    m_status = status;
    m_picture = std::move(picture);
    // Callbacks get null for any status other than Picture, even if a frame was allocated.
    const AVFrame* shown = m_status == IfDecoder::Decoded::Picture ? m_picture.get() : nullptr;
    for (const Callback& callback : m_callbacks)
        callback(shown);
    m_callbacks.clear();
    // Status and picture are set and the callbacks have run before the flag goes up under the
    // lock, so a returned wait() sees all of it.
    QMutexLocker lock(&m_mutex);
    m_bFinished = true;
    m_done.wakeAll();
}

void DecodedPicture::wait()
{
    QMutexLocker lock(&m_mutex);
    while (!m_bFinished)
        m_done.wait(&m_mutex);
}

IfStreamDecoder::IfStreamDecoder(IfDecoder* decoder, int stream)
    : m_pDecoder(decoder)
    , m_nStream(stream)
    , m_thread("IfStreamDecoder", kQueueLimit, [this](Job& job) { decodeJob(job); })
{
}

IfStreamDecoder::~IfStreamDecoder()
{
    // The thread's own destructor drops queued jobs, which would leave their results unfinished
    // and block wait() forever.
    drain();
}

void IfStreamDecoder::decode(std::shared_ptr<DecodedPicture> result, QByteArray payload, int length)
{
    // The job holds a copy of the pointer, so a refused push can still finish the result.
    if (!m_thread.push(Job{result, std::move(payload), length}))
        result->finish(IfDecoder::Decoded::Error, nullptr);
}

void IfStreamDecoder::drain()
{
    m_thread.drain();
}

void IfStreamDecoder::discard()
{
    // These callbacks run in the caller's thread, after the current decode ends.
    for (Job& job : m_thread.discard())
        job.result->finish(IfDecoder::Decoded::Error, nullptr);
}

void IfStreamDecoder::decodeJob(Job& job)
{
    media::FramePtr picture = media::makeFrame();
    // Stays Error if no frame could be allocated; finish() is still called.
    IfDecoder::Decoded status = IfDecoder::Decoded::Error;
    if (picture)
        status = m_pDecoder->decodeVideo(m_nStream, reinterpret_cast<const uint8_t*>(job.payload.constData()),
                                         job.length, picture.get());
    job.result->finish(status, std::move(picture));
}
