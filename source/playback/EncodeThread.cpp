// SPDX-License-Identifier: GPL-3.0-or-later
#include "EncodeThread.h"

#include "AacSettings.h"
#include "AudioTimeline.h"
#include "H264Settings.h"
#include "DumpLog.h"
#include "PlaybackLog.h"

#include <QMetaObject>
#include <QRegularExpression>

namespace {

// Turns queued pictures and sound into one recording file per slot. A name arms the slot, the
// first picture opens the file and fixes its size and start time, and sound is accepted only from
// then on. Pictures are numbered in frames and sound in samples, both counted from startTime,
// which shifts when playback goes back. Packets of both kinds pass through encode to writePacket.
// A stop drains what is buffered, finishes the file and clears the name, so the next recording
// needs setFileName again.
constexpr int kCombinedFps = 25;
constexpr int kStreamFps = 30;
// Sound further than this ahead of the last picture (the pictures stalled) is not written: it
// would run on past a picture that stands still.
constexpr qint64 kSoundAheadMs = 1000;

QString errorString(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {0};
    return QString::fromLatin1(media::errorText(code, text, sizeof(text)));
}

}  // namespace

EncodeThread::EncodeThread(QObject* parent) : QThread(parent)
{
    // Queued calls copy their arguments through Qt's meta-type system, so the types are registered
    // before the thread starts.
    qRegisterMetaType<AVFrame*>("AVFrame*");
    qRegisterMetaType<quint8>("quint8");
    qRegisterMetaType<quint64>("quint64");
    start();
}

EncodeThread::~EncodeThread()
{
    // Pictures and sound still queued are encoded before the files are finished.
    if (thread() == this && isRunning()) {
        // Queued behind the pictures and sound already posted, so those are handled before the
        // slots close and the event loop ends. It needs the object to live in its own thread: in
        // another thread the call could not run while that thread is blocked in wait().
        QMetaObject::invokeMethod(this, [this] {
            onReceiveStopEncode(kAllSlots);
            quit();
        }, Qt::QueuedConnection);
    } else {
        quit();
    }
    wait();
    // Runs after the thread has ended and closes what is still open; slots closed above have
    // nothing left to finish.
    onReceiveStopEncode(kAllSlots);
}

QString EncodeThread::logFileNameFor(const QString& fileName)
{
    // Only the suffix: a folder such as "/srv/navigation/" holds the same letters.
    static const QRegularExpression suffix(QStringLiteral("\\.(avi|mp4)$"));
    QString name = fileName;
    const QRegularExpressionMatch m = suffix.match(name);
    // "/rec/a.mp4" becomes "/rec/a.txt"; a name with neither ending is returned unchanged.
    if (m.hasMatch())
        name.replace(m.capturedStart(), m.capturedLength(), QStringLiteral(".txt"));
    return name;
}

void EncodeThread::setFileName(int slot, const QString& fileName)
{
    if (slot < 0 || slot >= kSlotCount)
        return;
    // The log file is switched at once on the calling thread, even when the name itself has to
    // wait in the queue.
    if (slot == kSlotCombined)
        setDumpLogFile(logFileNameFor(fileName));
    // The slots have no lock and are used by the encoder thread, so a call from any other thread
    // is posted instead of writing to them directly.
    if (QThread::currentThread() == thread())
        applyFileName(slot, fileName);
    else
        QMetaObject::invokeMethod(this, [this, slot, fileName] { applyFileName(slot, fileName); },
                                  Qt::QueuedConnection);
}

void EncodeThread::applyFileName(int slot, const QString& fileName)
{
    m_slots[slot].fileName = fileName;
    m_slots[slot].nameSet = true;
}

bool EncodeThread::isSlotOpen(int slot) const
{
    return slot >= 0 && slot < kSlotCount && m_slots[slot].isOpen();
}

void EncodeThread::onReceiveEncodeFrame(quint8 index, AVFrame* avFrame, quint64 ms)
{
    // Takes ownership first, so each early return below frees the frame too.
    media::FramePtr frame(avFrame);
    // openSlot rounds sizes down to even numbers, so a side of 1 would become 0.
    if (index >= kSlotCount || !frame || frame->width < 2 || frame->height < 2)
        return;
    Slot& slot = m_slots[index];
    if (!slot.isOpen()) {
        // Without a name the picture is dropped, for example one that arrives after the slot's
        // stop.
        if (!slot.nameSet)
            return;
        // A failed open leaves the name set, so the next picture tries again.
        if (!openSlot(index, frame->width, frame->height))
            return;
    }
    encodePicture(index, frame.get(), ms);
}

// Sets up the muxer, the video encoder, the audio encoder and the file in that order. Each failure
// ends in freeSlot, so a slot is either completely open or empty.
bool EncodeThread::openSlot(int index, int width, int height)
{
    Slot& slot = m_slots[index];
    // 4:2:0 needs even sizes; odd pictures are scaled to the size below.
    width &= ~1;
    height &= ~1;
    const QByteArray name = slot.fileName.toLocal8Bit();
    if (slot.output.open(name.constData()) < 0 || !slot.output) {
        DUMP_LOG(LOG_TRACE, "Alloc File Error.");
        freeSlot(slot);
        return false;
    }
    AVFormatContext* oc = slot.output.get();
    // AVI packets are written in the order they are handed over; for other formats the muxer
    // buffers packets and interleaves the two streams by time.
    slot.interleaved = qstrcmp(oc->oformat->name, "avi") != 0;
    // Such formats store the codec headers once in the file header. The encoder has to know this
    // before avcodec_open2, which is when it produces them.
    const bool globalHeader = oc->oformat->flags & AVFMT_GLOBALHEADER;

    const int fps = index == kSlotCombined ? kCombinedFps : kStreamFps;
    const AVCodec* videoCodec = avcodec_find_encoder_by_name("libx264");
    if (!videoCodec)
        videoCodec = avcodec_find_encoder(AV_CODEC_ID_H264);
    if (!videoCodec) {
        DUMP_LOG(LOG_TRACE, "Could not find video encoder.");
        freeSlot(slot);
        return false;
    }
    slot.videoStream = avformat_new_stream(oc, nullptr);
    slot.video.reset(avcodec_alloc_context3(videoCodec));
    if (!slot.videoStream || !slot.video) {
        DUMP_LOG(LOG_TRACE, "Could not alloc video encode stream.");
        freeSlot(slot);
        return false;
    }
    AVDictionary* options = nullptr;
    media::applyH264Settings(slot.video.get(), width, height, fps, &options);
    if (globalHeader)
        slot.video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    int ret = avcodec_open2(slot.video.get(), videoCodec, &options);
    av_dict_free(&options);
    if (ret < 0 || avcodec_parameters_from_context(slot.videoStream->codecpar, slot.video.get()) < 0) {
        DUMP_LOG(LOG_TRACE, "Could not open video encoder.");
        freeSlot(slot);
        return false;
    }
    slot.videoStream->time_base = slot.video->time_base;
    // Whole milliseconds per frame: 1000 / 25 = 40 for the combined slot, 1000 / 30 = 33 for the
    // others.
    slot.frameDuration = 1000 / fps;

    if (!openAudio(slot)) {
        freeSlot(slot);
        return false;
    }
    av_dump_format(oc, index, name.constData(), 1);
    // The file is opened only after both streams are described, because writing the header needs
    // their parameters as well as an open file.
    if (slot.output.openFile() < 0) {
        DUMP_LOG(LOG_TRACE, "Open File Error.");
        freeSlot(slot);
        return false;
    }
    if ((ret = avformat_write_header(oc, nullptr)) < 0) {
        DUMP_LOG(LOG_TRACE, "Write Header Error.");
        freeSlot(slot);
        return false;
    }
    slot.frame = media::allocFrame(width, height, AV_PIX_FMT_YUV420P);
    if (!slot.frame) {
        qCDebug(lcPlayback) << "Could not alloc picture.";
        freeSlot(slot);
        return false;
    }
    slot.started = false;
    slot.startTime = 0;
    // With -1, frame number 0 passes the increasing-time check in encodePicture, and the jump-back
    // test is skipped for the first picture.
    slot.lastPts = -1;
    slot.totalFrames = slot.writtenFrames = slot.audioFrames = 0;
    slot.lastVideoMs = 0;
    slot.audioPts = 0;
    DUMP_LOG(LOG_TRACE, "open recording stream %d /w width = %d, height = %d.", index, width, height);
    return true;
}

// Prepares the sound path: 16-bit input goes through the resampler into the fifo, and audioFrame
// carries it on in the frame size the encoder takes. On failure it cleans up nothing itself;
// openSlot frees the whole slot.
bool EncodeThread::openAudio(Slot& slot)
{
    AVFormatContext* oc = slot.output.get();
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!codec) {
        DUMP_LOG(LOG_TRACE, "Could not find audio encoder.");
        return false;
    }
    slot.audioStream = avformat_new_stream(oc, nullptr);
    slot.audio.reset(avcodec_alloc_context3(codec));
    if (!slot.audioStream || !slot.audio) {
        DUMP_LOG(LOG_TRACE, "Could not alloc audio encode stream.");
        return false;
    }
    AVCodecContext* c = slot.audio.get();
    media::applyAacSettings(c, oc->oformat);
    int ret = avcodec_open2(c, codec, nullptr);
    if (ret < 0) {
        DUMP_LOG(LOG_TRACE, "Could not open audio encoder. %s", qPrintable(errorString(ret)));
        return false;
    }
    if (avcodec_parameters_from_context(slot.audioStream->codecpar, c) < 0) {
        DUMP_LOG(LOG_TRACE, "Could not alloc audio encode stream.");
        return false;
    }
    slot.audioStream->time_base = c->time_base;

    slot.resampler.reset(media::makeS16MonoResampler(c));
    if (!slot.resampler) {
        DUMP_LOG(LOG_TRACE, "Could not open audio encoder. %s", "resampler");
        return false;
    }
    // A frame_size of 0 means the encoder sets no fixed size, so 1024 is used. The fifo grows when
    // more is written, so four frames are just its starting size.
    const int frameSize = c->frame_size > 0 ? c->frame_size : 1024;
    slot.fifo.reset(av_audio_fifo_alloc(c->sample_fmt, 1, frameSize * 4));
    slot.audioFrame = media::makeFrame();
    if (!slot.fifo || !slot.audioFrame) {
        DUMP_LOG(LOG_TRACE, "Could not open audio encoder. %s", "buffers");
        return false;
    }
    slot.audioFrame->nb_samples = frameSize;
    slot.audioFrame->format = c->sample_fmt;
    slot.audioFrame->sample_rate = c->sample_rate;
    if (av_channel_layout_copy(&slot.audioFrame->ch_layout, &c->ch_layout) < 0
        || av_frame_get_buffer(slot.audioFrame.get(), 0) < 0) {
        DUMP_LOG(LOG_TRACE, "Could not open audio encoder. %s", "frame");
        return false;
    }
    return true;
}

void EncodeThread::encodePicture(int index, AVFrame* picture, quint64 ms)
{
    Slot& slot = m_slots[index];
    if (!slot.started) {
        slot.started = true;
        slot.startTime = qint64(ms);
    }
    qint64 relative = qint64(ms) - slot.startTime;
    // Example with 40 ms frames: start 5000, last pts 10, last time 410. A picture at 2000 gives
    // -3000, so relative becomes 11 * 40 = 440 and startTime 1560. The next picture, at 2040,
    // gives 480 and pts 12, and sound follows the same moved start.
    if (slot.lastPts >= 0 && relative < slot.lastVideoMs) {
        // Played again from an earlier point: carry on right after the last picture.
        relative = (slot.lastPts + 1) * slot.frameDuration;
        slot.startTime = qint64(ms) - relative;
    }
    // Rounds down to a frame number: 90 ms after the start is frame 2 at 40 ms a frame. Skipped
    // numbers are allowed, repeated ones are not.
    const qint64 pts = relative / slot.frameDuration;
    ++slot.totalFrames;
    if (pts <= slot.lastPts) {
        // Same frame slot as the last picture: the encoder needs increasing times.
        qCDebug(lcPlayback) << QStringLiteral("encode failed, ret=%1, frame=%2").arg(AVERROR(EINVAL)).arg(pts);
        return;
    }
    slot.lastPts = pts;
    slot.lastVideoMs = relative;

    AVFrame* input = picture;
    AVCodecContext* encoder = slot.video.get();
    if (picture->width != encoder->width || picture->height != encoder->height
        || picture->format != encoder->pix_fmt) {
        // sws_getCachedContext reuses the old context if the parameters match, and otherwise frees
        // it and makes a new one. Hence release() before the call: the pointer must not be freed
        // twice.
        slot.converter.reset(sws_getCachedContext(slot.converter.release(), picture->width, picture->height,
                                                  AVPixelFormat(picture->format), encoder->width,
                                                  encoder->height, encoder->pix_fmt, SWS_FAST_BILINEAR,
                                                  nullptr, nullptr, nullptr));
        // The encoder may still hold a reference to the previous contents of this frame, so it
        // gets a fresh buffer if needed before being overwritten.
        if (!slot.converter || av_frame_make_writable(slot.frame.get()) < 0) {
            qCDebug(lcPlayback) << "cannot convert picture for stream" << index;
            return;
        }
        sws_scale(slot.converter.get(), picture->data, picture->linesize, 0, picture->height,
                  slot.frame->data, slot.frame->linesize);
        input = slot.frame.get();
    }
    // Only the time travels: the decoder's picture type must not steer the encoder.
    input->pict_type = AV_PICTURE_TYPE_NONE;
    input->pts = pts;
    const int ret = encode(slot, encoder, slot.videoStream, input);
    if (ret < 0)
        qCDebug(lcPlayback) << QStringLiteral("encode failed, ret=%1, frame=%2").arg(ret).arg(pts);
}

void EncodeThread::onAudioSamples(QByteArray pcm16, quint32 ms)
{
    // A slot takes sound only once its first picture has set startTime, the zero point for both.
    for (Slot& slot : m_slots) {
        if (slot.isOpen() && slot.nameSet && slot.started)
            encodeAudio(slot, pcm16, ms);
    }
}

void EncodeThread::encodeAudio(Slot& slot, const QByteArray& pcm16, quint32 ms)
{
    int samples = pcm16.size() / 2;
    if (samples <= 0)
        return;
    // The pictures' clock: media time relative to the slot's start (moved by jumps back).
    if (qint64(ms) - slot.startTime > slot.lastVideoMs + kSoundAheadMs)
        return;
    // Where the next sample would go: samples already sent to the encoder plus those waiting in
    // the fifo.
    const qint64 runEnd = slot.audioPts + av_audio_fifo_size(slot.fifo.get());
    // Converts media time to a sample position: 440 ms after the start is 440 * 16000 / 1000 =
    // 7040. The result tells how many leading samples to drop or how much silence to put in front.
    const media::AudioAlignment align
        = media::alignAudio((qint64(ms) - slot.startTime) * kAudioSampleRate / 1000, runEnd, kAudioSampleRate);
    if (align.drop >= samples)
        return;
    if (align.silence > 0 && !writeSilence(slot, align.silence))
        return;
    samples -= int(align.drop);
    // Skips the dropped samples, at two bytes each.
    const uint8_t* in[1] = {reinterpret_cast<const uint8_t*>(pcm16.constData()) + align.drop * 2};
    // An upper limit for the output, including samples the resampler still holds; swr_convert
    // returns the real number.
    const int capacity = swr_get_out_samples(slot.resampler.get(), samples);
    if (capacity <= 0)
        return;
    media::FramePtr converted = media::makeFrame();
    if (!converted)
        return;
    converted->nb_samples = capacity;
    converted->format = slot.audio->sample_fmt;
    converted->sample_rate = kAudioSampleRate;
    if (av_channel_layout_copy(&converted->ch_layout, &slot.audio->ch_layout) < 0
        || av_frame_get_buffer(converted.get(), 0) < 0)
        return;
    const int got = swr_convert(slot.resampler.get(), converted->data, capacity, in, samples);
    if (got <= 0)
        return;
    if (av_audio_fifo_write(slot.fifo.get(), reinterpret_cast<void**>(converted->data), got) < got)
        return;
    sendAudioFrames(slot, false);
}

// Silence goes out frame by frame as it is written, so a long gap takes no memory.
bool EncodeThread::writeSilence(Slot& slot, qint64 samples)
{
    const int frameSize = slot.audioFrame->nb_samples;
    media::FramePtr zeros = media::makeFrame();
    if (!zeros)
        return false;
    zeros->nb_samples = frameSize;
    zeros->format = slot.audio->sample_fmt;
    if (av_channel_layout_copy(&zeros->ch_layout, &slot.audio->ch_layout) < 0 || av_frame_get_buffer(zeros.get(), 0) < 0)
        return false;
    av_samples_set_silence(zeros->data, 0, frameSize, 1, AVSampleFormat(zeros->format));
    while (samples > 0) {
        // Fills the fifo just up to the next frame boundary. With frames of 1024, 300 samples
        // waiting and 2000 to write, the steps are 724, 1024 and 252.
        const int n = int(std::min<qint64>(samples, frameSize - av_audio_fifo_size(slot.fifo.get()) % frameSize));
        if (av_audio_fifo_write(slot.fifo.get(), reinterpret_cast<void**>(zeros->data), n) < n)
            return false;
        samples -= n;
        if (!sendAudioFrames(slot, false))
            return false;
    }
    return true;
}

// Sends whole frames and leaves the remainder in the fifo for the next call; with flush, the
// remainder goes out too. An encoder error is only logged, and audioPts still advances, so later
// sound keeps its place.
bool EncodeThread::sendAudioFrames(Slot& slot, bool flush)
{
    const int frameSize = slot.audioFrame->nb_samples;
    AVFrame* frame = slot.audioFrame.get();
    while (av_audio_fifo_size(slot.fifo.get()) >= frameSize
           || (flush && av_audio_fifo_size(slot.fifo.get()) > 0)) {
        // The encoder may still refer to the last frame's data, which must not change under it.
        if (av_frame_make_writable(frame) < 0)
            return false;
        const int n = std::min(frameSize, av_audio_fifo_size(slot.fifo.get()));
        if (av_audio_fifo_read(slot.fifo.get(), reinterpret_cast<void**>(frame->data), n) < n)
            return false;
        // The last frame is filled up with silence.
        if (n < frameSize)
            av_samples_set_silence(frame->data, n, frameSize - n, 1, AVSampleFormat(frame->format));
        frame->pts = slot.audioPts;
        slot.audioPts += frameSize;
        ++slot.audioFrames;
        const int ret = encode(slot, slot.audio.get(), slot.audioStream, frame);
        if (ret < 0)
            qCDebug(lcPlayback) << "encode audio failed" << errorString(ret);
    }
    return true;
}

int EncodeThread::encode(Slot& slot, AVCodecContext* encoder, AVStream* stream, const AVFrame* frame)
{
    // A null frame tells the encoder that no more input follows, and the loop below then collects
    // everything it still holds.
    int ret = avcodec_send_frame(encoder, frame);
    if (ret < 0)
        return ret;
    media::PacketPtr packet = media::makePacket();
    if (!packet)
        return AVERROR(ENOMEM);
    // One frame can yield no packet or several, since encoders may delay their output.
    while ((ret = avcodec_receive_packet(encoder, packet.get())) == 0) {
        packet->stream_index = stream->index;
        // The muxer may change the stream's time base when the header is written, so times are
        // converted from the encoder's base for each packet.
        av_packet_rescale_ts(packet.get(), encoder->time_base, stream->time_base);
        writePacket(slot, packet.get());
        av_packet_unref(packet.get());
    }
    // EAGAIN means the encoder wants more input and EOF that it is fully drained; both are normal
    // ends of the loop.
    return ret == AVERROR(EAGAIN) || ret == AVERROR_EOF ? 0 : ret;
}

void EncodeThread::writePacket(Slot& slot, AVPacket* packet)
{
    if (!slot.nameSet)
        return;
    AVFormatContext* oc = slot.output.get();
    const int ret = slot.interleaved ? av_interleaved_write_frame(oc, packet) : av_write_frame(oc, packet);
    if (ret < 0)
        qCDebug(lcPlayback) << "Write Frame Error.";
    else
        ++slot.writtenFrames;
}

void EncodeThread::onReceiveStopEncode(quint8 index)
{
    if (index == kAllSlots) {
        for (int i = 0; i < kSlotCount; ++i)
            closeSlot(i);
    } else if (index < kSlotCount) {
        closeSlot(index);
    }
}

void EncodeThread::closeSlot(int index)
{
    Slot& slot = m_slots[index];
    // Even with no file open, a stop withdraws the name, so later pictures do not start a file.
    if (!slot.isOpen()) {
        slot.nameSet = false;
        return;
    }
    if (!slot.nameSet) {
        DUMP_LOG(LOG_TRACE, "Export stream %d Video total frams = %d", index, slot.totalFrames);
        DUMP_LOG(LOG_TRACE, "Export stream %d Audio total frams = %d", index, slot.audioFrames);
    } else {
        if (slot.started) {
            // The rest of the fifo has to go in before the null frames below, because an encoder
            // accepts no input once it is draining.
            sendAudioFrames(slot, true);
            encode(slot, slot.video.get(), slot.videoStream, nullptr);
            encode(slot, slot.audio.get(), slot.audioStream, nullptr);
        }
        AVFormatContext* oc = slot.output.get();
        char text[AV_ERROR_MAX_STRING_SIZE] = {0};
        // A null packet flushes what the muxer still buffers.
        int ret = slot.interleaved ? av_interleaved_write_frame(oc, nullptr) : av_write_frame(oc, nullptr);
        if (ret < 0)
            DUMP_LOG(LOG_TRACE, "av_write_frame failed. %s", media::errorText(ret, text, sizeof(text)));
        if ((ret = av_write_trailer(oc)) < 0)
            DUMP_LOG(LOG_TRACE, "av_write_trailer failed.");
        // avio_closep also sets oc->pb to null, so the context no longer points at the closed file
        // when freeSlot releases it.
        if (!(oc->oformat->flags & AVFMT_NOFILE) && (ret = avio_closep(&oc->pb)) < 0)
            DUMP_LOG(LOG_TRACE, "avio_close failed.");
        DUMP_LOG(LOG_TRACE, "Recording stream %d Video total frams = %d, write frames = %d", index, slot.totalFrames,
                 slot.writtenFrames);
        DUMP_LOG(LOG_TRACE, "Recording stream %d Audio total frams = %d", index, slot.audioFrames);
    }
    freeSlot(slot);
    slot.nameSet = false;
    DUMP_LOG(LOG_TRACE, "close recording stream %d.", index);
}

// Also used on partly opened slots, where resetting an empty pointer does nothing. The streams
// belong to the output context, so their pointers are cleared, not freed. The name and nameSet
// stay as they are; closeSlot clears the flag itself.
void EncodeThread::freeSlot(Slot& slot)
{
    slot.video.reset();
    slot.audio.reset();
    slot.videoStream = slot.audioStream = nullptr;
    slot.frame.reset();
    slot.converter.reset();
    slot.audioFrame.reset();
    slot.resampler.reset();
    slot.fifo.reset();
    slot.output.reset();
    slot.started = false;
}
