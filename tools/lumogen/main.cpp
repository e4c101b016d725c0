// SPDX-License-Identifier: GPL-3.0-or-later
// lumogen: writes .lumo recordings for tests, demos and benchmarks.
#include "Damage.h"
#include "Generator.h"
#include "Inspect.h"
#include "LumoFormat.h"
#include "Options.h"
#include "RecordingWriter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

extern "C" {
#include <libavutil/log.h>
}

#include <cmath>

namespace {

// Turns the command line into either an inspection of an existing recording or an Options value
// from which a new one is generated. main() parses and range-checks each option in turn and stops
// at the first bad one through fail(), so the output file is not opened until all of them have
// been accepted. Writing then runs in a fixed order: open, generate, damage, summary. Streams are
// numbered 0 to 3 for local, remote, content and audio throughout, and the helpers and the summary
// counts rely on that order.
const char kDescription[] =
    "Writes a .lumo recording with synthetic streams.\n"
    "\n"
    "Stream SPEC: CODEC[:WxH][@FPS][:FIELD]...\n"
    "  CODEC    h261 (id 51, 176x144 or 352x288, default 176x144),\n"
    "           h263 (id 52; 128x96 176x144 352x288 704x576 1408x1152, default 352x288),\n"
    "           h264 (id 54, even sizes, default 640x480; Annex B, baseline, SPS/PPS at every IDR)\n"
    "  @FPS     frame rate, default 25 (also CODEC@FPS without a size)\n"
    "  color=C  background: a name or Y/U/V values; defaults local red, remote green, content blue\n"
    "  pattern  a bar moving over the background\n"
    "  noise[=A] luma noise of +-A (1-100, default 48) over the background, fresh in every\n"
    "           picture: costly to code\n"
    "  counter  the picture number (counted over the whole stream) as 16 blocks along the top\n"
    "           edge, most significant bit first, luma 235 = 1, 16 = 0; blocks of 8x8 pixels,\n"
    "           16x16 from a width of 256 on; readable at the default quality\n"
    "  id=N     codec identifier written in codec entries (e.g. id=53 for h263)\n"
    "  empty=K  an extra zero-size element after every K-th picture\n"
    "  q=N      quantiser (h261/h263, 1-31, default 6) or crf (h264, default 28)\n"
    "Colours (Y/U/V): %1\n"
    "\n"
    "Every header chunk repeats the codec entries; the first picture of each stream after a\n"
    "header chunk is intra coded. Elements are interleaved by time; at equal times audio comes\n"
    "first, then local, remote, content. Element stamps are BASE + ms since the start, modulo 2^32.\n"
    "The info block (24 bytes at offset 416) holds the duration in ms, the local, remote and\n"
    "content payload totals and four times the audio payload total.\n"
    "\n"
    "--change STREAM@N=SPEC|none: from header chunk N (0 = first) the stream uses SPEC, or is\n"
    "closed (codec identifier 0, no more elements).\n"
    "--index-offset: correct (end of element data), zero, beyond (file size + 4096),\n"
    "minus:K (K bytes before the end of element data), or a number.\n"
    "--damage (repeatable; truncations are applied last; elements count from 0, headers excluded):\n"
    "  truncate:X         cut the file to X bytes, or to a fraction if X has a '.' (0.7)\n"
    "  badtag:K           replace the sync word of element K by \"BAD!\"\n"
    "  hugelen:K          set the length of element K to 0xFFFFFF00\n"
    "  garbage:AT:LEN     overwrite LEN bytes at AT (bytes, or a fraction with '.') with noise\n"
    "  payload:STREAM[:E] overwrite the payload of every E-th element of STREAM (default 1) with noise\n"
    "  stamp:K:DELTA      add DELTA (may be negative) to the time stamp of element K, modulo 2^32\n"
    "--extra TYPE:SUB:PERIOD[:BYTES] (repeatable): elements of type TYPE with byte 15 = SUB and\n"
    "BYTES (default 16) bytes 0xEE at every PERIOD ms after the start; counted by no total unless\n"
    "they are of a stream's type and sub-stream. --video-skew MS writes video elements MS later\n"
    "in the file than their time stamps say, so streams are interleaved only roughly.\n"
    "\n"
    "Inspection: --list --in FILE prints the chunks; --dump STREAM --in FILE --out OUT writes the\n"
    "payloads of one stream (local, remote, content, audio) back to back.\n"
    "\n"
    "Example:\n"
    "  lumogen --out x.lumo --duration 5 --local h264:640x480@25:color=red --remote h263:352x288@15\n"
    "          --content h264:1280x720@5:pattern --audio --header-period 2000 --base 4294960000\n"
    "          --change remote@2=none --damage truncate:0.9\n"
    "The summary line counts elements as local/remote/content/audio.";

// Returns the exit status 1, so that callers can report and leave main() in one statement. The
// message goes to stderr, apart from the summary line on stdout.
int fail(const QString &message)
{
    QTextStream(stderr) << "lumogen: " << message << "\n";
    return 1;
}

// Accepts a name or its number: "content" and "2" both give 2. Anything else, such as "7" or
// "Audio", gives -1, which the caller has to test before using the result as a stream. The
// position in the list is the stream number, so its order must not change.
int streamNumber(const QString &name)
{
    static const QStringList names = {"local", "remote", "content", "audio"};
    const int byName = names.indexOf(name);
    bool ok = false;
    const int byNumber = name.toInt(&ok);
    return byName >= 0 ? byName : ok && byNumber >= 0 && byNumber <= 3 ? byNumber : -1;
}

// Gives the short form used in the summary line, for example "h264 640x480@25"; a fractional rate
// keeps its decimals, as in "@29.97".
QString describe(const VideoSpec &s)
{
    return QStringLiteral("%1 %2x%3@%4").arg(s.codecName).arg(s.width).arg(s.height).arg(s.fps);
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lumogen"));
    // Keeps FFmpeg's informational and warning output off stderr, leaving only its errors beside
    // the messages of fail().
    av_log_set_level(AV_LOG_ERROR);

    QCommandLineParser parser;
    // The colour table replaces the %1 in the help text. Any other percent sign followed by a
    // digit added to that text would also be taken for a place marker.
    parser.setApplicationDescription(QString::fromLatin1(kDescription).arg(colorTable()));
    parser.addHelpOption();
    const QCommandLineOption outOpt("out", "Recording to write (or dump output).", "FILE");
    const QCommandLineOption durationOpt("duration", "Length in seconds (default 5).", "SECONDS", "5");
    const QCommandLineOption localOpt("local", "Local camera stream.", "SPEC");
    const QCommandLineOption remoteOpt("remote", "Remote party stream.", "SPEC");
    const QCommandLineOption contentOpt("content", "Content stream.", "SPEC");
    const QCommandLineOption audioOpt("audio", "Add G.722 audio (16 kHz mono tone).");
    const QCommandLineOption audioBytesOpt("audio-element", "Audio element size in bytes (default 160 = 20 ms).",
                                           "BYTES", "160");
    const QCommandLineOption toneOpt("tone", "Tone frequency in Hz (default 1000).", "HZ", "1000");
    const QCommandLineOption periodOpt("header-period", "Header chunk period in ms (default 2000; 0: one header).",
                                       "MS", "2000");
    const QCommandLineOption startOpt("start", "Start time, Unix seconds (default 1700000000).", "SECONDS",
                                      "1700000000");
    const QCommandLineOption endOpt("end", "End time, Unix seconds (default start + duration).", "SECONDS");
    const QCommandLineOption baseOpt("base", "Raw time stamp of the first element (default 5000).", "STAMP", "5000");
    const QCommandLineOption infoOpt("info", "Info block on or off (default on).", "on|off", "on");
    const QCommandLineOption indexOpt("index-offset", "indexOffset of the first header (default correct).", "MODE",
                                      "correct");
    const QCommandLineOption trailingOpt("trailing", "Bytes appended after the element data (a stand-in index).", "BYTES", "0");
    const QCommandLineOption changeOpt("change", "Codec change: STREAM@N=SPEC|none (repeatable).", "CHANGE");
    const QCommandLineOption extraOpt("extra", "Extra elements: TYPE:SUB:PERIOD[:BYTES] (repeatable).", "EXTRA");
    const QCommandLineOption skewOpt("video-skew", "Write video elements this many ms late (default 0).", "MS", "0");
    const QCommandLineOption damageOpt("damage", "Damage (repeatable, see above).", "DAMAGE");
    const QCommandLineOption seedOpt("seed", "Seed for noise bytes (default 1).", "N", "1");
    const QCommandLineOption quietOpt("quiet", "No summary line.");
    const QCommandLineOption listOpt("list", "List the chunks of --in.");
    const QCommandLineOption dumpOpt("dump", "Write the payloads of STREAM of --in to --out.", "STREAM");
    const QCommandLineOption inOpt("in", "Recording to inspect.", "FILE");
    // An option has to be in this list as well as declared above; the parser rejects the ones it
    // was not given as unknown.
    for (const QCommandLineOption &o : {outOpt, durationOpt, localOpt, remoteOpt, contentOpt, audioOpt, audioBytesOpt,
                                        toneOpt, periodOpt, startOpt, endOpt, baseOpt, infoOpt, indexOpt, trailingOpt,
                                        changeOpt, extraOpt, skewOpt, damageOpt, seedOpt, quietOpt, listOpt, dumpOpt, inOpt})
        parser.addOption(o);
    // Does not return for --help, an unknown option or a missing value: the parser prints its text
    // and ends the process itself.
    parser.process(app);
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().first()));

    QString error;
    // Inspection is handled before the generating options are looked at, so those are neither
    // needed nor checked here. With both --list and --dump given, --list wins.
    if (parser.isSet(listOpt) || parser.isSet(dumpOpt)) {
        if (!parser.isSet(inOpt))
            return fail(QStringLiteral("--in is needed"));
        if (parser.isSet(listOpt))
            return listRecording(parser.value(inOpt), &error) ? 0 : fail(error);
        const int stream = streamNumber(parser.value(dumpOpt));
        // In this mode --out names the file for the payloads, not a recording.
        if (stream < 0 || !parser.isSet(outOpt))
            return fail(QStringLiteral("--dump needs a stream name and --out"));
        return dumpStream(parser.value(inOpt), stream, parser.value(outOpt), &error) ? 0 : fail(error);
    }

    Options o;
    if (!parser.isSet(outOpt))
        return fail(QStringLiteral("--out is needed (see --help)"));
    o.outPath = parser.value(outOpt);
    bool ok = false;
    const double seconds = parser.value(durationOpt).toDouble(&ok);
    // The upper limit is one day. In milliseconds that is 86400000, which fits the int below.
    if (!ok || seconds < 0 || seconds > 86400)
        return fail(QStringLiteral("bad duration"));
    // Rounds to the nearest millisecond: 2.5 gives 2500 and 0.0004 gives 0.
    o.durationMs = int(std::lround(seconds * 1000));
    // The order matches the stream numbers, since i is used for the parser call and for the slot
    // in o.video alike.
    const QCommandLineOption *streamOpts[3] = {&localOpt, &remoteOpt, &contentOpt};
    for (int i = 0; i < 3; ++i) {
        // A stream that was not asked for skips the parser and keeps the defaults of its
        // VideoSpec.
        if (parser.isSet(*streamOpts[i]) && !parseVideoSpec(parser.value(*streamOpts[i]), i, &o.video[i], &error))
            return fail(error);
    }
    o.audio = parser.isSet(audioOpt);
    o.audioElementBytes = parser.value(audioBytesOpt).toInt(&ok);
    // At 160 bytes for 20 ms, a byte count divided by 8 is the element's length in ms, so the
    // limit of 65536 stands for 8192 ms.
    if (!ok || o.audioElementBytes < 1 || o.audioElementBytes > 65536)
        return fail(QStringLiteral("bad audio element size"));
    o.toneHz = parser.value(toneOpt).toInt(&ok);
    // The tone stays below 8000 Hz, half the 16 kHz sample rate; a higher one could not be
    // represented.
    if (!ok || o.toneHz < 1 || o.toneHz > 7999)
        return fail(QStringLiteral("bad tone"));
    o.headerPeriodMs = parser.value(periodOpt).toInt(&ok);
    // Zero is allowed and asks for a single header; only negative periods are refused.
    if (!ok || o.headerPeriodMs < 0)
        return fail(QStringLiteral("bad header period"));
    // Unsigned 32-bit parsing refuses negative numbers and those above 4294967295 by clearing ok,
    // so no range test follows.
    o.startTime = parser.value(startOpt).toUInt(&ok);
    if (!ok)
        return fail(QStringLiteral("bad start time"));
    if (parser.isSet(endOpt)) {
        // The flag tells an end time given as 0 apart from one that was not given.
        o.endTimeSet = true;
        o.endTime = parser.value(endOpt).toUInt(&ok);
        if (!ok)
            return fail(QStringLiteral("bad end time"));
    }
    // Base 0 lets the prefix choose the notation: "0x10" is 16, and a leading zero means octal, so
    // "010" is 8. The full 32-bit range is open so that stamps can wrap during a recording: with
    // 4294960000 they reach zero after 7296 ms.
    o.base = parser.value(baseOpt).toUInt(&ok, 0);
    if (!ok)
        return fail(QStringLiteral("bad base"));
    // Checked first, so that a misspelt value is refused instead of being read as off by the
    // comparison below. Case matters: "On" is refused.
    if (parser.value(infoOpt) != QLatin1String("on") && parser.value(infoOpt) != QLatin1String("off"))
        return fail(QStringLiteral("--info takes on or off"));
    o.info = parser.value(infoOpt) == QLatin1String("on");
    if (!parseIndexOffset(parser.value(indexOpt), &o, &error))
        return fail(error);
    o.trailingBytes = parser.value(trailingOpt).toLongLong(&ok);
    // The limit is 67108864 bytes, 64 MiB.
    if (!ok || o.trailingBytes < 0 || o.trailingBytes > (1 << 26))
        return fail(QStringLiteral("bad trailing size"));
    // Repeated options are kept in command-line order, here and in the two loops further down, and
    // the first one that fails to parse ends the run.
    for (const QString &text : parser.values(changeOpt)) {
        CodecChange change;
        if (!parseCodecChange(text, &change, &error))
            return fail(error);
        o.changes.append(change);
    }
    for (const QString &text : parser.values(extraOpt)) {
        ExtraElements extra;
        if (!parseExtraElements(text, &extra, &error))
            return fail(error);
        o.extras.append(extra);
    }
    o.videoSkewMs = parser.value(skewOpt).toInt(&ok);
    // Video can be moved later by up to a minute, not earlier.
    if (!ok || o.videoSkewMs < 0 || o.videoSkewMs > 60000)
        return fail(QStringLiteral("bad video skew"));
    for (const QString &text : parser.values(damageOpt)) {
        Damage damage;
        if (!parseDamage(text, &damage, &error))
            return fail(error);
        o.damages.append(damage);
    }
    // One seed serves both the generator, through the options, and the damage step, which gets it
    // as an argument.
    o.seed = parser.value(seedOpt).toUInt(&ok);
    if (!ok)
        return fail(QStringLiteral("bad seed"));
    o.quiet = parser.isSet(quietOpt);

    RecordingWriter writer;
    // The order matters and the short circuit keeps it: damage is applied to the file by path, and
    // it finds its targets through the element records the writer collected while generating. A
    // failed step skips the later ones, so error holds the text of the step that failed.
    if (!writer.open(o.outPath, &error) || !generateRecording(o, &writer, &error)
        || !applyDamage(o.outPath, o.damages, writer.elements(), o.seed, &error))
        return fail(error);

    if (!o.quiet) {
        // Four slots for the streams and a fifth for elements recorded with stream -1.
        int counts[5] = {};
        // Streams 0, 0, 1, 3 and -1 would be printed as 2/1/0/1 +1 extra. Without the redirect to
        // slot 4, the -1 would index in front of the array.
        for (const ElementRecord &e : writer.elements())
            ++counts[e.stream >= 0 ? e.stream : 4];
        QStringList streams;
        for (int i = 0; i < 3; ++i) {
            if (o.video[i].enabled)
                streams << QStringLiteral("%1=%2").arg(streamName(i), describe(o.video[i]));
        }
        if (o.audio)
            streams << QStringLiteral("audio=g722/%1B").arg(o.audioElementBytes);
        // The size is read from the file after the damage step, while the element counts come from
        // the writer's records. After a truncation the line therefore still counts elements that
        // were cut off, next to the shortened byte size.
        QTextStream(stdout) << "lumogen: " << o.outPath << ": " << (streams.isEmpty() ? "no streams" : streams.join(' '))
                            << "; " << seconds << " s, " << writer.headerCount() << " headers, "
                            << writer.elements().size() << " elements (" << counts[0] << "/" << counts[1] << "/"
                            << counts[2] << "/" << counts[3] << (counts[4] ? QStringLiteral(" +%1 extra").arg(counts[4]) : QString())
                            << "), " << QFile(o.outPath).size() << " bytes\n";
    }
    return 0;
}
