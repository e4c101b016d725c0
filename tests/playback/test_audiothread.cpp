// SPDX-License-Identifier: GPL-3.0-or-later
#include "CAudioThread.h"
#include "Globals.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The payload starts 5 bytes into the buffer, and nLength counts those 5 bytes too.
FileQueueElement audioElement(const QByteArray& payload)
{
    FileQueueElement e;
    e.bFrame = 1;
    e.nType = 3;
    e.pData = lumo::allocElementBuffer(uint32_t(payload.size()), 3);
    memcpy(e.pData + 5, payload.constData(), size_t(payload.size()));
    e.nLength = int32_t(payload.size()) + 5;
    return e;
}

// A fixed seed gives the same bytes on each run. Random bytes decode to noise, which the volume
// test needs because silence would look the same at every volume.
QByteArray g722Bytes(int n, quint32 seed = 7)
{
    QRandomGenerator rng(seed);
    QByteArray b(n, '\0');
    for (char& c : b)
        c = char(rng.bounded(256));
    return b;
}

// Decoded samples of everything spied on so far, back to back.
QByteArray allSamples(const QSignalSpy& spy)
{
    QByteArray pcm;
    for (const QList<QVariant>& args : spy)
        pcm += args.at(0).toByteArray();
    return pcm;
}

// The 0x55 filler shows up in a comparison with silence if the callback leaves part of the stream
// unwritten. The default 2,560 bytes are 1,280 samples, or 80 ms at 16 kHz.
QByteArray callback(CAudioThread& audio, int len = 2560)
{
    QByteArray out(len, char(0x55));  // SDL2 hands over an uninitialised stream
    audio.fillAudio(reinterpret_cast<uint8_t*>(out.data()), len);
    return out;
}

// The device stays paused, so only the test calls the callback.
void preparePaused(CAudioThread& audio)
{
    QVERIFY(audio.hasDevice());
    audio.prepare();
    audio.Pause();
}

}  // namespace

class TestAudioThread : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        lumo::registerFormatMetaTypes();
        m_audio = std::make_unique<CAudioThread>();  // opening a device takes a while: one for all
    }
    void init()
    {
        if (m_audio)
            preparePaused(*m_audio);
    }
    void cleanup()
    {
        // The pointer is null after deviceDrainsAtItsRate, which gives up the shared object.
        if (m_audio)
            m_audio->finish();
        // Volume is a global, so a value left by the volume rows would scale the sound that other
        // tests expect unchanged.
        gVolume = 100;
    }
    void cleanupTestCase() { m_audio.reset(); }
    void decodesTwoSamplesPerByte();
    void volume_data();
    void volume();
    void discardRule_data();
    void discardRule();
    void jumpForgetsBufferedSound();
    void oversizedInputDropped();
    void fullOutputDropsFrames();
    void emptyElement();
    // Has to stay last: Qt Test runs the slots in the order of declaration, and the other tests
    // dereference the shared object that this one destroys.
    void deviceDrainsAtItsRate();

private:
    std::unique_ptr<CAudioThread> m_audio;
};

void TestAudioThread::decodesTwoSamplesPerByte()
{
    CAudioThread& audio = *m_audio;
    QSignalSpy spy(&audio, &CAudioThread::audioSamples);
    audio.onReceiveData(audioElement(g722Bytes(160)));
    QCOMPARE(allSamples(spy).size(), 640);  // 20 ms of 16 kHz 16-bit mono
    QCOMPARE(audio.outputFill(), 640);
    // The whole input was decoded at once; nothing waits for a later element.
    QCOMPARE(audio.inputFill(), 0);
}

void TestAudioThread::volume_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("mixVolume");
    QTest::newRow("0 is silence") << 0 << 0;
    QTest::newRow("25") << 25 << 32;
    QTest::newRow("50 mixes at 64") << 50 << 64;
    QTest::newRow("100 is full") << 100 << 128;
}

void TestAudioThread::volume()
{
    QFETCH(int, percent);
    QFETCH(int, mixVolume);
    CAudioThread& audio = *m_audio;
    QSignalSpy spy(&audio, &CAudioThread::audioSamples);
    audio.onReceiveData(audioElement(g722Bytes(500)));
    const QByteArray pcm = allSamples(spy);
    QCOMPARE(pcm.size(), 2000);
    // Set after decoding, because the signal carries samples at full level and the volume applies
    // in the callback.
    gVolume = percent;
    const QByteArray out = callback(audio, 2000);
    const auto* in = reinterpret_cast<const int16_t*>(pcm.constData());
    const auto* mixed = reinterpret_cast<const int16_t*>(out.constData());
    int nonZero = 0;
    for (int i = 0; i < 1000; ++i) {
        // Integer division rounds towards zero: at 50 percent a sample of -3 becomes -3 * 64 / 128
        // = -1.
        QCOMPARE(int(mixed[i]), in[i] * mixVolume / 128);
        nonZero += in[i] != 0;
    }
    // Guards against a silent input, for which every row would pass.
    QVERIFY(nonZero > 500);
}

void TestAudioThread::discardRule_data()
{
    QTest::addColumn<int>("g722Bytes");
    QTest::addColumn<int>("leftAfterCallback");
    // Output bytes are four times the input; one callback takes 2,560.
    QTest::newRow("3,840 left: kept") << 1600 << 3840;
    // 2,239 bytes decode to 8,956; the callback takes 2,560 and leaves 6,396. One input byte more
    // leaves 6,400, which is 200 ms of sound and the point where the rest is thrown away.
    QTest::newRow("6,396 left: kept") << 2239 << 6396;
    QTest::newRow("6,400 left: dropped") << 2240 << 0;
    QTest::newRow("far ahead: dropped") << 5000 << 0;
    QTest::newRow("exactly one callback") << 640 << 0;
    QTest::newRow("less than one callback") << 300 << 0;
}

void TestAudioThread::discardRule()
{
    QFETCH(int, g722Bytes);
    QFETCH(int, leftAfterCallback);
    CAudioThread& audio = *m_audio;
    QSignalSpy spy(&audio, &CAudioThread::audioSamples);
    // The local variable hides the function of the same name, so the call needs the leading
    // colons.
    audio.onReceiveData(audioElement(::g722Bytes(g722Bytes)));
    const QByteArray pcm = allSamples(spy);
    QCOMPARE(audio.outputFill(), 4 * g722Bytes);

    const QByteArray first = callback(audio);
    // For 300 input bytes there are 1,200 bytes to play, and the remaining 1,360 must be zeros.
    const int played = qMin(2560, pcm.size());
    QCOMPARE(first.left(played), pcm.left(played));
    QCOMPARE(first.mid(played), QByteArray(2560 - played, '\0'));
    QCOMPARE(audio.outputFill(), leftAfterCallback);

    // What is kept plays next, in order; after a discard there is silence.
    const QByteArray second = callback(audio);
    if (leftAfterCallback > 0)
        QCOMPARE(second.left(2560), pcm.mid(2560, 2560));
    else
        QCOMPARE(second, QByteArray(2560, '\0'));
}

void TestAudioThread::jumpForgetsBufferedSound()
{
    CAudioThread& audio = *m_audio;
    audio.onReceiveData(audioElement(g722Bytes(1000)));
    QCOMPARE(audio.outputFill(), 4000);
    audio.Jump();
    QCOMPARE(audio.outputFill(), 0);
    QCOMPARE(audio.inputFill(), 0);
    // The 4,000 bytes buffered before the jump would have filled this callback.
    QCOMPARE(callback(audio), QByteArray(2560, '\0'));
}

void TestAudioThread::oversizedInputDropped()
{
    CAudioThread& audio = *m_audio;
    QSignalSpy spy(&audio, &CAudioThread::audioSamples);
    // One byte more than the input buffer can hold: the element is dropped whole, not cut to fit.
    audio.onReceiveData(audioElement(g722Bytes(CAudioThread::kBufferSize + 1)));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(audio.inputFill(), 0);
    // An ordinary element still decodes in full afterwards, so the dropped one left nothing
    // behind.
    audio.onReceiveData(audioElement(g722Bytes(160)));
    QCOMPARE(allSamples(spy).size(), 640);
}

void TestAudioThread::fullOutputDropsFrames()
{
    CAudioThread& audio = *m_audio;
    QSignalSpy spy(&audio, &CAudioThread::audioSamples);
    // 4,000 output bytes each: 25 fit in 102,400, the rest do not.
    for (int i = 0; i < 30; ++i)
        audio.onReceiveData(audioElement(g722Bytes(1000, quint32(i))));
    QCOMPARE(spy.count(), 30);  // the recordings still get every block
    // A 26th block would need 104,000 bytes. It is left out whole, so the last 2,400 bytes stay
    // unused.
    QCOMPARE(audio.outputFill(), 100000);
    const QByteArray pcm = allSamples(spy);
    // The oldest sound is kept and the newest is dropped. The different seeds make the blocks
    // distinguishable.
    QCOMPARE(callback(audio), pcm.left(2560));
}

void TestAudioThread::emptyElement()
{
    CAudioThread& audio = *m_audio;
    QSignalSpy spy(&audio, &CAudioThread::audioSamples);
    audio.onReceiveData(audioElement(QByteArray()));
    // Unlike the element above, which has a buffer with an empty payload, this one is never given
    // a buffer.
    FileQueueElement none;
    audio.onReceiveData(none);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(audio.outputFill(), 0);
    QCOMPARE(callback(audio), QByteArray(2560, '\0'));
}

void TestAudioThread::deviceDrainsAtItsRate()
{
    // The disk driver calls back at the real rate, unlike the dummy one; the driver is
    // chosen when the audio subsystem starts, so the shared object goes first.
    m_audio.reset();
    const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", "/dev/null");
    {
        // The scope destroys this object before the driver setting is changed back.
        CAudioThread audio;
        QVERIFY(audio.hasDevice());
        audio.prepare();
        // Elements arrive through the thread's event loop, as from the read thread.
        QMetaObject::invokeMethod(&audio, "onReceiveData", Qt::QueuedConnection,
                                  Q_ARG(FileQueueElement, audioElement(g722Bytes(1500))));
        // 1,500 bytes decode to 6,000, so a level between 0 and 6,000 means that the sound arrived
        // and the device has taken some of it. After a callback of 2,560 bytes 3,440 are left,
        // below the discard limit, so the level falls by playing. All of it lasts under 200 ms.
        QTRY_VERIFY_WITH_TIMEOUT(audio.outputFill() > 0 && audio.outputFill() < 6000, 2000);
        QTRY_COMPARE_WITH_TIMEOUT(audio.outputFill(), 0, 2000);
        audio.Stop();
        audio.finish();
    }
    qputenv("SDL_AUDIODRIVER", driver);
}

QTEST_GUILESS_MAIN(TestAudioThread)
#include "test_audiothread.moc"
