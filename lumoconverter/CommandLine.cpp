// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "ClockTime.h"
#include "ExitCodes.h"
#include "PathCodec.h"

#include <QRegularExpression>

namespace lumoconv {

namespace {

// Every way a parse can go wrong ends here. The ParseResult keeps its default ok = false and
// carries the exit code and the message; nothing is printed, so showing the text is left to the
// caller.
ParseResult failure(int exitCode, const QString& error)
{
    ParseResult r;
    r.exitCode = exitCode;
    r.error = error;
    return r;
}

// The counterpart of failure(): ok is the only field set, so exitCode stays 0 and error stays
// empty.
ParseResult success()
{
    ParseResult r;
    r.ok = true;
    return r;
}

// Compares the whole argument, so "-u" counts but "-uABC" and "--u" do not. One such argument is
// enough for parseCommandLine to choose the caller form for the complete list.
bool isCallerOption(const QString& arg)
{
    return arg == QLatin1String("-u") || arg == QLatin1String("-o") || arg == QLatin1String("-l")
        || arg == QLatin1String("-s");
}

// Reads a decimal number without a sign. toInt reports failure for trailing text such as "12x" and
// for a number too large for an int, and parseCallerForm relies on that refusal to find where the
// layout numbers end.
bool parseNumber(const QString& text, int& value)
{
    // toInt alone would accept a sign or leading blanks, so "-3", "+3" and " 3" are turned away
    // here; the empty check also has to come before at(0). On this return value is left untouched.
    if (text.isEmpty() || !text.at(0).isDigit())
        return false;
    bool ok = false;
    value = text.toInt(&ok, 10);
    return ok;
}

// "--name" or "--name=value".
bool isOption(const QString& arg, QLatin1String name)
{
    // The character after the name must be '=', which keeps longer names apart: "--from=5" is
    // --from, while "--fromage" is not.
    return arg == name || (arg.startsWith(name) && arg.size() > name.size() && arg.at(name.size()) == QLatin1Char('='));
}

// "--name=value" or "--name value".
bool takeValue(const QStringList& args, int& i, const QString& name, QString& value, bool& matched)
{
    // There are three outcomes: true with a value; false with matched set, when the name stands
    // last and has no value; false with matched clear, when this is another argument. Only the
    // two-argument form moves i, leaving it on the value so that the caller's loop steps past it.
    const QString& arg = args.at(i);
    matched = false;
    if (arg == name) {
        matched = true;
        // The next argument is taken whatever it looks like: in "--from --to 5" the value of
        // --from is "--to", which the option's own check then has to refuse.
        if (i + 1 >= args.size())
            return false;
        value = args.at(++i);
        return true;
    }
    if (arg.startsWith(name + QLatin1Char('='))) {
        matched = true;
        // The 1 skips the '=': for "--format=mov" the name has 8 characters and the value starts
        // at index 9. "--format=" gives an empty value and still returns true, so callers must
        // check for emptiness themselves.
        value = arg.mid(name.size() + 1);
        return true;
    }
    return false;
}

// "--memory-limit MB": a whole number of megabytes, 1 or more.
bool isMemoryLimit(const QString& arg)
{
    return isOption(arg, QLatin1String("--memory-limit"));
}

// "--from TIME", "--to TIME": seconds or [h:]mm:ss[.mmm], in both forms.
bool isRangeOption(const QString& arg)
{
    return isOption(arg, QLatin1String("--from")) || isOption(arg, QLatin1String("--to"));
}

// Handles both range options for both forms. It must be called only when isRangeOption accepted
// args[i], because whatever is not --from is taken for --to. A repeated option overwrites the
// earlier time.
ParseResult parseRangeOption(const QStringList& args, int& i, Request& request)
{
    const bool isFrom = isOption(args.at(i), QLatin1String("--from"));
    const QString name = isFrom ? QStringLiteral("--from") : QStringLiteral("--to");
    QString value;
    bool matched = false;
    qint64 ms = 0;
    // The time is parsed only if a value was found. When the option stands last, value is still
    // empty and the message ends after the colon. The request is changed only after both steps
    // succeed.
    if (!takeValue(args, i, name, value, matched) || !lumo::parseClockTime(value, &ms))
        return failure(ExitConvertFailed, QStringLiteral("%1 takes seconds or [h:]mm:ss[.mmm]: %2").arg(name, value));
    (isFrom ? request.fromMs : request.toMs) = ms;
    return success();
}

// Runs after all arguments are read, as --to may come before --from. It can only compare the two
// times with each other; whether they lie inside the recording is checked in ConversionJob::run,
// once the length is known.
ParseResult checkRange(const Request& request)
{
    // A toMs of -1 means the recording's end, so there is nothing to compare yet. Equal times are
    // refused too: --from 5 --to 5 would leave a range of 0 ms.
    if (request.toMs >= 0 && request.fromMs >= request.toMs)
        return failure(ExitBadRange, QStringLiteral("the range is empty: --from must come before --to"));
    return success();
}

// Shared by both forms. Zero is refused because 0 in the request stands for the machine's default;
// parsePlainForm also uses a value above 0 as the sign that the option was given.
ParseResult parseMemoryLimit(const QStringList& args, int& i, Request& request)
{
    QString value;
    bool matched = false;
    int megabytes = 0;
    // The order matters: parseNumber may look at value only after takeValue has filled it, and the
    // comparison needs the parsed number.
    if (!takeValue(args, i, QStringLiteral("--memory-limit"), value, matched) || !parseNumber(value, megabytes)
        || megabytes < 1)
        return failure(ExitConvertFailed, QStringLiteral("--memory-limit takes a number of megabytes"));
    request.memoryLimitMB = megabytes;
    return success();
}

// Strict form: each argument must be a known option or the value of one, so a bare path is an
// error here. A failure returns at once and leaves the request partly filled; the range is
// compared last.
ParseResult parseCallerForm(const QStringList& args, Request& request)
{
    request.callerForm = true;
    // Replaces the request's "mp4" default. This form has no --format, so its outputs are always
    // MOV.
    request.suffix = QStringLiteral("mov");
    bool haveSource = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        // Taken before i moves, so it tells whether the option itself is followed by anything.
        // Each branch tests it before args.at(++i), which must not run past the end of the list.
        const bool hasValue = i + 1 < args.size();
        if (arg == QLatin1String("-u")) {
            // A missing value and one that decodes to nothing both end as an empty path, so a
            // single check reports the two cases.
            const QString path = hasValue ? decodePathArgument(args.at(++i)) : QString();
            if (path.isEmpty())
                return failure(ExitBadInput, QStringLiteral("-u needs the Base64 of a UTF-16LE path"));
            // The list is replaced, not extended: a second -u overrides the first, and this form
            // has exactly one source.
            request.sources = QStringList{path};
            haveSource = true;
        } else if (arg == QLatin1String("-o")) {
            const QString path = hasValue ? decodePathArgument(args.at(++i)) : QString();
            if (path.isEmpty())
                return failure(ExitBadOutputDir, QStringLiteral("-o needs the Base64 of a UTF-16LE path"));
            // Kept as decoded and optional: without -o the path stays empty.
            request.outputPath = path;
        } else if (arg == QLatin1String("-l")) {
            int count = 0;
            if (!hasValue || !parseNumber(args.at(++i), count))
                return failure(ExitConvertFailed, QStringLiteral("-l needs a layout count"));
            request.announcedLayouts = count;
            // The count may announce more numbers than follow (rows skipped by the caller);
            // the numbers that follow are the layouts.
            request.layouts.clear();
            int number = 0;
            // Looks one argument ahead and moves i only after a number was accepted. For "-l 3 1 4
            // -s 5000" the count is 3, the layouts are 1 and 4, and the loop stops before "-s",
            // which the outer loop then reads as an option.
            while (i + 1 < args.size() && parseNumber(args.at(i + 1), number)) {
                request.layouts.append(number);
                ++i;
            }
        } else if (arg == QLatin1String("-s")) {
            int port = 0;
            // The upper limit is 65534 and not 65535 because the control port is port + 1, which
            // must also be a valid port.
            if (!hasValue || !parseNumber(args.at(++i), port) || port < 1 || port > 65534)
                return failure(ExitConvertFailed, QStringLiteral("-s needs a port from 1 to 65534"));
            request.port = port;
        } else if (isMemoryLimit(arg)) {
            const ParseResult limit = parseMemoryLimit(args, i, request);
            if (!limit.ok)
                return limit;
        } else if (isRangeOption(arg)) {
            const ParseResult range = parseRangeOption(args, i, request);
            if (!range.ok)
                return range;
        } else {
            return failure(ExitConvertFailed, QStringLiteral("unknown argument: %1").arg(arg));
        }
    }
    // A separate flag is enough, as an empty -u path has already returned: once it is set, sources
    // holds one non-empty path.
    if (!haveSource)
        return failure(ExitBadInput, QStringLiteral("no source recording (-u)"));
    return checkRange(request);
}

// Goes through the arguments once, each branch either taking one option and continuing or
// returning. Rules that depend on several options, such as those for --info, wait until the loop
// has ended, so the order of the options does not matter to them.
ParseResult parsePlainForm(const QStringList& args, Request& request)
{
    bool optionsEnded = false;
    // The request's suffix already defaults to "mp4", so it cannot show whether --format was
    // given; this flag can.
    bool formatGiven = false;
    // Set by options whose values can equal the defaults, such as --from 0 or --shard 1/1, so that
    // --info and --list-layouts can still refuse them.
    bool conversionOption = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        // After "--" everything is a source, which is how a name that begins with '-' can be
        // given. A lone "-" is also taken as a source name.
        if (optionsEnded || !arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-")) {
            request.sources.append(arg);
            continue;
        }
        if (arg == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        // Returns at once: later arguments are not read, and neither a source nor a valid range is
        // needed. A wrong argument before it has already been reported.
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            request.mode = Request::Help;
            return success();
        }
        if (arg == QLatin1String("--version")) {
            request.mode = Request::Version;
            return success();
        }
        if (arg == QLatin1String("--label")) {
            request.label = true;
            continue;
        }
        // Does not count as a conversion option, so it may be combined with --info and
        // --list-layouts.
        if (arg == QLatin1String("--verbose")) {
            request.verbose = true;
            continue;
        }
        if (arg == QLatin1String("--recursive")) {
            request.recursive = true;
            conversionOption = true;
            continue;
        }
        if (arg == QLatin1String("--skip-existing")) {
            request.skipExisting = true;
            conversionOption = true;
            continue;
        }
        if (isMemoryLimit(arg)) {
            const ParseResult limit = parseMemoryLimit(args, i, request);
            if (!limit.ok)
                return limit;
            continue;
        }
        QString value;
        bool matched = false;
        // The "|| matched" lets an option without a value enter its branch, with value still
        // empty, so that the branch's own check gives the fitting message. Without it such an
        // option would fall through to "unknown option". The branches below use the same test.
        if (takeValue(args, i, QStringLiteral("--format"), value, matched) || matched) {
            // Lower-cased before the comparison, so "--format MOV" is accepted and the suffix is
            // stored as "mov".
            const QString format = value.toLower();
            if (format != QLatin1String("mp4") && format != QLatin1String("mov") && format != QLatin1String("m4a")
                && format != QLatin1String("wav"))
                return failure(ExitConvertFailed, QStringLiteral("--format takes mp4, mov, m4a or wav"));
            request.suffix = format;
            formatGiven = true;
            continue;
        }
        if (takeValue(args, i, QStringLiteral("--layout"), value, matched) || matched) {
            int number = 0;
            if (!parseNumber(value, number))
                return failure(ExitConvertFailed, QStringLiteral("--layout takes a layout number"));
            // Each --layout adds one number and duplicates are kept; ConversionJob::run later
            // drops those that lead to the same output name. Whether the number exists is also
            // found out there.
            request.layouts.append(number);
            continue;
        }
        if (takeValue(args, i, QStringLiteral("--output-dir"), value, matched) || matched) {
            if (value.isEmpty())
                return failure(ExitBadOutputDir, QStringLiteral("--output-dir needs a folder"));
            request.outputDir = value;
            continue;
        }
        if (isRangeOption(arg)) {
            const ParseResult range = parseRangeOption(args, i, request);
            if (!range.ok)
                return range;
            conversionOption = true;
            continue;
        }
        if (takeValue(args, i, QStringLiteral("--shard"), value, matched) || matched) {
            // At most six digits on each side, so toInt cannot overflow. Static, so the pattern is
            // built once.
            static const QRegularExpression form(QStringLiteral("^(\\d{1,6})/(\\d{1,6})$"));
            const QRegularExpressionMatch m = form.match(value);
            // No match gives 0 for both numbers, which the range check then refuses. "3/8" gives k
            // = 3 and n = 8; "0/4" and "5/4" fit the pattern but are refused as well.
            const int k = m.hasMatch() ? m.captured(1).toInt() : 0;
            const int n = m.hasMatch() ? m.captured(2).toInt() : 0;
            if (n < 1 || k < 1 || k > n)
                return failure(ExitConvertFailed, QStringLiteral("--shard takes K/N with 1 <= K <= N: %1").arg(value));
            request.shardIndex = k;
            request.shardCount = n;
            conversionOption = true;
            continue;
        }
        // The recording is the option's value and joins the ordinary sources, so the count after
        // the loop also catches "--info a.lumo b.lumo" and the use of both commands together.
        if (takeValue(args, i, QStringLiteral("--list-layouts"), value, matched) || matched) {
            if (value.isEmpty())
                return failure(ExitBadInput, QStringLiteral("--list-layouts needs a recording"));
            request.mode = Request::ListLayouts;
            request.sources.append(value);
            continue;
        }
        if (takeValue(args, i, QStringLiteral("--info"), value, matched) || matched) {
            if (value.isEmpty())
                return failure(ExitBadInput, QStringLiteral("--info needs a recording"));
            request.mode = Request::Info;
            request.sources.append(value);
            continue;
        }
        return failure(ExitConvertFailed, QStringLiteral("unknown option: %1 (see --help)").arg(arg));
    }
    // Reached only for conversions and the two looking commands, as help and version have already
    // returned.
    if (request.sources.isEmpty())
        return failure(ExitBadInput, QStringLiteral("no source recording (see --help)"));
    if (request.mode != Request::Convert) {
        // These commands look at one recording, so a second source of either kind, option value or
        // bare argument, is an error.
        if (request.sources.size() != 1)
            return failure(ExitConvertFailed, QStringLiteral("--info and --list-layouts take one recording"));
        // Label, layouts, output folder and memory limit need no flag of their own: whenever they
        // are accepted they differ from the request's defaults, since an empty folder and a limit
        // of 0 were refused above.
        if (formatGiven || !request.layouts.isEmpty() || request.label || !request.outputDir.isEmpty()
            || request.memoryLimitMB > 0 || conversionOption)
            return failure(ExitConvertFailed,
                           QStringLiteral("--info and --list-layouts take no conversion options"));
    }
    if (const ParseResult range = checkRange(request); !range.ok)
        return range;
    // Done last and on the stored copies, so sources given as bare arguments and as option values
    // are treated alike: "rec\a.lumo" becomes "rec/a.lumo".
    for (QString& source : request.sources)
        source.replace(QLatin1Char('\\'), QLatin1Char('/'));
    request.outputDir.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return success();
}

}  // namespace

// The entry point. The form is settled before anything is parsed, as the two have different
// options and defaults; one caller option anywhere in the list, even after plain ones, decides it.
ParseResult parseCommandLine(const QStringList& args, Request& request)
{
    // Starts from the defaults, so a request used before carries nothing over. After a failure its
    // contents are incomplete and only the ParseResult counts.
    request = Request();
    for (const QString& arg : args) {
        if (isCallerOption(arg))
            return parseCallerForm(args, request);
    }
    return parsePlainForm(args, request);
}

// ZD_VERSION has to be a string literal, because it is joined to its neighbours at compile time.
QString versionText()
{
    return QStringLiteral("LumoConverter " ZD_VERSION "\n"
                          "License GPL-3.0-or-later: <https://www.gnu.org/licenses/gpl-3.0.html>\n");
}

// Nothing ties this text to the parsers: an option, default, limit or exit code that changes in
// the code has to be changed here by hand.
QString helpText()
{
    return QStringLiteral(
        "Usage:\n"
        "  LumoConverter [--format mp4|mov|m4a|wav] [--layout N]... [--label] [--output-dir DIR]\n"
        "                [--memory-limit MB] [--verbose] [--from TIME] [--to TIME] [--recursive]\n"
        "                [--skip-existing] [--shard K/N] SOURCE.lumo|FOLDER...\n"
        "  LumoConverter --list-layouts SOURCE.lumo\n"
        "  LumoConverter --info SOURCE.lumo\n"
        "  LumoConverter -u B64SOURCE [-o B64OUTPUT] [-l COUNT [N]...] [-s PORT] [--memory-limit MB]\n"
        "                [--from TIME] [--to TIME]\n"
        "\n"
        "Converts .lumo recordings into 1280x720 H.264/AAC files, one file per layout. Layouts\n"
        "are the sections of layout.ini next to the program; each output is named after the\n"
        "recording: NAME_DESCRIPTION.mp4 (or .mov), DESCRIPTION being the layout's description.\n"
        "An existing file of that name is replaced once the new one is complete.\n"
        "\n"
        "Plain form:\n"
        "  --format mp4|mov   container of the outputs (default mp4); MP4 and MOV outputs carry\n"
        "                     chapters where content sharing starts and stops and cameras join\n"
        "                     or leave, and every output the recording's start as creation_time\n"
        "                     and its own base name as title\n"
        "  --format m4a|wav   the sound alone, one file per recording: NAME.m4a (AAC) or\n"
        "                     NAME.wav (16 kHz mono 16-bit PCM); --layout does not apply\n"
        "  --from TIME        start the outputs at TIME of the recording: seconds (12.5) or\n"
        "                     [h:]mm:ss[.mmm] (1:02:03.250); default: its start\n"
        "  --to TIME          end them at TIME; default: the recording's end. A range that is\n"
        "                     empty, reversed or outside the recording is refused (code 11)\n"
        "  --layout N         layout number, repeatable; default: the [default] layout of the\n"
        "                     recording's streams. Several layouts read the recording once.\n"
        "  --label            burn the date and time (UTC) into the top of the picture\n"
        "  --output-dir DIR   folder for the outputs (default: each recording's folder)\n"
        "  --memory-limit MB  memory the conversion may use, in megabytes (default: a quarter of\n"
        "                     the machine's memory, at least 400 and at most 4096); the encoders\n"
        "                     are planned within it. Below what one encoder needs, the\n"
        "                     conversion says so and uses one encoder. Also in the caller form.\n"
        "  --list-layouts     list the layouts that fit the recording: number, description,\n"
        "                     MOV and MP4 size estimates in MB, and the default mark\n"
        "  --info             print what the recording holds as one JSON object\n"
        "  --verbose          print every message of the FFmpeg libraries, the engine's traces and\n"
        "                     its plan (encoders, threads per encoder, passes, memory budget);\n"
        "                     without it a damaged recording ends with one summary line\n"
        "  --recursive        FOLDER arguments: the recordings of their subfolders too; with\n"
        "                     --output-dir the subfolders are made again under DIR\n"
        "  --skip-existing    leave out outputs that are already there: a killed batch resumes\n"
        "                     where it stopped (an unfinished output never has its final name)\n"
        "  --shard K/N        convert only the K-th of N shares of the sorted list of\n"
        "                     recordings (every N-th from the K-th), one share per machine\n"
        "  --help             this text\n"
        "  --version          the program's version\n"
        "A FOLDER stands for the *.lumo recordings in it, sorted by path. Several recordings\n"
        "are converted one after another; a failure does not stop the others and the exit code\n"
        "is that of the first failure. A batch (several recordings, a folder, --skip-existing\n"
        "or --shard) ends with the line \"N converted, N skipped, N failed\" on the error output.\n"
        "Ctrl-C cancels and removes unfinished outputs. A progress bar is shown when the output\n"
        "is a terminal.\n"
        "\n"
        "Caller form (used by the player):\n"
        "  -u B64SOURCE   source path as Base64 of its UTF-16LE code units\n"
        "  -o B64OUTPUT   output folder + \"/\" + the recording's file name, encoded the same way;\n"
        "                 without it the outputs go next to the source\n"
        "  -l COUNT [N]...\n"
        "                 layout count and numbers; COUNT 0 or no numbers: the default layout\n"
        "  -s PORT        send progress to 127.0.0.1:PORT and read \"cancel\" from PORT+1;\n"
        "                 without it nothing is sent over TCP\n"
        "  --from/--to    a time range, as in the plain form\n"
        "  Outputs are MOV. Progress messages are 5 bytes: a type byte, then a 32-bit\n"
        "  little-endian value. Type 0 progress: 0..100 while the recording is parsed,\n"
        "  101..200 while it is transcoded (195 and above: writing). Type 1: seconds left.\n"
        "  Type 2: finished, sent before the program exits.\n"
        "\n"
        "Exit codes:\n"
        "  0  success\n"
        "  1  no source given, source path not decodable, source missing or unreadable\n"
        "  2  output path not decodable, output folder missing or not a folder\n"
        "  3  layout.ini next to the program cannot be opened\n"
        "  4  no file can be created in the output folder\n"
        "  5  the output folder has less free space than the outputs need (estimate)\n"
        "  6  writing an output failed during the conversion (disk full)\n"
        "  7  conversion failed: bad command line, unknown layout, cancelled, decoder or\n"
        "     encoder failure\n"
        "  8  the source is not a recording or cannot be parsed\n"
        "  9  an output file cannot be created, started or finished\n"
        "  10 a stream shown by a chosen layout is H.261, which cannot be converted\n"
        "  11 --from/--to: the range is empty, reversed or outside the recording\n"
        "     (codes above 10 are not in the player's table)\n");
}

}  // namespace lumoconv
