// SPDX-License-Identifier: GPL-3.0-or-later
#include "DumpLog.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Checks the log by writing lines through DUMP_LOG or dumpLog into a temporary folder and reading
// the file back with linesOf. The tests share one process and one current log file, so those that
// write lines to a file of their own first name it with setDumpLogFile. Only the first test relies
// on the default name, which is why the order of the slots matters. The function name tests touch
// no file and call dumplog::functionName directly.
QList<QByteArray> linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    // Each line ends in a newline, so split leaves an empty last piece: "a\nb\n" gives a, b and an
    // empty one. An empty file gives an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Groups 1 to 6 are the time stamp, 7 the level, 8 the message, 9 the file, 10 the function and 11
// the line number; the tests pick them by these numbers.
const QRegularExpression kLine(QStringLiteral(
    R"(^(\d{4})\.(\d\d)\.(\d\d) (\d\d):(\d\d):(\d\d) \| (\w+)\| MSG:(.*)\| FILE:(.*)\| FUNC:(.*)\| LINE:(\d+)$)"));

// Logs m_count numbered lines filled with its own letter, so that a line mixed from two threads
// shows up in the letter, the number or the length.
class Writer : public QThread
{
public:
    Writer(char tag, int count) : m_tag(tag), m_count(count) {}
    void run() override
    {
        // Long enough to make mixing visible, yet with letter and number at most 906 characters,
        // below the cut at 1023.
        const QByteArray filler(900, m_tag);
        for (int i = 0; i < m_count; ++i)
            DUMP_LOG(LOG_TRACE, "%c %d %s", m_tag, i, filler.constData());
    }

private:
    char m_tag;
    int m_count;
};

}  // namespace

class TestDumpLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Must stay first: it needs a process that has not logged yet.
    void firstLineGoesToDumpLogInCurrentFolder();
    void lineFormat_data();
    void lineFormat();
    void longMessageIsCutAt1023();
    void threadsWriteWholeLines();
    void setDumpLogFileAppends();
    void unopenableFileIsIgnored();
    void functionName_data();
    void functionName();

private:
    QTemporaryDir m_dir;
};

void TestDumpLog::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The default log name has no folder, so this sends it to the temporary one.
    QVERIFY(QDir::setCurrent(m_dir.path()));
}

void TestDumpLog::firstLineGoesToDumpLogInCurrentFolder()
{
    // Before the first line no name is set; the macro call below brings in the default.
    QVERIFY(dumpLogFile().isEmpty());
    // The macro call has to stay on the very next line, or the line number compared below is
    // wrong.
    const int line = __LINE__ + 1;
    DUMP_LOG(LOG_TRACE, "close recording stream %d.", 0);

    QCOMPARE(dumpLogFile(), QStringLiteral("dumpLog.txt"));
    const QList<QByteArray> lines = linesOf(m_dir.filePath(QStringLiteral("dumpLog.txt")));
    QCOMPARE(lines.size(), 1);
    const QRegularExpressionMatch m = kLine.match(QString::fromLatin1(lines.first()));
    QVERIFY2(m.hasMatch(), lines.first().constData());
    QCOMPARE(m.captured(7), QStringLiteral("Trace"));
    QCOMPARE(m.captured(8), QStringLiteral("close recording stream 0."));
    QCOMPARE(m.captured(9), QStringLiteral("tests/common/tst_dumplog.cpp"));
    QCOMPARE(m.captured(10), QStringLiteral("TestDumpLog::firstLineGoesToDumpLogInCurrentFolder"));
    QCOMPARE(m.captured(11).toInt(), line);

    // The time stamp is local time now, 24-hour clock.
    const QDateTime stamp = QDateTime::fromString(lines.first().left(19), QStringLiteral("yyyy.MM.dd hh:mm:ss"));
    QVERIFY(stamp.isValid());
    QVERIFY(qAbs(stamp.secsTo(QDateTime::currentDateTime())) < 5);
}

void TestDumpLog::lineFormat_data()
{
    // Levels are given as plain numbers, which pins each number to its word in the log. The
    // backslash in the file name has to come through unchanged.
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("trace") << 0 << QByteArray(" | Trace| MSG:x=7 \xe9| FILE:source\\EncodeThread.cpp| FUNC:EncodeThread::uninitRecordingEncoder| LINE:266");
    QTest::newRow("debug") << 1 << QByteArray(" | Debug| MSG:x=7 \xe9| FILE:source\\EncodeThread.cpp| FUNC:EncodeThread::uninitRecordingEncoder| LINE:266");
    QTest::newRow("warning") << 2 << QByteArray(" | Warning| MSG:x=7 \xe9| FILE:source\\EncodeThread.cpp| FUNC:EncodeThread::uninitRecordingEncoder| LINE:266");
    QTest::newRow("error") << 3 << QByteArray(" | Error| MSG:x=7 \xe9| FILE:source\\EncodeThread.cpp| FUNC:EncodeThread::uninitRecordingEncoder| LINE:266");
    QTest::newRow("fatal") << 4 << QByteArray(" | Fatal| MSG:x=7 \xe9| FILE:source\\EncodeThread.cpp| FUNC:EncodeThread::uninitRecordingEncoder| LINE:266");
}

void TestDumpLog::lineFormat()
{
    QFETCH(int, level);
    QFETCH(QByteArray, expected);
    const QString path = m_dir.filePath(QStringLiteral("format.txt"));
    // The log appends, so without this the second data row would find two lines.
    QFile::remove(path);
    setDumpLogFile(path);
    // Message bytes are Latin-1 and reach the file unchanged.
    dumpLog(level, "source\\EncodeThread.cpp", 266, "EncodeThread::uninitRecordingEncoder", "x=%d %s", 7, "\xe9");
    const QList<QByteArray> lines = linesOf(path);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first().mid(19), expected);
}

void TestDumpLog::longMessageIsCutAt1023()
{
    const QString path = m_dir.filePath(QStringLiteral("long.txt"));
    setDumpLogFile(path);
    const QByteArray text(2000, 'm');
    // Of 2000 characters 1023 stay and 977 go, but the file, function and line fields still
    // follow. The second call, with exactly 1023, shows that a message at the limit loses nothing.
    dumpLog(LOG_TRACE, "f.cpp", 1, "A::b", "%s", text.constData());
    dumpLog(LOG_TRACE, "f.cpp", 2, "A::b", "%s", text.left(1023).constData());
    const QList<QByteArray> lines = linesOf(path);
    QCOMPARE(lines.size(), 2);
    const QByteArray cut = " | Trace| MSG:" + text.left(1023) + "| FILE:f.cpp| FUNC:A::b| LINE:";
    QCOMPARE(lines.at(0).mid(19), cut + "1");
    QCOMPARE(lines.at(1).mid(19), cut + "2");
}

void TestDumpLog::threadsWriteWholeLines()
{
    const QString path = m_dir.filePath(QStringLiteral("threads.txt"));
    setDumpLogFile(path);
    const int perThread = 300;
    Writer a('a', perThread);
    Writer b('b', perThread);
    a.start();
    b.start();
    // Both threads have to be finished before the file is read; the time limit keeps a deadlock
    // from hanging the test.
    QVERIFY(a.wait(30000));
    QVERIFY(b.wait(30000));

    const QList<QByteArray> lines = linesOf(path);
    // 300 lines from each thread make 600; a lost or split line changes the count.
    QCOMPARE(lines.size(), 2 * perThread);
    // The next number expected from each thread, a first and b second. Lines of the two may
    // alternate freely.
    int next[2] = {0, 0};
    for (const QByteArray &line : lines) {
        const QRegularExpressionMatch m = kLine.match(QString::fromLatin1(line));
        QVERIFY2(m.hasMatch(), line.left(80).constData());
        const QStringList parts = m.captured(8).split(QLatin1Char(' '));
        QCOMPARE(parts.size(), 3);
        const int who = parts.at(0) == QLatin1String("a") ? 0 : 1;
        QCOMPARE(parts.at(1).toInt(), next[who]++);  // each thread's lines in its own order
        QCOMPARE(parts.at(2), QString(900, QLatin1Char(who == 0 ? 'a' : 'b')));
        // Only the ending is compared, which leaves the spelling of the unnamed namespace in front
        // of it open.
        QVERIFY(m.captured(10).endsWith(QLatin1String("::Writer::run")));
    }
    QCOMPARE(next[0], perThread);
    QCOMPARE(next[1], perThread);
}

void TestDumpLog::setDumpLogFileAppends()
{
    const QString first = m_dir.filePath(QStringLiteral("Lumo_combine_1.txt"));
    const QString second = m_dir.filePath(QStringLiteral("Lumo_combine_2.txt"));
    const mode_t savedMask = ::umask(022);  // files are made readable by others unless kept from it
    QFile file(first);
    // Made beforehand with mask 022, so it starts out readable by others. The second file is left
    // for the log to create.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("earlier content\n");
    file.close();

    setDumpLogFile(first);
    QCOMPARE(dumpLogFile(), first);
    DUMP_LOG(LOG_TRACE, "one");
    DUMP_LOG(LOG_TRACE, "two");
    // Switching in mid-run must send later lines to the new file and leave the first with its
    // three.
    setDumpLogFile(second);
    DUMP_LOG(LOG_TRACE, "three");
    ::umask(savedMask);

    const QList<QByteArray> lines = linesOf(first);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), QByteArray("earlier content"));
    QVERIFY(lines.at(1).contains("| MSG:one|"));
    QVERIFY(lines.at(2).contains("| MSG:two|"));
    const QList<QByteArray> later = linesOf(second);
    QCOMPARE(later.size(), 1);
    QVERIFY(later.at(0).contains("| MSG:three|"));
    // The log names uploaded files: owner-only, the file it made and the one it found alike.
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // On Unix Qt also reports the current user's rights as User flags; they are masked out so that
    // only owner, group and others are compared.
    for (const QString &path : {first, second})
        QCOMPARE(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), ownerOnly);
}

void TestDumpLog::unopenableFileIsIgnored()
{
    // Neither the file nor the missing folders are created, and the logging call returns normally.
    const QString missingFolder = m_dir.filePath(QStringLiteral("no/such/folder/log.txt"));
    setDumpLogFile(missingFolder);
    DUMP_LOG(LOG_TRACE, "lost");
    QVERIFY(!QFile::exists(missingFolder));
    QCOMPARE(dumpLogFile(), missingFolder);  // the name is kept; later lines try again
}

void TestDumpLog::functionName_data()
{
    QTest::addColumn<QString>("pretty");
    QTest::addColumn<QString>("name");
    QTest::newRow("method") << "void EncodeThread::waitWriteEnd()" << "EncodeThread::waitWriteEnd";
    QTest::newRow("const, parameters") << "int CManager::currentTime(int, const QString&) const" << "CManager::currentTime";
    QTest::newRow("constructor") << "CReadThread::CReadThread(QObject*)" << "CReadThread::CReadThread";
    QTest::newRow("free function") << "int main(int, char**)" << "main";
    // The comma and space inside the template brackets do not end the return type.
    QTest::newRow("static, template return") << "static std::map<int, int> zd::Layouts::load(const char*)" << "zd::Layouts::load";
    // The note in square brackets goes, while the class's own <T> stays.
    QTest::newRow("template class") << "void Queue<T>::push(T) [with T = int]" << "Queue<T>::push";
    // A lambda is logged under the function that contains it.
    QTest::newRow("lambda") << "EncodeThread::run()::<lambda(int)>" << "EncodeThread::run";
    // The first round bracket belongs to the return type here, so the parameter list can't be
    // found by looking for the first one.
    QTest::newRow("function-type return") << "std::function<void(int)> A::callback()" << "A::callback";
    QTest::newRow("anonymous namespace") << "void (anonymous namespace)::Writer::run()" << "(anonymous namespace)::Writer::run";
    // The first pair of brackets is part of the name and only the second is the parameter list.
    QTest::newRow("call operator") << "void Job::operator()(int)" << "Job::operator()";
    // This < belongs to the name and opens no template list.
    QTest::newRow("less operator") << "bool Item::operator<(const Item&) const" << "Item::operator<";
}

void TestDumpLog::functionName()
{
    QFETCH(QString, pretty);
    QFETCH(QString, name);
    QCOMPARE(QString::fromStdString(dumplog::functionName(pretty.toLatin1().constData())), name);
}

// Qt Test runs the slots in the order declared, which keeps the default-name test first.
QTEST_GUILESS_MAIN(TestDumpLog)
#include "tst_dumplog.moc"
