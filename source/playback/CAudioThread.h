// SPDX-License-Identifier: GPL-3.0-or-later
// Decodes the G.722 audio of a recording as the read thread releases it and plays it through
// the SDL audio device at the window's volume. Timing comes from the release of elements:
// this side only buffers a little and drops what runs too far ahead of the picture.
#pragma once

#include "AudioStretch.h"
#include "FFmpegPtr.h"
#include "FileQueueElement.h"

#include <QByteArray>
#include <QMutex>
#include <QThread>

#include <SDL.h>

#include <cstdint>
#include <vector>

class CAudioThread : public QThread {
    Q_OBJECT
public:
    static constexpr int kBufferSize = 102400;
    static constexpr int kSampleRate = 16000;
    static constexpr int kDeviceSamples = 1280;  // 80 ms, 2,560 bytes
    static constexpr int kDiscardBytes = 6400;   // 200 ms still waiting after a callback

    // Playback speed in percent (50 to 200): the sound is stretched to it, pitch kept, and
    // the discard rule counts in recording time (at 2.0, 200 ms are 3,200 bytes).
    void setSpeed(int percent);
    static int discardBytes(int percent) { return kDiscardBytes * 100 / percent; }

    // Opens the audio device and starts the event loop.
    explicit CAudioThread(QObject* parent = nullptr);
    ~CAudioThread() override;

    // Empties both buffers, unpauses the device and opens the decoder.
    void prepare();
    // Closes the decoder and pauses the device.
    void finish();

    bool hasDevice() const { return m_device != 0; }
    int inputFill();
    int outputFill();

    // The device callback's work: fills len bytes of stream from the output buffer.
    void fillAudio(uint8_t* stream, int len);

public slots:
    void Pause();
    void Resume();
    void Stop();
    void Jump();
    void onReceiveData(FileQueueElement element);

signals:
    // Every decoded block of signed 16-bit mono samples at 16,000 Hz, for the recordings, with
    // the media time (ms, the elements' clock) its first sample belongs to.
    void audioSamples(QByteArray pcm16, quint32 ms);

private:
    bool soundWanted();
    static void audioCallback(void* userData, Uint8* stream, int len);
    void decode();
    void pauseDevice(bool pause);

    SDL_AudioDeviceID m_device = 0;
    bool m_bAudioSubsystem = false;

    QMutex m_mutex;
    media::CodecContextPtr m_decoder;
    media::PacketPtr m_packet;
    media::FramePtr m_frame;
    std::vector<uint8_t> m_input;
    int m_nInputFill = 0;
    quint32 m_nInputTime = 0;  // time stamp of the first element in the input
    std::vector<uint8_t> m_output;
    int m_nOutputFill = 0;
    media::AudioStretch m_stretch{kSampleRate};
    std::vector<int16_t> m_stretched;
    int m_nSpeed = 100;
    // The stretch gives its first output in a short burst before its window is full: at other
    // speeds sound starts (again) only with a whole device period ready, so the burst does
    // not end in a gap.
    bool m_bPrimed = false;
};
