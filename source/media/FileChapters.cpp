// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileChapters.h"

#include "FFmpegPtr.h"

#include <QFile>

namespace media {

// Opens the file with libavformat and copies its duration and chapter list out in milliseconds.
// Both outputs are cleared first, so a failed open leaves an empty list and a length of 0.
bool readFileChapters(const QString& fileName, QVector<lumo::Chapter>* chapters, qint64* lengthMs)
{
    chapters->clear();
    *lengthMs = 0;
    AVFormatContext* raw = nullptr;
    if (avformat_open_input(&raw, QFile::encodeName(fileName).constData(), nullptr, nullptr) < 0)
        return false;
    const InputContextPtr input(raw);
    // An unknown duration is negative and leaves the length at 0.
    if (input->duration > 0)
        *lengthMs = av_rescale(input->duration, 1000, AV_TIME_BASE);
    for (unsigned i = 0; i < input->nb_chapters; ++i) {
        const AVChapter* c = input->chapters[i];
        const AVDictionaryEntry* title = av_dict_get(c->metadata, "title", nullptr, 0);
        const AVRational ms{1, 1000};
        // Each chapter has its own time base: a start of 90000 in units of 1/90000 becomes 1000
        // ms.
        chapters->append(lumo::Chapter{av_rescale_q(c->start, c->time_base, ms), av_rescale_q(c->end, c->time_base, ms),
                                       title ? QString::fromUtf8(title->value) : QString()});
    }
    return true;
}

}  // namespace media
