// SPDX-License-Identifier: GPL-3.0-or-later
// Writes what is played to MP4 files while playing: H.264 pictures and AAC sound, one file per
// output slot (0 local, 1 remote, 3 combined). Pictures arrive by queued signal from the video
// thread, sound from the audio thread.
#pragma once

#include "FFmpegPtr.h"

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QThread>

class EncodeThread : public QThread {
    Q_OBJECT
public:
    static constexpr int kSlotCount = 4;
    static constexpr int kSlotCombined = 3;
    static constexpr quint8 kAllSlots = 255;
    static constexpr int kAudioSampleRate = 16000;

    explicit EncodeThread(QObject* parent = nullptr);
    ~EncodeThread() override;

    // Name of the next file of a slot. Takes effect in the encoder thread after everything
    // already sent to it, so a stop sent before is not confused with the new recording.
    void setFileName(int slot, const QString& fileName);

    // For the owner and for tests (call from the encoder thread or when it is idle).
    bool isSlotOpen(int slot) const;

    // The diagnostic log of a combined recording lies beside it under the same name.
    static QString logFileNameFor(const QString& fileName);

public slots:
    // Encodes the picture at media time ms; the frame is freed here.
    void onReceiveEncodeFrame(quint8 index, AVFrame* avFrame, quint64 ms);
    // Finishes the slot's file; 255 finishes all of them.
    void onReceiveStopEncode(quint8 index);
    // Decoded sound: signed 16-bit mono samples at 16,000 Hz that belong at media time ms, for
    // every open output. Sound keeps to that clock: gaps are filled with silence and what
    // overlaps sound already written is dropped.
    void onAudioSamples(QByteArray pcm16, quint32 ms);

private:
    struct Slot {
        media::OutputContext output;
        media::CodecContextPtr video;
        media::CodecContextPtr audio;
        AVStream* videoStream = nullptr;
        AVStream* audioStream = nullptr;
        media::FramePtr frame;       // the picture at the encoder's size, when one must be converted
        media::SwsPtr converter;
        media::FramePtr audioFrame;
        media::SwrPtr resampler;
        media::AudioFifoPtr fifo;
        bool nameSet = false;
        bool interleaved = true;
        bool started = false;
        qint64 lastPts = -1;
        int totalFrames = 0;
        int writtenFrames = 0;
        int audioFrames = 0;
        int frameDuration = 40;
        qint64 startTime = 0;
        qint64 lastVideoMs = 0;      // media time of the last picture, relative to the start
        qint64 audioPts = 0;         // in samples
        QString fileName;

        bool isOpen() const { return bool(output); }
    };

    void applyFileName(int slot, const QString& fileName);
    bool openSlot(int index, int width, int height);
    bool openAudio(Slot& slot);
    void encodePicture(int index, AVFrame* frame, quint64 ms);
    void encodeAudio(Slot& slot, const QByteArray& pcm16, quint32 ms);
    bool writeSilence(Slot& slot, qint64 samples);
    bool sendAudioFrames(Slot& slot, bool flush);
    int encode(Slot& slot, AVCodecContext* encoder, AVStream* stream, const AVFrame* frame);
    void writePacket(Slot& slot, AVPacket* packet);
    void closeSlot(int index);
    void freeSlot(Slot& slot);

    Slot m_slots[kSlotCount];
};
