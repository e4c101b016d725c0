// SPDX-License-Identifier: GPL-3.0-or-later
#include "Generator.h"

#include "AudioEncoder.h"
#include "LumoFormat.h"
#include "VideoEncoder.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Generates a recording one header period at a time. Each round applies the codec changes due at
// its header, writes the header, collects the video, audio and extra elements that fall before the
// period's end, sorts them and hands them to the writer. The encoders and their counters live
// across rounds, so streams run on over a header without a gap. The writer's finish() comes after
// the last round.
struct VideoStream {
    VideoSpec spec;                    // current codec; enabled == false: closed or absent
    bool announced = false;            // has appeared in a header (then a closed one stays as 0)
    std::unique_ptr<VideoEncoder> encoder;
    qint64 encoderPicture = 0;         // picture number inside the current encoder
    qint64 picture = 0;                // picture number over the whole stream
    qint64 originMs = 0;               // when the current codec started

    // Worked out from the picture count rather than by adding up intervals, so rounding does not
    // build up: 30 fps gives 0, 33, 66, 100. The small addend keeps a product just under a whole
    // millisecond from being floored to the one before.
    qint64 nextMs() const { return originMs + qint64(std::floor(encoderPicture * 1000.0 / spec.fps + 1e-6)); }
};

// timeMs becomes the element's stamp, while writeMs only decides its place in the file, so skewed
// video is stored later than its stamp says.
struct Pending {
    qint64 timeMs;
    int order;        // at equal times: audio, local, remote, content, extra elements
    uint8_t type;
    uint8_t subStream;
    QByteArray payload;
    qint64 writeMs;   // sort key: the time, later for skewed video
};

// Both tables are indexed by stream number; the first two streams share an element type and differ
// only in the sub-stream.
const uint8_t kTypeOf[3] = {lumo::kElementMainVideo, lumo::kElementMainVideo, lumo::kElementContentVideo};
const uint8_t kSubOf[3] = {0, 1, 0};

// Also closes a stream, when the spec is not enabled. Timing restarts at atMs with the new
// encoder, but picture is left alone and keeps counting over the change.
bool openStream(VideoStream *s, const VideoSpec &spec, qint64 atMs, QString *error)
{
    s->spec = spec;
    s->encoder.reset();
    s->encoderPicture = 0;
    s->originMs = atMs;
    if (!spec.enabled)
        return true;
    s->announced = true;
    s->encoder = std::make_unique<VideoEncoder>();
    return s->encoder->open(spec, error);
}

}  // namespace

bool generateRecording(const Options &options, RecordingWriter *writer, QString *error)
{
    VideoStream video[3];
    for (int i = 0; i < 3; ++i) {
        if (!openStream(&video[i], options.video[i], 0, error))
            return false;
    }
    AudioEncoder audio;
    if (options.audio && !audio.open(options.audioElementBytes, options.toneHz, error))
        return false;
    // 8 bytes per ms at 64 kbit/s.
    auto audioMs = [&](qint64 n) { return n * options.audioElementBytes / 8; };
    // Kept outside the header loop so that audio carries on where the last period stopped.
    qint64 audioElement = 0;

    const qint64 duration = options.durationMs;
    // Without a header period the whole recording is one period; at least 1 ms, since it is a
    // divisor below.
    const qint64 period = options.headerPeriodMs > 0 ? options.headerPeriodMs : qMax<qint64>(duration, 1);
    // Rounded up: 10000 ms with a period of 3000 has 4 headers, 0 to 3. An empty recording still
    // has one.
    const qint64 headers = qMax<qint64>(1, (duration + period - 1) / period);
    // Checked before anything is written; a change at a header that never comes would otherwise be
    // skipped silently.
    for (const CodecChange &change : options.changes) {
        if (change.header >= headers) {
            *error = QStringLiteral("codec change at header %1, but the recording has %2 headers (0 to %3)")
                         .arg(change.header).arg(headers).arg(headers - 1);
            return false;
        }
    }
    for (int header = 0; header == 0 || header * period < duration; ++header) {
        const qint64 segStart = header * period;
        const qint64 segEnd = qMin(segStart + period, duration);
        // Has to run before the entries are built, so that the header already announces the new
        // codec.
        for (const CodecChange &change : options.changes) {
            if (change.header == header && !openStream(&video[change.stream], change.spec, segStart, error))
                return false;
        }
        QVector<CodecEntry> entries;
        for (int i = 0; i < 3; ++i) {
            if (!video[i].announced)
                continue;
            CodecEntry e;
            e.mediaType = i == lumo::kStreamContent ? lumo::kMediaContentVideo : lumo::kMediaMainVideo;
            e.subStream = i == lumo::kStreamRemote ? 1 : 0;
            e.codecId = video[i].spec.enabled ? video[i].spec.codecId : lumo::kCodecNone;
            entries.append(e);
        }
        if (!writer->writeHeader(uint32_t(options.base + quint64(segStart)), entries, header == 0 && options.info,
                                 error))
            return false;

        QVector<Pending> pending;
        for (int i = 0; i < 3; ++i) {
            VideoStream &s = video[i];
            if (!s.spec.enabled)
                continue;
            // Marks the first picture after this header for the encoder; a reader that starts
            // decoding at a header needs it to be intra coded.
            bool first = true;
            while (s.nextMs() < segEnd) {
                const qint64 t = s.nextMs();
                Pending p{t, i + 1, kTypeOf[i], kSubOf[i], QByteArray(), t + options.videoSkewMs};
                if (!s.encoder->encode(s.picture, first, &p.payload, error))
                    return false;
                pending.append(p);
                ++s.encoderPicture;
                ++s.picture;
                // picture is already incremented, so emptyEvery = 5 adds an empty element after
                // the 5th, 10th and 15th picture. It has the same sort keys as its picture and
                // stays behind it only because the sort is stable.
                if (s.spec.emptyEvery > 0 && s.picture % s.spec.emptyEvery == 0)
                    pending.append(Pending{t, i + 1, kTypeOf[i], kSubOf[i], QByteArray(), p.writeMs});
                first = false;
            }
        }
        if (options.audio) {
            while (audioMs(audioElement) < segEnd) {
                const qint64 t = audioMs(audioElement);
                Pending p{t, 0, lumo::kElementAudio, 0, QByteArray(), t};
                if (!audio.encode(&p.payload, error))
                    return false;
                pending.append(p);
                ++audioElement;
            }
        }
        for (const ExtraElements &x : options.extras) {
            // None at time 0: the first element stays a real one.
            const qint64 first = qMax<qint64>(x.periodMs, (segStart + x.periodMs - 1) / x.periodMs * x.periodMs);
            // Starts at the first multiple of the period not before the segment: from 3000 with a
            // period of 700 that is 3500.
            for (qint64 t = first; t < segEnd; t += x.periodMs)
                pending.append(Pending{t, 4, x.type, x.subStream, QByteArray(x.bytes, char(0xEE)), t});
        }
        // Sorting covers one period only, so skew never carries a picture past the next header:
        // with headers every 3000 ms, one at 2990 skewed by 50 is still written before the header
        // at 3000.
        std::stable_sort(pending.begin(), pending.end(), [](const Pending &a, const Pending &b) {
            if (a.writeMs != b.writeMs)
                return a.writeMs < b.writeMs;
            return a.order < b.order;
        });
        for (const Pending &p : pending) {
            // The sum is cut to 32 bits, so a high base makes the stamps wrap within the
            // recording, just as in the headers.
            if (!writer->writeElement(p.type, p.subStream, uint32_t(options.base + quint64(p.timeMs)), p.payload,
                                      error))
                return false;
        }
    }
    return writer->finish(options, error);
}
