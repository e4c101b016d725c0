// SPDX-License-Identifier: GPL-3.0-or-later
// The whole engine playing a recording's video (read thread on a clock running 1000 times too
// fast, queued elements, video thread in its own thread) against ffmpeg decoding the same
// elementary streams; beside it the video thread alone, fed directly, for comparison.
// Prints CPU seconds per media second:
//   ours=<s> reference=<s> direct=<s> frames=<n> media=<s>
#include "CReadThread.h"
#include "CVideoThread.h"
#include "ChunkWalker.h"
#include "CodecInfo.h"
#include "FileQueueElement.h"
#include "LumoFormat.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>

#include <SDL.h>
#include <sys/resource.h>

#include <cstdio>

namespace {

// Measures CPU time, not wall time, by reading getrusage around each run. The direct run comes
// first: play() walks the file and hands each element to the video object, and the media length it
// finds from the time stamps divides all three results. playThroughEngine then lets a read thread
// feed the video thread through queued signals, drawing on the same SDL surface. The ffmpeg
// children run last, and their total is read once they have all been waited for.
double cpuSeconds(int who)
{
    // For RUSAGE_SELF this covers all threads of the process, so work in the decoder and reader
    // threads is counted with the caller's.
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Feeds every video element and header of the recording to the video thread, in file order.
bool play(const QString& fileName, CVideoThread& video, double* mediaSeconds)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    lumo::ChunkWalker walker(&file);
    if (!walker.begin())
        return false;
    uint32_t first = 0, last = 0;
    bool haveFirst = false;
    lumo::Chunk chunk;
    for (;;) {
        const lumo::ChunkType type = walker.next(chunk);
        if (type == lumo::ChunkType::Header) {
            FileQueueElement e;
            // The record size includes the buffer head, while allocElementBuffer is given the
            // length without it, hence the subtraction; nLength is again the full size.
            e.pData = lumo::allocElementBuffer(lumo::kCodecInfoRecordSize - lumo::kElementBufferHead,
                                               lumo::kStreamCodecInfo);
            lumo::writeCodecInfoRecord(chunk.header.codecs, reinterpret_cast<uint8_t*>(e.pData));
            e.nLength = lumo::kCodecInfoRecordSize;
            video.onReceiveData(e);
        } else if (type == lumo::ChunkType::Element) {
            const int stream = chunk.element.stream();
            // Other streams are passed over before the time stamps are noted, so they do not
            // stretch the media length.
            if (stream < 0 || stream > lumo::kStreamContent)
                continue;
            if (!haveFirst) {
                first = chunk.element.timeStamp;
                haveFirst = true;
            }
            last = chunk.element.timeStamp;
            FileQueueElement e;
            e.bFrame = 1;
            e.nType = uint8_t(stream);
            e.pData = lumo::allocElementBuffer(chunk.element.length, stream);
            e.nLength = int32_t(chunk.element.length) + lumo::kElementBufferHead;
            // Time stamps are made relative to the first video element: with a first of 5000, one
            // of 5040 becomes 40.
            e.nTimeStamp = chunk.element.timeStamp - first;
            if (!e.pData || !walker.readPayload(chunk.element, e.pData + lumo::kElementBufferHead)) {
                lumo::freeElementBuffer(e.pData);
                return false;
            }
            video.onReceiveData(e);
        } else {
            break;
        }
    }
    *mediaSeconds = double(last - first) / 1000.0;
    // With no video element, or just one, the length is 0 and the run counts as failed, which
    // keeps main from dividing by zero.
    return *mediaSeconds > 0;
}

// The read thread releasing everything at once into the video thread's event loop.
double playThroughEngine(const QString& fileName, SDL_Surface* screen)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // Taken before the threads exist, so their set-up and the video thread's tear-down are part of
    // the result.
    const double before = cpuSeconds(RUSAGE_SELF);
    {
        CVideoThread video;
        // A QThread object belongs to the thread that created it; moved to itself, its queued
        // calls run in the new thread.
        video.moveToThread(&video);
        video.setScreen(screen);
        video.prepare();
        CReadThread reader;
        QElapsedTimer clock;
        clock.start();
        // 2 ms of real time read as 2000; the 32-bit value wraps after about 71 minutes of real
        // time.
        reader.setTickFunction([&clock] { return quint32(clock.elapsed() * 1000); });
        QObject::connect(&reader, &CReadThread::sendVideoData, &video, [&reader, &video](FileQueueElement e) {
            reader.elementConsumed(e);
            video.onReceiveData(e);
        }, Qt::QueuedConnection);
        // There is no sound output here, so the buffer is freed as soon as it is reported
        // consumed.
        QObject::connect(&reader, &CReadThread::sendAudioData, [&reader](FileQueueElement e) {
            reader.elementConsumed(e);
            lumo::freeElementBuffer(e.pData);
        });
        reader.setFile(&file);
        reader.start();
        reader.wait();
        // The video thread's destructor works off what is still queued.
    }
    return cpuSeconds(RUSAGE_SELF) - before;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("zd.playback.debug=false"));
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: bench_playback RECORDING STREAM...\n");
        return 2;
    }
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 1024, 576, 32, SDL_PIXELFORMAT_RGB888);
    if (!screen)
        return 1;
    int updates = 0;
    double media = 0;
    double ours = 0;
    {
        CVideoThread video;
        video.setScreen(screen);
        video.prepare();
        QObject::connect(&video, &CVideoThread::screenUpdated, [&updates](QRect) { ++updates; });
        const double before = cpuSeconds(RUSAGE_SELF);
        if (!play(args.at(1), video, &media)) {
            std::fprintf(stderr, "cannot play %s\n", qPrintable(args.at(1)));
            return 1;
        }
        ours = cpuSeconds(RUSAGE_SELF) - before;
    }
    const double engine = playThroughEngine(args.at(1), screen);
    SDL_FreeSurface(screen);

    for (int i = 2; i < args.size(); ++i) {
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"), {"-nostdin", "-v", "error", "-i", args.at(i), "-f", "null", "-"});
        if (!ffmpeg.waitForFinished(-1) || ffmpeg.exitCode() != 0) {
            std::fprintf(stderr, "ffmpeg failed on %s\n", qPrintable(args.at(i)));
            return 1;
        }
    }
    // The sum over all the ffmpeg runs above, as RUSAGE_CHILDREN adds up every child that has
    // ended and been waited for.
    const double reference = cpuSeconds(RUSAGE_CHILDREN);
    std::printf("ours=%.4f reference=%.4f direct=%.4f frames=%d media=%.2f\n", engine / media, reference / media,
                ours / media, updates, media);
    return 0;
}
