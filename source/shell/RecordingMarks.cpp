// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingMarks.h"
#include "ClockTime.h"

#include "LumoFormat.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMenu>
#include <QPointer>
#include <QThread>

namespace {

// A jump lands a little before or after its target; a mark this close counts as reached.
constexpr quint32 kReachedMs = 1500;

}  // namespace

RecordingMarks::RecordingMarks(QObject *parent) : QObject(parent) {}

RecordingMarks::~RecordingMarks()
{
    // Destroying a QThread that still runs aborts the program, so the scan has to finish first.
    if (m_pScan)
        m_pScan->wait();
}

void RecordingMarks::setRecording(const QString &path)
{
    if (path == m_strPath)
        return;
    // Set before the scan starts, because found() compares its result with this path.
    m_strPath = path;
    m_marks.clear();
    emit changed();
    // The reset() below destroys the old thread object, which must have ended by then. The caller
    // is blocked until that scan is over.
    if (m_pScan)
        m_pScan->wait();
    if (path.isEmpty())
        return;
    QPointer<RecordingMarks> self(this);
    // The scan works on its own copy of the path and a shared event list, which stays alive until
    // the queued call has used it.
    m_pScan.reset(QThread::create([self, path] {
        auto events = std::make_shared<std::vector<lumo::StreamEvent>>();
        lumo::scanStreamEvents(path, *events);
        // The queued call runs found() on this object's thread, so the scan thread does not touch
        // m_marks.
        if (self)
            QMetaObject::invokeMethod(self, [self, path, events] {
                if (self)
                    self->found(path, *events);
            }, Qt::QueuedConnection);
    }));
    m_pScan->start();
}

void RecordingMarks::found(const QString &path, const std::vector<lumo::StreamEvent> &events)
{
    // A result of an earlier scan may still be queued when the recording changes; it is dropped
    // here.
    if (path != m_strPath)
        return;
    m_marks.clear();
    for (const lumo::StreamEvent &event : events) {
        // The streams there from the start mark nothing.
        if (event.timeMs == 0)
            continue;
        m_marks.append({event.timeMs, event.stream, event.started});
    }
    emit changed();
}

bool RecordingMarks::waitReady(int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    if (m_pScan && !m_pScan->wait(deadline))
        return false;
    // The end of the thread only means that its result is queued. Delivering it here makes the
    // marks ready without a running event loop.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    return true;
}

qint64 RecordingMarks::next(quint32 ms) const
{
    for (const Mark &mark : m_marks) {
        // From 10000 ms a mark at 11500 is passed over and one at 11501 is taken. The first hit is
        // the nearest only if the events come in time order.
        if (mark.timeMs > ms + kReachedMs)
            return mark.timeMs;
    }
    return -1;
}

qint64 RecordingMarks::previous(quint32 ms) const
{
    for (auto it = m_marks.crbegin(); it != m_marks.crend(); ++it) {
        // From 10000 ms a mark at 8500 counts as reached and 8499 is taken, so going back again
        // soon after a jump moves on to an earlier mark.
        if (it->timeMs + kReachedMs < ms)
            return it->timeMs;
    }
    return -1;
}

QString RecordingMarks::text(const Mark &mark)
{
    const QString at = lumo::formatPlayerTime(mark.timeMs);
    switch (mark.stream) {
    case lumo::kStreamContent:
        return (mark.started ? tr("Content shared at %1")
                             : tr("Content stopped at %1")).arg(at);
    case lumo::kStreamRemote:
        return (mark.started ? tr("Far camera at %1")
                             : tr("Far camera left at %1")).arg(at);
    default:
        return (mark.started ? tr("Near camera at %1")
                             : tr("Near camera left at %1")).arg(at);
    }
}

void RecordingMarks::addMenu(QMenu *menu, const std::function<void(quint32)> &go) const
{
    QMenu *list = menu->addMenu(tr("Marks"));
    for (const Mark &mark : m_marks) {
        // Copied into the entry, which then does not depend on m_marks being unchanged.
        const quint32 time = mark.timeMs;
        list->addAction(text(mark), menu, [go, time] { go(time); });
    }
    list->setEnabled(!m_marks.isEmpty());
}
