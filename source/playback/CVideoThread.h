// SPDX-License-Identifier: GPL-3.0-or-later
// Decodes the local, remote and content streams and draws them, each fitted into the place
// its layout gives it, on the 1024 x 576 screen surface. A YUV canvas mirrors the screen for
// the combined recording; while export is on, pictures go to the encoder thread.
#pragma once

#include "FFmpegPtr.h"
#include "FileQueueElement.h"
#include "VideoLayout.h"

#include <QImage>
#include <QMutex>
#include <QRect>
#include <QThread>
#include <QVector>

#include <functional>

struct SDL_Surface;

class CVideoThread : public QThread {
    Q_OBJECT
public:
    static constexpr int kStreamCount = 3;
    static constexpr int kCombined = 3;       // export type of the combined picture
    static constexpr int kCombinedSlotMs = 40; // one combined picture per 40 ms of media time
    // Pictures handed to the encoder and not yet freed by it; beyond this, pictures for the
    // encoder are dropped instead of piling up in its queue.
    static constexpr int kMaxPicturesWithEncoder = 100;

    explicit CVideoThread(QObject* parent = nullptr);
    ~CVideoThread() override;

    // The screen surface (32 bits per pixel), owned by the manager; set once.
    void setScreen(SDL_Surface* screen);
    // Closes the decoders, allocates the canvas and makes the thread accept elements.
    void prepare();
    // Next layout of the current stream mask; the screen is cleared.
    void switchLayout();
    // Export of one stream (0 local, 1 remote) or of the combined picture (3).
    void setExport(int type, bool on);
    // Saves the screen to fileName (format from its suffix) and returns a copy of it; a null
    // image when there is no screen.
    QImage snapshot(const QString& fileName);
    // A copy of the screen, taken under the mutex, for painting it.
    QImage grabScreen();
    // A copy of the part of the screen in rect, clipped to the screen and taken under the
    // mutex; its offset() is where that part lies. A null image when nothing is left.
    QImage grabScreen(const QRect& rect);
    // Calls use with the part of the screen in rect, clipped to the screen and wrapped in
    // place under the mutex (offset() is where it lies); use must not keep it, and is not
    // called when nothing is left. Painting straight from it spares a copy.
    void withScreen(const QRect& rect, const std::function<void(const QImage&)>& use);

    // State, for the owner and for tests.
    int inputType();
    int layoutIndex();
    int position(int stream);
    bool isStreamVisible(int stream);
    bool isStreamActive(int stream);
    int codecCode(int stream);
    bool hasDecoder(int stream);
    bool isActive();
    // Target rectangle of the picture last drawn for a stream (empty when none).
    QRect shownRect(int stream);
    int picturesWithEncoder();
    // Times the canvas was written to (drawn into, cleared or rebuilt).
    int canvasWrites();

    // Internal code of a codec identifier, used only to notice a change of codec.
    static int internalCodecCode(int codecId);

public slots:
    void Stop();
    // The end of the recording: like Stop, but the last picture stays on the screen.
    void End();
    void Jump();
    void onReceiveData(FileQueueElement element);

signals:
    // The frame belongs to the receiver, which frees it with av_frame_free.
    void encodeFrame(quint8 type, AVFrame* frame, quint64 ms);
    void stopEncode(quint8 type);
    // A part of the screen surface changed (emitted with the mutex free).
    void screenUpdated(QRect rect);

private:
    struct Stream {
        int position = playback::kPositionHidden;
        bool active = false;
        bool visible = false;
        bool exported = false;
        int codecCode = 0;
        media::CodecContextPtr decoder;
        media::SwsPtr scaler;    // decoded picture -> scaled YUV picture
        media::SwsPtr toScreen;  // scaled YUV picture -> screen pixels
        media::FramePtr scaled;
        media::FramePtr screenPixels;  // screen-format copy of scaled, rows padded for the converter
        QRect target;
    };
    // What was last drawn at a position: where, and from which source size.
    struct Shown {
        int x = 0, y = 0, sourceWidth = 0, sourceHeight = 0;
        bool operator==(const Shown& o) const
        {
            return x == o.x && y == o.y && sourceWidth == o.sourceWidth && sourceHeight == o.sourceHeight;
        }
        bool operator!=(const Shown& o) const { return !(*this == o); }
    };

    void processPending();
    void applyCodecInfo(const uint8_t* record);
    void applyLayout(const playback::Layout& layout);
    void setCodec(int stream, uint16_t codecId);
    void closeStream(int stream);
    void closeDecoder(int stream);
    void decodeAndShow(int stream, const uint8_t* payload, int length, quint64 time);
    void showPicture(int stream, AVFrame* picture, quint64 time);
    bool drawToScreen(Stream& s);
    void emitCombinedFrame(quint64 ms);
    void clearRect(const QRect& rect);
    void rebuildCanvas();
    void clearScreen(bool forgetMask);
    // Forgets what is shown where and the layout's mask, leaving the pixels.
    void forgetShown();
    void freePending();
    void reportUpdates();
    void resetCombinedClock();
    bool encoderConnected();
    void sendToEncoder(int type, media::FramePtr frame, quint64 ms);
    int picturesWithEncoderLocked() const;

    QMutex m_mutex;
    SDL_Surface* m_pScreen = nullptr;
    media::FramePtr m_canvas;
    int m_nLayoutIndex = 0;
    int m_nInputType = 1;
    int m_nRememberedMask = 0;
    Stream m_streams[kStreamCount];
    Shown m_shown[playback::kPositionCount];

    // Combined recording clock, ms of media time.
    quint64 m_nFirstTime = 0;
    quint64 m_nLatestTime = 0;
    quint64 m_nLastCombinedTime = 0;
    bool m_bCombinedSent = false;

    bool m_bActive = false;
    bool m_bCombinedExport = false;
    int m_nCanvasWrites = 0;
    QVector<FileQueueElement> m_pending;
    QVector<QRect> m_updated;  // drawn since the last report
    media::BufferPtr m_inFlight;  // marker carried by the pictures sent to the encoder
};
