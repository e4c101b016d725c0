// SPDX-License-Identifier: GPL-3.0-or-later
#include "IfDecoder.h"

#include "ConvertLog.h"
#include "LumoFormat.h"
#include "Placeholders.h"

#include <QDebug>

#include <cstring>

namespace {

// Turns compressed payloads into pictures and sound through libavcodec. init() has to succeed
// before decodeAudio() returns anything, while setCodec() opens or closes each video stream's own
// context, which decodeVideo() then feeds and empties. The streams keep separate contexts, packets
// and frames and share only the atomic count of bad pictures. placeholder() works apart from them,
// with a short-lived H.264 context of its own, and keeps its result for later calls.
AVCodecID decoderFor(int codecId)
{
    switch (codecId) {
    case lumo::kCodecH263:
    case lumo::kCodecH263Alt:
        return AV_CODEC_ID_H263;
    case lumo::kCodecH264:
        return AV_CODEC_ID_H264;
    default:
        return AV_CODEC_ID_NONE;
    }
}

}  // namespace

IfDecoder::IfDecoder(QObject* parent)
    : QObject(parent)
    , m_packet(media::makePacket())
{
}

IfDecoder::~IfDecoder() = default;

bool IfDecoder::init()
{
    bool allocated = m_packet != nullptr;
    // The packets and frames were allocated by member initialisers, which cannot report a failure,
    // so the result is checked here before any of them is used.
    for (const Stream& stream : m_streams)
        allocated = allocated && stream.packet && stream.frame;
    if (!allocated) {
        qCDebug(lcConvert) << "IfDecoder::init" << "Alloc Frame fail.";
        emit sendComplete(COMPLETE_ALLOC_FAILED);
        return false;
    }
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_ADPCM_G722);
    if (!codec) {
        qCDebug(lcConvert) << "Could not find audio decoder.";
        emit sendComplete(COMPLETE_NO_DECODER);
        return false;
    }
    m_audio.reset(avcodec_alloc_context3(codec));
    if (!m_audio) {
        emit sendComplete(COMPLETE_ALLOC_FAILED);
        return false;
    }
    // Raw G.722 carries no header to read these from, so the rate and channel count are set before
    // the decoder is opened.
    m_audio->sample_rate = 16000;
    av_channel_layout_default(&m_audio->ch_layout, 1);
    if (avcodec_open2(m_audio.get(), codec, nullptr) < 0) {
        qCDebug(lcConvert) << "Could not open audio decoder.";
        m_audio.reset();
        emit sendComplete(COMPLETE_OPEN_DECODER_FAILED);
        return false;
    }
    return true;
}

// Returns 0 or the completion code of the failure. On failure the context is left null, which is
// what hasDecoder() tests. A placeholder's failure is not signalled; its caller only sees the
// code.
int IfDecoder::openVideoDecoder(media::CodecContextPtr& context, AVCodecID id, bool forStream)
{
    context.reset();
    const AVCodec* codec = avcodec_find_decoder(id);
    if (!codec) {
        qCDebug(lcConvert) << "Could not find video decoder.";
        if (forStream)
            emit sendComplete(COMPLETE_NO_DECODER);
        return COMPLETE_NO_DECODER;
    }
    context.reset(avcodec_alloc_context3(codec));
    if (!context) {
        if (forStream)
            emit sendComplete(COMPLETE_ALLOC_FAILED);
        return COMPLETE_ALLOC_FAILED;
    }
    // Lets a packet end inside a picture: the decoder accepts a piece of the data instead of
    // requiring whole frames.
    context->flags2 |= AV_CODEC_FLAG2_CHUNKS;
    if (forStream && (codec->capabilities & AV_CODEC_CAP_SLICE_THREADS)) {
        // Slice threads only: frame threads would hand pictures back packets late, after the
        // time they were composed for.
        context->thread_count = 0;
        context->thread_type = FF_THREAD_SLICE;
    }
    if (avcodec_open2(context.get(), codec, nullptr) < 0) {
        qCDebug(lcConvert) << "IfCodec::openVideoDecoder" << "Could not open video decoder.";
        context.reset();
        if (forStream)
            emit sendComplete(COMPLETE_OPEN_DECODER_FAILED);
        return COMPLETE_OPEN_DECODER_FAILED;
    }
    return 0;
}

// 52 and 53 both map to H.263, so moving between them with the decoder open is no change and keeps
// its reference pictures. With no context open, any codec that maps to a decoder counts as a
// change, so one whose opening failed is tried again at the next call.
bool IfDecoder::changesCodec(int stream, int codecId) const
{
    if (stream < 0 || stream > 2 || codecId == lumo::kCodecH261)
        return false;
    const Stream& s = m_streams[stream];
    const AVCodecID id = decoderFor(codecId);
    return s.context ? s.decoderId != id : id != AV_CODEC_ID_NONE;
}

void IfDecoder::setCodec(int stream, int codecId)
{
    if (!changesCodec(stream, codecId))
        return;
    Stream& s = m_streams[stream];
    s.context.reset();
    s.codecId = codecId;
    s.decoderId = decoderFor(codecId);
    if (s.decoderId != AV_CODEC_ID_NONE)
        openVideoDecoder(s.context, s.decoderId, true);
}

bool IfDecoder::hasDecoder(int stream) const
{
    return stream >= 0 && stream <= 2 && m_streams[stream].context != nullptr;
}

IfDecoder::Decoded IfDecoder::decodeVideo(int stream, const uint8_t* payload, int length, AVFrame* picture)
{
    av_frame_unref(picture);
    if (!hasDecoder(stream) || !payload || length <= 0)
        return Decoded::Error;
    Stream& s = m_streams[stream];
    AVCodecContext* ctx = s.context.get();
    // The packet only borrows the payload. It has no reference-counted buffer, so libavcodec
    // copies what it must keep, and the pointer is cleared after sending so that the packet does
    // not hold on to the caller's memory.
    s.packet->data = const_cast<uint8_t*>(payload);
    s.packet->size = length;
    int ret = avcodec_send_packet(ctx, s.packet.get());
    s.packet->data = nullptr;
    s.packet->size = 0;
    if (ret < 0 && ret != AVERROR(EAGAIN)) {
        ++m_nUndecodable;
        return Decoded::Error;
    }
    bool got = false;
    // Emptying the decoder on each call keeps waiting output from blocking the next packet. If one
    // packet yields several pictures, the last replaces the others; damaged ones are counted but
    // still returned.
    while ((ret = avcodec_receive_frame(ctx, s.frame.get())) >= 0) {
        if (s.frame->decode_error_flags != 0 || (s.frame->flags & AV_FRAME_FLAG_CORRUPT))
            ++m_nUndecodable;
        av_frame_unref(picture);
        av_frame_move_ref(picture, s.frame.get());
        got = true;
    }
    // EAGAIN and EOF are ordinary ends of the loop. Another error makes the call fail only if no
    // picture came out before it.
    if (ret != AVERROR(EAGAIN) && ret != AVERROR_EOF && !got) {
        ++m_nUndecodable;
        return Decoded::Error;
    }
    return got ? Decoded::Picture : Decoded::NoPicture;
}

const AVFrame* IfDecoder::placeholder(int stream)
{
    const int which = stream == lumo::kStreamContent ? 1 : 0;
    if (m_placeholderTried[which])
        return m_placeholders[which].get();
    // Set before the attempt, so that a failure is remembered too: later calls return the stored
    // null without decoding again.
    m_placeholderTried[which] = true;
    media::CodecContextPtr ctx;
    if (openVideoDecoder(ctx, AV_CODEC_ID_H264, false) != 0)
        return nullptr;
    const unsigned char* data = which ? convert::kContentPlaceholder : convert::kCameraPlaceholder;
    const int size = which ? convert::kContentPlaceholderSize : convert::kCameraPlaceholderSize;
    // The decoder may read a little past the end of its input: give it a padded copy.
    std::vector<uint8_t> padded(size_t(size) + AV_INPUT_BUFFER_PADDING_SIZE, 0);
    std::memcpy(padded.data(), data, size_t(size));
    media::FramePtr frame = media::makeFrame();
    media::PacketPtr packet = media::makePacket();
    if (!frame || !packet)
        return nullptr;
    packet->data = padded.data();
    packet->size = size;
    // The null second packet puts the decoder into draining, which releases a picture it may still
    // be holding back.
    for (AVPacket* input : {packet.get(), static_cast<AVPacket*>(nullptr)}) {
        if (avcodec_send_packet(ctx.get(), input) < 0)
            break;
        while (avcodec_receive_frame(ctx.get(), frame.get()) >= 0) {
            m_placeholders[which] = media::makeFrame();
            if (m_placeholders[which])
                av_frame_move_ref(m_placeholders[which].get(), frame.get());
        }
    }
    packet->data = nullptr;
    packet->size = 0;
    if (!m_placeholders[which])
        qCDebug(lcConvert) << "IfDecoder::placeholder" << "cannot decode placeholder" << which;
    return m_placeholders[which].get();
}

std::vector<media::FramePtr> IfDecoder::decodeAudio(const uint8_t* payload, int length)
{
    std::vector<media::FramePtr> out;
    if (!m_audio || !payload || length <= 0)
        return out;
    // G.722 has no framing: any cut decodes to the same samples, so an element larger than
    // the input is simply decoded in several packets.
    for (int done = 0; done < length;) {
        // An element of 5,000 bytes goes in as 2,048, 2,048 and 904. Copying each piece means the
        // caller's buffer needs no padding.
        const int take = qMin(kAudioInputBytes, length - done);
        std::memcpy(m_audioInput, payload + done, size_t(take));
        decodeAudioPacket(take, out);
        done += take;
    }
    return out;
}

void IfDecoder::decodeAudioPacket(int length, std::vector<media::FramePtr>& out)
{
    m_packet->data = m_audioInput;
    m_packet->size = length;
    const int ret = avcodec_send_packet(m_audio.get(), m_packet.get());
    m_packet->data = nullptr;
    m_packet->size = 0;
    // A refused packet adds no frames, but the pieces after it are still decoded.
    if (ret < 0) {
        qCDebug(lcConvert) << "IfCodec::playAudio" << "decode fail=" << ret;
        return;
    }
    for (;;) {
        // Every frame returned belongs to the caller, so each needs its own allocation. The last
        // one made finds the decoder empty and is freed.
        media::FramePtr frame = media::makeFrame();
        if (!frame || avcodec_receive_frame(m_audio.get(), frame.get()) < 0)
            break;
        out.push_back(std::move(frame));
    }
}
