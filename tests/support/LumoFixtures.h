// SPDX-License-Identifier: GPL-3.0-or-later
// Test recordings made at test time with the project's generator (ZD_LUMOGEN).
//
//   QString path;
//   QVERIFY(LumoFixtures::make({"--duration", "2", "--local", "h264:320x240"}, &path));
//
// Files go to one temporary directory per test process (under ZD_TEST_TMP when set), removed
// when the process ends.
#pragma once

#include <QAtomicInt>
#include <QDir>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstdint>

namespace LumoFixtures {

// The directory that holds this process's recordings; empty if it cannot be made.
inline QString tempDir()
{
    static QTemporaryDir dir([] {
        const QString base = qEnvironmentVariable("ZD_TEST_TMP", QDir::tempPath());
        QDir().mkpath(base);
        return base + QStringLiteral("/lumo-XXXXXX");
    }());
    return dir.isValid() ? dir.path() : QString();
}

// Runs lumogen with `args`; stdout goes to *output if given. Failures are reported with
// qWarning (lumogen's messages included) and return false.
inline bool run(const QStringList &args, QString *output = nullptr)
{
    QProcess process;
    process.start(QStringLiteral(ZD_LUMOGEN), args);
    if (!process.waitForFinished(60000)) {
        qWarning("lumogen did not finish: %s", qPrintable(process.errorString()));
        process.kill();
        process.waitForFinished();
        return false;
    }
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    if (output)
        *output = out;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("lumogen %s failed: %s", qPrintable(args.join(' ')),
                 qPrintable(QString::fromLocal8Bit(process.readAllStandardError())));
        return false;
    }
    return true;
}

// Writes a recording made from `args` (without --out) and sets *path to it. `name` picks
// the file name; by default every call gets a new one.
inline bool make(const QStringList &args, QString *path, const QString &name = QString())
{
    static QAtomicInt counter;
    const QString dir = tempDir();
    if (dir.isEmpty()) {
        qWarning("no temporary directory for recordings");
        return false;
    }
    *path = dir + QLatin1Char('/')
            + (name.isEmpty() ? QStringLiteral("rec%1.lumo").arg(counter.fetchAndAddRelaxed(1)) : name);
    return run(QStringList(args) << QStringLiteral("--quiet") << QStringLiteral("--out") << *path);
}

// Writes the payloads of one stream ("local", "remote", "content", "audio") of a recording
// back to back into *outPath (an elementary stream, or raw G.722).
inline bool dump(const QString &recording, const QString &stream, QString *outPath)
{
    *outPath = recording + QLatin1Char('.') + stream;
    return run({QStringLiteral("--dump"), stream, QStringLiteral("--in"), recording, QStringLiteral("--out"), *outPath});
}

// Reads the picture number that the stream field "counter" draws along the top edge of a
// decoded picture, from its luma plane.
inline int pictureNumber(const uint8_t *luma, int linesize, int width)
{
    const int block = width >= 256 ? 16 : 8;
    int number = 0;
    for (int bit = 0; bit < 16; ++bit) {
        int sum = 0;  // the inner half of the block, away from coding artefacts at its edges
        for (int y = block / 4; y < block * 3 / 4; ++y)
            for (int x = block / 4; x < block * 3 / 4; ++x)
                sum += luma[y * linesize + bit * block + x];
        number = (number << 1) | (sum > 125 * (block / 2) * (block / 2) ? 1 : 0);
    }
    return number;
}

}  // namespace LumoFixtures
