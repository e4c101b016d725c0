// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingThumbnail.h"

#include "ChunkWalker.h"
#include "ElementTime.h"
#include "FFmpegPtr.h"
#include "IfCodec.h"
#include "IfDecoder.h"
#include "IfLayout.h"
#include "LayoutFile.h"
#include "LumoFormat.h"
#include "RecordingFile.h"
#include "RecordingInfo.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>

#include <cstring>
#include <limits>

namespace {

// The clock of one recording: element times from its first header, with the elements whose
// damaged stamps put them far beyond what has been read and the declared length left out.
class Clock {
public:
    explicit Clock(const lumo::HeaderChunk& first)
        : m_declared(first.declaredLengthMs())
    {
        m_base.set(first.startTime, first.timeStamp);
    }
    quint64 declaredMs() const { return m_declared; }
    qint64 absolute(uint32_t raw) const { return m_base.time(raw); }
    // Ms from the start, or -1 for an element to leave out.
    qint64 sinceStart(uint32_t raw)
    {
        const qint64 since = m_base.sinceStart(raw);
        if (since > 0 && quint64(since) > lumo::beyondEndLimit(m_read, m_declared))
            return -1;
        m_read = qMax<quint64>(m_read, quint64(qMax<qint64>(since, 0)));
        return since;
    }

private:
    lumo::ConversionTimeBase m_base;
    quint64 m_declared;
    quint64 m_read = 0;
};

struct Found {
    bool found = false;
    bool readError = false;
    quint64 header = 0;  // offset of the last header chunk at or before the place found
    qint64 atMs = 0;
    int headerMask = 0;  // streams announced by the headers passed
};

// Walks chunk heads from the walker's position to the first element of `stream` (any stream
// when -1) at or after `targetMs`.
Found walkTo(lumo::ChunkWalker& walker, Clock& clock, qint64 targetMs, int stream, quint64 header)
{
    Found f;
    f.header = header;
    lumo::Chunk chunk;
    for (;;) {
        const lumo::ChunkType type = walker.next(chunk);
        if (type == lumo::ChunkType::ReadError) {
            f.readError = true;
            return f;
        }
        if (type == lumo::ChunkType::Header) {
            f.header = chunk.offset;
            f.headerMask |= chunk.header.codecs.mask;
            continue;
        }
        if (type != lumo::ChunkType::Element)
            return f;
        const qint64 since = clock.sinceStart(chunk.element.timeStamp);
        if (since < 0 || since < targetMs)
            continue;
        if (stream < 0 || chunk.element.stream() == stream) {
            f.found = true;
            f.atMs = since;
            return f;
        }
    }
}

// Decodes the layout's streams from the header at `from` and composes them, up to the
// elements after `untilMs`, or up to the first picture of `waitStream` when it is not -1.
// Returns the streams that gave a picture, as a mask; -1 on a read error.
int decodeFrom(lumo::ChunkWalker& walker, Clock& clock, quint64 from, qint64 untilMs, int waitStream,
               IfDecoder& decoder, IfCodec& codec, const QElapsedTimer& timer)
{
    walker.setPosition(from);
    media::FramePtr picture = media::makeFrame();
    if (!picture)
        return -1;
    QByteArray payload;
    int shown = 0;
    lumo::Chunk chunk;
    while (timer.elapsed() < RecordingThumbnail::kDecodeBudgetMs) {
        const lumo::ChunkType type = walker.next(chunk);
        if (type == lumo::ChunkType::ReadError)
            return -1;
        if (type == lumo::ChunkType::Header) {
            for (int s = 0; s < 3; ++s)
                if (chunk.header.codecs.mask & (1 << s))
                    decoder.setCodec(s, chunk.header.codecs.ids[s]);
            continue;
        }
        if (type != lumo::ChunkType::Element)
            break;
        const lumo::ElementChunk& e = chunk.element;
        const qint64 since = clock.sinceStart(e.timeStamp);
        if (since < 0)
            continue;
        if (waitStream < 0 ? since > untilMs : (shown & (1 << waitStream)) != 0)
            break;
        const int stream = e.stream();
        if (stream < 0 || stream > 2 || !(codec.streamMask() & (1 << stream)) || e.length == 0
            || e.length > lumo::kMaxElementPayload || !decoder.hasDecoder(stream))
            continue;
        // Zeroed padding: decoders may read a little past the packet.
        payload.fill(0, qsizetype(e.length) + AV_INPUT_BUFFER_PADDING_SIZE);
        if (!walker.readPayload(e, payload.data()))
            return -1;
        const IfDecoder::Decoded status
            = decoder.decodeVideo(stream, reinterpret_cast<const uint8_t*>(payload.constData()), int(e.length),
                                  picture.get());
        if (status == IfDecoder::Decoded::Picture) {
            codec.displayVideo(stream, clock.absolute(e.timeStamp), status, picture.get());
            shown |= 1 << stream;
        }
    }
    return shown;
}

}  // namespace

RecordingThumbnail::Result RecordingThumbnail::make(const QString& fileName, const lumoconv::LayoutFile& layouts,
                                                    int size, QImage& image)
{
    m_layout = -1;
    m_momentMs = 0;
    if (size < 1 || size > kMaxSize)
        return Failed;
    QElapsedTimer timer;
    timer.start();

    QFile file;
    if (!lumo::openRecordingFile(file, fileName))
        return CannotOpen;
    char tag[4];
    if (file.read(tag, 4) != 4 || memcmp(tag, lumo::kHeaderTag, 4) != 0)
        return NotRecording;
    const bool infoBlock = lumo::hasInfoBlock(file);

    lumo::ChunkWalker walker(&file);
    lumo::Chunk chunk;
    if (!walker.begin() || walker.next(chunk) != lumo::ChunkType::Header)
        return NotRecording;
    Clock clock(chunk.header);
    m_momentMs = qint64(clock.declaredMs() * kMomentPercent / 100);

    Found moment = walkTo(walker, clock, m_momentMs, -1, 0);
    if (moment.readError)
        return CannotOpen;
    moment.headerMask |= chunk.header.codecs.mask;
    // The info block's totals say what the recording holds, as the player sees it; without
    // one, the streams the headers announced up to the moment do.
    int mask = moment.headerMask & (lumo::kMaskLocal | lumo::kMaskRemote | lumo::kMaskContent);
    if (infoBlock) {
        RecordingInfo info;
        if (!getRecordingInfo(fileName, mask, info))
            return CannotOpen;
    }
    const int number = layouts.defaultFor(mask);
    if (mask == 0 || !layouts.find(number) || convert::layoutMask(number) == 0)
        return NoLayout;
    m_layout = number;

    IfDecoder decoder;
    IfCodec codec(number, QString(), false);
    if (!decoder.init() || !codec.initCanvas())
        return Failed;
    // The composed pictures a conversion would encode are not needed: only the canvas is.
    QObject::connect(&codec, &IfCodec::sendEncodeFrame, [](AVFrame* picture, quint64) { av_frame_free(&picture); });
    for (int s = 0; s < 3; ++s)
        codec.displayBlank(s, decoder);

    // Up to the moment, or to the end when the declared length is beyond the data.
    const qint64 until = moment.found ? moment.atMs : std::numeric_limits<qint64>::max();
    int shown = decodeFrom(walker, clock, moment.header, until, -1, decoder, codec, timer);
    if (shown < 0)
        return CannotOpen;
    if ((codec.streamMask() & lumo::kMaskContent) && !(shown & lumo::kMaskContent) && moment.found) {
        // Content was not shared by then: its first picture after the moment.
        walker.setPosition(moment.header);
        const Found content = walkTo(walker, clock, m_momentMs, lumo::kStreamContent, moment.header);
        if (content.readError)
            return CannotOpen;
        if (content.found) {
            m_momentMs = content.atMs;
            const int more = decodeFrom(walker, clock, content.header, content.atMs, lumo::kStreamContent, decoder,
                                        codec, timer);
            if (more < 0)
                return CannotOpen;
            shown |= more;
        }
    }
    if (shown == 0)
        return NoPicture;

    const AVFrame* canvas = codec.canvas();
    const int width = size;
    const int height = qMax(1, (size * convert::kCanvasHeight + convert::kCanvasWidth / 2) / convert::kCanvasWidth);
    image = QImage(width, height, QImage::Format_RGB888);
    media::SwsPtr scaler(sws_getContext(canvas->width, canvas->height, AVPixelFormat(canvas->format), width, height,
                                        AV_PIX_FMT_RGB24, SWS_BICUBIC | SWS_ACCURATE_RND, nullptr, nullptr, nullptr));
    if (image.isNull() || !scaler)
        return Failed;
    uint8_t* target[4] = {image.bits(), nullptr, nullptr, nullptr};
    int targetStride[4] = {int(image.bytesPerLine()), 0, 0, 0};
    if (sws_scale(scaler.get(), canvas->data, canvas->linesize, 0, canvas->height, target, targetStride) != height)
        return Failed;
    return Ok;
}
