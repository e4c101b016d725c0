// SPDX-License-Identifier: GPL-3.0-or-later
// The burnt-in date-and-time label: the time (UTC) drawn as an outlined path into a 1280 x 50
// image whose non-black pixels replace the luma of the top rows of a picture.
#pragma once

#include <QImage>
#include <QString>
#include <QtGlobal>

#include <vector>

struct AVFrame;

namespace convert {

constexpr int kLabelWidth = 1280;
constexpr int kLabelHeight = 50;

QString labelText(qint64 msSinceEpoch);

class IfLabel {
public:
    IfLabel();

    // Draws the label for the time into the picture's luma plane (top 50 rows).
    void drawInto(AVFrame* picture, qint64 msSinceEpoch);

    // The label image of the last drawn text (RGB 8-8-8), for tests.
    const QImage& image() const { return m_image; }

private:
    void render(const QString& text);

    QImage m_image;
    QString m_text;
    std::vector<uint8_t> m_luma;  // 0: leave the picture pixel
};

}  // namespace convert
