// SPDX-License-Identifier: GPL-3.0-or-later
#include "IfLoadAndDecode.h"

#include "ChunkWalker.h"
#include "ConvertLog.h"
#include "ElementTime.h"
#include "HeaderIndex.h"
#include "StreamEvents.h"
#include "IfCodec.h"
#include "IfComposer.h"
#include "IfDecoder.h"
#include "IfStreamDecoder.h"
#include "LumoFormat.h"
#include "RecordingFile.h"

#include <QDateTime>
#include <QDebug>
#include <QMutexLocker>

#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace {
// Reads a recording chunk by chunk on its own thread and feeds every output's composer. Headers
// open decoders and blank absent streams; audio is decoded at once, while video elements wait in a
// window sorted by time. processFirst() takes the front element, queues a shared, still unfilled
// picture with each composer and then has the stream's decoder fill it. At the end of the data the
// window is emptied before decoders and composers are drained. Cancelling only sets a flag under
// the mutex, which the reading loop polls once per chunk.
constexpr int kAudioSampleRate = 16000;
}  // namespace

IfLoadAndDecode::IfLoadAndDecode(const QString& inputFile, IfDecoder* decoder, const QList<IfCodec*>& codecs,
                                 int composerQueue, QObject* parent)
    : QThread(parent)
    , m_strFileName(inputFile)
    , m_pDecoder(decoder)
    , m_codecs(codecs)
    , m_nComposerQueue(qMax(1, composerQueue))
{
    registerConvertMetaTypes();
    for (IfCodec* codec : m_codecs)
        m_nStreamMask |= codec->streamMask();
    // Makes the object live in the thread it controls, so the queued internalProcess signal runs
    // its slot there and not in the creating thread. The slot cannot run until start() has the
    // event loop going.
    moveToThread(this);
    connect(this, &IfLoadAndDecode::internalProcess, this, &IfLoadAndDecode::onInternalProcess,
            Qt::QueuedConnection);
    start();
}

IfLoadAndDecode::~IfLoadAndDecode()
{
    // The order matters: the flag makes a running read loop return, the queued quit is then
    // handled by the thread's event loop, and only after wait() are the composers and elements
    // touched from this thread.
    cancel();
    QMetaObject::invokeMethod(this, "quit", Qt::QueuedConnection);
    wait();
    stopComposers(false);
    clearElements();
}

void IfLoadAndDecode::blank(int stream)
{
    for (auto& composer : m_composers)
        composer->displayBlank(stream, m_stills[stream]);
}

// Drain: every queued picture is decoded, composed and handed on. Otherwise what waits is
// dropped. The stream decoders stop first: a decoded picture may still start work on a
// composer.
void IfLoadAndDecode::stopComposers(bool drain)
{
    for (auto& decoding : m_decoding) {
        if (!decoding)
            continue;
        if (drain)
            decoding->drain();
        else
            decoding->discard();
    }
    for (auto& composer : m_composers) {
        if (drain)
            composer->drain();
        else
            composer->discard();
    }
    // Both sets are left empty, so the later calls from Finish and the destructor find nothing to
    // stop.
    m_composers.clear();
    for (auto& decoding : m_decoding)
        decoding.reset();
}

// A stream's new decoder is opened once the elements read before the header have been
// decoded with the old one: those still waiting in the window are handed over first.
void IfLoadAndDecode::setCodec(int stream, int codecId)
{
    // A header that repeats the codec leaves the window alone, so elements on either side of it
    // can still be sorted together.
    if (m_pDecoder->changesCodec(stream, codecId)) {
        processAll();
        if (m_decoding[stream])
            m_decoding[stream]->drain();
    }
    m_pDecoder->setCodec(stream, codecId);
}

void IfLoadAndDecode::cancel()
{
    {
        QMutexLocker lock(&m_mutex);
        m_bCancel = true;
    }
    // The event loop keeps running: a cancel that comes before the reading has begun must
    // still be answered by the reading itself.
}

bool IfLoadAndDecode::isCanceled()
{
    QMutexLocker lock(&m_mutex);
    return m_bCancel;
}

// Returns false for a stream that no output uses, and the caller then leaves the payload unread.
// The pointer given back through added stays owned by m_elements and is valid only until the
// element is processed or cleared.
bool IfLoadAndDecode::addElement(quint64 offset, int stream, qint64 time, quint32 length, Element** added)
{
    if (added)
        *added = nullptr;
    if (stream < 0 || stream > 2 || !(m_nStreamMask & (1 << stream)))
        return false;
    auto* e = new Element;
    e->stream = stream;
    e->time = time;
    e->length = length;
    e->offset = offset;
    if (added)
        *added = e;
    // A zero length stands for a blank. It goes behind everything already waiting, whatever its
    // time, so pictures read before it are shown first.
    if (length == 0) {
        m_elements.append(e);
        return true;
    }
    int at = m_elements.size();
    // The strict comparison keeps elements of equal time in reading order: with 100, 140 and 180
    // waiting, a new 140 goes in at index 2, after the first 140.
    while (at > 0 && m_elements.at(at - 1)->time > time)
        --at;
    if (at != m_elements.size()) {
        qCDebug(lcConvert) << "start sorting";
        for (int i = at; i < m_elements.size(); ++i) {
            const Element* p = m_elements.at(i);
            qCDebug(lcConvert) << i << "content=" << p->offset << p->stream << p->time << p->length;
        }
        qCDebug(lcConvert) << "bitStreamInfo=" << e->offset << e->stream << e->time << e->length;
        qCDebug(lcConvert) << "end sorting";
    }
    m_elements.insert(at, e);
    return true;
}

void IfLoadAndDecode::clearElements()
{
    qDeleteAll(m_elements);
    m_elements.clear();
    m_nWindowBytes = 0;
}

// Returns whether a composer reported output through takeEmitted(), which the reading loop uses as
// its cue for a progress report. Blanks and elements without an open decoder return false.
bool IfLoadAndDecode::processFirst()
{
    if (m_elements.isEmpty())
        return false;
    std::unique_ptr<Element> e(m_elements.takeFirst());
    // The payload size includes its padding, matching what was added on reading, so the byte count
    // returns to zero when the window is empty.
    m_nWindowBytes -= e->payload.size();
    bool emitted = false;
    if (e->length == 0) {
        blank(e->stream);
        return false;
    }
    if (!m_pDecoder->hasDecoder(e->stream) || !m_decoding[e->stream])
        return false;
    auto decoded = std::make_shared<DecodedPicture>();
    for (auto& composer : m_composers) {
        composer->displayVideo(e->stream, e->time, decoded);
        // takeEmitted() stands on the left of the || so that it is called for every composer; the
        // other way round, the first true would skip the rest.
        emitted = composer->takeEmitted() || emitted;
    }
    // Has to come last: it moves away both the payload and this function's reference to the
    // picture that the composers were given.
    m_decoding[e->stream]->decode(std::move(decoded), std::move(e->payload), int(e->length));
    return emitted;
}

bool IfLoadAndDecode::processAll()
{
    while (!m_elements.isEmpty())
        processFirst();
    return true;
}

void IfLoadAndDecode::onInternalProcess()
{
    // Runs on every return below, after the completion code has been sent. Composers and decoders
    // stop before the elements are freed and the file is closed, and sendStopped comes last of
    // all. After a normal end everything is already drained, so discarding loses nothing.
    struct Finish {
        IfLoadAndDecode* self;
        ~Finish()
        {
            self->stopComposers(false);
            self->clearElements();
            self->m_file.close();
            emit self->sendStopped();
        }
    } finish{this};

    if (!QFile::exists(m_strFileName)) {
        emit sendComplete(COMPLETE_NO_INPUT);
        return;
    }
    if (!lumo::openRecordingFile(m_file, m_strFileName)) {
        emit sendComplete(COMPLETE_OPEN_INPUT_FAILED);
        return;
    }
    // init() has already sent its completion code when it fails, so none is added here.
    if (!m_pDecoder->init())
        return;
    // The headers alone, read first: the outputs' creation time and chapters go into their
    // headers, and a range starts reading at the header before it.
    const lumo::HeaderIndex index = lumo::indexHeaders(&m_file);
    std::vector<lumo::StreamEvent> events;
    if (std::any_of(m_codecs.begin(), m_codecs.end(), [](const IfCodec* codec) { return codec->wantsChapters(); }))
        lumo::scanStreamEvents(&m_file, events);
    for (IfCodec* codec : m_codecs) {
        codec->setRecording(index, events);
        if (!codec->init())
            return;
    }
    const lumo::HeaderMark* rangeHeader = m_nFromMs > 0 ? index.headerBefore(m_nFromMs) : nullptr;

    QByteArray audio(2 * 1024 * 1024, 0);
    const qint64 startWall = QDateTime::currentSecsSinceEpoch();
    lumo::ChunkWalker walker(&m_file);
    // Refusing data of length zero here also keeps the progress calculation below from dividing by
    // zero.
    if (!walker.begin() || walker.endOfData() == 0) {
        qCDebug(lcConvert) << "IfLoadAndDecode::onInternalProcess" << "0 > nValidRange";
        emit sendComplete(COMPLETE_BAD_INPUT);
        return;
    }
    const quint64 end = walker.endOfData();

    // Composition runs beside the reading and decoding, one thread per output.
    for (int stream = 0; stream < 3; ++stream)
        m_stills[stream] = m_pDecoder->placeholder(stream);
    // A composer waits for the scaling of the picture it places next; with a queue that
    // scaling started before.
    for (IfCodec* codec : m_codecs)
        m_composers.push_back(std::make_unique<IfComposer>(codec, m_nComposerQueue));
    for (int stream = 0; stream < 3; ++stream)
        m_decoding[stream] = std::make_unique<IfStreamDecoder>(m_pDecoder, stream);

    // The first pictures show the placeholders until the streams deliver.
    for (int stream = 0; stream < 3; ++stream)
        blank(stream);

    lumo::ConversionTimeBase timeBase;
    // Elements whose stamps put them outside what the recording shows are damage.
    lumo::ElementSpan span;
    int headerMask = 0;
    bool firstHeader = true;
    bool endOfFile = false;
    lumo::Chunk chunk;
    for (;;) {
        if (isCanceled()) {
            stopComposers(false);
            qCDebug(lcConvert) << "IfLoadAndDecode::onInternalProcess" << "cancelProcess";
            emit sendComplete(COMPLETE_LOAD_CANCELED);
            if (endOfFile)
                emit sendComplete(COMPLETE_LOAD_FINISHED);
            return;
        }
        // A bad chunk sets endOfFile and arrives here one pass later. The window must be emptied
        // before the drain, since only elements already handed over are waited for.
        if (walker.position() >= end || endOfFile) {
            // What was read of a damaged file is converted too.
            processAll();
            stopComposers(true);
            qCDebug(lcConvert) << "IfLoadAndDecode::onInternalProcess" << "End of File";
            emit sendComplete(COMPLETE_LOAD_FINISHED);
            return;
        }
        const lumo::ChunkType type = walker.next(chunk);
        if (type == lumo::ChunkType::ReadError) {
            m_nStoppedAt = qint64(chunk.offset);
            qCDebug(lcConvert) << "IfLoadAndDecode::onInternalProcess" << "read error";
            emit sendComplete(COMPLETE_BAD_INPUT);
            return;
        }
        bool progressDue = false;
        // Once the window is full, one element leaves per chunk read. The wait until then is what
        // gives a late element the chance to be sorted in front of others.
        if (m_elements.size() >= kWindow)
            progressDue = processFirst();
        // Large elements can reach the byte limit long before the count. The check runs before the
        // next payload is read, so the window may exceed the limit by one element.
        while (m_nWindowBytes > kWindowBytes && !m_elements.isEmpty())
            progressDue = processFirst() || progressDue;

        if (type == lumo::ChunkType::Header) {
            const lumo::HeaderChunk& h = chunk.header;
            // Only the first header sets the time base; the times of later headers and elements
            // are all worked out from it.
            if (!timeBase.isSet()) {
                timeBase.set(h.startTime, h.timeStamp);
                span.setDeclaredLength(h.declaredLengthMs());
            }
            const int previousMask = headerMask;
            headerMask = h.codecs.mask;
            for (int stream = 0; stream < 3; ++stream)
                if (headerMask & (1 << stream))
                    setCodec(stream, h.codecs.ids[stream]);
            const qint64 time = timeBase.time(h.timeStamp);
            if (firstHeader) {
                firstHeader = false;
                for (auto& composer : m_composers)
                    composer->startTime(time);
                // Decoding starts at the header before the range; what lies between is
                // not read.
                if (rangeHeader && rangeHeader->offset > chunk.offset) {
                    // The next chunk read is the range's own header, so its codecs and mask are
                    // applied by this same branch, like those of any later header.
                    walker.setPosition(rangeHeader->offset);
                    span.resumeAt(quint64(rangeHeader->ms));
                }
            } else if (previousMask != headerMask) {
                // Every stream missing from the new mask gets a blank, not just the one that left:
                // going from 3 to 1 blanks streams 1 and 2. Passing through the window keeps the
                // blanks behind pictures read earlier.
                for (int stream = 0; stream < 3; ++stream)
                    if (!(headerMask & (1 << stream)))
                        addElement(chunk.offset, stream, time, 0);
            }
        } else if (type == lumo::ChunkType::Element) {
            const lumo::ElementChunk& e = chunk.element;
            const qint64 time = timeBase.time(e.timeStamp);
            const int stream = e.stream();
            // Can be negative for a stamp before the start. It is raised to 0 before the cast to
            // unsigned, which would otherwise turn -5 into a huge time.
            const qint64 sinceStart = time - qint64(timeBase.startMs());
            if (e.length > lumo::kMaxElementPayload) {
                qCDebug(lcConvert) << "IfLoadAndDecode::onInternalProcess" << "element of" << e.length << "bytes skipped";
            } else if (stream >= 0 && timeBase.isSet() && !span.admit(quint64(qMax<qint64>(sinceStart, 0)))) {
                qCDebug(lcConvert) << "IfLoadAndDecode::onInternalProcess" << "element after the end dropped, time=" << time;
            } else if (stream == lumo::kStreamAudio) {
                // Audio skips the window and reaches the composers as soon as it is read. The
                // buffer needs no padding, because decodeAudio() copies each piece into its own
                // padded input.
                if (e.length > 0) {
                    if (qint64(e.length) > audio.size())
                        audio.resize(qint64(e.length));
                    if (!walker.readPayload(e, audio.data())) {
                        qCDebug(lcConvert) << "IfLoadAndDecode::onInternalProcess" << "read error";
                        emit sendComplete(COMPLETE_BAD_INPUT);
                        return;
                    }
                    const auto frames
                        = m_pDecoder->decodeAudio(reinterpret_cast<const uint8_t*>(audio.constData()), int(e.length));
                    // Each piece of a long element plays at its own place after the element's time.
                    qint64 frameTime = time;
                    for (const media::FramePtr& frame : frames) {
                        for (auto& composer : m_composers)
                            composer->playAudio(frameTime, frame.get());
                        // A full 2,048-byte piece decodes to 4,096 samples, or 256 ms, so the
                        // pieces of a 5,000-byte element start at 0, 256 and 512 ms after its
                        // time.
                        frameTime += qint64(frame->nb_samples) * 1000 / kAudioSampleRate;
                    }
                }
            } else if (stream >= 0) {
                Element* added = nullptr;
                // An empty video element is queued too, but without a payload, and blanks its
                // stream when its turn comes.
                if (addElement(chunk.offset, stream, time, e.length, &added) && e.length > 0) {
                    // Zeroed padding: decoders may read a little past the packet.
                    added->payload = QByteArray(qint64(e.length) + AV_INPUT_BUFFER_PADDING_SIZE, 0);
                    m_nWindowBytes += added->payload.size();
                    // The element is already in the window when the read fails. Returning clears
                    // the window without decoding, so the incomplete payload is not used.
                    if (!walker.readPayload(e, added->payload.data())) {
                        qCDebug(lcConvert) << "IfLoadAndDecode::onInternalProcess" << "read error";
                        emit sendComplete(COMPLETE_BAD_INPUT);
                        return;
                    }
                }
            }
        } else {
            // A bad tag, or a chunk that runs past the end of the data: the rest is unreadable.
            m_nStoppedAt = qint64(chunk.offset);
            qCDebug(lcConvert) << QByteArray(reinterpret_cast<const char*>(chunk.tag), 4).toHex() << chunk.offset
                     << "!!!!!!!  i'm Here  !!!!!!!!";
            endOfFile = true;
        }

        if (progressDue && walker.position() > 0) {
            const quint64 offset = walker.position();
            const qint64 elapsed = QDateTime::currentSecsSinceEpoch() - startWall;
            // Assumes the rest goes at the average speed so far: at 250 of 1,000 bytes after 10
            // seconds, 750 * 10 / 250 gives 30 seconds left.
            const uint leftTime = uint((end > offset ? end - offset : 0) * quint64(elapsed) / offset);
            // Reading counts for at most 95 percent, so the same 250 of 1,000 bytes gives 23. The
            // position is capped at the end of the data to hold that limit.
            const uint complete = uint(qMin<quint64>(offset, end) * 95 / end);
            emit sendProgress(complete, leftTime);
        }
    }
}
