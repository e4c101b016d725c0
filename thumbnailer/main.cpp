// SPDX-License-Identifier: GPL-3.0-or-later
// zidadarero-thumbnailer -s SIZE INPUT OUTPUT: the PNG a file manager shows for a recording
// (the freedesktop thumbnailer convention). File managers run it on every file they show, so
// its time and memory are bounded whatever the file holds.
#include "LayoutFile.h"
#include "RecordingThumbnail.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QTextStream>

extern "C" {
#include <libavutil/log.h>
}

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// A file that makes the program take longer than this is not worth a picture.
constexpr unsigned kWatchdogSeconds = 5;
constexpr rlim_t kAddressSpaceBytes = rlim_t(1) << 30;

enum Exit { ExitOk = 0, ExitUsage = 1, ExitUnreadable = 2, ExitNoPicture = 3, ExitWriteFailed = 4 };

const char* const kUsage =
    "Usage:\n"
    "  zidadarero-thumbnailer -s SIZE INPUT OUTPUT\n"
    "  zidadarero-thumbnailer --help | --version\n"
    "\n"
    "Writes OUTPUT, a PNG of the recording INPUT: its default layout at about a tenth of its\n"
    "length (at the first content picture when content is shared later), SIZE pixels wide\n"
    "(1 to 2048).\n"
    "\n"
    "Exit codes:\n"
    "  0  written\n"
    "  1  bad command line\n"
    "  2  INPUT is no readable recording\n"
    "  3  no picture could be made of it\n"
    "  4  OUTPUT cannot be written\n";

void bound()
{
    // SIGALRM ends the process: a hang shows as a failed thumbnail.
    alarm(kWatchdogSeconds);
    rlimit space{};
    if (getrlimit(RLIMIT_AS, &space) == 0 && (space.rlim_cur == RLIM_INFINITY || space.rlim_cur > kAddressSpaceBytes)) {
        space.rlim_cur = kAddressSpaceBytes;
        setrlimit(RLIMIT_AS, &space);
    }
    // The decoders' threads would each reserve a malloc arena of 64 MB under the limit.
    mallopt(M_ARENA_MAX, 1);
}

int fail(const QString& message, int code)
{
    QTextStream(stderr) << "zidadarero-thumbnailer: " << message << '\n';
    return code;
}

}  // namespace

int main(int argc, char* argv[])
{
    bound();
    QCoreApplication app(argc, argv);
    av_log_set_level(AV_LOG_QUIET);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 1 && (args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h"))) {
        QTextStream(stdout) << kUsage;
        return ExitOk;
    }
    if (args.size() == 1 && args.first() == QLatin1String("--version")) {
        QTextStream(stdout) << "zidadarero-thumbnailer " ZD_VERSION "\n";
        return ExitOk;
    }
    bool sizeOk = false;
    const int size = args.size() == 4 && args.at(0) == QLatin1String("-s") ? args.at(1).toInt(&sizeOk) : 0;
    if (!sizeOk || size < 1 || size > RecordingThumbnail::kMaxSize) {
        QTextStream(stderr) << kUsage;
        return ExitUsage;
    }
    const QString input = args.at(2);
    const QString output = args.at(3);

    lumoconv::LayoutFile layouts;
    if (!layouts.load(QCoreApplication::applicationDirPath() + QStringLiteral("/layout.ini")))
        return fail(QStringLiteral("cannot open layout.ini"), ExitNoPicture);
    RecordingThumbnail thumbnail;
    QImage image;
    switch (thumbnail.make(input, layouts, size, image)) {
    case RecordingThumbnail::Ok:
        break;
    case RecordingThumbnail::CannotOpen:
    case RecordingThumbnail::NotRecording:
        return fail(QStringLiteral("%1 is no readable recording").arg(input), ExitUnreadable);
    default:
        return fail(QStringLiteral("no picture of %1").arg(input), ExitNoPicture);
    }
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
        return fail(QStringLiteral("cannot write %1").arg(output), ExitWriteFailed);
    return ExitOk;
}
