// SPDX-License-Identifier: GPL-3.0-or-later
// First stage of a conversion, in a thread of its own: reads the recording once, in time
// order within a window of 30 video elements (and at most 32 MiB of them; an element longer
// than any picture is damage and skipped, one stamped far past the end dropped), has each
// element decoded once (the video streams each on a thread of its own) and hands the
// pictures and samples to every output's composer.
#pragma once

#include "CompleteCode.h"

#include <QFile>
#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>

#include <atomic>

#include <memory>
#include <vector>

class IfCodec;
class IfComposer;
class IfDecoder;
class IfStreamDecoder;
struct AVFrame;

class IfLoadAndDecode : public QThread {
    Q_OBJECT
public:
    static constexpr int kWindow = 30;
    // The window holds at most this many payload bytes: a few damaged lengths cannot make
    // the reading hold gigabytes.
    static constexpr qint64 kWindowBytes = 32 * 1024 * 1024;

    struct Element {
        int stream = 0;           // 0 local, 1 remote, 2 content
        qint64 time = 0;          // ms since 1970
        QByteArray payload;       // empty for a blank record
        quint32 length = 0;
        quint64 offset = 0;
    };

    // Neither the decoder nor the codecs are owned. composerQueue: items each output's composer
    // may hold (each waiting picture holds its decoded and its scaled copy).
    IfLoadAndDecode(const QString& inputFile, IfDecoder* decoder, const QList<IfCodec*>& codecs,
                    int composerQueue = 16, QObject* parent = nullptr);
    ~IfLoadAndDecode() override;

    // Sets the cancel flag; the reading answers it with code 1 (and 2 if it had reached a bad
    // tag). The thread ends on destruction.
    void cancel();

    // Element list, exposed for tests of the ordering.
    // Adds a record unless the stream is not converted; false then. A length of 0 makes a
    // blank record at the end; others go after the last record not later than them.
    bool addElement(quint64 offset, int stream, qint64 time, quint32 length, Element** added = nullptr);
    const QList<Element*>& elements() const { return m_elements; }
    // File offset where reading met data it could not read (a bad tag, a chunk running past
    // the end, a failed read); -1 while the data read well.
    qint64 readingStoppedAt() const { return m_nStoppedAt.load(); }
    void setStreamMask(int mask) { m_nStreamMask = mask; }
    // Before the reading starts: where a range starts, in ms from the first header.
    void setRangeStart(qint64 fromMs) { m_nFromMs = fromMs; }

signals:
    void internalProcess();
    void sendProgress(uint complete, uint leftTime);
    void sendComplete(COMPLETE_CODE code);
    // After the last code of the run, on every path.
    void sendStopped();

private slots:
    void onInternalProcess();

private:
    std::atomic<qint64> m_nStoppedAt{-1};
    bool isCanceled();
    bool processFirst();
    bool processAll();
    void clearElements();
    void blank(int stream);
    void stopComposers(bool drain);
    void setCodec(int stream, int codecId);

    QString m_strFileName;
    QFile m_file;
    QMutex m_mutex;
    IfDecoder* m_pDecoder;
    QList<IfCodec*> m_codecs;
    QList<Element*> m_elements;
    qint64 m_nWindowBytes = 0;
    std::vector<std::unique_ptr<IfComposer>> m_composers;  // one per codec, while reading
    std::unique_ptr<IfStreamDecoder> m_decoding[3];         // one per video stream, while reading
    const AVFrame* m_stills[3] = {nullptr, nullptr, nullptr};
    bool m_bCancel = false;
    int m_nStreamMask = 0;
    qint64 m_nFromMs = 0;
    const int m_nComposerQueue;
};
