// SPDX-License-Identifier: GPL-3.0-or-later
// LumoConverter: converts .lumo recordings into MOV or MP4 files with the conversion engine.
// The player starts it with the caller form and follows it over two TCP channels; people and
// scripts use the plain form (see --help).
#include "Commands.h"
#include "CommandLine.h"
#include "ConverterRun.h"
#include "ExitCodes.h"
#include "InterruptWatcher.h"
#include "LayoutFile.h"
#include "ProgressChannel.h"
#include "SingleInstance.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTextStream>

extern "C" {
#include <libavutil/log.h>
}

#include <malloc.h>
#include <sys/resource.h>

using namespace lumoconv;

namespace {

// Engine traces go to the debug output; a command-line tool keeps them for those who ask
// (--verbose or LUMOCONVERTER_DEBUG=1).
bool gVerbose = qEnvironmentVariableIntValue("LUMOCONVERTER_DEBUG") != 0;

void messageFilter(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (!gVerbose && (type == QtDebugMsg || type == QtInfoMsg || message.startsWith(QLatin1String("QStandardPaths:"))))
        return;
    QTextStream(stderr) << message << '\n';
}

int complain(const QString& message, int exitCode)
{
    QTextStream(stderr) << "LumoConverter: " << message << '\n';
    return exitCode;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Under an address-space limit, the malloc arenas of the encoders' many threads (64 MB of
    // address space each) would use the limit up long before memory runs short.
    rlimit addressSpace{};
    if (getrlimit(RLIMIT_AS, &addressSpace) == 0 && addressSpace.rlim_cur != RLIM_INFINITY)
        mallopt(M_ARENA_MAX, 1);
    qInstallMessageHandler(messageFilter);
    // The program has no window; the date-and-time label only needs fonts and a painter.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("LumoConverter"));
    av_log_set_level(AV_LOG_ERROR);

    Request request;
    const ParseResult parsed = parseCommandLine(app.arguments().mid(1), request);
    if (!parsed.ok)
        return complain(parsed.error, parsed.exitCode);
    // A decoder complains, at error level, about every damaged picture; those become the
    // summary line of the conversion unless every message is asked for.
    gVerbose = gVerbose || request.verbose;
    // The engine's traces are in categories that are off by default.
    if (gVerbose)
        QLoggingCategory::setFilterRules(QStringLiteral("zd.*.debug=true"));
    av_log_set_level(gVerbose ? AV_LOG_INFO : AV_LOG_FATAL);
    if (request.mode == Request::Help || request.mode == Request::Version) {
        QTextStream(stdout) << (request.mode == Request::Help ? helpText() : versionText());
        return ExitSuccess;
    }
    // Held by every running converter, so that the player neither starts a second conversion
    // beside it nor ends it as a leftover. A converter that died leaves a stale segment, which
    // the next one to settle makes afresh. LUMOCONVERTER_SEGMENT names another one (tests).
    SingleInstance segment(qEnvironmentVariable("LUMOCONVERTER_SEGMENT", QStringLiteral("SMForLumoConvert")), 1);
    segment.settle();

    if (request.mode == Request::Info)
        return printRecordingInfo(request.sources.first());

    ProgressChannel channel;
    if (request.port != 0 && !channel.open(quint16(request.port)))
        complain(QStringLiteral("cannot connect to 127.0.0.1:%1 and %2; no progress is sent")
                     .arg(request.port)
                     .arg(request.port + 1),
                 0);
    // Every run that reached the caller tells it that the work is over before exiting.
    const auto endRun = [&channel](int exitCode) {
        channel.finished();
        channel.close();
        return exitCode;
    };

    LayoutFile layouts;
    if (!layouts.load(QCoreApplication::applicationDirPath() + QStringLiteral("/layout.ini")))
        return endRun(complain(QStringLiteral("Can't open layout.ini!"), ExitNoLayoutFile));
    if (request.mode == Request::ListLayouts)
        return printFittingLayouts(request.sources.first(), layouts);

    ConverterRun run(request, layouts, channel.isOpen() ? &channel : nullptr);
    InterruptWatcher interrupts;
    QObject::connect(&channel, &ProgressChannel::cancelRequested, &run, &ConverterRun::cancel);
    QObject::connect(&interrupts, &InterruptWatcher::interrupted, &run, &ConverterRun::cancel);
    QObject::connect(&run, &ConverterRun::finished, &app, [](int exitCode) { QCoreApplication::exit(exitCode); });
    run.start();
    return endRun(app.exec());
}
