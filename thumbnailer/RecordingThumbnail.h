// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of a recording that file managers show: its default layout, composed by the
// conversion engine as a conversion would show it, at about a tenth of its length. Only what
// that needs is read: the chunk heads up to that moment, and the elements from the header
// chunk before it on (a stream's first picture after a header is intra coded).
#pragma once

#include <QImage>
#include <QString>
#include <QtGlobal>

namespace lumoconv {
class LayoutFile;
}

class RecordingThumbnail {
public:
    enum Result {
        Ok,
        CannotOpen,    // missing, not a regular file, unreadable
        NotRecording,  // no header chunk at the start
        NoLayout,      // the streams have no default layout
        NoPicture,     // no stream of the layout gave a picture
        Failed,        // allocation or scaling failed
    };

    // Percent of the declared length at which the layout is composed.
    static constexpr int kMomentPercent = 10;
    // Decoding stops after this long and the picture as it stands is taken (header chunks far
    // apart would otherwise mean decoding minutes of video).
    static constexpr int kDecodeBudgetMs = 600;
    static constexpr int kMaxSize = 2048;

    // Composes the recording and scales it so that its longer side is `size` pixels
    // (1..kMaxSize). When the layout shows content and none was shared by the moment, the
    // moment moves on to the first content picture.
    Result make(const QString& fileName, const lumoconv::LayoutFile& layouts, int size, QImage& image);

    int layout() const { return m_layout; }
    // The moment composed, in ms from the start of the recording.
    qint64 momentMs() const { return m_momentMs; }

private:
    int m_layout = -1;
    qint64 m_momentMs = 0;
};
