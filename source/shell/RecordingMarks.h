// SPDX-License-Identifier: GPL-3.0-or-later
// The moments a recording marks by itself: content sharing starts and stops, a camera joins
// or leaves (the stream events of its header chunks). Found once per recording on a thread of
// its own; the window shows them on the seek bar and in its menu, and N and P go to them.
#pragma once

#include "StreamEvents.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QMenu;
class QThread;

class RecordingMarks : public QObject
{
    Q_OBJECT

public:
    struct Mark
    {
        quint32 timeMs = 0;
        int stream = 0;
        bool started = true;
    };

    explicit RecordingMarks(QObject *parent = nullptr);
    ~RecordingMarks() override;

    // Starts finding the marks of path (nothing when it is the recording already known).
    void setRecording(const QString &path);
    QString recording() const { return m_strPath; }
    const QList<Mark> &marks() const { return m_marks; }
    // Blocks until the marks of the current recording are known (tests, at most waitMs).
    bool waitReady(int waitMs);

    // The mark after (before) the time given, allowing for the second a jump needs to show
    // itself; -1 when there is none.
    qint64 next(quint32 ms) const;
    qint64 previous(quint32 ms) const;

    // "Content shared at 0:12:34" and the like.
    static QString text(const Mark &mark);
    // The marks as menu entries that go to them; nothing when there are none.
    void addMenu(QMenu *menu, const std::function<void(quint32)> &go) const;

signals:
    void changed();

private:
    void found(const QString &path, const std::vector<lumo::StreamEvent> &events);

    QString m_strPath;
    QList<Mark> m_marks;
    std::unique_ptr<QThread> m_pScan;
};
