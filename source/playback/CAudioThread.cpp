// SPDX-License-Identifier: GPL-3.0-or-later
#include "CAudioThread.h"

#include "Globals.h"
#include "LumoFormat.h"
#include "PlaybackLog.h"

#include <QMetaMethod>
#include <QMutexLocker>

#include <cstring>

CAudioThread::CAudioThread(QObject* parent)
    : QThread(parent)
    , m_input(kBufferSize)
    , m_output(kBufferSize)
{
    lumo::registerFormatMetaTypes();
    // The subsystem is counted by SDL, so this works beside a manager that set SDL up itself.
    m_bAudioSubsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (m_bAudioSubsystem) {
        SDL_AudioSpec wanted;
        SDL_zero(wanted);
        wanted.freq = kSampleRate;
        wanted.format = AUDIO_S16LSB;
        wanted.channels = 1;
        wanted.samples = kDeviceSamples;
        wanted.callback = audioCallback;
        wanted.userdata = this;
        SDL_AudioSpec obtained;
        m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    }
    if (!m_device)
        qCWarning(lcPlayback) << "Could not open audio device:" << SDL_GetError();
    // The loop runs even without a device, so that released elements are still taken and
    // freed (and their sound still reaches the recordings).
    start();
}

CAudioThread::~CAudioThread()
{
    // Elements already queued for this object are taken (and freed) before the loop ends.
    if (thread() == this && isRunning())
        QMetaObject::invokeMethod(this, [this] { quit(); }, Qt::QueuedConnection);
    else
        quit();
    wait();
    if (m_device)
        SDL_CloseAudioDevice(m_device);
    if (m_bAudioSubsystem)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void CAudioThread::audioCallback(void* userData, Uint8* stream, int len)
{
    static_cast<CAudioThread*>(userData)->fillAudio(stream, len);
}

// SDL holds the device lock around the callback and takes it in SDL_PauseAudioDevice, so
// the device is never paused while our mutex is held: the two locks would cross.
void CAudioThread::pauseDevice(bool pause)
{
    if (m_device)
        SDL_PauseAudioDevice(m_device, pause ? 1 : 0);
}

int CAudioThread::inputFill()
{
    QMutexLocker locker(&m_mutex);
    return m_nInputFill;
}

int CAudioThread::outputFill()
{
    QMutexLocker locker(&m_mutex);
    return m_nOutputFill;
}

void CAudioThread::Pause()
{
    pauseDevice(true);
}

void CAudioThread::Resume()
{
    pauseDevice(false);
}

void CAudioThread::Stop()
{
    pauseDevice(true);
}

void CAudioThread::Jump()
{
    QMutexLocker locker(&m_mutex);
    m_nInputFill = 0;
    m_nOutputFill = 0;
    m_stretch.reset();
    m_bPrimed = false;
}

void CAudioThread::setSpeed(int percent)
{
    percent = qBound(50, percent, 200);
    QMutexLocker locker(&m_mutex);
    if (percent == m_nSpeed)
        return;
    if (!m_stretch.setTempo(percent / 100.0)) {
        qCWarning(lcPlayback) << "Could not set up the time-stretch for speed" << percent;
        return;
    }
    m_nSpeed = percent;
    // What waits was made for the old speed.
    m_nOutputFill = 0;
    m_bPrimed = false;
}

void CAudioThread::prepare()
{
    {
        QMutexLocker locker(&m_mutex);
        m_nInputFill = 0;
        m_nOutputFill = 0;
        m_stretch.reset();
        m_bPrimed = false;
        m_decoder.reset();
        const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_ADPCM_G722);
        if (!codec) {
            qCWarning(lcPlayback) << "Could not find audio decoder.";
        } else {
            m_decoder.reset(avcodec_alloc_context3(codec));
            if (m_decoder) {
                m_decoder->sample_rate = kSampleRate;
                av_channel_layout_default(&m_decoder->ch_layout, 1);
            }
            if (!m_decoder || avcodec_open2(m_decoder.get(), codec, nullptr) < 0) {
                qCWarning(lcPlayback) << "Could not open audio decoder.";
                m_decoder.reset();
            }
        }
        if (!m_packet)
            m_packet = media::makePacket();
        if (!m_frame)
            m_frame = media::makeFrame();
    }
    pauseDevice(false);
}

void CAudioThread::finish()
{
    {
        QMutexLocker locker(&m_mutex);
        m_decoder.reset();
    }
    pauseDevice(true);
}

void CAudioThread::onReceiveData(FileQueueElement element)
{
    QMutexLocker locker(&m_mutex);
    if (element.nLength > 0 && element.pData) {
        const int length = lumo::elementPayloadLength(element);
        // What does not fit is dropped rather than written past the end.
        if (length > 0 && length <= kBufferSize - m_nInputFill) {
            if (m_nInputFill == 0)
                m_nInputTime = element.nTimeStamp;
            std::memcpy(m_input.data() + m_nInputFill, lumo::elementPayload(element.pData), size_t(length));
            m_nInputFill += length;
        } else if (length > 0) {
            qCDebug(lcPlayback) << "audio input full, element dropped";
        }
    }
    lumo::freeElementBuffer(element.pData);
    decode();
}

// Runs under the mutex.
void CAudioThread::decode()
{
    if (m_nInputFill <= 0)
        return;
    if (!m_decoder || !m_packet || !m_frame) {
        qCDebug(lcPlayback) << "decode audio fail.";
        return;
    }
    m_packet->data = m_input.data();
    m_packet->size = m_nInputFill;
    const int sent = avcodec_send_packet(m_decoder.get(), m_packet.get());
    m_packet->data = nullptr;
    m_packet->size = 0;
    if (sent < 0) {
        // The input stays; the next element is appended and the whole buffer tried again.
        qCDebug(lcPlayback) << "decode audio fail.";
        return;
    }
    // The decoder takes the whole packet.
    m_nInputFill = 0;

    for (;;) {
        const int got = avcodec_receive_frame(m_decoder.get(), m_frame.get());
        if (got < 0) {
            if (got != AVERROR(EAGAIN) && got != AVERROR_EOF)
                qCDebug(lcPlayback) << "decode audio fail.";
            break;
        }
        const int bytes = m_frame->nb_samples * 2;
        if (m_frame->format == AV_SAMPLE_FMT_S16 && bytes > 0) {
            const char* samples = reinterpret_cast<const char*>(m_frame->data[0]);
            // What is heard follows the speed; what is recorded keeps the recording's time.
            m_stretched.clear();
            if (m_stretch.process(reinterpret_cast<const int16_t*>(samples), m_frame->nb_samples, m_stretched)) {
                const int stretchedBytes = int(m_stretched.size() * sizeof(int16_t));
                if (stretchedBytes <= kBufferSize - m_nOutputFill) {
                    std::memcpy(m_output.data() + m_nOutputFill, m_stretched.data(), size_t(stretchedBytes));
                    m_nOutputFill += stretchedBytes;
                }
            }
            if (soundWanted())
                emit audioSamples(QByteArray(samples, bytes), m_nInputTime);
            m_nInputTime += quint32(m_frame->nb_samples / 16);
        }
        av_frame_unref(m_frame.get());
    }
}

void CAudioThread::fillAudio(uint8_t* stream, int len)
{
    // SDL2 does not clear the stream before the callback: silence is written here.
    std::memset(stream, 0, size_t(len));
    QMutexLocker locker(&m_mutex);
    if (m_nOutputFill == 0) {
        m_bPrimed = false;
        return;
    }
    if (!m_bPrimed && m_nSpeed != 100 && m_nOutputFill < len)
        return;
    m_bPrimed = true;
    const int volume = qBound(0, gVolume.load(), 100) * SDL_MIX_MAXVOLUME / 100;
    if (m_nOutputFill > len) {
        SDL_MixAudioFormat(stream, m_output.data(), AUDIO_S16LSB, Uint32(len), volume);
        std::memmove(m_output.data(), m_output.data() + len, size_t(m_nOutputFill - len));
        m_nOutputFill -= len;
        // Sound never lags the picture by more than this.
        if (m_nOutputFill >= discardBytes(m_nSpeed))
            m_nOutputFill = 0;
    } else {
        SDL_MixAudioFormat(stream, m_output.data(), AUDIO_S16LSB, Uint32(m_nOutputFill), volume);
        m_nOutputFill = 0;
    }
}

bool CAudioThread::soundWanted()
{
    // Nothing is copied for the signal while nobody listens (nothing records).
    static const QMetaMethod signal = QMetaMethod::fromSignal(&CAudioThread::audioSamples);
    return isSignalConnected(signal);
}
