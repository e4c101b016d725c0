// SPDX-License-Identifier: GPL-3.0-or-later
// When streams start and stop, from the header chunks of generated recordings.
#include "LumoFixtures.h"
#include "LumoFormat.h"
#include "RecordingInfo.h"
#include "StreamEvents.h"

#include <QFile>
#include <QtTest>

using lumo::StreamEvent;
using Events = std::vector<StreamEvent>;
Q_DECLARE_METATYPE(Events)

namespace {

const QString kLocal = QStringLiteral("h264:160x120@10");
const QString kRemote = QStringLiteral("h263:176x144@10");
const QString kContent = QStringLiteral("h264:320x240@5:pattern");

StreamEvent started(uint32_t ms, int stream) { return {ms, stream, true}; }
StreamEvent stopped(uint32_t ms, int stream) { return {ms, stream, false}; }

QString describe(const Events &events)
{
    QStringList parts;
    for (const StreamEvent &e : events)
        parts << QStringLiteral("%1:%2%3").arg(e.timeMs).arg(e.stream).arg(e.started ? "+" : "-");
    return parts.join(' ');
}

}  // namespace

class TestStreamEvents : public QObject
{
    Q_OBJECT

private slots:
    void events_data();
    void events();
    void unreadableFiles();
};

void TestStreamEvents::events_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<Events>("expected");
    const QStringList common{"--duration", "15", "--header-period", "1000", "--audio", "--local", kLocal};

    // Content from 5 s to 12 s, the far camera joining at 3 s.
    const QStringList meeting = QStringList(common) << "--remote" << kRemote << "--change" << "remote@0=none"
                                                    << "--change" << "remote@3=" + kRemote << "--change"
                                                    << "content@5=" + kContent << "--change" << "content@12=none";
    const Events meetingEvents{started(0, lumo::kStreamLocal), started(3000, lumo::kStreamRemote),
                               started(5000, lumo::kStreamContent), stopped(12000, lumo::kStreamContent)};
    QTest::newRow("meeting") << meeting << meetingEvents;
    // The element clock wraps through 2^32 between the marks.
    QTest::newRow("wrapped clock") << (QStringList(meeting) << "--base" << "4294962000") << meetingEvents;
    // A camera that leaves and comes back; a codec change on the way is no event.
    QTest::newRow("leave and return")
        << (QStringList(common) << "--remote" << kRemote << "--change" << "remote@4=none" << "--change"
                                << "remote@7=h264:176x144@10" << "--change" << "remote@9=" + kRemote)
        << Events{started(0, lumo::kStreamLocal), started(0, lumo::kStreamRemote), stopped(4000, lumo::kStreamRemote),
                  started(7000, lumo::kStreamRemote)};
    // One header for the whole recording: what it announces starts at 0, nothing stops.
    QTest::newRow("one header")
        << QStringList{"--duration", "4", "--header-period", "0", "--local", kLocal, "--content", kContent}
        << Events{started(0, lumo::kStreamLocal), started(0, lumo::kStreamContent)};
    // Damage between the marks: the walk goes on at the next header.
    QTest::newRow("damaged middle") << (QStringList(meeting) << "--damage" << "garbage:0.5:3000") << meetingEvents;
}

void TestStreamEvents::events()
{
    QFETCH(QStringList, args);
    QFETCH(Events, expected);
    QString path;
    QVERIFY(LumoFixtures::make(args, &path));
    Events events;
    QCOMPARE(lumo::scanStreamEvents(path, events), int(lumo::ScanOk));
    QVERIFY2(events == expected, qPrintable(describe(events) + QStringLiteral(" != ") + describe(expected)));
}

void TestStreamEvents::unreadableFiles()
{
    Events events{started(1, 1)};
    QCOMPARE(lumo::scanStreamEvents(LumoFixtures::tempDir() + QStringLiteral("/missing.lumo"), events),
             int(lumo::ScanCannotRead));
    QVERIFY(events.empty());
    const QString text = LumoFixtures::tempDir() + QStringLiteral("/notes.lumo");
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("these are notes, not a recording");
    file.close();
    QCOMPARE(lumo::scanStreamEvents(text, events), int(lumo::ScanNotRecording));
    QCOMPARE(lumo::scanStreamEvents(LumoFixtures::tempDir(), events), int(lumo::ScanCannotRead));
}

QTEST_GUILESS_MAIN(TestStreamEvents)
#include "test_streamevents.moc"
