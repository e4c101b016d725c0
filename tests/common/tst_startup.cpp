// SPDX-License-Identifier: GPL-3.0-or-later
#include "Globals.h"
#include "HandOver.h"
#include "InstanceHolder.h"
#include "Paths.h"
#include "Startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Answers message boxes shown while it lives, recording what they showed.
class BoxAnswerer : public QObject
{
public:
    // A blocking message box runs its own nested event loop, and this timer keeps firing inside it
    // every 10 ms. That is how a box opened by the call under test gets answered on the same
    // thread.
    BoxAnswerer()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { answer(); });
        m_timer.start(10);
    }
    int boxes = 0;
    QString title;
    QString text;
    bool withoutParent = false;
    bool modal = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;

private:
    void answer()
    {
        const QWidgetList widgets = QApplication::topLevelWidgets();
        for (QWidget *widget : widgets) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            // A closed box can stay a top-level widget until it is destroyed, so without the
            // visibility check it would be counted again.
            if (!box || !box->isVisible())
                continue;
            ++boxes;
            title = box->windowTitle();
            text = box->text();
            withoutParent = box->parentWidget() == nullptr;
            modal = box->isModal();
            icon = box->icon();
            buttons = box->standardButtons();
            // The state is read before this point because the click closes the box. Rejecting a
            // box that has no OK button ends its event loop too, so the caller gets control back
            // in either case.
            if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->reject();
        }
    }
    QTimer m_timer;
};

// The process id keeps parallel runs apart, the function name keeps the tests of one run apart:
// process 4321 in applicationName would give tstST4321applicationName. Data rows of one function
// get the same key, so a test with rows has to add something of its own.
QString uniqueKey()
{
    return QStringLiteral("tstST%1%2")
        .arg(QCoreApplication::applicationPid())
        .arg(QString::fromLatin1(QTest::currentTestFunction()));
}

}  // namespace

// Qt Test calls the slots in this order within one process. gExePath, gDataPath and the
// application name outlive each function, so a new test that reads them must set them first.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstInstanceGoesOn();
    void initPathsFromAboutIni();
    void logFileWhereItCanBeWritten();
    void applicationName_data();
    void applicationName();
    void secondWithOneArgumentHandsOver();
    void pathLengthAtTheBlockLimit_data();
    void pathLengthAtTheBlockLimit();
    void fileArgumentsMadeAbsolute();
    void secondWithoutArgumentAsksForTheWindow();
    void secondWithTwoArgumentsIsSilent();
    void unattachableSegmentIsSilent();
};

// Runs once before the other tests. With the category off, the debug messages announced with
// ignoreMessage would not arrive, and an announced message that never comes fails its test.
void TestStartup::initTestCase()
{
    // The traces looked at here are off by default.
    QLoggingCategory::setFilterRules(QStringLiteral("zd.common.debug=true"));
}

void TestStartup::firstInstanceGoesOn()
{
    QCoreApplication::setApplicationName(QString());
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^gExePath: ")));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^gDataPath: ")));
    {
        // The inner scope destroys the object, which lets the check after it see that the
        // hand-over segment is no longer published.
        Startup startup(uniqueKey());
        // True means that this process is the first instance and goes on; the later tests get
        // false, which tells the caller to quit with exitCode().
        QVERIFY(startup.run({QStringLiteral("tst_startup"), QStringLiteral("/own/file.lumo")}));
        QCOMPARE(startup.exitCode(), 0);
        QCOMPARE(Startup::handOverSegment(), &startup.segment());
        QCOMPARE(gExePath, QCoreApplication::applicationDirPath());
        QVERIFY(gDataPath.startsWith(platform::dataLocation() + QLatin1Char('/')));
        // An empty name becomes the executable's file name without extension.
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("tst_startup"));
        // Its own file argument is not handed over.
        QCOMPARE(takeHandedOverPath(startup.segment()), QString());
    }
    QCOMPARE(Startup::handOverSegment(), nullptr);

    QCoreApplication::setApplicationName(QStringLiteral("Already.Named"));
    // The added 2 gives this object a segment of its own, whatever became of the earlier one.
    Startup again(uniqueKey() + QStringLiteral("2"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^gExePath: ")));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^gDataPath: ")));
    QVERIFY(again.run({QStringLiteral("tst_startup")}));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Already.Named"));
}

void TestStartup::initPathsFromAboutIni()
{
    QTemporaryDir exeDir;
    QTemporaryDir dataHome;
    QVERIFY(exeDir.isValid() && dataHome.isValid());
    QFile about(exeDir.filePath(QStringLiteral("about.ini")));
    QVERIFY(about.open(QIODevice::WriteOnly));
    // The four backslashes of the literal are two in the file, an escaped one, and become a single
    // separator: the path ends in /Zida/Labs/Darero.
    about.write("[BRAND]\nVENDOR_NAME=Zida\\\\Labs\nPRODUCT_NAME=Darero\n");
    about.close();

    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("gExePath: ") + exeDir.path()));
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("gDataPath: ") + dataHome.path() + QStringLiteral("/Zida/Labs/Darero")));
    Startup::initPaths(exeDir.path() + QStringLiteral("/"));
    const QString withoutAbout = dataHome.path() + QStringLiteral("//");
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^gExePath: ")));
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("gDataPath: ") + withoutAbout));
    // Copied now because the next initPaths() overwrites both globals.
    const QString exePath = gExePath;
    const QString dataPath = gDataPath;
    Startup::initPaths(dataHome.path());
    // Restored ahead of the comparisons: a failing QCOMPARE returns at once, and the later tests
    // would run with the changed variable.
    qputenv("XDG_DATA_HOME", saved);

    QCOMPARE(exePath, exeDir.path());
    // Backslashes of the vendor name become folder separators; nothing is created yet.
    QCOMPARE(dataPath, dataHome.path() + QStringLiteral("/Zida/Labs/Darero"));
    QVERIFY(!QFile::exists(dataPath));
    // Without about.ini vendor and product are empty components.
    QCOMPARE(gDataPath, withoutAbout);
}

void TestStartup::logFileWhereItCanBeWritten()
{
    QTemporaryDir exeDir, dataHome;
    QVERIFY(exeDir.isValid() && dataHome.isValid());
    const QString data = dataHome.filePath(QStringLiteral("Vendor/Product"));
    QCOMPARE(Startup::logFileFor(exeDir.path(), data), exeDir.filePath(QStringLiteral("dumpLog.txt")));
    // Must stand before the /proc case, which creates this folder.
    QVERIFY(!QFile::exists(data));
    // No file can be made in /proc, not even by the superuser: like an installed program's
    // folder, the log goes to the data folder, which is made for it.
    QCOMPARE(Startup::logFileFor(QStringLiteral("/proc"), data), data + QStringLiteral("/dumpLog.txt"));
    QVERIFY(QFileInfo(data).isDir());
    // A writable folder marked as installed (the superuser's run of a packaged program) keeps
    // no log either.
    QFile marker(exeDir.filePath(QString::fromLatin1(platform::kInstalledMarker)));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();
    // Same arguments as in the first call, so the different answer comes from the marker alone.
    QCOMPARE(Startup::logFileFor(exeDir.path(), data), data + QStringLiteral("/dumpLog.txt"));
}

void TestStartup::applicationName_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("exe");
    QTest::addColumn<QString>("name");
    QTest::newRow("windows path") << "" << "C:\\Program Files\\Zida\\zidadarero.exe" << "zidadarero";
    QTest::newRow("cut at the last dot") << "" << "/opt/zida/zida.darero.bin" << "zida.darero";
    QTest::newRow("no extension") << "" << "/opt/zida/zidadarero" << "zidadarero";
    // The folder has to go before the extension does: cutting the whole path at its last dot would
    // leave /opt/zida and give the name zida.
    QTest::newRow("dot in the folder only") << "" << "/opt/zida.d/zidadarero" << "zidadarero";
    QTest::newRow("already set") << "Zida Player" << "/opt/zida/zidadarero" << "Zida Player";
}

void TestStartup::applicationName()
{
    QFETCH(QString, current);
    QFETCH(QString, exe);
    QFETCH(QString, name);
    QCOMPARE(Startup::applicationNameFor(current, exe), name);
}

void TestStartup::secondWithOneArgumentHandsOver()
{
    const QString key = uniqueKey();
    InstanceHolder first(key);
    // Waits for the holder to own the key. Without that, the Startup below could become the first
    // instance itself and run() would return true.
    QCOMPARE(first.readLine(), QStringLiteral("first"));

    const QString path = QStringLiteral("C:\\records\\meeting 1.lumo");
    // Has to live during run(): an unexpected box would otherwise wait for a click instead of
    // being counted.
    BoxAnswerer boxes;
    QTest::ignoreMessage(QtDebugMsg, "Attach to shared memory segment.\n");
    QTest::ignoreMessage(QtDebugMsg, "memcpy to shared memory");
    Startup startup(key);
    QVERIFY(!startup.run({QStringLiteral("zidadarero"), path}));
    QCOMPARE(startup.exitCode(), 0);
    QCOMPARE(boxes.boxes, 0);
    QCOMPARE(Startup::handOverSegment(), nullptr);

    // The first instance reads it exactly as given, then finds the segment cleared.
    const QByteArray block = first.take();
    QCOMPARE(block.size(), kHandOverSize);
    QCOMPARE(deserialiseHandOverPath(block), path);
    QCOMPARE(first.take(), QByteArray(kHandOverSize, '\0'));
}

void TestStartup::pathLengthAtTheBlockLimit_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<bool>("fits");
    QTest::newRow("98 code units fit") << 98 << true;
    QTest::newRow("99 go by file") << 99 << false;
    QTest::newRow("150 go by file") << 150 << false;
}

// What the first instance's poll takes from a block read out of its segment.
static HandedOver takenFrom(const QByteArray &block, const QString &key)
{
    // takeHandOver() reads from a segment, so the block is put back into one. The test's holder
    // owns the plain key, which is why the reader uses another.
    SingleInstance reader(key + QStringLiteral("Reader"), kHandOverSize);
    // After a failed setup the empty result shows up in pathLengthAtTheBlockLimit() as a path that
    // does not match.
    if (reader.settle() != SingleInstance::FirstInstance || !reader.write(block))
        return {};
    return takeHandOver(reader);
}

void TestStartup::pathLengthAtTheBlockLimit()
{
    QFETCH(int, units);
    QFETCH(bool, fits);
    // The rows share one function name, so the length is added to keep their segments apart.
    const QString key = uniqueKey() + QString::number(units);
    InstanceHolder first(key);
    QCOMPARE(first.readLine(), QStringLiteral("first"));

    // The slash and .lumo take 6 of the units, so 98 leaves 92 times the letter r.
    const QString path = QStringLiteral("/") + QString(units - 6, QLatin1Char('r')) + QStringLiteral(".lumo");
    QCOMPARE(path.size(), units);
    BoxAnswerer boxes;
    QTest::ignoreMessage(QtDebugMsg, "Attach to shared memory segment.\n");
    // The trace tells which way the path went, and the test fails if the other one was taken.
    QTest::ignoreMessage(QtDebugMsg, fits ? "memcpy to shared memory" : "path handed over by file");
    Startup startup(key);
    QVERIFY(!startup.run({QStringLiteral("zidadarero"), path}));
    QCOMPARE(startup.exitCode(), 0);
    QCOMPARE(boxes.boxes, 0);
    const QByteArray block = first.take();
    if (fits)
        QCOMPARE(deserialiseHandOverPath(block), path);
    // Either way the running instance gets the whole path.
    QCOMPARE(takenFrom(block, key).path, path);
}

void TestStartup::fileArgumentsMadeAbsolute()
{
    const QStringList given{QStringLiteral("zidadarero"), QStringLiteral("rel.lumo"),
                            QStringLiteral("../up/extra.lumo"), QStringLiteral("/abs/x.lumo")};
    const QStringList expected{QStringLiteral("zidadarero"), QStringLiteral("/home/u/rec/rel.lumo"),
                               QStringLiteral("/home/u/up/extra.lumo"), QStringLiteral("/abs/x.lumo")};
    // The program name stays as it is although it is relative. Steps to a parent folder are
    // resolved: /home/u/rec/../up/extra.lumo becomes /home/u/up/extra.lumo.
    QCOMPARE(Startup::absoluteFileArguments(given, QStringLiteral("/home/u/rec")), expected);
    QCOMPARE(Startup::absoluteFileArguments(given.mid(0, 2), QStringLiteral("/home/u/rec")), expected.mid(0, 2));
}

void TestStartup::secondWithoutArgumentAsksForTheWindow()
{
    const QString key = uniqueKey();
    InstanceHolder first(key);
    QCOMPARE(first.readLine(), QStringLiteral("first"));

    BoxAnswerer boxes;
    QTest::ignoreMessage(QtDebugMsg, "Attach to shared memory segment.\n");
    Startup startup(key);
    QVERIFY(!startup.run({QStringLiteral("zidadarero")}));
    QCOMPARE(startup.exitCode(), 0);

    // The running window is asked to come to the front instead of a box here.
    QCOMPARE(boxes.boxes, 0);
    // The request travels through the same block as a path would; raise is set and the path stays
    // empty.
    const HandedOver got = takenFrom(first.take(), key);
    QVERIFY(got.raise);
    QVERIFY(got.path.isEmpty());
}

void TestStartup::secondWithTwoArgumentsIsSilent()
{
    const QString key = uniqueKey();
    InstanceHolder first(key);
    QCOMPARE(first.readLine(), QStringLiteral("first"));

    BoxAnswerer boxes;
    QTest::ignoreMessage(QtDebugMsg, "Attach to shared memory segment.\n");
    Startup startup(key);
    QVERIFY(!startup.run({QStringLiteral("zidadarero"), QStringLiteral("/a.lumo"), QStringLiteral("/b.lumo")}));
    QCOMPARE(startup.exitCode(), 0);
    QCOMPARE(boxes.boxes, 0);
    // The raw bytes are compared, so a trace of either path would show.
    QCOMPARE(first.take(), QByteArray(kHandOverSize, '\0'));
}

void TestStartup::unattachableSegmentIsSilent()
{
    const QString key = uniqueKey();
    // In this mode the holder reports locked instead of first. The run can then neither become the
    // first instance nor attach, and still has to end quietly with exit code 0.
    InstanceHolder locker(key, {QStringLiteral("lock-only")});
    QCOMPARE(locker.readLine(), QStringLiteral("locked"));

    BoxAnswerer boxes;
    QTest::ignoreMessage(QtDebugMsg, "Unable to attach to shared memory segment.\n");
    Startup startup(key);
    QVERIFY(!startup.run({QStringLiteral("zidadarero")}));
    QCOMPARE(startup.exitCode(), 0);
    QCOMPARE(boxes.boxes, 0);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
