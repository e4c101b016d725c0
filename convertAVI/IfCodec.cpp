// SPDX-License-Identifier: GPL-3.0-or-later
#include "IfCodec.h"

#include "AspectFit.h"
#include "ConvertLog.h"
#include "DumpLog.h"
#include "AacSettings.h"
#include "AudioTimeline.h"
#include "H264Settings.h"
#include "IfLayout.h"
#include "YuvCanvas.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

extern "C" {
#include <libavutil/audio_fifo.h>
#include <libavutil/opt.h>
}

#include <cstdio>
#include <limits>
#include <vector>

namespace {

// Makes one output file from decoded pictures and sound. Pictures are placed on a canvas that
// stays between calls; copies of it leave by signal in 40 ms slots, and encodeVideo has them coded
// in segments by IfSegmentEncoder. Sound is lined up with the pictures' start, converted,
// collected in a FIFO and encoded frame by frame. init must succeed first, since encoding and
// writing do nothing until the header is written; at the end come finishVideo, finish, then
// commit. fail marks the output as failed, after which finish deletes the temporary file and
// commit refuses.
constexpr int kFramesPerSecond = 25;
constexpr int kSlotMs = 1000 / kFramesPerSecond;
constexpr int kSampleRate = 16000;
constexpr double kFirstRoundFill = 0.5;

// A decoded picture the composition can place: a size, and rows as long as it is wide.
bool placeable(const AVFrame* picture)
{
    return picture->width > 0 && picture->height > 0 && picture->linesize[0] >= picture->width;
}

QString errorString(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE];
    return QString::fromLocal8Bit(media::errorText(code, text, sizeof text));
}

}  // namespace

// A spline scaler to YUV 4:2:0; by default large pictures are cut into slices scaled in
// parallel.
media::SwsPtr IfCodec::makeScaler(const AVFrame* source, const QRect& target, int threads)
{
    media::SwsPtr scaler(sws_alloc_context());
    if (!scaler)
        return nullptr;
    // Slices pay off only for large targets; small ones are faster in one piece.
    if (threads < 0)
        threads = target.width() * target.height() >= 640 * 480 ? 0 : 1;
    SwsContext* c = scaler.get();
    // Set by name because the thread count has no place in sws_getContext, and all before
    // sws_init_context, which fixes them. Threads 0 lets libswscale choose: by default a 1280 x
    // 720 target gets it, while 320 x 180, at 57600 pixels under the limit of 307200, gets 1.
    if (av_opt_set_int(c, "srcw", source->width, 0) < 0 || av_opt_set_int(c, "srch", source->height, 0) < 0
        || av_opt_set_int(c, "src_format", source->format, 0) < 0
        || av_opt_set_int(c, "dstw", target.width(), 0) < 0 || av_opt_set_int(c, "dsth", target.height(), 0) < 0
        || av_opt_set_int(c, "dst_format", AV_PIX_FMT_YUV420P, 0) < 0
        || av_opt_set_int(c, "sws_flags", SWS_SPLINE, 0) < 0 || av_opt_set_int(c, "threads", threads, 0) < 0
        || sws_init_context(c, nullptr, nullptr) < 0)
        return nullptr;
    return scaler;
}

// The same fit that compose uses, so a picture scaled beforehand to this size can be placed
// without scaling again. A stream the layout does not show gives an empty rectangle.
QRect IfCodec::targetRect(int stream, int width, int height) const
{
    if (stream < 0 || stream > 2 || m_streams[stream].position < 0)
        return QRect();
    return media::fitKeepingAspect(convert::positionRect(m_streams[stream].position), width, height);
}

// A sound-only output gets stream mask 0, so displayVideo and displayBlank turn every stream away
// and no canvas is needed. The segment encoder calls back into this object for each segment's
// encoder, for finished packets, for failure and for the size of each coded segment.
IfCodec::IfCodec(int layout, const QString& outputFile, bool addTime, QObject* parent, const EncoderPlan& plan)
    : QObject(parent)
    , m_nLayout(layout)
    , m_bSoundOnly(isSoundOnlyOutput(outputFile))
    , m_nStreamMask(m_bSoundOnly ? 0 : convert::layoutMask(layout))
    , m_strOutputFile(outputFile)
    , m_bAddTime(addTime)
    , m_plan(plan)
{
    registerConvertMetaTypes();
    m_segments = std::make_unique<IfSegmentEncoder>(
        plan.lanes, plan.segmentPictures, plan.queuePictures, [this](int segment) { return nextVideoEncoder(segment); },
        [this](media::PacketPtr packet) { deliverVideo(std::move(packet)); },
        [this] { fail(COMPLETE_OPEN_ENCODER_FAILED, "Could not open video encoder."); },
        [this](int segment, const AVCodecContext* encoder, int pictures, qint64 bytes) {
            segmentCoded(segment, encoder, pictures, bytes);
        });
    for (int s = 0; s < 3; ++s)
        m_streams[s].position = convert::layoutPosition(layout, s);
}

IfCodec::~IfCodec()
{
    // Goes first, as its callbacks use this object's output stream, rate table and mutexes.
    m_segments.reset();
    if (m_pFifo)
        av_audio_fifo_free(m_pFifo);
    // An output that was not committed goes with its codec.
    m_output.reset();
    m_temp.remove();
}

// Nothing clears the flag again, so one failure is enough to keep the file from being committed.
// The message goes to the log; the receiver gets the code.
void IfCodec::fail(COMPLETE_CODE code, const char* message)
{
    qCDebug(lcConvert) << "IfCodec" << message;
    m_bFailed = true;
    emit sendComplete(code);
}

// Every path that returns false has already sent its code through fail. A sound-only output leaves
// the canvas null, which the picture methods check.
bool IfCodec::init()
{
    if (m_bSoundOnly)
        return openOutput();
    return initCanvas() && openOutput();
}

bool IfCodec::wantsChapters() const
{
    // Where the container keeps them and players show them.
    const QString suffix = QFileInfo(m_strOutputFile).suffix().toLower();
    return suffix == QLatin1String("mp4") || suffix == QLatin1String("mov");
}

// Call before init, which writes the chapters into the header, and after the export range is set,
// since the chapters are made for that range.
void IfCodec::setRecording(const lumo::HeaderIndex& index, const std::vector<lumo::StreamEvent>& events)
{
    m_nRecordingStart = index.startSeconds;
    m_chapters.clear();
    if (wantsChapters())
        m_chapters = lumo::chaptersFor(events, index.firstElementMs, m_options.fromMs, m_options.toMs, index.lengthMs());
    // A lone chapter marks nothing.
    if (m_chapters.size() < 2)
        m_chapters.clear();
}

// Creation time, title and chapters go into the header.
void IfCodec::addMetadata()
{
    AVFormatContext* s = m_output.get();
    if (m_nRecordingStart != 0) {
        const QString when = QDateTime::fromSecsSinceEpoch(m_nRecordingStart, Qt::UTC)
                                 .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.000000Z"));
        av_dict_set(&s->metadata, "creation_time", when.toUtf8().constData(), 0);
    }
    av_dict_set(&s->metadata, "title", QFileInfo(m_strOutputFile).completeBaseName().toUtf8().constData(), 0);
    for (const lumo::Chapter& chapter : m_chapters) {
        if (chapter.endMs <= chapter.startMs)
            continue;
        // Uses FFmpeg's allocator because the format context frees the array. If it fails, the old
        // array stays valid and the header goes out with the chapters added so far.
        auto** grown = static_cast<AVChapter**>(av_realloc_array(s->chapters, s->nb_chapters + 1, sizeof(AVChapter*)));
        if (!grown)
            return;  // the file is still complete without its chapters
        s->chapters = grown;
        auto* c = static_cast<AVChapter*>(av_mallocz(sizeof(AVChapter)));
        if (!c)
            return;
        c->id = s->nb_chapters + 1;
        c->time_base = AVRational{1, 1000};
        c->start = chapter.startMs;
        c->end = chapter.endMs;
        av_dict_set(&c->metadata, "title", chapter.title.toUtf8().constData(), 0);
        // The count rises once the entry is complete, so an early return above leaves no half-made
        // chapter in the list.
        s->chapters[s->nb_chapters++] = c;
    }
}

bool IfCodec::initCanvas()
{
    m_canvas = media::allocFrame(convert::kCanvasWidth, convert::kCanvasHeight, AV_PIX_FMT_YUV420P);
    if (!m_canvas) {
        fail(COMPLETE_ALLOC_FAILED, "Could not alloc picture.");
        return false;
    }
    media::fillYuvRect(m_canvas.get(), QRect(0, 0, convert::kCanvasWidth, convert::kCanvasHeight));
    return true;
}

// ---------------------------------------------------------------------------------------------
// Output

bool IfCodec::openOutput()
{
    // The container is chosen from the final name and passed on by name below, so the temporary
    // file's name has no say in it.
    const QByteArray finalName = QFile::encodeName(m_strOutputFile);
    const AVOutputFormat* format = av_guess_format(nullptr, finalName.constData(), nullptr);
    if (!format) {
        fail(COMPLETE_OPEN_OUTPUT_FAILED, "Alloc File Error.");
        return false;
    }
    // The file is written under a temporary name beside the final one, so that an existing
    // file of that name survives until the new one is complete.
    if (!QFileInfo(m_strOutputFile).absoluteDir().exists() || !m_temp.create(m_strOutputFile)) {
        fail(COMPLETE_OPEN_OUTPUT_FAILED, "Open File Error.");
        return false;
    }
    m_strTempFile = m_temp.fileName();

    if (m_output.open(QFile::encodeName(m_strTempFile).constData(), format->name) < 0 || !m_output) {
        fail(COMPLETE_OPEN_OUTPUT_FAILED, "Alloc File Error.");
        return false;
    }
    // AVI packets are written in the order they arrive; the other containers go through the
    // interleaving writer.
    m_bInterleaved = qstrcmp(format->name, "avi") != 0;
    // Encoders come before the header, which needs their parameters. The video stream is made
    // first and so has index 0; in a sound-only file the sound has it.
    if ((!m_bSoundOnly && !openVideoEncoder()) || !openAudioEncoder())
        return false;
    addMetadata();

    av_dump_format(m_output.get(), 0, m_output->url, 1);
    if (m_output.openFile() < 0) {
        fail(COMPLETE_OPEN_OUTPUT_FAILED, "Open File Error.");
        return false;
    }
    AVDictionary* options = nullptr;
    // Has the MP4 muxer move its index to the front when the trailer is written. A muxer without
    // this option leaves the entry in the dictionary, which is freed below.
    av_dict_set(&options, "movflags", "+faststart", 0);
    const int ret = avformat_write_header(m_output.get(), &options);
    av_dict_free(&options);
    if (ret < 0) {
        fail(COMPLETE_OPEN_OUTPUT_FAILED, "Write Header Error.");
        return false;
    }
    m_bHeaderWritten = true;
    return true;
}

// The argument is the share of the rate-control buffer filled at the start; 0 keeps what
// applyH264Settings chose. With 0.5 and a buffer of 2000000 bits the encoder starts with 1000000.
media::CodecContextPtr IfCodec::makeVideoEncoder(double occupancy)
{
    media::CodecContextPtr context(avcodec_alloc_context3(m_pVideoCodec));
    if (!context)
        return nullptr;
    AVCodecContext* c = context.get();
    AVDictionary* options = nullptr;
    media::applyH264Settings(c, convert::kCanvasWidth, convert::kCanvasHeight, kFramesPerSecond, &options);
    c->thread_count = m_plan.threads;
    if (occupancy > 0)
        c->rc_initial_buffer_occupancy = int(occupancy * c->rc_buffer_size);
    const QByteArray preset = qgetenv("ZD_X264_PRESET");
    if (!preset.isEmpty())
        av_dict_set(&options, "preset", preset.constData(), 0);
    // Parameter sets then go into extradata instead of the packets, and extradata is what
    // nextVideoEncoder compares between segments.
    if (m_output->oformat->flags & AVFMT_GLOBALHEADER)
        c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    const int ret = avcodec_open2(c, m_pVideoCodec, &options);
    av_dict_free(&options);
    if (ret < 0)
        return nullptr;
    return context;
}

bool IfCodec::openVideoEncoder()
{
    m_pVideoCodec = avcodec_find_encoder_by_name("libx264");
    if (!m_pVideoCodec) {
        fail(COMPLETE_NO_ENCODER, "Could not find video encoder.");
        return false;
    }
    m_pVideoStream = avformat_new_stream(m_output.get(), nullptr);
    if (!m_pVideoStream) {
        fail(COMPLETE_NO_ENCODE_STREAM, "Could not alloc video encode stream.");
        return false;
    }
    // Opened now because the stream header needs its parameters, then kept for segment 0 so the
    // work is not done twice.
    media::CodecContextPtr encoder = makeVideoEncoder(0);
    if (!encoder) {
        fail(COMPLETE_OPEN_ENCODER_FAILED, "Could not open video encoder.");
        return false;
    }
    AVCodecContext* c = encoder.get();
    // Kept apart from the encoder, which is given away with segment 0 while deliverVideo still
    // needs its time base.
    m_videoTimeBase = c->time_base;
    m_pVideoStream->time_base = c->time_base;
    m_pVideoStream->avg_frame_rate = c->framerate;
    if (avcodec_parameters_from_context(m_pVideoStream->codecpar, c) < 0) {
        fail(COMPLETE_OPEN_ENCODER_FAILED, "Could not open video encoder.");
        return false;
    }
    QMutexLocker lock(&m_firstEncoderMutex);
    m_videoEncoder = std::move(encoder);
    return true;
}

media::CodecContextPtr IfCodec::nextVideoEncoder(int segment)
{
    // The first encoder can be taken once; moving it out leaves the member null, and a further
    // request would get a fresh one.
    if (segment == 0) {
        QMutexLocker lock(&m_firstEncoderMutex);
        if (m_videoEncoder)
            return std::move(m_videoEncoder);
    }
    media::CodecContextPtr encoder = makeVideoEncoder(startingFill(segment));
    // Every segment's packets refer to the one set of parameter sets in the stream header.
    const AVCodecParameters* par = m_pVideoStream->codecpar;
    if (encoder
        && (encoder->extradata_size != par->extradata_size
            || (par->extradata_size > 0 && memcmp(encoder->extradata, par->extradata, size_t(par->extradata_size)) != 0))) {
        qCDebug(lcConvert) << "IfCodec" << "segment encoder headers differ from the stream's";
        return nullptr;
    }
    return encoder;
}

// Each segment's encoder starts with a rate-control buffer of its own and spends (or saves)
// the difference between the fill it starts with and the one it ends with; with a start every
// second that difference decides the bit rate. So a segment starts with the fill at which
// the segments before it ended: started with fill f and missed the target by m buffers, a
// segment ended at f + m. Segment s uses the last four of segments 0 .. s - lanes, which are
// coded before it is opened, so the result does not depend on timing. The segments of the
// first round, coded beside the first one, start half full: where segments that need the
// whole rate end.
void IfCodec::segmentCoded(int segment, const AVCodecContext* encoder, int pictures, qint64 bytes)
{
    // Without pictures or a buffer size there is no fill to compute; the segment leaves no entry,
    // and startingFill stops at the hole.
    if (pictures <= 0 || encoder->rc_buffer_size <= 0)
        return;
    const double buffer = encoder->rc_buffer_size;
    const double target = double(encoder->bit_rate) * pictures / kFramesPerSecond;
    // With a rate and a buffer of 1000000 bits, 25 pictures should take 1000000 bits. If they took
    // 100000 bytes, or 800000 bits, a start at 0.5 ends at 0.5 + 0.2 = 0.7.
    const double ended = encoder->rc_initial_buffer_occupancy / buffer + (target - 8.0 * double(bytes)) / buffer;
    QMutexLocker lock(&m_rateMutex);
    m_endFill[segment] = ended;
}

double IfCodec::startingFill(int segment)
{
    if (segment < m_plan.lanes)
        return kFirstRoundFill;
    // With 4 lanes, segment 9 averages segments 5, 4, 3 and 2; segment 4 has just segment 0 to go
    // by.
    const int last = segment - m_plan.lanes;
    QMutexLocker lock(&m_rateMutex);
    double sum = 0;
    int count = 0;
    for (int s = last; s >= 0 && count < 4; --s) {
        const auto it = m_endFill.find(s);
        if (it == m_endFill.end())
            break;
        sum += it->second;
        ++count;
    }
    if (count == 0)
        return double(media::kH264InitialBufferOccupancy) / media::kH264BitRate;
    // Segments that came out far too small or too large can end outside these bounds, so 1.6
    // becomes 1.0 and 0.2 becomes 0.5.
    return qBound(0.5, sum / count, 1.0);
}

// release hands the packet over with the signal, so the receiver has to free it, as writePacket
// does. Time stamps are converted because avformat_write_header may have changed the stream's time
// base.
void IfCodec::deliverVideo(media::PacketPtr packet)
{
    av_packet_rescale_ts(packet.get(), m_videoTimeBase, m_pVideoStream->time_base);
    packet->stream_index = m_pVideoStream->index;
    emit sendWriteFrame(packet.release());
}

bool IfCodec::openAudioEncoder()
{
    const bool pcm = qstrcmp(m_output->oformat->name, "wav") == 0;
    const AVCodec* codec = avcodec_find_encoder(pcm ? AV_CODEC_ID_PCM_S16LE : AV_CODEC_ID_AAC);
    if (!codec) {
        fail(COMPLETE_NO_ENCODER, "Could not find audio encoder.");
        return false;
    }
    m_pAudioStream = avformat_new_stream(m_output.get(), nullptr);
    if (!m_pAudioStream) {
        fail(COMPLETE_NO_ENCODE_STREAM, "Could not alloc audio encode stream.");
        return false;
    }
    m_audioEncoder.reset(avcodec_alloc_context3(codec));
    if (!m_audioEncoder) {
        fail(COMPLETE_ALLOC_FAILED, "Could not alloc audio encode stream.");
        return false;
    }
    AVCodecContext* c = m_audioEncoder.get();
    if (pcm) {
        c->sample_rate = kSampleRate;
        c->sample_fmt = AV_SAMPLE_FMT_S16;
        av_channel_layout_default(&c->ch_layout, 1);
        c->time_base = AVRational{1, kSampleRate};
    } else {
        media::applyAacSettings(c, m_output->oformat);
    }
    if (avcodec_open2(c, codec, nullptr) < 0) {
        fail(COMPLETE_OPEN_ENCODER_FAILED, "Could not open audio encoder.");
        return false;
    }
    m_pAudioStream->time_base = c->time_base;
    if (avcodec_parameters_from_context(m_pAudioStream->codecpar, c) < 0) {
        fail(COMPLETE_OPEN_ENCODER_FAILED, "Could not open audio encoder.");
        return false;
    }

    m_swr.reset(media::makeS16MonoResampler(c));
    // A starting size of four frames, or 4096 samples for PCM, whose frame size is 0; FFmpeg's
    // FIFO grows when more is written.
    m_pFifo = av_audio_fifo_alloc(c->sample_fmt, 1, c->frame_size > 0 ? c->frame_size * 4 : 4096);
    m_audioFrame = media::makeFrame();
    if (!m_swr || !m_pFifo || !m_audioFrame) {
        fail(COMPLETE_ALLOC_FAILED, "Could not alloc audio converter.");
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Composition (loader thread)

bool IfCodec::compose(int stream, const AVFrame* source, const AVFrame* scaled)
{
    StreamState& s = m_streams[stream];
    const QRect area = convert::positionRect(s.position);
    const QRect target = media::fitKeepingAspect(area, source->width, source->height);
    // Joins the target's corner with the source's size, so a change from 1280 x 720 to 640 x 360
    // is noticed even though both fit the same target.
    const QRect shown(target.x(), target.y(), source->width, source->height);
    if (scaled && scaled->width == target.width() && scaled->height == target.height()) {
        // Scaled ahead of time (IfComposer): only the placing is left.
        if (m_shown[s.position] != shown || s.target != target) {
            // The old picture may have covered more of the area than the new one will, so its
            // edges have to go.
            media::fillYuvRect(m_canvas.get(), area);
            m_shown[s.position] = shown;
            s.target = target;
            // The scaler and its picture were made for the old target; without the reset a later
            // picture that comes unscaled could be scaled to the wrong size.
            s.scaler.reset();
        }
        media::copyYuvInto(m_canvas.get(), scaled, target.x(), target.y());
        return true;
    }
    if (m_shown[s.position] != shown || !s.scaler || s.scalerWidth != source->width
        || s.scalerHeight != source->height || s.scalerFormat != source->format || s.target != target) {
        media::fillYuvRect(m_canvas.get(), area);
        m_shown[s.position] = shown;
        s.scaler.reset();
        s.scaled = media::allocFrame(target.width(), target.height(), AV_PIX_FMT_YUV420P);
        if (!s.scaled) {
            fail(COMPLETE_ALLOC_FAILED, "Could not alloc picture.");
            return false;
        }
        s.scaler = makeScaler(source, target);
        if (!s.scaler) {
            // Costs this picture but not the output: no code is sent, and the empty scaler makes
            // the next picture try again.
            qCDebug(lcConvert) << "IfCodec::displayVideo" << "no scaler for" << source->width << source->height
                     << source->format;
            return false;
        }
        s.scalerWidth = source->width;
        s.scalerHeight = source->height;
        s.scalerFormat = source->format;
        s.target = target;
    }
    if (sws_scale_frame(s.scaler.get(), s.scaled.get(), source) < 0) {
        qCDebug(lcConvert) << "IfCodec::displayVideo" << "scaling failed";
        return false;
    }
    media::copyYuvInto(m_canvas.get(), s.scaled.get(), target.x(), target.y());
    return true;
}

bool IfCodec::emitCanvas(qint64 time)
{
    media::FramePtr picture = m_pictures.get(convert::kCanvasWidth, convert::kCanvasHeight, AV_PIX_FMT_YUV420P);
    if (!picture) {
        fail(COMPLETE_ALLOC_FAILED, "Alloc Frame fail.");
        return false;
    }
    // The canvas goes on changing while the encoder holds the picture, hence a copy. The label is
    // drawn on the copy, so it leaves no trace in the next one.
    media::copyYuvPicture(picture.get(), m_canvas.get());
    if (m_bAddTime)
        m_label.drawInto(picture.get(), time);
    m_bEmitted = true;
    emit sendEncodeFrame(picture.release(), quint64(time));
    return true;
}

void IfCodec::fixFirstTime(qint64 time)
{
    // 0 means not fixed yet, so the first call decides and later ones change nothing.
    if (m_nFirstTime != 0)
        return;
    // The output's clock starts at the range's start: sound and pictures are cut there.
    m_nFirstTime = time + qMax<qint64>(m_options.fromMs, 0);
    m_nLatestTime = m_nFirstTime;
    // A first call at 100000 with a range of 5000 to 8000 ms gives a first time of 105000 and an
    // end of 108000. Without an end, the limit is the largest value there is.
    m_nRangeEnd = m_options.toMs >= 0 ? time + m_options.toMs : std::numeric_limits<qint64>::max();
    m_bRangeStarted = m_options.fromMs <= 0;
}

void IfCodec::startTime(qint64 time)
{
    fixFirstTime(time);
    if (!m_canvas || !m_bRangeStarted)
        return;
    m_nLastEmitTime = m_nLatestTime;
    emitCanvas(m_nLastEmitTime);
}

// A picture before the range, or the first one in it: pictures before it are composed, so that
// the range starts with the canvas of its first moment. True when the picture is done with.
bool IfCodec::beforeRange(int stream, qint64 time, IfDecoder::Decoded status, const AVFrame* picture,
                          const AVFrame* scaled)
{
    if (m_bRangeStarted)
        return false;
    // With a first time of 105000, a picture at 104990 is just composed. One at 105010 is
    // composed, then the canvas goes out stamped 105000. One at 105100 first sends the canvas
    // without it and is left to displayVideo.
    const bool firstSlot = time < m_nFirstTime + kSlotMs;
    if (time < m_nFirstTime || firstSlot) {
        if (status == IfDecoder::Decoded::Picture && picture && placeable(picture))
            compose(stream, picture, scaled);
        if (time < m_nFirstTime)
            return true;
    }
    // The range's first picture: the canvas as the pictures up to its start left it.
    m_bRangeStarted = true;
    m_nLastEmitTime = m_nFirstTime;
    m_nLatestTime = qMax(time, m_nFirstTime);
    emitCanvas(m_nFirstTime);
    if (!firstSlot)
        m_nLatestTime = m_nFirstTime;  // the picture is composed on the normal way
    return firstSlot;
}

bool IfCodec::displayVideo(int stream, qint64 time, IfDecoder::Decoded status, const AVFrame* picture,
                           const AVFrame* scaled)
{
    if (stream < 0 || stream > 2 || !(m_nStreamMask & (1 << stream)) || !m_canvas || m_bRangeEnded)
        return false;
    if (m_nFirstTime != 0 && beforeRange(stream, time, status, picture, scaled))
        return false;
    if (m_nFirstTime != 0 && time >= m_nRangeEnd) {
        // The range's last slot shows the canvas as it stands, so that the pictures cover
        // the whole range.
        m_bRangeEnded = true;
        // For a range of 105000 to 108000 this is 2999 / 40 = 74, the slot at 107960. It is sent
        // once, and just when the output has not come that far.
        const qint64 lastSlot = (m_nRangeEnd - 1 - m_nFirstTime) / kSlotMs;
        if (m_bEmitted && lastSlot > (m_nLastEmitTime - m_nFirstTime) / kSlotMs) {
            m_nLastEmitTime = m_nFirstTime + lastSlot * kSlotMs;
            return emitCanvas(m_nLastEmitTime);
        }
        return false;
    }
    bool emitted = false;
    // A picture for a later slot first closes the gap with the canvas as it stands.
    if (m_nLatestTime > m_nLastEmitTime
        && (m_nLatestTime - m_nFirstTime) / kSlotMs < (time - m_nFirstTime) / kSlotMs) {
        // A picture composed in an already sent slot is still unseen, so it is shown one slot on.
        // Last sent 0, latest 20, new 100: the canvas goes out at 40, then with the new picture at
        // 100. The gap gets this one picture, not one per slot.
        m_nLastEmitTime += kSlotMs;
        emitted = emitCanvas(m_nLastEmitTime);
    }
    if (status == IfDecoder::Decoded::Error) {
        qCDebug(lcConvert) << "IfCodec::displayVideo" << "decode error, stream=" << stream << "time=" << time;
        return emitted;
    }
    // After the error check, so a unit that fails to decode does not start the clock, while one
    // that gives no picture yet does.
    fixFirstTime(time);
    if (status == IfDecoder::Decoded::NoPicture || !picture) {
        qCDebug(lcConvert) << "IfCodec::displayVideo" << "decode wait, stream=" << stream << "time=" << time;
        return emitted;
    }
    if (!placeable(picture)) {
        DUMP_LOG(LOG_TRACE, "Convert context error! avCodecContext->width:%d pFrame->linesize:%d", picture->width,
                 picture->linesize[0]);
        qCDebug(lcConvert) << "context error! avCodecContext->width:" << picture->width
                 << "pFrame->linesize:" << picture->linesize[0];
        return emitted;
    }
    if (!compose(stream, picture, scaled))
        return emitted;
    // The streams share one clock, and a picture older than another stream's must not turn it
    // back.
    if (time > m_nLatestTime)
        m_nLatestTime = time;
    // This slot has its picture already; the new one stays on the canvas and goes out with the
    // next emission.
    if (m_bEmitted && (m_nLastEmitTime - m_nFirstTime) / kSlotMs == (m_nLatestTime - m_nFirstTime) / kSlotMs)
        return emitted;
    m_nLastEmitTime = m_nLatestTime;
    return emitCanvas(m_nLastEmitTime) || emitted;
}

void IfCodec::displayBlank(int stream, const AVFrame* still)
{
    if (stream < 0 || stream > 2 || !(m_nStreamMask & (1 << stream)) || !m_canvas)
        return;
    qCDebug(lcConvert) << "IfCodec::displayBlankVideo" << "type=" << stream;
    StreamState& s = m_streams[stream];
    const QRect area = convert::positionRect(s.position);
    // The still is scaled at the first call and kept, so later calls do not look at it. Without a
    // still and without a kept copy the area is filled plain.
    if (!s.placeholder) {
        if (!still) {
            media::fillYuvRect(m_canvas.get(), area);
            // An empty rectangle matches no picture, so compose clears and sets up the area again.
            m_shown[s.position] = QRect();
            return;
        }
        const QRect target = media::fitKeepingAspect(area, still->width, still->height);
        media::FramePtr scaled = media::allocFrame(target.width(), target.height(), AV_PIX_FMT_YUV420P);
        // One picture, once: a sliced scaler would set up a context per core first, which
        // costs more than the scaling.
        media::SwsPtr scaler = makeScaler(still, target, 1);
        if (!scaled || !scaler) {
            fail(COMPLETE_ALLOC_FAILED, "Could not alloc picture.");
            return;
        }
        if (sws_scale_frame(scaler.get(), scaled.get(), still) < 0) {
            qCDebug(lcConvert) << "IfCodec::displayBlankVideo" << "scaling failed";
            return;
        }
        s.placeholder = std::move(scaled);
        s.placeholderTarget = target;
    }
    media::fillYuvRect(m_canvas.get(), area);
    m_shown[s.position] = s.placeholderTarget;
    media::copyYuvInto(m_canvas.get(), s.placeholder.get(), s.placeholderTarget.x(), s.placeholderTarget.y());
}

// ---------------------------------------------------------------------------------------------
// Audio (audio thread)

void IfCodec::fixAudioOrigin(qint64 time)
{
    // Sound starts at the pictures' first time if that is known, which keeps both in step;
    // otherwise at its own first time stamp. 0 means not fixed.
    if (m_nAudioOrigin == 0)
        m_nAudioOrigin = m_nFirstTime != 0 ? m_nFirstTime : time;
}

void IfCodec::playAudio(qint64 time, const AVFrame* samples)
{
    if (!m_audioEncoder || !m_bHeaderWritten || !samples || samples->nb_samples <= 0)
        return;
    fixAudioOrigin(time);
    // Where the next sample would land: those already encoded plus those waiting in the FIFO.
    const int64_t runEnd = m_nAudioSamples + av_audio_fifo_size(m_pFifo);
    // A time 2000 ms after the origin belongs at sample 32000. From that and the run's end come
    // the silence to insert before these samples or the number to drop from their front.
    const media::AudioAlignment align
        = media::alignAudio((time - m_nAudioOrigin) * kSampleRate / 1000, runEnd, kSampleRate);
    if (align.drop >= samples->nb_samples)
        return;
    // The range's end cuts the sound as it cuts the pictures.
    int64_t room = std::numeric_limits<int64_t>::max();
    if (m_nRangeEnd != std::numeric_limits<qint64>::max())
        room = (m_nRangeEnd - m_nAudioOrigin) * kSampleRate / 1000 - runEnd - align.silence;
    // With 1000 samples of silence due and 400 left in the range, room is -600 and 1000 - 600 =
    // 400 are written.
    if (room <= 0) {
        // A gap that runs past the end: silence up to it.
        if (align.silence + room > 0)
            writeSilence(align.silence + room);
        return;
    }
    if (align.silence > 0 && !writeSilence(align.silence))
        return;
    const int skip = int(align.drop);
    const int count = int(qMin<int64_t>(samples->nb_samples - skip, room));
    const uint8_t* in[1] = {samples->extended_data[0]
                            + skip * av_get_bytes_per_sample(AVSampleFormat(samples->format))};
    uint8_t* converted = nullptr;
    if (av_samples_alloc(&converted, nullptr, 1, count, m_audioEncoder->sample_fmt, 0) < 0) {
        fail(COMPLETE_ALLOC_FAILED, "Alloc Frame fail.");
        return;
    }
    const int got = swr_convert(m_swr.get(), &converted, count, in, count);
    if (got > 0)
        av_audio_fifo_write(m_pFifo, reinterpret_cast<void**>(&converted), got);
    av_freep(&converted);
    const int frameSize = m_audioEncoder->frame_size > 0 ? m_audioEncoder->frame_size : 1024;
    while (av_audio_fifo_size(m_pFifo) >= frameSize) {
        if (!encodeAudioFrame(false))
            break;
    }
}

// Silence is encoded frame by frame as it is written, so a long gap takes no memory.
bool IfCodec::writeSilence(int64_t samples)
{
    const int frameSize = m_audioEncoder->frame_size > 0 ? m_audioEncoder->frame_size : 1024;
    // Zero bits are silence in float and 16-bit formats alike, and a float buffer is large enough
    // for either.
    std::vector<float> zeros(size_t(frameSize), 0.0f);
    void* planes[1] = {zeros.data()};
    while (samples > 0) {
        // Fills up to the next frame boundary: with frames of 1024 and 300 samples waiting, 724
        // are written first, then 1024 at a time.
        const int n = int(qMin<int64_t>(samples, frameSize - av_audio_fifo_size(m_pFifo) % frameSize));
        if (av_audio_fifo_write(m_pFifo, planes, n) < n) {
            fail(COMPLETE_ALLOC_FAILED, "Alloc Frame fail.");
            return false;
        }
        samples -= n;
        while (av_audio_fifo_size(m_pFifo) >= frameSize)
            encodeAudioFrame(false);
    }
    return true;
}

// Takes one frame from the FIFO; the last one, during finish, may be short. False means nothing
// was left or no frame could be allocated. An encoder error still gives true, because the samples
// are used up.
bool IfCodec::encodeAudioFrame(bool direct)
{
    AVCodecContext* c = m_audioEncoder.get();
    const int frameSize = c->frame_size > 0 ? c->frame_size : 1024;
    const int count = qMin(frameSize, av_audio_fifo_size(m_pFifo));
    if (count <= 0)
        return false;
    AVFrame* frame = m_audioFrame.get();
    av_frame_unref(frame);
    frame->nb_samples = count;
    frame->format = c->sample_fmt;
    frame->sample_rate = kSampleRate;
    av_channel_layout_default(&frame->ch_layout, 1);
    if (av_frame_get_buffer(frame, 0) < 0) {
        fail(COMPLETE_ALLOC_FAILED, "Alloc Frame fail.");
        return false;
    }
    av_audio_fifo_read(m_pFifo, reinterpret_cast<void**>(frame->data), count);
    // The time comes from the sample count, not from time stamps, so it has no jumps; playAudio
    // keeps the count in line with the clock through silence and drops.
    frame->pts = av_rescale_q(m_nAudioSamples, AVRational{1, kSampleRate}, c->time_base);
    // Counted even if the encoder refuses the frame, so later sound keeps its place.
    m_nAudioSamples += count;
    const int ret = avcodec_send_frame(c, frame);
    av_frame_unref(frame);
    if (ret < 0) {
        qCDebug(lcConvert) << "IfCodec::playAudio" << "encode fail=" << ret;
        return true;
    }
    receivePackets(c, m_pAudioStream, direct);
    return true;
}

// Receives every packet the encoder has ready; each goes to the writer (by signal), or is
// written at once when direct (during finish, in the writer thread).
void IfCodec::receivePackets(AVCodecContext* ctx, AVStream* stream, bool direct)
{
    for (;;) {
        media::PacketPtr packet = media::makePacket();
        if (!packet) {
            fail(COMPLETE_ALLOC_FAILED, "Alloc Frame fail.");
            return;
        }
        const int ret = avcodec_receive_packet(ctx, packet.get());
        if (ret == AVERROR(EAGAIN) || ret == AVERROR_EOF)
            return;
        if (ret < 0) {
            qCDebug(lcConvert) << "IfCodec" << "encode failed, ret=" << ret;
            return;
        }
        av_packet_rescale_ts(packet.get(), ctx->time_base, stream->time_base);
        packet->stream_index = stream->index;
        if (direct)
            writePacket(packet.release());
        else
            emit sendWriteFrame(packet.release());
    }
}

// ---------------------------------------------------------------------------------------------
// Video (encoder thread)

void IfCodec::encodeVideo(AVFrame* picture, quint64 ms)
{
    // Takes ownership at once, so each early return frees the picture.
    media::FramePtr owned(picture);
    if (!owned || !m_pVideoStream || !m_bHeaderWritten)
        return;
    int64_t pts = 0;
    // Counts slots from the first picture: with a start at 100000, a picture at 100100 gets 100 /
    // 40 = 2.
    if (m_nVideoStart >= 0)
        pts = (qint64(ms) - m_nVideoStart) / kSlotMs;
    else
        m_nVideoStart = qint64(ms);
    // Two pictures in one slot would get the same number, and the encoder needs rising ones.
    if (pts <= m_nLastVideoPts) {
        qCDebug(lcConvert) << "IfCodec::encodeVideo" << "picture dropped, pts not increasing:" << pts;
        return;
    }
    m_nLastVideoPts = pts;
    owned->pts = pts;
    // An IDR picture every key-frame interval, counted in pictures, whether one encoder codes
    // them all or each segment has its own.
    owned->pict_type = m_nVideoPictures % kFramesPerSecond == 0 ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
    ++m_nVideoPictures;
    m_segments->encode(std::move(owned));
}

bool IfCodec::finishVideo()
{
    // Has to come before finish, which drains the sound encoder alone.
    return m_segments->finish();
}

void IfCodec::requestVideoAbort()
{
    m_segments->requestAbort();
}

void IfCodec::abortVideo()
{
    m_segments->abort();
}

// ---------------------------------------------------------------------------------------------
// Writing (writer thread)

void IfCodec::writePacket(AVPacket* packet)
{
    media::PacketPtr owned(packet);
    if (!owned || !m_bHeaderWritten || m_bFinished)
        return;
    const int ret = m_bInterleaved ? av_interleaved_write_frame(m_output.get(), owned.get())
                                   : av_write_frame(m_output.get(), owned.get());
    // A null packet empties the interleaving queue right away, so packets are not held back until
    // the other stream catches up.
    if (ret >= 0 && m_bInterleaved)
        av_interleaved_write_frame(m_output.get(), nullptr);
    if (ret < 0) {
        qCDebug(lcConvert) << "IfCodec::writePacket" << "Write Frame Error." << errorString(ret);
        if (!m_bWriteFailed) {
            m_bWriteFailed = true;
            fail(COMPLETE_WRITE_FAILED, "Write Frame Error.");
        }
    }
}

void IfCodec::drainEncoder(AVCodecContext* ctx, AVStream* stream)
{
    // A null frame tells the encoder that no more input comes; it then gives out what it still
    // holds.
    if (!ctx || avcodec_send_frame(ctx, nullptr) < 0)
        return;
    receivePackets(ctx, stream, true);
}

void IfCodec::finish(bool remove)
{
    if (m_bFinished)
        return;
    if (!m_bHeaderWritten || remove) {
        m_bFinished = true;
        m_output.reset();
        removeTemporary();
        qCDebug(lcConvert) << "IfCodec::waitWriteEnd" << m_nFirstTime << m_nLatestTime << "removed";
        return;
    }
    // The video encoders were drained by the encoder stage (finishVideo).
    if (m_audioEncoder) {
        // In the writer thread: the last packets are written at once, before the trailer.
        while (encodeAudioFrame(true)) {}
        drainEncoder(m_audioEncoder.get(), m_pAudioStream);
    }
    // Not earlier: writePacket refuses packets once this is set, and the sound drained above goes
    // through it.
    m_bFinished = true;
    char text[AV_ERROR_MAX_STRING_SIZE];
    int ret = m_bInterleaved ? av_interleaved_write_frame(m_output.get(), nullptr) : 0;
    if (ret < 0)
        qCDebug(lcConvert) << "av_write_frame failed." << media::errorText(ret, text, sizeof text);
    ret = av_write_trailer(m_output.get());
    if (ret < 0) {
        qCDebug(lcConvert) << "av_write_trailer failed." << media::errorText(ret, text, sizeof text);
        if (!m_bWriteFailed)
            fail(COMPLETE_WRITE_FAILED, "av_write_trailer failed.");
    }
    // Closed by hand because buffered data can still fail to reach the disk here, and that result
    // has to count.
    if (m_output->pb) {
        ret = avio_closep(&m_output->pb);
        if (ret < 0) {
            qCDebug(lcConvert) << "avio_close failed." << media::errorText(ret, text, sizeof text);
            if (!m_bFailed)
                fail(COMPLETE_WRITE_FAILED, "avio_close failed.");
        }
    }
    m_output.reset();
    if (m_bFailed)
        removeTemporary();
    qCDebug(lcConvert) << "IfCodec::waitWriteEnd" << m_nFirstTime << m_nLatestTime;
}

bool IfCodec::commit()
{
    // finish must have run. An output that already failed has sent its code and is refused
    // quietly; any other refusal is reported here.
    if (!m_bFinished || m_bFailed || !m_temp.commit(m_strOutputFile)) {
        if (!m_bFailed)
            fail(COMPLETE_WRITE_FAILED, "rename failed.");
        return false;
    }
    return true;
}

void IfCodec::removeTemporary()
{
    m_temp.remove();
}
