// SPDX-License-Identifier: GPL-3.0-or-later
// What ffprobe and ffmpeg say of a written media file: its streams, and whether it decodes
// from start to end without an error.
#pragma once

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace mediaprobe {

struct StreamInfo {
    QString codec;
    QString type;
    int width = 0;
    int height = 0;
    double duration = 0;
    int frames = 0;
};

struct FileInfo {
    bool ok = false;
    QString formatName;
    double duration = 0;
    QList<StreamInfo> streams;

    const StreamInfo* stream(const QString& type) const
    {
        for (const StreamInfo& s : streams)
            if (s.type == type)
                return &s;
        return nullptr;
    }
};

inline FileInfo probe(const QString& file)
{
    FileInfo info;
    QProcess p;
    p.start(QStringLiteral("ffprobe"), {"-v", "error", "-count_packets", "-show_entries",
                                        "stream=codec_type,codec_name,width,height,duration,nb_read_packets:"
                                        "format=format_name,duration",
                                        "-of", "json", file});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return info;
    const QJsonObject root = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    info.formatName = root.value("format").toObject().value("format_name").toString();
    info.duration = root.value("format").toObject().value("duration").toString().toDouble();
    for (const QJsonValue& v : root.value("streams").toArray()) {
        const QJsonObject o = v.toObject();
        StreamInfo s;
        s.codec = o.value("codec_name").toString();
        s.type = o.value("codec_type").toString();
        s.width = o.value("width").toInt();
        s.height = o.value("height").toInt();
        s.duration = o.value("duration").toString().toDouble();
        s.frames = o.value("nb_read_packets").toString().toInt();
        info.streams.append(s);
    }
    info.ok = true;
    return info;
}

// Error output of decoding the whole file (empty when it decodes cleanly); "failed" when
// ffmpeg cannot run or fails.
inline QString decodeErrors(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), {"-v", "error", "-nostdin", "-i", file, "-f", "null", "-"});
    if (!p.waitForFinished(120000))
        return QStringLiteral("failed: timeout");
    const QString errors = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
    if (p.exitCode() != 0)
        return QStringLiteral("failed: ") + errors;
    return errors;
}

// The file's sound decoded by ffmpeg as 16 kHz mono signed 16-bit samples; empty on failure.
inline QByteArray decodeAudio(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), {"-v", "error", "-nostdin", "-i", file, "-vn", "-f", "s16le", "-ac", "1",
                                       "-ar", "16000", "-"});
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput();
}

// The picture shown at a time of the file, decoded by ffmpeg; null when there is none.
inline QImage pictureAt(const QString& file, double seconds)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), {"-v", "error", "-nostdin", "-ss", QString::number(seconds), "-i", file,
                                       "-frames:v", "1", "-f", "image2pipe", "-c:v", "png", "-"});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QImage();
    return QImage::fromData(p.readAllStandardOutput(), "PNG");
}

}  // namespace mediaprobe
