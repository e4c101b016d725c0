// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one conversion through IfConvertAVI in the test's event loop and collects what the
// front end would see; reads outputs back with ffprobe/ffmpeg.
#pragma once

#include "IfConvertAVI.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

struct ConvertRun {
    QList<int> codes;
    QList<uint> completes;
    QList<uint> words;
    bool finished = false;  // a final code (0 or 3) or a failure arrived
    int undecodable = -1;   // the engine's undecodable pictures when the run ended
    int memoryLimitMB = 0;  // the run's budget; 0: the machine's default

    // Runs until a final code arrives, or a failure code then `settleMs` more, or the time
    // limit passes. `during` is called on every progress report.
    void run(const QString& input, const QList<ConvertOutput>& outputs, bool label, int limitMs = 120000,
             const std::function<void(IfConvertAVI&, ConvertRun&)>& during = {}, int settleMs = 1500)
    {
        auto engine = std::make_unique<IfConvertAVI>(input, outputs, label, nullptr, memoryLimitMB);
        IfConvertAVI* raw = engine.get();
        QObject::connect(engine.get(), &IfConvertAVI::receivedComplete, [this, raw](COMPLETE_CODE code) {
            codes.append(int(code));
            undecodable = raw->undecodablePictures();
        });
        QObject::connect(engine.get(), &IfConvertAVI::sendProgress, [this, raw, during](uint, uint complete, uint word) {
            completes.append(complete);
            words.append(word);
            if (during)
                during(*raw, *this);
        });
        QElapsedTimer timer;
        timer.start();
        qint64 failedAt = -1;
        while (timer.elapsed() < limitMs) {
            QTest::qWait(20);
            if (codes.contains(0) || codes.contains(3))
                break;
            if (failedAt < 0 && !codes.isEmpty())
                failedAt = timer.elapsed();
            if (failedAt >= 0 && timer.elapsed() - failedAt > settleMs)
                break;
        }
        finished = !codes.isEmpty();
        engine.reset();
    }
};

inline QJsonObject ffprobe(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_streams"),
                                        QStringLiteral("-show_format"), QStringLiteral("-of"), QStringLiteral("json"), file});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// Decodes picture `index` of the file as raw 1280x720 YUV 4:2:0; empty on failure.
inline QByteArray decodePicture(const QString& file, int index)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), file, QStringLiteral("-vf"),
             QStringLiteral("select=eq(n\\,%1)").arg(index), QStringLiteral("-vframes"), QStringLiteral("1"),
             QStringLiteral("-f"), QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
             QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    const QByteArray out = p.readAllStandardOutput();
    return out.size() == 1280 * 720 * 3 / 2 ? out : QByteArray();
}

struct Yuv {
    int y, u, v;
};

// Mean colour of a rectangle of a raw 1280x720 picture.
inline Yuv meanColour(const QByteArray& raw, int x, int y, int w, int h)
{
    const auto* p = reinterpret_cast<const uchar*>(raw.constData());
    const uchar* up = p + 1280 * 720;
    const uchar* vp = up + 640 * 360;
    qint64 sy = 0, su = 0, sv = 0;
    for (int r = y; r < y + h; ++r)
        for (int c = x; c < x + w; ++c) {
            sy += p[r * 1280 + c];
            su += up[(r / 2) * 640 + c / 2];
            sv += vp[(r / 2) * 640 + c / 2];
        }
    const qint64 n = qint64(w) * h;
    return {int(sy / n), int(su / n), int(sv / n)};
}

inline bool near(const Yuv& a, const Yuv& b, int tolerance = 12)
{
    return qAbs(a.y - b.y) <= tolerance && qAbs(a.u - b.u) <= tolerance && qAbs(a.v - b.v) <= tolerance;
}
