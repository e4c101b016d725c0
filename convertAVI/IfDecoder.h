// SPDX-License-Identifier: GPL-3.0-or-later
// The decoders of one conversion run, shared by every output of the run: the three video
// streams, the G.722 audio and the two placeholder pictures are each decoded once, and every
// output composes and encodes from the same decoded pictures and samples.
#pragma once

#include "CompleteCode.h"
#include "FFmpegPtr.h"

#include <QObject>

#include <atomic>

#include <vector>


class IfDecoder : public QObject {
    Q_OBJECT
public:
    enum class Decoded { Error, NoPicture, Picture };
    static constexpr int kAudioInputBytes = 2048;

    explicit IfDecoder(QObject* parent = nullptr);
    ~IfDecoder() override;

    // Opens the audio decoder. False (with its code sent) on failure.
    bool init();

    // 51 (H.261) changes nothing; 52 and 53 open H.263, 54 H.264; anything else closes.
    void setCodec(int stream, int codecId);
    // Whether setCodec would open or close the stream's decoder.
    bool changesCodec(int stream, int codecId) const;
    bool hasDecoder(int stream) const;

    // Decodes one packet of a stream into picture (a reference to the decoder's picture,
    // valid until the next call for that stream). The streams may be decoded on different
    // threads at the same time, each stream on one thread at a time, while no setCodec runs.
    Decoded decodeVideo(int stream, const uint8_t* payload, int length, AVFrame* picture);
    // Video packets the decoder refused or gave back as damaged pictures, so far.
    int undecodablePictures() const { return m_nUndecodable.load(); }

    // The placeholder of a stream (content for 2, camera otherwise), decoded once; null if it
    // cannot be decoded.
    const AVFrame* placeholder(int stream);

    // Decodes a whole G.722 element, however long, in packets of the 2,048-byte audio input.
    // Returns the decoded signed 16-bit frames, in order.
    std::vector<media::FramePtr> decodeAudio(const uint8_t* payload, int length);

signals:
    void sendComplete(COMPLETE_CODE code);

private:
    struct Stream {
        int codecId = 0;
        AVCodecID decoderId = AV_CODEC_ID_NONE;
        media::CodecContextPtr context;
        media::PacketPtr packet = media::makePacket();
        media::FramePtr frame = media::makeFrame();
    };

    // A stream's decoder reports its failures and decodes with slice threads; a placeholder's
    // (one picture, once) does neither.
    int openVideoDecoder(media::CodecContextPtr& context, AVCodecID id, bool forStream);
    void decodeAudioPacket(int length, std::vector<media::FramePtr>& out);

    Stream m_streams[3];
    media::CodecContextPtr m_audio;
    media::PacketPtr m_packet;
    media::FramePtr m_placeholders[2];  // camera, content
    bool m_placeholderTried[2] = {false, false};
    std::atomic<int> m_nUndecodable{0};
    // One audio packet, with the zeroed padding the decoder may read past its end.
    uint8_t m_audioInput[kAudioInputBytes + AV_INPUT_BUFFER_PADDING_SIZE] = {};
};
