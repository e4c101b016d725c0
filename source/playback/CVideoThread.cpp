// SPDX-License-Identifier: GPL-3.0-or-later
#include "CVideoThread.h"

#include "AspectFit.h"
#include "CodecInfo.h"
#include "LumoFormat.h"
#include "DumpLog.h"
#include "PlaybackLog.h"
#include "YuvCanvas.h"

#include <QMetaMethod>
#include <QMutexLocker>

#include <SDL.h>

using namespace playback;

namespace {

// Screen pixel format of a 32-bit SDL surface, as FFmpeg names it.
AVPixelFormat screenFormat(const SDL_Surface* surface)
{
    // A null surface gives AV_PIX_FMT_NONE too, which is what drawToScreen relies on before it
    // touches the screen. Four bytes per pixel are required because the row copies step by 4.
    if (!surface || !surface->format || surface->format->BytesPerPixel != 4)
        return AV_PIX_FMT_NONE;
    // The variants with and without alpha keep their colour bytes in the same places, so each pair
    // shares one FFmpeg format.
    switch (surface->format->format) {
    case SDL_PIXELFORMAT_RGB888:
    case SDL_PIXELFORMAT_ARGB8888: return AV_PIX_FMT_RGB32;
    case SDL_PIXELFORMAT_BGR888:
    case SDL_PIXELFORMAT_ABGR8888: return AV_PIX_FMT_BGR32;
    default: return AV_PIX_FMT_NONE;
    }
}

// Null for an unknown id, and also when the linked FFmpeg has no such decoder; setCodec handles
// both as a failed open.
const AVCodec* decoderFor(uint16_t codecId)
{
    switch (codecId) {
    case lumo::kCodecH261: return avcodec_find_decoder(AV_CODEC_ID_H261);
    case lumo::kCodecH263:
    case lumo::kCodecH263Alt: return avcodec_find_decoder(AV_CODEC_ID_H263);
    case lumo::kCodecH264: return avcodec_find_decoder(AV_CODEC_ID_H264);
    default: return nullptr;
    }
}

// Holds the surface lock for one scope. A surface that needs no locking counts as locked without a
// call to SDL; the caller must test locked() before touching pixels. The surface must not be null.
class SurfaceLock {
public:
    explicit SurfaceLock(SDL_Surface* s) : m_surface(s)
    {
        m_locked = !SDL_MUSTLOCK(m_surface) || SDL_LockSurface(m_surface) == 0;
    }
    ~SurfaceLock()
    {
        if (m_locked && SDL_MUSTLOCK(m_surface))
            SDL_UnlockSurface(m_surface);
    }
    bool locked() const { return m_locked; }

private:
    SDL_Surface* m_surface;
    bool m_locked = false;
};

}  // namespace

// The types are registered before the thread starts, so that elements and AVFrame pointers can
// travel through queued signals from the first one on.
CVideoThread::CVideoThread(QObject* parent) : QThread(parent)
{
    lumo::registerFormatMetaTypes();
    qRegisterMetaType<AVFrame*>("AVFrame*");
    start();
}

CVideoThread::~CVideoThread()
{
    // Elements still queued for this object are delivered (and freed) before the loop ends.
    if (thread() == this && isRunning())
        QMetaObject::invokeMethod(this, [this] { quit(); }, Qt::QueuedConnection);
    else
        quit();
    // The members may be torn down only once the loop has ended. Must run on another thread, as a
    // thread cannot wait for itself.
    wait();
    QMutexLocker lock(&m_mutex);
    freePending();
}

// The surface is borrowed and never freed here. Taking the mutex keeps it from being swapped in
// the middle of a draw; null turns drawing and clearing of the screen off.
void CVideoThread::setScreen(SDL_Surface* screen)
{
    QMutexLocker lock(&m_mutex);
    m_pScreen = screen;
}

// Puts everything back to the state before the first codec info. The zero mask makes the first
// record with any stream in it apply its layout. A call while already active keeps the canvas, and
// a failed canvas allocation costs only the combined export, since each user of the canvas checks
// for null.
void CVideoThread::prepare()
{
    QMutexLocker lock(&m_mutex);
    for (int i = 0; i < kStreamCount; ++i)
        closeStream(i);
    if (!m_bActive) {
        m_canvas = media::allocFrame(kScreenWidth, kScreenHeight, AV_PIX_FMT_YUV420P);
        if (m_canvas)
            media::fillYuvRect(m_canvas.get(), QRect(0, 0, kScreenWidth, kScreenHeight));
        else
            qCDebug(lcPlayback) << "Could not alloc picture.";
    }
    m_bActive = true;
    m_nLayoutIndex = 0;
    m_nInputType = 1;
    m_nRememberedMask = 0;
    for (Shown& shown : m_shown)
        shown = Shown();
    resetCombinedClock();
    freePending();
}

// The canvas goes first, so clearScreen paints only the screen. Decoders stay open until the next
// prepare. reportUpdates takes the mutex itself, hence the inner scope.
void CVideoThread::Stop()
{
    {
        QMutexLocker lock(&m_mutex);
        m_canvas.reset();
        m_bActive = false;
        clearScreen(true);
        freePending();
    }
    reportUpdates();
}

void CVideoThread::End()
{
    QMutexLocker lock(&m_mutex);
    m_canvas.reset();
    m_bActive = false;
    // The pixels stay; the next playback's first codec info clears them.
    forgetShown();
    freePending();
}

// Closing a stream leaves its position and visibility alone, and clearScreen(false) keeps the
// mask. The next codec info with the same mask therefore skips applyLayout and just opens
// decoders, which start without reference pictures from before the jump.
void CVideoThread::Jump()
{
    {
        QMutexLocker lock(&m_mutex);
        for (int i = 0; i < kStreamCount; ++i)
            closeStream(i);
        // The user's layout stays: the next codec-info element reopens the decoders only.
        clearScreen(false);
        // Times start again elsewhere; the combined pictures follow them from the next frame.
        resetCombinedClock();
        freePending();
    }
    reportUpdates();
}

void CVideoThread::switchLayout()
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_nInputType == 1)
            return;
        qCDebug(lcPlayback) << "inputType ==" << m_nInputType;
        // Wraps round: with three layouts, index 2 is followed by 0. The places stay black until
        // each visible stream decodes its next picture.
        m_nLayoutIndex = (m_nLayoutIndex + 1) % layoutCount(m_nInputType);
        // The remembered mask is kept, so repeated codec-info elements keep this layout.
        clearScreen(false);
        applyLayout(layoutFor(m_nInputType, m_nLayoutIndex));
    }
    reportUpdates();
}

// Types 0 and 1 are the single streams; anything else but kCombined is ignored. Switching off
// emits stopEncode even if the export was off already. Switching the combined export either way
// restarts its clock, so a new recording does not compare its times with those of the last one.
void CVideoThread::setExport(int type, bool on)
{
    QMutexLocker lock(&m_mutex);
    if (type == kCombined) {
        // The canvas is kept up to date only while it is recorded; it starts from what shows.
        if (on && !m_bCombinedExport)
            rebuildCanvas();
        m_bCombinedExport = on;
        resetCombinedClock();
    } else if (type >= 0 && type < 2) {
        m_streams[type].exported = on;
    } else {
        return;
    }
    if (!on)
        emit stopEncode(quint8(type));
}

// The file is written after the mutex has been released, so a slow disk does not hold up decoding.
// A failed save is only logged and the picture is still returned.
QImage CVideoThread::snapshot(const QString& fileName)
{
    const QImage image = grabScreen();
    if (!image.isNull() && !fileName.isEmpty() && !image.save(fileName))
        qCDebug(lcPlayback) << "snapshot: cannot save" << fileName;
    return image;
}

QImage CVideoThread::grabScreen()
{
    return grabScreen(QRect(0, 0, kScreenWidth, kScreenHeight));
}

QImage CVideoThread::grabScreen(const QRect& rect)
{
    QImage copy;
    withScreen(rect, [&copy](const QImage& part) {
        // A deep copy is needed because the wrapped image points into the surface and is valid
        // only during the callback. The offset tells the caller where the part lies once it was
        // clipped.
        copy = part.copy();
        copy.setOffset(part.offset());
    });
    return copy;
}

// Runs the callback with both the mutex and the surface lock held, so it should be brief and must
// not keep the image. It is not called at all without a 32-bit screen or when the rectangle misses
// it. On a screen 640 wide, a rectangle at x -10 with width 100 is cut to x 0 with width 90.
void CVideoThread::withScreen(const QRect& rect, const std::function<void(const QImage&)>& use)
{
    QMutexLocker lock(&m_mutex);
    if (!m_pScreen || m_pScreen->format->BytesPerPixel != 4)
        return;
    const QRect part = rect.intersected(QRect(0, 0, m_pScreen->w, m_pScreen->h));
    if (part.isEmpty())
        return;
    SurfaceLock surfaceLock(m_pScreen);
    if (!surfaceLock.locked())
        return;
    // Rows are pitch bytes apart, which may be more than width times 4, so both the start address
    // and the image use the pitch. The const pointer makes QImage detach before any write, leaving
    // the screen untouched.
    const auto* first = static_cast<const uchar*>(m_pScreen->pixels) + size_t(part.y()) * size_t(m_pScreen->pitch)
                        + size_t(part.x()) * 4;
    // Wrapped in place: only the pixels of the part are read, and nothing is copied.
    QImage wrapped(first, part.width(), part.height(), m_pScreen->pitch, QImage::Format_RGB32);
    wrapped.setOffset(part.topLeft());
    use(wrapped);
}

int CVideoThread::inputType()
{
    QMutexLocker lock(&m_mutex);
    return m_nInputType;
}

int CVideoThread::layoutIndex()
{
    QMutexLocker lock(&m_mutex);
    return m_nLayoutIndex;
}

// A stream number out of range reads as hidden instead of indexing past the array; the other
// per-stream getters likewise return a neutral value.
int CVideoThread::position(int stream)
{
    QMutexLocker lock(&m_mutex);
    return stream >= 0 && stream < kStreamCount ? m_streams[stream].position : kPositionHidden;
}

bool CVideoThread::isStreamVisible(int stream)
{
    QMutexLocker lock(&m_mutex);
    return stream >= 0 && stream < kStreamCount && m_streams[stream].visible;
}

bool CVideoThread::isStreamActive(int stream)
{
    QMutexLocker lock(&m_mutex);
    return stream >= 0 && stream < kStreamCount && m_streams[stream].active;
}

int CVideoThread::codecCode(int stream)
{
    QMutexLocker lock(&m_mutex);
    return stream >= 0 && stream < kStreamCount ? m_streams[stream].codecCode : 0;
}

// Differs from isStreamActive: a stream whose codec is unknown or failed to open is active but has
// no decoder.
bool CVideoThread::hasDecoder(int stream)
{
    QMutexLocker lock(&m_mutex);
    return stream >= 0 && stream < kStreamCount && m_streams[stream].decoder;
}

bool CVideoThread::isActive()
{
    QMutexLocker lock(&m_mutex);
    return m_bActive;
}

// Empty after a clear or a layout change until the stream shows a picture again.
QRect CVideoThread::shownRect(int stream)
{
    QMutexLocker lock(&m_mutex);
    return stream >= 0 && stream < kStreamCount ? m_streams[stream].target : QRect();
}

// 0 stands for an unknown id and is also the code of a closed stream. The two H.263 ids keep
// separate codes although they share a decoder, so going from one to the other reopens it.
int CVideoThread::internalCodecCode(int codecId)
{
    switch (codecId) {
    case lumo::kCodecH261: return 4;
    case lumo::kCodecH263: return 2;
    case lumo::kCodecH263Alt: return 3;
    case lumo::kCodecH264: return 1;
    default: return 0;
    }
}

// Takes over the element's buffer and frees it on every path, at once when no playback is active.
// Decoding happens inside this call with the mutex held, so the other locking methods wait for it.
void CVideoThread::onReceiveData(FileQueueElement element)
{
    {
        QMutexLocker lock(&m_mutex);
        if (!m_bActive) {
            lumo::freeElementBuffer(element.pData);
            return;
        }
        m_pending.append(element);
        processPending();
    }
    reportUpdates();
}

void CVideoThread::resetCombinedClock()
{
    // Zero in m_nFirstTime means not yet set. With the latest and last sent times equal,
    // decodeAndShow has no slot to close before the first frame.
    m_nFirstTime = m_nLatestTime = m_nLastCombinedTime = 0;
    m_bCombinedSent = false;
}

void CVideoThread::reportUpdates()
{
    QVector<QRect> rects;
    {
        QMutexLocker lock(&m_mutex);
        // Swapping empties the shared list under the mutex, so each rectangle is reported once
        // even if more are added during the signals.
        rects.swap(m_updated);
    }
    // Outside the mutex, so that a receiver may take the screen at once.
    for (const QRect& rect : std::as_const(rects))
        emit screenUpdated(rect);
}

void CVideoThread::processPending()
{
    while (!m_pending.isEmpty()) {
        const FileQueueElement element = m_pending.takeFirst();
        // Byte 4 of the buffer holds the kind, so the length is checked before it is read. Kinds
        // below kStreamAudio are used directly as the stream number. Other kinds, and buffers that
        // are too short, are just freed.
        if (element.pData && element.nLength >= lumo::kElementBufferHead) {
            const auto* buffer = reinterpret_cast<const uint8_t*>(element.pData);
            const int kind = buffer[4];
            if (kind < lumo::kStreamAudio)
                decodeAndShow(kind, buffer + lumo::kElementBufferHead,
                              element.nLength - lumo::kElementBufferHead, element.nTimeStamp);
            else if (kind == lumo::kStreamCodecInfo && element.nLength >= lumo::kCodecInfoRecordSize)
                applyCodecInfo(buffer);
        }
        lumo::freeElementBuffer(element.pData);
    }
}

// The caller holds the mutex.
void CVideoThread::freePending()
{
    for (const FileQueueElement& element : std::as_const(m_pending))
        lumo::freeElementBuffer(element.pData);
    m_pending.clear();
}

// Bit i of the mask announces stream i: a mask of 1 sets the codec of stream 0 and closes all the
// others. The layout starts again at index 0 only when the mask changes. The new mask must be
// stored after clearScreen(true), which zeroes it.
void CVideoThread::applyCodecInfo(const uint8_t* record)
{
    const lumo::CodecInfo info = lumo::readCodecInfoRecord(record);
    if (info.mask != m_nRememberedMask) {
        clearScreen(true);
        m_nInputType = inputTypeOfMask(info.mask);
        m_nLayoutIndex = 0;
        applyLayout(layoutFor(m_nInputType, 0));
        m_nRememberedMask = info.mask;
    }
    for (int i = 0; i < kStreamCount; ++i) {
        if (info.mask & (1 << i))
            setCodec(i, info.ids[i]);
        else
            closeStream(i);
    }
}

void CVideoThread::applyLayout(const Layout& layout)
{
    for (int i = 0; i < kStreamCount; ++i) {
        m_streams[i].position = layout.position[i];
        m_streams[i].visible = layout.position[i] != kPositionHidden;
        // An empty target makes showPicture set up the place and the scaled picture anew.
        m_streams[i].target = QRect();
    }
}

void CVideoThread::setCodec(int stream, uint16_t codecId)
{
    Stream& s = m_streams[stream];
    if (codecId == lumo::kCodecNone) {
        closeStream(stream);
        return;
    }
    s.active = true;
    const int code = internalCodecCode(codecId);
    // Codec info may repeat during playback; reopening the decoder for the same codec would lose
    // its reference pictures.
    if (code == s.codecCode)
        return;
    // Stored before the open is tried, so a codec that fails is not tried again with each repeated
    // record. closeStream zeroes it, which allows another attempt.
    s.codecCode = code;
    closeDecoder(stream);

    const AVCodec* codec = decoderFor(codecId);
    media::CodecContextPtr context(codec ? avcodec_alloc_context3(codec) : nullptr);
    if (context) {
        // Packets may end on any frame boundary inside a picture.
        context->flags2 |= AV_CODEC_FLAG2_CHUNKS;
        // A thread count of 0 lets FFmpeg choose. It has to be set before avcodec_open2.
        if (codec->capabilities & (AV_CODEC_CAP_FRAME_THREADS | AV_CODEC_CAP_SLICE_THREADS))
            context->thread_count = 0;
    }
    if (!context || avcodec_open2(context.get(), codec, nullptr) < 0) {
        qCDebug(lcPlayback) << "Open codec fail";
        return;
    }
    s.decoder = std::move(context);
    qCDebug(lcPlayback) << "init codec:" << stream << ", " << codecId;
}

void CVideoThread::closeDecoder(int stream)
{
    Stream& s = m_streams[stream];
    if (s.decoder) {
        qCDebug(lcPlayback) << "close codec: " << stream;
        s.decoder.reset();
    }
}

// Position, visibility and the export flag are kept on purpose of layout and recording, which
// outlast a single decoder.
void CVideoThread::closeStream(int stream)
{
    Stream& s = m_streams[stream];
    s.active = false;
    s.codecCode = 0;
    closeDecoder(stream);
    s.scaler.reset();
    s.toScreen.reset();
    s.scaled.reset();
    s.screenPixels.reset();
    s.target = QRect();
}

// Callers ask before sending because the signal hands over a raw frame: with no receiver, nobody
// would free it.
bool CVideoThread::encoderConnected()
{
    static const QMetaMethod signal = QMetaMethod::fromSignal(&CVideoThread::encodeFrame);
    return isSignalConnected(signal);
}

int CVideoThread::picturesWithEncoder()
{
    QMutexLocker lock(&m_mutex);
    return picturesWithEncoderLocked();
}

// One reference is our own. With three pictures at the encoder the buffer counts 4 and this
// returns 3. The caller holds the mutex.
int CVideoThread::picturesWithEncoderLocked() const
{
    return m_inFlight ? av_buffer_get_ref_count(m_inFlight.get()) - 1 : 0;
}

// On success the receiver owns the frame and must free it, which also drops the marker reference.
// On each early return FramePtr frees the picture.
void CVideoThread::sendToEncoder(int type, media::FramePtr frame, quint64 ms)
{
    // Every picture on its way carries a reference of one marker buffer, so the number of
    // references tells how many the encoder has not finished yet.
    if (!m_inFlight)
        m_inFlight.reset(av_buffer_allocz(1));
    if (!m_inFlight)
        return;
    if (picturesWithEncoderLocked() >= kMaxPicturesWithEncoder) {
        qCDebug(lcPlayback) << "encoder behind, picture dropped for" << type;
        return;
    }
    // A cloned frame may bring along a reference from the decoder; overwriting the field without
    // releasing it would leak.
    av_buffer_unref(&frame->opaque_ref);
    frame->opaque_ref = av_buffer_ref(m_inFlight.get());
    if (!frame->opaque_ref)
        return;
    emit encodeFrame(quint8(type), frame.release(), ms);
}

// The limit is checked before the costly full-size copy. A copy is needed because the canvas is
// painted on while the encoder still reads the picture.
void CVideoThread::emitCombinedFrame(quint64 ms)
{
    if (!m_canvas || !encoderConnected() || picturesWithEncoderLocked() >= kMaxPicturesWithEncoder)
        return;
    media::FramePtr copy = media::allocFrame(kScreenWidth, kScreenHeight, AV_PIX_FMT_YUV420P);
    if (!copy) {
        qCDebug(lcPlayback) << "Could not alloc picture.";
        return;
    }
    media::copyYuvPicture(copy.get(), m_canvas.get());
    sendToEncoder(kCombined, std::move(copy), ms);
}

void CVideoThread::decodeAndShow(int stream, const uint8_t* payload, int length, quint64 time)
{
    if (stream < 0 || stream >= kStreamCount)
        return;
    media::FramePtr frame = media::makeFrame();
    if (!frame) {
        qCDebug(lcPlayback) << "Alloc Frame fail !! \n";
        return;
    }

    // A frame that opens a later 40 ms slot first closes the one after the last sent.
    if (m_bCombinedExport && m_nLatestTime > m_nLastCombinedTime
        && (qint64(m_nLatestTime) - qint64(m_nFirstTime)) / kCombinedSlotMs
               < (qint64(time) - qint64(m_nFirstTime)) / kCombinedSlotMs) {
        m_nLastCombinedTime += kCombinedSlotMs;
        emitCombinedFrame(m_nLastCombinedTime);
    }

    Stream& s = m_streams[stream];
    if (s.active && s.decoder && length > 0) {
        media::PacketPtr packet = media::makePacket();
        // The payload is copied because decoders may read beyond the end of the data, and
        // av_new_packet allocates the padding for that.
        if (packet && av_new_packet(packet.get(), length) == 0) {
            memcpy(packet->data, payload, size_t(length));
            if (avcodec_send_packet(s.decoder.get(), packet.get()) < 0) {
                qCDebug(lcPlayback) << "CVideoThread::displayFrame" << "decode error";
            } else {
                int ret;
                bool any = false;
                // One packet can give no picture, one or several; all of them carry the element's
                // time. AVERROR(EAGAIN) just means that the decoder wants more data.
                while ((ret = avcodec_receive_frame(s.decoder.get(), frame.get())) == 0) {
                    any = true;
                    showPicture(stream, frame.get(), time);
                    av_frame_unref(frame.get());
                }
                if (!any)
                    qCDebug(lcPlayback) << "CVideoThread::displayFrame"
                                        << (ret == AVERROR(EAGAIN) ? "decode wait" : "decode error");
            }
        }
    }

    // Reached even when nothing was decoded, so the combined recording keeps its pace through
    // empty or undecodable elements.
    if (m_bCombinedExport) {
        if (m_nFirstTime == 0)
            m_nFirstTime = time;
        if (time > m_nLatestTime)
            m_nLatestTime = time;
        if (m_bCombinedSent
            && (qint64(m_nLastCombinedTime) - qint64(m_nFirstTime)) / kCombinedSlotMs
                   == (qint64(m_nLatestTime) - qint64(m_nFirstTime)) / kCombinedSlotMs)
            return;
        m_nLastCombinedTime = m_nLatestTime;
        m_bCombinedSent = true;
        emitCombinedFrame(m_nLastCombinedTime);
    }
}

// Called from the decoding loop only, so the stream has a decoder. A row shorter than the stated
// width would make the scaler read past it, hence the checks on linesize.
void CVideoThread::showPicture(int stream, AVFrame* picture, quint64 time)
{
    Stream& s = m_streams[stream];
    const int width = s.decoder->width;
    if (picture->width <= 0 || picture->height <= 0 || picture->linesize[0] < width
        || picture->linesize[0] < picture->width) {
        DUMP_LOG(LOG_TRACE, "Playback context error! avCodecContext->width:%d pFrame->linesize:%d", width,
                 picture->linesize[0]);
        qCDebug(lcPlayback) << "context error! avCodecContext->width:" << width
                            << "pFrame->linesize:" << picture->linesize[0];
        return;
    }
    // A hidden stream is still decoded, which keeps its reference pictures current, but it is
    // neither drawn nor exported.
    if (!s.visible)
        return;

    const QRect area = positionRect(s.position);
    const QRect target = media::fitKeepingAspect(area, picture->width, picture->height);
    // Too small to hold a 4:2:0 picture (an extreme aspect ratio).
    if (target.width() < 2 || target.height() < 2)
        return;
    const Shown shown{target.x(), target.y(), picture->width, picture->height};
    // The whole area is cleared, not just the target, or the margins would keep parts of a picture
    // of another shape. A new source size counts as a change even if the target stays the same.
    // After a failed allocation the null s.scaled brings the next picture here again.
    if (m_shown[s.position] != shown || !s.scaled || s.target != target) {
        clearRect(area);
        m_shown[s.position] = shown;
        s.scaled = media::allocFrame(target.width(), target.height(), AV_PIX_FMT_YUV420P);
        s.target = target;
        if (!s.scaled) {
            qCDebug(lcPlayback) << "Could not alloc picture.";
            return;
        }
    }
    // Cached: a new scaler only when the source size or format changes.
    s.scaler.reset(sws_getCachedContext(s.scaler.release(), picture->width, picture->height,
                                        AVPixelFormat(picture->format), target.width(), target.height(),
                                        AV_PIX_FMT_YUV420P, SWS_FAST_BILINEAR, nullptr, nullptr, nullptr));
    if (!s.scaler) {
        qCDebug(lcPlayback) << "cannot scale from pixel format" << picture->format;
        return;
    }
    sws_scale(s.scaler.get(), picture->data, picture->linesize, 0, picture->height, s.scaled->data,
              s.scaled->linesize);

    // The single-stream export gets the decoded picture at its own size, not the scaled one.
    if (s.exported && encoderConnected()) {
        // A new reference: the decoder keeps its own picture.
        if (media::FramePtr copy{av_frame_clone(picture)})
            sendToEncoder(stream, std::move(copy), time);
    }

    if (m_canvas && m_bCombinedExport) {
        media::copyYuvInto(m_canvas.get(), s.scaled.get(), target.x(), target.y());
        ++m_nCanvasWrites;
    }
    if (drawToScreen(s))
        m_updated.append(target);
}

bool CVideoThread::drawToScreen(Stream& s)
{
    const AVPixelFormat format = screenFormat(m_pScreen);
    // A target that is not wholly on the screen is skipped, not clipped, as the row copy below has
    // no bounds of its own.
    if (format == AV_PIX_FMT_NONE || !QRect(0, 0, m_pScreen->w, m_pScreen->h).contains(s.target))
        return false;
    const int w = s.target.width(), h = s.target.height();
    // Both sizes are equal, so this converts colours only and point sampling loses nothing.
    s.toScreen.reset(sws_getCachedContext(s.toScreen.release(), w, h, AV_PIX_FMT_YUV420P, w, h, format,
                                          SWS_POINT, nullptr, nullptr, nullptr));
    if (!s.toScreen)
        return false;
    // The converter writes whole blocks of pixels past the end of a row, so it never writes
    // into the screen itself, where that would paint over the neighbouring place.
    constexpr int kRowBlock = 64;
    // Rounds up to a multiple of 64: a width of 350 gives 384, while 320 stays 320.
    const int paddedWidth = FFALIGN(w, kRowBlock);
    if (!s.screenPixels || s.screenPixels->width != paddedWidth || s.screenPixels->height != h
        || s.screenPixels->format != format)
        s.screenPixels = media::allocFrame(paddedWidth, h, format);
    if (!s.screenPixels) {
        qCDebug(lcPlayback) << "Could not alloc picture.";
        return false;
    }
    sws_scale(s.toScreen.get(), s.scaled->data, s.scaled->linesize, 0, h, s.screenPixels->data,
              s.screenPixels->linesize);
    SurfaceLock lock(m_pScreen);
    if (!lock.locked())
        return false;
    auto* row = static_cast<uint8_t*>(m_pScreen->pixels) + size_t(s.target.y()) * size_t(m_pScreen->pitch)
                + size_t(s.target.x()) * 4;
    // Source and screen have different row lengths, so each row is copied on its own, and only w
    // pixels of it, leaving out the padding.
    for (int y = 0; y < h; ++y, row += m_pScreen->pitch)
        memcpy(row, s.screenPixels->data[0] + size_t(y) * size_t(s.screenPixels->linesize[0]), size_t(w) * 4);
    return true;
}

// Only notes the rectangle; the signal goes out when the public method calls reportUpdates after
// unlocking.
void CVideoThread::clearRect(const QRect& rect)
{
    if (m_pScreen) {
        SDL_Rect r{rect.x(), rect.y(), rect.width(), rect.height()};
        SDL_FillRect(m_pScreen, &r, SDL_MapRGB(m_pScreen->format, 0, 0, 0));
        m_updated.append(rect);
    }
    if (m_canvas && m_bCombinedExport) {
        media::fillYuvRect(m_canvas.get(), rect);
        ++m_nCanvasWrites;
    }
}

void CVideoThread::rebuildCanvas()
{
    if (!m_canvas)
        return;
    media::fillYuvRect(m_canvas.get(), QRect(0, 0, kScreenWidth, kScreenHeight));
    for (const Stream& s : m_streams) {
        // The scaled pictures outlive a clear, but their targets do not, so the target test leaves
        // out pictures no longer on the screen.
        if (s.visible && s.scaled && !s.target.isEmpty())
            media::copyYuvInto(m_canvas.get(), s.scaled.get(), s.target.x(), s.target.y());
    }
    ++m_nCanvasWrites;
}

int CVideoThread::canvasWrites()
{
    QMutexLocker lock(&m_mutex);
    return m_nCanvasWrites;
}

// forgetShown also zeroes the mask, so it is saved and put back when the current layout must
// survive the next codec info.
void CVideoThread::clearScreen(bool forgetMask)
{
    clearRect(QRect(0, 0, kScreenWidth, kScreenHeight));
    const auto mask = m_nRememberedMask;
    forgetShown();
    if (!forgetMask)
        m_nRememberedMask = mask;
}

// Forgets what is where without touching pixels or scaled pictures. Each place is then cleared and
// set up again by its next picture, and the zero mask lets the next codec info choose a fresh
// layout.
void CVideoThread::forgetShown()
{
    for (Shown& shown : m_shown)
        shown = Shown();
    for (Stream& s : m_streams)
        s.target = QRect();
    m_nRememberedMask = 0;
}
