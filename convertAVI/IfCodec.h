// SPDX-License-Identifier: GPL-3.0-or-later
// One output of a conversion: the composition of decoded streams into a 1280 x 720 canvas by
// layout, the optional date-and-time label, the H.264 and AAC encoders and the output file.
// An output named .m4a (AAC) or .wav (16-bit PCM) holds the sound alone: no canvas, no
// picture. With a range, pictures before it are composed but not emitted and the output
// starts with the canvas of the range's first moment; sound is cut at the same moments.
// The loader thread composes (display-video, display-blank, start time) and encodes audio;
// the encoder thread encodes video; the writer thread writes packets and finishes the file.
#pragma once

#include "Chapters.h"
#include "CompleteCode.h"
#include "ConversionPlan.h"
#include "HeaderIndex.h"
#include "ExportOptions.h"
#include "FFmpegPtr.h"
#include "IfDecoder.h"
#include "IfLabel.h"
#include "H264Settings.h"
#include "IfSegmentEncoder.h"
#include "PicturePool.h"
#include "TemporaryOutput.h"

#include <QObject>
#include <QRect>
#include <QString>

#include <atomic>
#include <map>
#include <memory>

struct AVAudioFifo;

class IfCodec : public QObject {
    Q_OBJECT
public:
    IfCodec(int layout, const QString& outputFile, bool addTime, QObject* parent = nullptr,
            const EncoderPlan& plan = EncoderPlan());
    ~IfCodec() override;

    // Before init(): the range, and what the recording says of itself (its start time becomes
    // the output's creation time, its stream changes the chapters of MP4 and MOV outputs).
    void setRange(const ExportOptions& options) { m_options = options; }
    void setRecording(const lumo::HeaderIndex& index, const std::vector<lumo::StreamEvent>& events);
    // Whether setRecording needs the stream events (the container keeps chapters).
    bool wantsChapters() const;

    // Canvas, then the output (encoders, temporary file, header). False on any failure, whose
    // code has been sent.
    bool init();
    bool initCanvas();
    bool openOutput();

    int layout() const { return m_nLayout; }
    int streamMask() const { return m_nStreamMask; }
    QString outputFile() const { return m_strOutputFile; }
    // The file written until the output is complete; empty before openOutput().
    QString temporaryFile() const { return m_strTempFile; }

    // Loader thread.
    // Shows the stream's placeholder (the decoded still) in its area; no picture is emitted.
    void displayBlank(int stream, const AVFrame* still);
    void displayBlank(int stream, IfDecoder& decoder) { displayBlank(stream, decoder.placeholder(stream)); }
    // Composes a decoded picture of a stream (status and picture from IfDecoder::decodeVideo)
    // and emits the pictures its time calls for. True when a picture was emitted. `scaled`,
    // when given, is the picture already scaled to targetRect's size.
    bool displayVideo(int stream, qint64 time, IfDecoder::Decoded status, const AVFrame* picture,
                      const AVFrame* scaled = nullptr);
    // Where a stream's picture of that size goes on the canvas (any thread); empty when the
    // layout does not show the stream.
    QRect targetRect(int stream, int width, int height) const;
    // A spline scaler from the source's size and format to the target's size in YUV 4:2:0;
    // threads -1: slices for large targets only.
    static media::SwsPtr makeScaler(const AVFrame* source, const QRect& target, int threads = -1);
    // First header chunk: fixes the first time and emits the first (placeholder) picture.
    void startTime(qint64 time);
    // Encodes decoded signed 16-bit samples that belong at `time` (ms since 1970). Sound
    // keeps to the recording's clock: a gap before them is filled with silence, and what
    // overlaps sound already written is dropped.
    void playAudio(qint64 time, const AVFrame* samples);
    // Fixes the time of the first sample, once: the first picture's time if there is one yet,
    // else `time`. Composition thread, before the first playAudio of another thread.
    void fixAudioOrigin(qint64 time);

    // Encoder thread: encodes and frees the picture.
    void encodeVideo(AVFrame* picture, quint64 ms);
    // Encoder thread, after the last picture: waits until every video packet has been handed
    // to the writer. False if an encoder failed.
    bool finishVideo();
    // Stops the video encoders: requestVideoAbort from any thread without waiting,
    // abortVideo waiting until no encoder works any more. No video packet follows.
    void requestVideoAbort();
    void abortVideo();
    const EncoderPlan& encoderPlan() const { return m_plan; }
    // Writer thread: writes and frees the packet.
    void writePacket(AVPacket* packet);
    // Writer thread, once: remove clear drains the encoders and writes the trailer, so that
    // the temporary file is complete (unless a failure was reported); remove set deletes it.
    void finish(bool remove);
    // After a complete finish, once the whole run has succeeded: gives the file its final
    // name. False (with code 10 sent) when that fails. Uncommitted files go with the codec.
    bool commit();
    // Deletes the file (the run was cancelled or failed).
    void removeOutput() { removeTemporary(); }

    bool hasFailed() const { return m_bFailed.load(); }
    const AVFrame* canvas() const { return m_canvas.get(); }

signals:
    void sendComplete(COMPLETE_CODE code);
    void sendEncodeFrame(AVFrame* encPicture, quint64 mtime);
    void sendWriteFrame(AVPacket* encPacket);

private:
    struct StreamState {
        int position = -1;
        media::FramePtr scaled;
        media::SwsPtr scaler;
        int scalerWidth = 0, scalerHeight = 0, scalerFormat = -1;
        QRect target;
        media::FramePtr placeholder;  // scaled into the stream's area
        QRect placeholderTarget;
    };

    void fail(COMPLETE_CODE code, const char* message);
    void addMetadata();
    void fixFirstTime(qint64 headerTime);
    bool beforeRange(int stream, qint64 time, IfDecoder::Decoded status, const AVFrame* picture,
                     const AVFrame* scaled);
    bool compose(int stream, const AVFrame* source, const AVFrame* scaled);
    bool emitCanvas(qint64 time);
    bool openVideoEncoder();
    // A video encoder with the output's settings; reports nothing.
    // occupancy: the rate-control buffer's starting fill (fraction); 0 keeps the settings'.
    media::CodecContextPtr makeVideoEncoder(double occupancy);
    // A segment's encoder: the first one made by openVideoEncoder, then new ones.
    media::CodecContextPtr nextVideoEncoder(int segment);
    double startingFill(int segment);
    void deliverVideo(media::PacketPtr packet);
    void segmentCoded(int segment, const AVCodecContext* encoder, int pictures, qint64 bytes);
    bool openAudioEncoder();
    // Encodes up to one frame of samples from the FIFO; false when it was empty. Direct
    // writes the packets at once (writer thread, during finish).
    bool encodeAudioFrame(bool direct);
    bool writeSilence(int64_t samples);
    void drainEncoder(AVCodecContext* ctx, AVStream* stream);
    void receivePackets(AVCodecContext* ctx, AVStream* stream, bool direct);
    void removeTemporary();

    const int m_nLayout;
    const bool m_bSoundOnly;
    const int m_nStreamMask;
    const QString m_strOutputFile;
    const bool m_bAddTime;
    QString m_strTempFile;
    TemporaryOutput m_temp;

    StreamState m_streams[3];
    QRect m_shown[6];
    media::FramePtr m_canvas;
    media::PicturePool m_pictures;  // the copies of the canvas handed to the encoders
    convert::IfLabel m_label;

    ExportOptions m_options;
    uint32_t m_nRecordingStart = 0;  // Unix seconds; 0: not known
    QVector<lumo::Chapter> m_chapters;
    // The range in ms since 1970, once the first header's time is known.
    qint64 m_nRangeEnd = std::numeric_limits<qint64>::max();
    bool m_bRangeStarted = true;  // the first picture of the range has been emitted
    bool m_bRangeEnded = false;

    qint64 m_nFirstTime = 0;
    qint64 m_nLatestTime = 0;
    qint64 m_nLastEmitTime = 0;
    bool m_bEmitted = false;

    // Encoder thread.
    qint64 m_nVideoStart = -1;
    int64_t m_nLastVideoPts = -1;
    int64_t m_nVideoPictures = 0;

    const EncoderPlan m_plan;
    const AVCodec* m_pVideoCodec = nullptr;
    AVRational m_videoTimeBase{1, 25};
    QMutex m_firstEncoderMutex;  // the first encoder, taken by the first segment's lane
    QMutex m_rateMutex;               // guards m_endFill
    std::map<int, double> m_endFill;  // per coded segment: its buffer fill at the end
    std::unique_ptr<IfSegmentEncoder> m_segments;

    // Audio thread (the origin is fixed by the composition thread).
    int64_t m_nAudioSamples = 0;
    qint64 m_nAudioOrigin = 0;  // the time of sample 0: the time of the first picture
    media::SwrPtr m_swr;
    AVAudioFifo* m_pFifo = nullptr;
    media::FramePtr m_audioFrame;

    media::OutputContext m_output;
    bool m_bInterleaved = true;
    bool m_bHeaderWritten = false;
    bool m_bFinished = false;
    bool m_bWriteFailed = false;
    media::CodecContextPtr m_videoEncoder;
    media::CodecContextPtr m_audioEncoder;
    AVStream* m_pVideoStream = nullptr;
    AVStream* m_pAudioStream = nullptr;
    std::atomic<bool> m_bFailed{false};
};
