// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion page against the real engine and the real LumoConverter, on recordings made
// by the generator; a stand-in converter script where only its exit code or its arguments
// matter.
#include "ConvertPageHost.h"
#include "DialogAnswerer.h"
#include "LumoFixtures.h"
#include "OutputFiles.h"
#include "MessageBoxAnswerer.h"

#include "Globals.h"
#include "IfConvertAVI.h"
#include "LumoConvert_thread.h"
#include "PathCodec.h"
#include "ProgressToken.h"
#include "RecordingInfo.h"
#include "UploadIntf.h"
#include "myListView.h"
#include "server_thread.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

namespace {

// The same text for both ways of converting, the engine for MP4 and the separate converter for
// MOV.
const QString kCanceled = QStringLiteral("File Converting Canceled !");

// Gives one codec name for each stream, in stream order. A failed start, a wait of more than 60 s
// and a non-zero exit code give an empty list, so checks that use value(0) then compare with an
// empty string and fail.
QStringList probeStreams(const QString &file)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                                            QStringLiteral("stream=codec_name"), QStringLiteral("-of"),
                                            QStringLiteral("csv=p=0"), file});
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0)
        return {};
    return QString::fromLatin1(probe.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Creates the file or replaces its contents. Writing no bytes is a success too and leaves an empty
// file, which is all the waiting converters look for.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened and an empty file both give an empty array, so callers compare with
// contents that are not empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Lets a waiting stand-in converter go when the test ends, passed or failed, so that the page's
// end, which waits for its converter, never waits for ever.
struct Gate {
    QString path;
    // Writing the file once more does no harm when the test has already opened the gate itself.
    ~Gate() { writeFile(path, QByteArray()); }
};

// A stand-in converter that waits for the gate, then runs `then`. It also ends when the test
// process is gone, so that a test killed half-way leaves nothing running.
QByteArray waitingConverter(const QString &gate, const QByteArray &then)
{
    // The script looks for the gate file every 20 ms. "kill -0" sends no signal and only asks
    // whether the process exists. The path stands in single quotes, so it must not contain one
    // itself.
    return "#!/bin/sh\nwhile [ ! -e '" + gate.toUtf8() + "' ] && kill -0 "
        + QByteArray::number(QCoreApplication::applicationPid()) + " 2>/dev/null; do sleep 0.02; done\n" + then
        + "\n";
}

}  // namespace

// The four recordings are made once and only copied afterwards, while the output folder, the
// program folder and the preset are set anew for each row. MP4 runs inside the process through the
// engine, MOV through a LumoConverter process that reports back over local ports, so many tests
// run once for each format.
class TestLumoConvert : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_data;
    QString m_nearFar;    // mask 3, two seconds
    QString m_all;        // mask 7, two seconds
    // The headers claim 600 s, though the streams hold two. Estimates go by the header and come to
    // 600 * 480 / 1024 = 281 MB, so a short recording can stand for one that needs much room.
    QString m_tenMinutes; // mask 1, headers saying 600 s
    QString m_noisy;      // mask 1, two seconds of noise: a MOV of a few MB

    // A folder for the outputs of one test, with a copy of a recording in it.
    QString m_outDir;
    // Replacing it deletes the folder of the row before, with the outputs and the program folder
    // in it.
    std::unique_ptr<QTemporaryDir> m_out;

    // The destination defaults to the folder of the source, so a copy here keeps the outputs here
    // as well. A name that is already taken gives an empty path.
    QString copyInto(const QString &recording, const QString &name)
    {
        const QString path = m_outDir + QLatin1Char('/') + name;
        return QFile::copy(recording, path) ? path : QString();
    }

    // A program folder with its own layout.ini and, when given, a stand-in converter.
    QString programFolder(const QByteArray &layoutIni, const QByteArray &converterScript = QByteArray())
    {
        // The result is meant for gExePath, where the page looks for layout.ini and for the
        // converter. Without a script the folder holds no converter at all, and a start has to
        // fail.
        const QString folder = m_outDir + QStringLiteral("/program");
        QDir().mkpath(folder);
        if (!writeFile(folder + QStringLiteral("/layout.ini"), layoutIni))
            return QString();
        if (!converterScript.isEmpty()) {
            const QString script = folder + QStringLiteral("/LumoConverter");
            if (!writeFile(script, converterScript))
                return QString();
            // The script is started as a program, so it needs the execute bit, which a newly
            // written file does not have.
            QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        return folder;
    }

    // Adds to the selection without clearing it. While MP4 is chosen the list allows one row only,
    // so those tests pass a single row.
    static void selectRows(LumoConvert *page, const QList<int> &rows)
    {
        auto *list = page->findChild<myListView *>(QStringLiteral("listView"));
        for (int row : rows)
            list->selectionModel()->select(list->itemModel()->index(row, 0), QItemSelectionModel::Select);
        // NoUpdate moves the current row and leaves the selection as it was just built.
        if (!rows.isEmpty())
            list->selectionModel()->setCurrentIndex(list->itemModel()->index(rows.last(), 0), QItemSelectionModel::NoUpdate);
    }

    // Index 0 is MP4 and 1 is MOV.
    static void setFormat(ConvertPageHost &host, int index)
    {
        host.find<QComboBox>("cbxFormat")->setCurrentIndex(index);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_data.isValid());
        gDataPath = m_data.path();
        gExePath = QStringLiteral(ZD_APP_DIR);
        qputenv("ZD_CREDENTIALS_FILE", "/nonexistent/credentials.ini");
        // Quick encodes; the cancel tests set the slow preset themselves.
        qputenv("ZD_X264_PRESET", "ultrafast");
        QVERIFY(LumoFixtures::make({"--duration", "2", "--local", "h264:160x120@10", "--remote", "h264:160x120@10",
                                    "--audio"}, &m_nearFar));
        QVERIFY(LumoFixtures::make({"--duration", "2", "--local", "h264:160x120@10", "--remote", "h264:160x120@10",
                                    "--content", "h264:320x240@5", "--audio"}, &m_all));
        // The end time given here goes into the header, and it is what makes two seconds of
        // streams read as ten minutes.
        QVERIFY(LumoFixtures::make({"--duration", "2", "--local", "h264:160x120@5", "--end", "1700000600"},
                                   &m_tenMinutes));
        // Noise barely compresses, so two seconds are enough for a MOV estimate above 0 MB.
        QVERIFY(LumoFixtures::make({"--duration", "2", "--local", "h264:640x480@25:noise"}, &m_noisy));
    }

    // Tests point gExePath at their own program folder and choose slower presets, and a failed
    // check leaves them early. Setting both again here means no test has to restore them.
    void init()
    {
        gExePath = QStringLiteral(ZD_APP_DIR);
        qputenv("ZD_X264_PRESET", "ultrafast");
        m_out = std::make_unique<QTemporaryDir>();
        QVERIFY(m_out->isValid());
        m_outDir = m_out->path();
    }

    // Follows one recording into the page's labels, destination and layout list, then a second one
    // with more streams, to show which parts are replaced and which are kept.
    void setFileFillsThePage()
    {
        ConvertPageHost host;
        LumoConvert *page = host.page;
        // An empty path is refused and leaves the page without a source.
        QVERIFY(!page->setFile(QString()));
        QVERIFY(page->sourcePath().isNull());

        const QString source = copyInto(m_nearFar, QStringLiteral("meeting.lumo"));
        QVERIFY(page->setFile(source));
        QCOMPARE(host.find<QLabel>("label_streamNo")->text(), QStringLiteral("2"));
        QCOMPARE(host.find<QLabel>("label_streamType")->text(), QStringLiteral("Near/Far"));
        QCOMPARE(host.find<QLineEdit>("lineEditSrc")->text(), QStringLiteral("meeting.lumo"));
        QCOMPARE(host.find<QLineEdit>("lineEditDes")->text(), m_outDir);
        // The shipped layouts that need no more than Near and Far, in file order.
        QCOMPARE(page->layoutNumbers(), (QList<int>{0, 1, 3, 4, 5}));
        // Rows and layout numbers differ: row 2 shows layout 3, because layout 2 is left out for a
        // recording without Content.
        auto *list = host.find<myListView>("listView");
        QCOMPARE(list->itemModel()->item(2)->text(), QStringLiteral("Near-Far\nsize:0MB"));
        QVERIFY(!list->itemModel()->item(2)->icon().isNull());

        // A second recording keeps the destination chosen for the first.
        QDir().mkpath(m_outDir + QStringLiteral("/elsewhere"));
        const QString other = m_outDir + QStringLiteral("/elsewhere/all.lumo");
        QVERIFY(QFile::copy(m_all, other));
        QVERIFY(page->setFile(other));
        QCOMPARE(host.find<QLineEdit>("lineEditDes")->text(), m_outDir);
        QCOMPARE(host.find<QLabel>("label_streamType")->text(), QStringLiteral("Near/Far/Content"));
        // With Near, Far and Content present, the mask is 7 and the list grows from 5 layouts to
        // 14.
        QCOMPARE(page->layoutNumbers().size(), 14);
    }

    // The answerer takes the place of the user: it hands the first path to the first dialog and an
    // empty one, meaning Cancel, to the second. The blocks keep the two answerers from being alive
    // at the same time.
    void sourceAndDestinationDialogs()
    {
        ConvertPageHost host;
        host.window.show();
        const QString source = copyInto(m_all, QStringLiteral("picked.lumo"));
        const QString folder = m_outDir + QStringLiteral("/chosen");
        QVERIFY(QDir().mkpath(folder));
        // Counts the announcements: one for the chosen file and none for the cancelled dialog.
        QSignalSpy chosen(host.page, &LumoConvert::chooseFileChanged);
        {
            DialogAnswerer answerer({source, QString()});
            host.find<QPushButton>("btnSrc")->click();
            QCOMPARE(answerer.lastCaption, QStringLiteral("Open"));
            QCOMPARE(answerer.lastFilter, QStringLiteral("Lumo files (*.lumo)"));
            QCOMPARE(host.page->sourcePath(), source);
            QCOMPARE(chosen.count(), 1);
            QCOMPARE(chosen.at(0).at(0).toString(), source);
            // Cancelled: nothing changes and nothing is told.
            host.find<QPushButton>("btnSrc")->click();
            QCOMPARE(answerer.fileDialogs, 2);
            QCOMPARE(chosen.count(), 1);
            QCOMPARE(host.page->sourcePath(), source);
        }
        {
            DialogAnswerer answerer({folder, QString()});
            host.find<QPushButton>("btnDes")->click();
            QCOMPARE(answerer.lastCaption, QStringLiteral("Destination search / Browse Destination:"));
            QCOMPARE(host.find<QLineEdit>("lineEditDes")->text(), folder);
            // Cancelling must keep the folder chosen before and not write the empty answer into
            // the field.
            host.find<QPushButton>("btnDes")->click();
            QCOMPARE(host.find<QLineEdit>("lineEditDes")->text(), folder);
        }
    }

    // The preview belongs to the page and not to the list, so it does not vanish by itself when
    // the mouse leaves the list; moves elsewhere on the page have to hide it.
    void pageMovesHideThePreview()
    {
        ConvertPageHost host;
        host.window.show();
        // Simulated mouse moves need a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        QVERIFY(host.page->setFile(copyInto(m_nearFar, QStringLiteral("h.lumo"))));
        auto *list = host.find<myListView>("listView");
        emit list->entered(list->itemModel()->index(0, 0));
        QLabel *popup = list->popup();
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->parentWidget(), host.page);
        QCOMPARE(popup->pos(), QPoint(70, 0));
        QCOMPARE(popup->height(), 180);
        QTest::mouseMove(host.find<QLabel>("labelTip"));
        // Polled, because the move reaches the page through the event loop.
        QTRY_VERIFY(!popup->isVisible());
        // Also over a widget that takes the moves itself (out of the preview's way here).
        list->movePopup(QPoint(300, 400));
        // The second widget is a line edit, which handles mouse moves itself, so the page cannot
        // rely on unhandled moves being passed up to it.
        emit list->entered(list->itemModel()->index(1, 0));
        QVERIFY(popup->isVisible());
        QTest::mouseMove(host.find<QLineEdit>("lineEditDes"));
        QTRY_VERIFY(!popup->isVisible());
    }

    // Types is a set of bits: 1 for Near, 2 for Far, 4 for Content. A layout is listed when it
    // needs no stream the recording lacks.
    void layoutsFollowTheFile_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<int>("mask");
        QTest::addColumn<QList<int>>("numbers");
        const QByteArray five = "[LayoutNum]\nNum=6\n[0]\nTypes=1\n[1]\nTypes=2\n[2]\nTypes=3\n[3]\nTypes=5\n"
                                "[4]\nTypes=7\n[5]\ndescription=Any\n";
        // With mask 3, Types 1, 2 and 3 fit, while 5 and 7 need the bit 4. Layout 5 names no Types
        // and is therefore listed for this mask too.
        QTest::newRow("mask 3") << five << 3 << QList<int>{0, 1, 2, 5};
        // A mask of 0 lacks all streams, so only the layout without Types remains.
        QTest::newRow("no Types: every recording") << five << 0 << QList<int>{5};
        // Num says how many sections to read. Without it the section [0] is not listed, though it
        // is there.
        QTest::newRow("no Num") << QByteArray("[0]\nTypes=1\n") << 1 << QList<int>{};
        QTest::newRow("no file") << QByteArray() << 1 << QList<int>{};
    }
    // Calls loadLayouts() directly with a mask, so no recording is needed; an empty RecordingInfo
    // only makes the sizes 0.
    void layoutsFollowTheFile()
    {
        QFETCH(QByteArray, ini);
        QFETCH(int, mask);
        QFETCH(QList<int>, numbers);
        gExePath = programFolder(ini);
        // programFolder() has written an empty layout.ini at this point. The row is about a file
        // that does not exist, so it is removed again.
        if (ini.isEmpty())
            QFile::remove(gExePath + QStringLiteral("/layout.ini"));
        ConvertPageHost host;
        RecordingInfo info;
        host.page->loadLayouts(mask, info);
        QCOMPARE(host.page->layoutNumbers(), numbers);
        // Each number needs its row, since the page finds the layout of a selected row by its
        // position.
        QCOMPARE(host.find<myListView>("listView")->itemModel()->rowCount(), numbers.size());
    }

    // MP4 estimates depend on the duration alone, so Near and a layout of three streams both show
    // 281 MB. MOV sizes add up the bytes of the streams a layout uses, plus the sound.
    void sizeTextsFollowTheFormat()
    {
        ConvertPageHost host;
        RecordingInfo info;
        info.localBytes = 3000000;
        info.remoteBytes = 4000000;
        info.contentBytes = 5500000;
        info.audioValue = 600000;
        info.durationSeconds = 600;
        host.page->loadLayouts(7, info);
        QStandardItemModel *model = host.find<myListView>("listView")->itemModel();
        QCOMPARE(model->item(0)->text(), QStringLiteral("Near\nsize:281MB"));
        QCOMPARE(model->item(13)->text(), QStringLiteral("Near-ContentFarPiP\nsize:281MB"));
        setFormat(host, 1);
        QCOMPARE(model->item(0)->text(), QStringLiteral("Near\nsize:3MB"));          // 3.6 M
        QCOMPARE(model->item(3)->text(), QStringLiteral("Near-Far\nsize:7MB"));      // 7.6 M
        // 3.0 + 4.0 + 5.5 + 0.6 = 13.1 million bytes give 13, so a megabyte is 1000000 bytes here;
        // with 1048576 it would be 12. The fraction is dropped, as 7.6 becoming 7 shows.
        QCOMPARE(model->item(13)->text(), QStringLiteral("Near-ContentFarPiP\nsize:13MB"));
        // A layout list read while MOV is chosen shows the MOV sizes at once.
        host.page->loadLayouts(7, info);
        QCOMPARE(model->item(1)->text(), QStringLiteral("Far\nsize:4MB"));
    }

    // Walks the page through MP4, MOV and back, with and without a linked account. The order
    // matters, since several checks look at what the switch before has left behind.
    void formatSwitchesTheControls()
    {
        UploadIntf *upload = UploadIntf::getInstance();
        ConvertPageHost host;
        auto *youtube = host.find<QCheckBox>("ckxYoutube");
        auto *addTime = host.find<QCheckBox>("ckxAddTime");
        auto *list = host.find<myListView>("listView");
        // isVisible() is true only inside a shown window, so this has to come before the checks on
        // the time box.
        host.window.show();
        QVERIFY(addTime->isChecked());
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(list->toolTip(), QStringLiteral("Single select!"));
        QVERIFY(!youtube->isEnabled());
        QCOMPARE(host.find<QLabel>("labelYoutubeUser")->text(), QStringLiteral("Not linked"));

        QVERIFY(host.page->setFile(copyInto(m_nearFar, QStringLiteral("a.lumo"))));
        selectRows(host.page, {1});
        setFormat(host, 1);
        QCOMPARE(list->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(list->toolTip(), QStringLiteral("Press Ctrl for multi-select!"));
        // A selection made for MP4 is dropped by the switch; otherwise the row would go into the
        // MOV run unnoticed.
        QVERIFY(!list->selectionModel()->hasSelection());
        QVERIFY(!addTime->isVisible());

        // With a linked YouTube account its box is usable for MP4 only.
        QCOMPARE(upload->setAccountName(UploadIntf::YOUTUBE, QStringLiteral("someone"), QString(), QString()), 0);
        // The page is told to read the accounts again here; the label is checked after this call.
        host.page->updateUploadAccounts();
        QCOMPARE(host.find<QLabel>("labelYoutubeUser")->text(), QStringLiteral("Linked: someone"));
        // A language change rewrites the form's texts, not what the page put in them.
        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers the event at once, so the labels can be read on the next line.
        QCoreApplication::sendEvent(host.page, &change);
        QCOMPARE(host.find<QLabel>("labelYoutubeUser")->text(), QStringLiteral("Linked: someone"));
        QCOMPARE(host.find<QLabel>("labelDropboxUser")->text(), QStringLiteral("Not linked"));
        QCOMPARE(list->toolTip(), QStringLiteral("Press Ctrl for multi-select!"));
        QCOMPARE(host.find<QLabel>("label_streamType")->text(), QStringLiteral("Near/Far"));
        setFormat(host, 0);
        QVERIFY(youtube->isEnabled());
        QVERIFY(addTime->isVisible());
        // The click goes to the left end of the box, where its mark is, and not to the middle of
        // the widget, which may lie beyond the text.
        QTest::mouseClick(youtube, Qt::LeftButton, {}, QPoint(youtube->height() / 2, youtube->height() / 2));
        QVERIFY(youtube->isChecked());
        setFormat(host, 1);
        QVERIFY(!youtube->isEnabled());
        // Choosing MOV does not just disable the box but unticks it as well, so a disabled box
        // cannot ask for an upload. Going back to MP4 does not tick it again, which is why the
        // test does so below.
        QVERIFY(!youtube->isChecked());
        setFormat(host, 0);
        youtube->setChecked(true);
        int mask = 0;
        QStringList files;
        // Returns whether an upload is wanted at all and fills the mask; 4 is the bit for YouTube.
        QVERIFY(host.page->getUploadRequest(mask, files));
        QCOMPARE(mask, 4);
        // Dropbox has no account: its row cannot be ticked.
        QVERIFY(!host.find<QCheckBox>("ckxDropbox")->isEnabled());
        QVERIFY(!host.find<QToolButton>("btnIconDropbox")->isEnabled());

        // The accounts are held in a shared instance, so the name is taken out again for the tests
        // that follow. The page must also untick the box once the account is gone.
        upload->unlink(UploadIntf::YOUTUBE);
        upload->setAccountName(UploadIntf::YOUTUBE, QString(), QString(), QString());
        host.page->updateUploadAccounts();
        QVERIFY(!youtube->isChecked());
        QVERIFY(!host.page->getUploadRequest(mask, files));
        // With nothing ticked the mask is written as 0 and does not keep the 4 of the call before.
        QCOMPARE(mask, 0);
        upload->releaseInstance();
    }

    // Installs a translation while a recording is open, then removes it. Texts put together by the
    // page must change both ways, though a plain retranslation of the form would not reach them.
    void pageTextsFollowTheLanguage()
    {
        // The stream names and the captions' size line are the page's texts too.
        ConvertPageHost host;
        QVERIFY(host.page->setFile(copyInto(m_all, QStringLiteral("all.lumo"))));
        auto *list = host.find<myListView>("listView");
        QCOMPARE(host.find<QLabel>("label_streamType")->text(), QStringLiteral("Near/Far/Content"));
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(ZD_APP_DIR "/language/German.qm")));
        QCoreApplication::installTranslator(&translator);
        // The widgets get their language change through the event loop, so it has to run before
        // the texts are read.
        QCoreApplication::processEvents();
        // Both texts are stored first and compared after the translator is gone, so a failing
        // comparison does not leave the application in German.
        const QString streams = host.find<QLabel>("label_streamType")->text();
        const QString caption = list->itemModel()->item(0)->text();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(streams, QStringLiteral("Lokal/Gegenseite/Inhalt"));
        QVERIFY2(caption.contains(QStringLiteral("\nGröße: ")), qPrintable(caption));
        QCoreApplication::processEvents();
        QCOMPARE(host.find<QLabel>("label_streamType")->text(), QStringLiteral("Near/Far/Content"));
    }

    void youTubeBoxAfterLinking()
    {
        // The wizard lives for the whole run: YouTube linked after a format switch can be ticked.
        UploadIntf *upload = UploadIntf::getInstance();
        ConvertPageHost host;
        host.window.show();
        auto *youtube = host.find<QCheckBox>("ckxYoutube");
        QVERIFY(host.page->setFile(copyInto(m_nearFar, QStringLiteral("a.lumo"))));
        // The order is the point of this test: the switch to MOV and back happens while YouTube is
        // not linked, and the account comes afterwards. The box must become usable without another
        // change of format.
        setFormat(host, 1);
        setFormat(host, 0);
        QCOMPARE(upload->setAccountName(UploadIntf::YOUTUBE, QStringLiteral("someone"), QString(), QString()), 0);
        host.page->updateUploadAccounts();
        // A real click and not setChecked(), which would tick a disabled box as well.
        QTest::mouseClick(youtube, Qt::LeftButton, {}, QPoint(youtube->height() / 2, youtube->height() / 2));
        QVERIFY(youtube->isChecked());
        int mask = 0;
        QStringList files;
        QVERIFY(host.page->getUploadRequest(mask, files));
        QCOMPARE(mask, 4);
        // Takes the account out of the shared instance again, so that later tests find it not
        // linked.
        upload->unlink(UploadIntf::YOUTUBE);
        upload->setAccountName(UploadIntf::YOUTUBE, QString(), QString(), QString());
        upload->releaseInstance();
    }

    void displayName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        // 25 letters and the five characters of ".lumo".
        QTest::newRow("30 characters") << QStringLiteral("abcdefghijklmnopqrstuvwxy.lumo")
                                       << QStringLiteral("abcdefghijklmnopqrstuvwxy.lumo");
        // Longer names lose their middle in the dialog (the dialog's own test).
        QTest::newRow("markup") << QStringLiteral("<h1>big.lumo") << QStringLiteral("<h1>big.lumo");
    }
    // Uses a run that fails to look at the dialog's first texts and at what a failure leaves
    // behind.
    void displayName()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        ConvertPageHost host;
        host.window.show();
        MessageBoxAnswerer answerer;
        // A source that does not exist: the engine refuses it, after the dialog showed its name.
        QVERIFY(host.page->setFile(m_outDir + QLatin1Char('/') + name));
        host.page->startConvert();
        // Read before the event loop runs again, so these are the texts set by the start itself
        // and not by a later progress report.
        QCOMPARE(host.processText(), QStringLiteral("Converting %1, please wait...").arg(shown));
        QCOMPARE(host.timeText(), QStringLiteral("Parsing file: Elapsed time 00:00:00"));
        QVERIFY(host.dialog->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(answerer.texts, QStringList{QStringLiteral("None file to be converted")}, 30000);
        QVERIFY(!host.dialog->isVisible());
        // After a failure the page goes back to idle on its own, unlike after a success, which
        // waits for resetConversion().
        QVERIFY(!host.page->isConverting());
        QCOMPARE(host.dialog->state(), PROGRESS_IDLE);
    }

    // The warning and the file dialog after it both open inside startConvert(), which returns only
    // when they are closed. The timer below keeps running in their event loops, and without it the
    // test would hang at the file dialog.
    void noSourceAsksForOne()
    {
        ConvertPageHost host;
        host.window.show();
        MessageBoxAnswerer answerer;
        // The open dialog that follows the warning is cancelled by the answerer's reject.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [] {
            // The dialog is found among the top-level windows, since the test has no pointer to
            // it.
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (w->inherits("QFileDialog") && w->isVisible())
                    static_cast<QDialog *>(w)->reject();
            }
        });
        closer.start(20);
        host.page->startConvert();
        QCOMPARE(answerer.texts, QStringList{QStringLiteral("Should load a lumo file first.")});
        QCOMPARE(answerer.titles, QStringList{QStringLiteral("Warning")});
        QVERIFY(!host.page->isConverting());
        QVERIFY(!host.dialog->isVisible());
    }

    // The complete MP4 path: selection, memory setting, engine, progress bar, output and reset.
    void mp4Converts()
    {
        ConvertPageHost host;
        host.window.show();
        const QString source = copyInto(m_nearFar, QStringLiteral("meeting.lumo"));
        QVERIFY(host.page->setFile(source));
        selectRows(host.page, {2});  // Near-Far
        QList<int> values;
        // valueChanged is emitted only when the value really changes, so the list holds the steps
        // of the bar without repeats.
        connect(host.bar(), &QProgressBar::valueChanged, [&values](int v) { values << v; });
        QSignalSpy completed(host.page, &LumoConvert::convertCompleted);
        // The memory setting starts at the engine's default for this machine and is the run's
        // budget.
        auto *memory = host.page->findChild<QSpinBox *>(QStringLiteral("spinMemory"));
        QVERIFY(memory);
        QCOMPARE(memory->value(), IfConvertAVI::defaultMemoryBudgetMB());
        // The box does not go that low and takes its minimum, which is what one encoder needs by
        // the engine's own plan. A budget too small for any encoder can therefore not be set here.
        memory->setValue(1);
        QCOMPARE(memory->value(), int(IfConvertAVI::planFor(1, 1).oneEncoderMB));
        QVERIFY(!IfConvertAVI::planFor(1, memory->value()).belowOneEncoder);
        // A value unlikely to be anyone's default, so finding it in the plan below proves it came
        // from the box.
        memory->setValue(777);
        host.page->startConvert();
        // The engine exists as soon as startConvert() returns, so its plan can be read while it is
        // still working.
        QVERIFY(host.page->engine());
        QCOMPARE(host.page->engine()->plan().budgetMB, 777);
        QVERIFY(host.dialog->isVisible());
        QCOMPARE(host.dialog->state(), PROGRESS_CONVERT);
        QVERIFY(completed.wait(120000));
        const QString output = m_outDir + QStringLiteral("/meeting_Near-Far.mp4");
        QCOMPARE(host.page->outputFiles(), QStringList{output});
        QCOMPARE(probeStreams(output), (QStringList{QStringLiteral("h264"), QStringLiteral("aac")}));
        QCOMPARE(outputsIn(m_outDir), QStringList{QStringLiteral("meeting_Near-Far.mp4")});
        QVERIFY(!values.isEmpty());
        QCOMPARE(values.last(), 100);
        // The bar may jump but must not fall. For MP4 one rise covers the run, while MOV is
        // allowed one return to the start.
        for (int i = 1; i < values.size(); ++i)
            QVERIFY2(values.at(i) > values.at(i - 1), qPrintable(QString::number(values.at(i))));
        // Success leaves the page converting until the wizard resets it.
        QVERIFY(host.page->isConverting());
        host.page->resetConversion();
        QVERIFY(!host.page->isConverting());
        QCOMPARE(host.dialog->state(), PROGRESS_IDLE);
    }

    void mp4DefaultLayoutWithoutRows()
    {
        // No Num: nothing listed; the [default] number still reaches the engine, and the name
        // gets no suffix.
        gExePath = programFolder("[default]\n3=4\n");
        ConvertPageHost host;
        host.window.show();
        QVERIFY(host.page->setFile(copyInto(m_nearFar, QStringLiteral("plain.lumo"))));
        QVERIFY(host.page->layoutNumbers().isEmpty());
        // The keys in [default] are masks: "3=4" gives layout 4 to recordings with Near and Far.
        QCOMPARE(LumoConvert::defaultLayout(3), 4);
        QSignalSpy completed(host.page, &LumoConvert::convertCompleted);
        host.page->startConvert();
        QVERIFY(completed.wait(120000));
        // The suffix comes from the listed rows. With none listed it is empty, and only the
        // underscore is left of it.
        const QString output = m_outDir + QStringLiteral("/plain_.mp4");
        QCOMPARE(host.page->outputFiles(), QStringList{output});
        QCOMPARE(probeStreams(output).value(0), QStringLiteral("h264"));
    }

    // The engine packs its phase into leftTime. All bits set means parsing, the top bit alone
    // cancelling, a top byte of 1 transcoding with the seconds left below it, and 0 writing. So
    // 0x01000000 | 190 shows 00:03:10.
    void mp4PhaseTexts_data()
    {
        QTest::addColumn<uint>("passTime");
        QTest::addColumn<uint>("leftTime");
        QTest::addColumn<QString>("text");
        QTest::newRow("parsing") << 5u << 0xFFFFFFFFu << "Parsing file: Elapsed time 00:00:05";
        QTest::newRow("cancelling") << 65u << 0x80000000u << "Canceling: Elapsed time 00:01:05";
        QTest::newRow("transcoding") << 65u << (0x01000000u | 190u)
                                     << "Transcoding file: Elapsed time 00:01:05 / Time left 00:03:10";
        QTest::newRow("writing") << 3725u << 0u << "Writing file: Elapsed time 01:02:05";
        // The clock text has no days: 86401 s are one day and one second, and only the second is
        // shown.
        QTest::newRow("a day wraps") << 86401u << 0u << "Writing file: Elapsed time 00:00:01";
    }
    // The slot is called by name, so the argument types must match its signature exactly. Page and
    // test share a thread, which makes it a direct call, and the text is there when it returns.
    void mp4PhaseTexts()
    {
        QFETCH(uint, passTime);
        QFETCH(uint, leftTime);
        QFETCH(QString, text);
        ConvertPageHost host;
        QVERIFY(QMetaObject::invokeMethod(host.page, "onReceivedProgress", Q_ARG(uint, passTime), Q_ARG(uint, 42u),
                                          Q_ARG(uint, leftTime)));
        QCOMPARE(host.timeText(), text);
        QCOMPARE(host.bar()->value(), 42);
    }

    // -1 stands for a time left that is not known. The phases are 0 for parsing, 1 for transcoding
    // and 2 for writing; the last drops its time left even when one is given.
    void movPhaseTexts_data()
    {
        QTest::addColumn<int>("phase");
        QTest::addColumn<uint>("elapsed");
        QTest::addColumn<int>("left");
        QTest::addColumn<QString>("text");
        QTest::newRow("parsing") << 0 << 1u << -1 << "Parsing file: Elapsed time 00:00:01";
        QTest::newRow("parsing, time left known") << 0 << 5u << 300 << "Parsing file: Elapsed time 00:00:05 / Time left 00:05:00";
        QTest::newRow("transcoding") << 1 << 130u << 3725
                                     << "Transcoding file: Elapsed time 00:02:10 / Time left 01:02:05";
        QTest::newRow("writing shows no time left") << 2 << 3725u << 20 << "Writing file: Elapsed time 01:02:05";
    }
    void movPhaseTexts()
    {
        // The progress server's times go through the same lines as the engine's.
        QFETCH(int, phase);
        QFETCH(uint, elapsed);
        QFETCH(int, left);
        QFETCH(QString, text);
        ConvertPageHost host;
        // Emitted by hand in place of a running converter, so the page's connection to the server
        // is tested along with the text.
        emit host.page->progressServer()->timeProgress(phase, elapsed, 50u, left);
        QCOMPARE(host.timeText(), text);
    }

    // 281 MB is the estimate for 600 s, so the two rows lie on either side of the limit; exactly
    // the estimate is enough.
    void mp4FreeSpace_data()
    {
        QTest::addColumn<quint64>("freeMiB");
        QTest::addColumn<bool>("runs");
        QTest::newRow("280 MiB") << quint64(280) << false;
        QTest::newRow("281 MiB") << quint64(281) << true;
    }
    void mp4FreeSpace()
    {
        QFETCH(quint64, freeMiB);
        QFETCH(bool, runs);
        ConvertPageHost host;
        host.window.show();
        MessageBoxAnswerer answerer;
        QString asked;
        // Replaces the real query, so the result does not depend on the disk of the machine, and
        // records which folder the page asked about.
        host.page->setFreeSpaceQuery([&](const QString &path, quint64 &freeBytes) {
            asked = path;
            // Adds one byte less than a full MiB. In the first row the free space is thus a single
            // byte short of 281 MiB and must still count as 280, not be rounded up.
            freeBytes = (freeMiB << 20) + 1048575;
            return true;
        });
        QVERIFY(host.page->setFile(copyInto(m_tenMinutes, QStringLiteral("long.lumo"))));
        host.page->startConvert();
        QCOMPARE(asked, m_outDir);
        QCOMPARE(host.page->isConverting(), runs);
        if (!runs) {
            QCOMPARE(answerer.texts, QStringList{QStringLiteral("The destination folder %1 has 280 MB free, but this "
                                                                "conversion needs about 281 MB. Free some space or "
                                                                "choose another folder.")
                                                     .arg(m_outDir)});
            QVERIFY(!host.dialog->isVisible());
            QVERIFY(outputsIn(m_outDir).isEmpty());
            return;
        }
        QVERIFY(answerer.texts.isEmpty());
        // The second row only has to show that the run starts, so it is cancelled at once. The
        // cancel must leave no output, as in the longer tests.
        host.page->cancelConversion();
        QTRY_COMPARE_WITH_TIMEOUT(answerer.texts, QStringList{kCanceled}, 60000);
        QVERIFY(!host.page->isConverting());
        QVERIFY(outputsIn(m_outDir).isEmpty());
    }

    // Each fault of the destination is told, naming the folder, before the engine or the
    // converter starts.
    void destinationFaults_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("text");
        // In these texts %1 is the folder, filled in by the test, and %2 the megabytes needed,
        // which are known only after the recording has been opened.
        const QString missing = QStringLiteral("The destination folder %1 does not exist. Choose another folder or create it.");
        const QString file = QStringLiteral("The destination %1 is a file, not a folder. Choose a folder.");
        const QString noFiles = QStringLiteral("No files can be created in the destination folder %1: it is read-only "
                                               "or you may not write there. Choose another folder.");
        const QString room = QStringLiteral("The destination folder %1 has 0 MB free, but this conversion needs "
                                            "about %2 MB. Free some space or choose another folder.");
        // The same faults for both formats: the texts must not depend on whether the engine or the
        // converter would have run.
        for (int format : {0, 1}) {
            const char *name = format == 0 ? "MP4" : "MOV";
            QTest::addRow("%s, missing folder", name) << format << "missing" << missing;
            QTest::addRow("%s, a file", name) << format << "file" << file;
            QTest::addRow("%s, takes no files", name) << format << "no files" << noFiles;
            QTest::addRow("%s, too little room", name) << format << "room" << room;
            QTest::addRow("%s, no folder", name) << format << "empty"
                                                << "Choose a destination folder for the converted files.";
        }
    }
    // Sets up one fault, starts, and checks that the message is the sole effect. The message is
    // compared straight after startConvert(), so it has to come from inside that call.
    void destinationFaults()
    {
        QFETCH(int, format);
        QFETCH(QString, fault);
        QFETCH(QString, text);
        const QString args = m_outDir + QStringLiteral("/args");
        gExePath = programFolder(readFile(QStringLiteral(ZD_APP_DIR "/layout.ini")),
                                 "#!/bin/sh\necho \"$@\" > '" + args.toUtf8() + "'\nexit 0\n");
        ConvertPageHost host;
        host.window.show();
        MessageBoxAnswerer answerer;
        // Outputs of a few MB: the MP4 estimate follows the header's duration, the MOV one the
        // stream bytes.
        QVERIFY(host.page->setFile(copyInto(format == 0 ? m_tenMinutes : m_noisy, QStringLiteral("d.lumo"))));
        setFormat(host, format);
        selectRows(host.page, {0}); // Near
        QString folder = m_outDir + QStringLiteral("/target");
        if (fault == QLatin1String("file"))
            QVERIFY(writeFile(folder, "not a folder"));
        else if (fault == QLatin1String("no files"))
            folder = QStringLiteral("/proc"); // not even the superuser creates files there
        else if (fault == QLatin1String("room"))
            QVERIFY(QDir().mkpath(folder));
        else if (fault == QLatin1String("empty"))
            folder.clear();
        // One byte less than a MiB counts as 0 MB free. It is set for all rows, so the other
        // faults also show that the page looks at the folder itself before it looks at the room in
        // it.
        host.page->setFreeSpaceQuery([](const QString &, quint64 &freeBytes) {
            freeBytes = 1048575;
            return true;
        });
        host.find<QLineEdit>("lineEditDes")->setText(folder);
        auto *list = host.page->findChild<myListView *>(QStringLiteral("listView"));
        // Takes the figure from the list row, so the message has to name the same size the user
        // sees there. It must be above 0, or 0 MB free would be enough and no fault would arise.
        const quint64 needed = list->itemModel()->item(0, 0)->data(format == 0 ? myListView::Mp4SizeRole
                                                                                : myListView::MovSizeRole).toULongLong();
        QVERIFY(needed > 0);

        host.page->startConvert();
        // The text about an empty destination has no place for the folder, and arg() then returns
        // it unchanged.
        QCOMPARE(answerer.texts, QStringList{fault == QLatin1String("room") ? text.arg(folder).arg(needed)
                                                                            : text.arg(folder)});
        QVERIFY(!host.page->isConverting());
        QVERIFY(!host.dialog->isVisible());
        QVERIFY(!host.page->converterThread()->isRunning());
        // A converter started by mistake gets time to write its file before the test looks for it.
        QTest::qWait(200);
        QVERIFY(!QFile::exists(args));
        // In the "file" row the test itself has put "target" there, and it must still be the only
        // entry.
        QCOMPARE(outputsIn(m_outDir), fault == QLatin1String("file") ? QStringList{QStringLiteral("target")} : QStringList());
    }

    // A destination that goes away while the converter runs: the message names it.
    void destinationGoneDuringTheRun()
    {
        const QString go = m_outDir + QStringLiteral("/go");
        gExePath = programFolder(readFile(QStringLiteral(ZD_APP_DIR "/layout.ini")), waitingConverter(go, "exit 6"));
        ConvertPageHost host;
        // Declared after the host and so destroyed before it: the gate opens first, and the host's
        // end can then wait for a converter that is able to finish.
        const Gate gate{go};
        host.window.show();
        MessageBoxAnswerer answerer;
        QVERIFY(host.page->setFile(copyInto(m_nearFar, QStringLiteral("g.lumo"))));
        setFormat(host, 1);
        const QString folder = m_outDir + QStringLiteral("/away");
        QVERIFY(QDir().mkpath(folder));
        host.find<QLineEdit>("lineEditDes")->setText(folder);
        host.page->startConvert();
        QVERIFY(host.page->isConverting());
        // The folder has to exist at the start, or the check before the run would refuse it. It
        // goes only once the converter is running, and the gate is opened after that, so the exit
        // code arrives with the folder already missing.
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(writeFile(go, ""));
        QTRY_COMPARE_WITH_TIMEOUT(answerer.texts,
                                  QStringList{QStringLiteral("The destination folder %1 went away during the "
                                                             "conversion; nothing was saved.").arg(folder)},
                                  30000);
        QVERIFY(!host.page->isConverting());
    }

    void mp4ReplaceQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("No keeps the file") << int(QMessageBox::No);
        QTest::newRow("Ok replaces it") << int(QMessageBox::Ok);
    }
    // With no row selected the page takes the default layout, so the name of the output is known
    // beforehand and an old file can be put in its place.
    void mp4ReplaceQuestion()
    {
        QFETCH(int, answer);
        ConvertPageHost host;
        host.window.show();
        MessageBoxAnswerer answerer{QMessageBox::StandardButton(answer)};
        QVERIFY(host.page->setFile(copyInto(m_nearFar, QStringLiteral("again.lumo"))));
        const QString output = m_outDir + QStringLiteral("/again_Near-Far.mp4");  // the default of mask 3
        QVERIFY(writeFile(output, "old"));
        QSignalSpy completed(host.page, &LumoConvert::convertCompleted);
        host.page->startConvert();
        // The question opens inside startConvert(), so it has been asked and answered when the
        // call returns.
        QCOMPARE(answerer.titles, QStringList{QStringLiteral("Existing file")});
        QCOMPARE(answerer.texts, QStringList{QStringLiteral("Do you want to replace the file %1?").arg(output)});
        QCOMPARE(answerer.buttons.value(0), QMessageBox::Ok | QMessageBox::No);
        QCOMPARE(answerer.formats.value(0), Qt::PlainText);  // a path is never markup
        // No ends the run before it starts and leaves the old file byte for byte.
        if (answer == QMessageBox::No) {
            QVERIFY(!host.page->isConverting());
            QVERIFY(!host.dialog->isVisible());
            QCOMPARE(readFile(output), QByteArray("old"));
            return;
        }
        QVERIFY(completed.wait(120000));
        // The old file held three letters, so finding a video stream proves it was replaced.
        QCOMPARE(probeStreams(output).value(0), QStringLiteral("h264"));
    }

    // The recording has only Near, so both names end in the one layout that is its default.
    void cancelLeavesNothing_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("existing");
        QTest::newRow("MP4") << 0 << QStringLiteral("long_Near.mp4");
        QTest::newRow("MOV") << 1 << QStringLiteral("long_Near.mov");
    }
    // The user has agreed to replace the old file and then cancels. Until a conversion is complete
    // its output must not touch that file, so the old contents have to survive.
    void cancelLeavesNothing()
    {
        QFETCH(int, format);
        QFETCH(QString, existing);
        // Slow enough that the cancel comes first on any machine.
        qputenv("ZD_X264_PRESET", "veryslow");
        ConvertPageHost host;
        host.window.show();
        // Answers the question about the existing file with Ok, and later closes the message about
        // the cancel.
        MessageBoxAnswerer answerer(QMessageBox::Ok);
        QVERIFY(host.page->setFile(copyInto(m_tenMinutes, QStringLiteral("long.lumo"))));
        QVERIFY(writeFile(m_outDir + QLatin1Char('/') + existing, "keep"));
        setFormat(host, format);
        host.page->startConvert();
        QCOMPARE(answerer.titles, QStringList{QStringLiteral("Existing file")});
        QVERIFY(host.page->isConverting());
        // MOV: Cancel becomes usable once the converter has connected.
        QTRY_VERIFY_WITH_TIMEOUT(host.find<QPushButton>("btnCancel")->isEnabled(), 60000);
        host.find<QPushButton>("btnCancel")->click();
        // The first text was the question, so the second has to be the message about the cancel.
        // Ending a run can take a while, hence the long limit.
        QTRY_COMPARE_WITH_TIMEOUT(answerer.texts.size(), 2, 120000);
        QCOMPARE(answerer.texts.last(), kCanceled);
        QCOMPARE(answerer.titles.last(), QStringLiteral("Warning"));
        QVERIFY(!host.dialog->isVisible());
        QVERIFY(!host.page->isConverting());
        // The old file is the only output in the folder: partial files are removed under any name.
        QCOMPARE(outputsIn(m_outDir), QStringList{existing});
        QCOMPARE(readFile(m_outDir + QLatin1Char('/') + existing), QByteArray("keep"));
    }

    void closeDuringConversion_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("MP4") << 0;
        QTest::newRow("MOV") << 1;
    }
    // Closing the page during a run acts as a cancel, but without telling the user anything. Both
    // formats must end their work and clear the folder in the background.
    void closeDuringConversion()
    {
        QFETCH(int, format);
        qputenv("ZD_X264_PRESET", "veryslow");
        ConvertPageHost host;
        host.window.show();
        MessageBoxAnswerer answerer;
        QVERIFY(host.page->setFile(copyInto(m_tenMinutes, QStringLiteral("long.lumo"))));
        setFormat(host, format);
        host.page->startConvert();
        QVERIFY(host.page->isConverting());
        // Waiting for the button makes sure that the run can be cancelled. For MOV that is the
        // moment the converter has connected.
        QTRY_VERIFY_WITH_TIMEOUT(host.find<QPushButton>("btnCancel")->isEnabled(), 60000);
        QVERIFY(host.page->close());
        // The cancel path, with no message. MP4 resets the page; MOV leaves it to the wizard.
        if (format == 0) {
            QTRY_VERIFY_WITH_TIMEOUT(!host.page->isConverting(), 120000);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!host.page->converterThread()->isRunning(), 120000);
            QTRY_VERIFY_WITH_TIMEOUT(!host.page->progressServer()->isRunning(), 30000);
        }
        QTRY_VERIFY_WITH_TIMEOUT(outputsIn(m_outDir).isEmpty(), 60000);
        // Delivers whatever is still queued, so a message box on its way would be noticed by the
        // next check.
        QCoreApplication::processEvents();
        QVERIFY2(answerer.texts.isEmpty(), qPrintable(answerer.texts.join(QLatin1Char('|'))));
        QVERIFY(!host.page->progressServer()->isRunning());
    }

    void resetDuringMovCancelsIt()
    {
        // The wizard resets the page when it is cancelled, also during a conversion.
        qputenv("ZD_X264_PRESET", "veryslow");
        ConvertPageHost host;
        host.window.show();
        MessageBoxAnswerer answerer;
        QVERIFY(host.page->setFile(copyInto(m_tenMinutes, QStringLiteral("long.lumo"))));
        setFormat(host, 1);
        // Watches both runs of this test: it must stay at 0 through the reset and fire only for
        // the second conversion.
        QSignalSpy completed(host.page, &LumoConvert::convertCompleted);
        host.page->startConvert();
        QTRY_VERIFY_WITH_TIMEOUT(host.find<QPushButton>("btnCancel")->isEnabled(), 60000);
        host.dialog->hide();
        host.page->resetConversion();
        // The page counts as idle at once, while the converter and the server still need time to
        // end and are waited for below.
        QVERIFY(!host.page->isConverting());
        QTRY_VERIFY_WITH_TIMEOUT(!host.page->converterThread()->isRunning(), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!host.page->progressServer()->isRunning(), 30000);
        // A late report of the cancelled run would arrive here. It must not bring a message, nor a
        // completion the wizard could take for a success.
        QCoreApplication::processEvents();
        QVERIFY(answerer.texts.isEmpty());
        QCOMPARE(completed.count(), 0);
        QVERIFY(outputsIn(m_outDir).isEmpty());

        // The next conversion of the page is reported as usual.
        qputenv("ZD_X264_PRESET", "ultrafast");
        // Uses the same page, so nothing of the reset, such as a remembered cancel, may swallow
        // the result of a new run.
        QVERIFY(host.page->setFile(copyInto(m_nearFar, QStringLiteral("next.lumo"))));
        host.page->startConvert();
        QVERIFY(completed.wait(120000));
        QCOMPARE(probeStreams(m_outDir + QStringLiteral("/next_Near-Far.mov")).value(0), QStringLiteral("h264"));
    }

    // Three layouts in one converter run, with the real converter. The page's list of outputs has
    // to follow the order of the layouts, while the folder listing is sorted by name.
    void movConvertsThreeLayouts()
    {
        ConvertPageHost host;
        host.window.show();
        // A name beyond ASCII travels to the converter unchanged.
        const QString source = copyInto(m_all, QStringLiteral("Besprechung_äöü.lumo"));
        QVERIFY(!source.isEmpty());
        QVERIFY(host.page->setFile(source));
        setFormat(host, 1);
        selectRows(host.page, {0, 3, 11});  // Near, Near-Far, Content-NearFarPiP
        QList<int> values;
        connect(host.bar(), &QProgressBar::valueChanged, [&values](int v) { values << v; });
        QSignalSpy completed(host.page, &LumoConvert::convertCompleted);
        host.page->startConvert();
        // Until the converter connects.
        QCOMPARE(host.timeText(), QStringLiteral("Parsing file: Elapsed time 00:00:00"));
        // The argument holds the count first and then the layout numbers, not the rows: row 11 is
        // layout 11 here only because all layouts are listed for mask 7.
        QCOMPARE(host.page->converterThread()->layoutArgument(), QStringLiteral(" -l 3 0 3 11"));
        // The limit covers parsing and three encodes.
        QVERIFY(completed.wait(180000));
        const QStringList names{QStringLiteral("Besprechung_äöü_Near.mov"), QStringLiteral("Besprechung_äöü_Near-Far.mov"),
                                QStringLiteral("Besprechung_äöü_Content-NearFarPiP.mov")};
        QStringList expected;
        for (const QString &name : names) {
            expected << m_outDir + QLatin1Char('/') + name;
            QCOMPARE(probeStreams(expected.last()).value(0), QStringLiteral("h264"));
        }
        QCOMPARE(host.page->outputFiles(), expected);
        QStringList sorted = names;
        sorted.sort();
        QCOMPARE(outputsIn(m_outDir), sorted);
        QVERIFY(!values.isEmpty());
        QCOMPARE(values.last(), 100);
        // Two rounds, parsing then transcoding and writing, each shown from the start of the bar.
        int drops = 0;
        // Counts how often the bar falls back. One fall belongs to the start of the second round;
        // a second would mean that progress ran backwards within a round or started over for each
        // layout.
        for (int i = 1; i < values.size(); ++i) {
            if (values.at(i) <= values.at(i - 1))
                ++drops;
        }
        QVERIFY2(drops <= 1, qPrintable(QString::number(drops)));
        QVERIFY(!host.page->progressServer()->isRunning());
        QVERIFY(host.page->isConverting());
    }

    // Three layouts are selected, and some of their outputs exist already. The columns give the
    // answer to each question, how many questions may be asked, the layout argument that results,
    // and the outputs that remain.
    void movExistingFiles_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QStringList>("outputs");
        const QStringList all{QStringLiteral("Near"), QStringLiteral("Far"), QStringLiteral("Near-Far")};
        // Near has no old file and is taken without a question. No to Far drops that layout alone,
        // so the count falls to 2 and the numbers are 0 and 3.
        QTest::newRow("No at the second") << QStringList{QStringLiteral("Far")} << int(QMessageBox::No) << 1
                                          << " -l 2 0 3" << QStringList{QStringLiteral("Near"), QStringLiteral("Near-Far")};
        QTest::newRow("Ok at the second") << QStringList{QStringLiteral("Far")} << int(QMessageBox::Ok) << 1
                                          << " -l 3 0 1 3" << all;
        // The answer for Near also covers Near-Far, which is dropped without a second question.
        // Far has no old file, so it is still converted.
        QTest::newRow("No to All at the first")
            << QStringList{QStringLiteral("Near"), QStringLiteral("Near-Far")} << int(QMessageBox::NoToAll) << 1
            << " -l 1 1" << QStringList{QStringLiteral("Far")};
        QTest::newRow("Yes to All at the first")
            << QStringList{QStringLiteral("Near"), QStringLiteral("Near-Far")} << int(QMessageBox::YesToAll) << 1
            << " -l 3 0 1 3" << all;
        // A plain No counts for one file, so three existing files mean three questions, and
        // nothing is left to convert.
        QTest::newRow("No for each") << all << int(QMessageBox::No) << 3 << QString() << QStringList{};
    }
    // The questions come before the converter starts, so their number must not change once it
    // runs. The page's outputs and the converter's argument have to agree, or the page would hand
    // on files that nobody wrote.
    void movExistingFiles()
    {
        QFETCH(QStringList, existing);
        QFETCH(int, answer);
        QFETCH(int, questions);
        QFETCH(QString, argument);
        QFETCH(QStringList, outputs);
        // The stand-in converter waits until the test lets it go, so the page's decisions are
        // looked at while it runs.
        const QString go = m_outDir + QStringLiteral("/go");
        gExePath = programFolder(readFile(QStringLiteral(ZD_APP_DIR "/layout.ini")), waitingConverter(go, "exit 0"));
        ConvertPageHost host;
        const Gate gate{go};
        host.window.show();
        MessageBoxAnswerer answerer{QMessageBox::StandardButton(answer)};
        QVERIFY(host.page->setFile(copyInto(m_nearFar, QStringLiteral("m.lumo"))));
        for (const QString &name : existing)
            QVERIFY(writeFile(m_outDir + QStringLiteral("/m_") + name + QStringLiteral(".mov"), "old"));
        setFormat(host, 1);
        selectRows(host.page, {0, 1, 2});  // Near (0), Far (1), Near-Far (3)
        QSignalSpy completed(host.page, &LumoConvert::convertCompleted);
        host.page->startConvert();
        QCOMPARE(answerer.texts.size(), questions);
        // Four buttons, since several files can be concerned; the MP4 question, which is about a
        // single file, offers Ok and No.
        QCOMPARE(answerer.buttons.value(0), QMessageBox::Ok | QMessageBox::YesToAll | QMessageBox::No | QMessageBox::NoToAll);
        QStringList paths;
        for (const QString &name : outputs)
            paths << m_outDir + QStringLiteral("/m_") + name + QStringLiteral(".mov");
        if (outputs.isEmpty()) {
            // Nothing accepted: nothing starts, and nothing is said.
            QVERIFY(!host.page->isConverting());
            QVERIFY(!host.page->converterThread()->isRunning());
            QVERIFY(!host.dialog->isVisible());
            return;
        }
        // Read before the gate is opened, while the converter has not ended.
        QCOMPARE(host.page->converterThread()->layoutArgument(), argument);
        QCOMPARE(host.page->outputFiles(), paths);
        QVERIFY(writeFile(go, ""));
        QVERIFY(completed.wait(30000));
        QCOMPARE(answerer.texts.size(), questions);
    }

    void dottedFolderOutputs_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("MP4") << 0 << "mp4";
        QTest::newRow("MOV") << 1 << "mov";
    }
    void dottedFolderOutputs()
    {
        // A recording without an ending in a folder with a dot: the page asks about, and hands
        // on, the file the converter writes.
        QFETCH(int, format);
        QFETCH(QString, suffix);
        const QString folder = m_outDir + QStringLiteral("/out.d");
        QVERIFY(QDir().mkpath(folder));
        const QString source = folder + QStringLiteral("/talk");
        QVERIFY(QFile::copy(m_nearFar, source));
        // Both parts of the path are traps for cutting off an ending. If the last dot of the whole
        // path were used, "out.d/talk" would become "out" and the output would land beside the
        // folder.
        const QString output = folder + QStringLiteral("/talk_Near-Far.") + suffix;
        QVERIFY(writeFile(output, "old"));
        ConvertPageHost host;
        host.window.show();
        MessageBoxAnswerer answerer{QMessageBox::Ok};
        QVERIFY(host.page->setFile(source));
        setFormat(host, format);
        QSignalSpy completed(host.page, &LumoConvert::convertCompleted);
        host.page->startConvert();
        // The same path must appear in the question, in the page's list and on the disk.
        QCOMPARE(answerer.texts, QStringList{QStringLiteral("Do you want to replace the file %1?").arg(output)});
        QCOMPARE(host.page->outputFiles(), QStringList{output});
        QVERIFY(completed.wait(120000));
        QCOMPARE(probeStreams(output).value(0), QStringLiteral("h264"));
        // The listing is sorted by name, and nothing but the recording and the one output may be
        // in it.
        QCOMPARE(QDir(folder).entryList(QDir::Files), (QStringList{QStringLiteral("talk"), QFileInfo(output).fileName()}));
    }

    // Looks at the complete command line of a MOV run in which no layout is selected.
    void movWithoutRowsUsesTheDefault()
    {
        const QString args = m_outDir + QStringLiteral("/args");
        // Writes each argument on a line of its own, so the number of lines is the number of
        // arguments. Paths are passed in an encoded form and are decoded again below.
        gExePath = programFolder(readFile(QStringLiteral(ZD_APP_DIR "/layout.ini")),
                                 "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" + args.toUtf8() + "'\nexit 0\n");
        ConvertPageHost host;
        host.window.show();
        const QString source = copyInto(m_nearFar, QStringLiteral("d.lumo"));
        QVERIFY(host.page->setFile(source));
        setFormat(host, 1);
        host.page->findChild<QSpinBox *>(QStringLiteral("spinMemory"))->setValue(900);
        QSignalSpy completed(host.page, &LumoConvert::convertCompleted);
        host.page->startConvert();
        // The page works out the default's name itself, though it leaves the choice of layout to
        // the converter.
        QCOMPARE(host.page->outputFiles(), QStringList{m_outDir + QStringLiteral("/d_Near-Far.mov")});
        QVERIFY(completed.wait(30000));
        const QStringList got = QString::fromUtf8(readFile(args)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Four options with a value each, for source, output, layouts and port, and the memory
        // limit with its value make ten.
        QCOMPARE(got.size(), 10);
        QCOMPARE(got.at(0), QStringLiteral("-u"));
        QCOMPARE(lumoconv::decodePathArgument(got.at(1)), source);
        QCOMPARE(got.at(2), QStringLiteral("-o"));
        // The output argument is the destination folder joined with the recording's file name, not
        // one of the final names; the layout suffix and the new ending are not part of it.
        QCOMPARE(lumoconv::decodePathArgument(got.at(3)), m_outDir + QStringLiteral("/d.lumo"));
        // "-l 0" is a count of zero with no numbers after it, which is what the page passes when
        // no row is selected.
        QCOMPARE(got.mid(4, 3), (QStringList{QStringLiteral("-l"), QStringLiteral("0"), QStringLiteral("-s")}));
        // The port is known only at run time, since the server takes a free one.
        QCOMPARE(got.at(7).toInt(), int(host.page->progressServer()->progressPort()));
        QCOMPARE(got.mid(8), (QStringList{QStringLiteral("--memory-limit"), QStringLiteral("900")}));
    }

    // Pairs the way the converter ends with what the user is told. An exit code without a text of
    // its own, and an end by a signal, share the general message.
    void movExitCodes_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("text");
        QTest::newRow("3") << QByteArray("exit 3") << false << "Can't open layout.ini!";
        QTest::newRow("10") << QByteArray("exit 10") << false << "Can't convert file with format H261.";
        QTest::newRow("11") << QByteArray("exit 11") << false << "The range lies outside the recording.";
        QTest::newRow("12") << QByteArray("exit 12") << false << "Unexpected error";
        // The script sends the signal to its own shell, so the process ends by a crash and has no
        // exit code of its own.
        QTest::newRow("crash") << QByteArray("kill -SEGV $$") << false << "Unexpected error";
        QTest::newRow("4 after cancel") << QByteArray("exit 4") << true << kCanceled;
        QTest::newRow("0 after cancel") << QByteArray("exit 0") << true << QString();
    }
    // The gate keeps the converter waiting until the page has started fully and, where asked for,
    // has been told to cancel. The exit code then arrives in a known state.
    void movExitCodes()
    {
        QFETCH(QByteArray, script);
        QFETCH(bool, cancel);
        QFETCH(QString, text);
        const QString go = m_outDir + QStringLiteral("/go");
        gExePath = programFolder(readFile(QStringLiteral(ZD_APP_DIR "/layout.ini")), waitingConverter(go, script));
        ConvertPageHost host;
        const Gate gate{go};
        host.window.show();
        MessageBoxAnswerer answerer;
        QVERIFY(host.page->setFile(copyInto(m_nearFar, QStringLiteral("e.lumo"))));
        setFormat(host, 1);
        QSignalSpy completed(host.page, &LumoConvert::convertCompleted);
        host.page->startConvert();
        QVERIFY(host.page->isConverting());
        if (cancel)
            host.page->cancelConversion();
        QVERIFY(writeFile(go, ""));
        // Both threads have to end for any result: the server must not go on waiting for a
        // converter that ended without connecting.
        QTRY_VERIFY_WITH_TIMEOUT(!host.page->converterThread()->isRunning() && !host.page->progressServer()->isRunning(),
                                 30000);
        // The cancel came too late to stop anything, so the files are complete and the run is
        // reported as a success, with no message.
        if (text.isEmpty()) {
            // A converter that still ends with 0 has succeeded.
            QTRY_COMPARE(completed.count(), 1);
            QVERIFY(answerer.texts.isEmpty());
            return;
        }
        QTRY_COMPARE(answerer.texts, QStringList{text});
        QVERIFY(!host.dialog->isVisible());
        QVERIFY(!host.page->isConverting());
        // A failure must not be announced as completed, or the wizard would move on without files.
        QCOMPARE(completed.count(), 0);
    }

    // The server is already running when the start of the converter fails, so the failure has to
    // end it too; otherwise it would wait for a connection that cannot come.
    void converterThatCannotStart()
    {
        gExePath = programFolder(readFile(QStringLiteral(ZD_APP_DIR "/layout.ini")));  // no converter in it
        ConvertPageHost host;
        host.window.show();
        MessageBoxAnswerer answerer;
        QVERIFY(host.page->setFile(copyInto(m_nearFar, QStringLiteral("s.lumo"))));
        setFormat(host, 1);
        QSignalSpy completed(host.page, &LumoConvert::convertCompleted);
        host.page->startConvert();
        QTRY_COMPARE_WITH_TIMEOUT(answerer.texts, QStringList{QStringLiteral("Can't start the converter.")}, 30000);
        QVERIFY(!host.page->progressServer()->isRunning());
        QVERIFY(!host.dialog->isVisible());
        QVERIFY(!host.page->isConverting());
        QCOMPARE(completed.count(), 0);
    }

    void portsTakenByAnotherListener()
    {
        // Another listener on 4500 and 4501 (taken here as soon as no other test holds them):
        // the conversion goes to a free pair above them.
        QTcpServer first;
        QTcpServer second;
        // Retried for up to a minute. isListening() is asked first, so that a port taken in an
        // earlier round is not asked for again while the test waits for the other one.
        QTRY_VERIFY_WITH_TIMEOUT((first.isListening() || first.listen(QHostAddress::LocalHost, 4500))
                                     && (second.isListening() || second.listen(QHostAddress::LocalHost, 4501)),
                                 60000);

        ConvertPageHost host;
        host.window.show();
        QVERIFY(host.page->setFile(copyInto(m_nearFar, QStringLiteral("p.lumo"))));
        setFormat(host, 1);
        QSignalSpy completed(host.page, &LumoConvert::convertCompleted);
        host.page->startConvert();
        // The server needs two neighbouring ports, one for progress and the next for control, so
        // the first possible pair starts above 4501.
        QVERIFY(host.page->progressServer()->progressPort() > 4501);
        QVERIFY(completed.wait(180000));
        QCOMPARE(host.bar()->value(), 100);
        QCOMPARE(probeStreams(m_outDir + QStringLiteral("/p_Near-Far.mov")).value(0), QStringLiteral("h264"));
        // The converter has to use the port it was given and must not try the usual one first.
        QVERIFY(!first.hasPendingConnections());
    }

    // A local process that connects to the page's ports before the converter does takes
    // neither its progress nor its end: it is closed, and the real converter reports.
    void strangerCannotTakeTheChannel()
    {
        // Holds the real converter back until the stranger has connected and has been turned away.
        const QString go = m_outDir + QStringLiteral("/go");
        // exec puts the real converter in the place of the shell, with the arguments unchanged, so
        // the page sees one process and its true exit code.
        gExePath = programFolder(readFile(QStringLiteral(ZD_APP_DIR "/layout.ini")),
                                 waitingConverter(go, "exec '" ZD_APP_DIR "/LumoConverter' \"$@\""));
        ConvertPageHost host;
        const Gate gate{go};
        host.window.show();
        QVERIFY(host.page->setFile(copyInto(m_nearFar, QStringLiteral("t.lumo"))));
        setFormat(host, 1);
        QList<int> values;
        // Collects the progress the server accepts. It must come from the converter, so it is
        // examined only after the run.
        connect(host.page->progressServer(), &server_thread::getProcess, [&values](int v) { values << v; });
        QSignalSpy completed(host.page, &LumoConvert::convertCompleted);
        host.page->startConvert();
        // The port is chosen when the server starts, so it can be read only after startConvert().
        const quint16 port = host.page->progressServer()->progressPort();
        QTcpSocket progress;
        QTcpSocket control;
        progress.connectToHost(QHostAddress::LocalHost, port);
        control.connectToHost(QHostAddress::LocalHost, quint16(port + 1));
        QVERIFY(progress.waitForConnected(10000) && control.waitForConnected(10000));
        // Finished messages where the token belongs.
        QByteArray finished;
        // One message is five bytes long. Dividing by 5 and adding 1 gives more bytes than the
        // token has: a token of 32 bytes would take 7 messages, or 35 bytes. The server therefore
        // has enough to compare and is not merely waiting for the rest.
        for (int i = 0; i < lumoconv::kProgressTokenSize / 5 + 1; ++i)
            finished += QByteArray("\x02\0\0\0\0", 5);
        progress.write(finished);
        control.write(finished);
        // Three times the server's own waiting time, so a slow machine does not fail the test.
        QVERIFY(progress.waitForDisconnected(server_thread::kTokenWaitMs * 3));
        // The messages say that the work is finished. They must not be taken as such before the
        // sender has shown the token.
        QVERIFY(!host.page->progressServer()->hasFinishedMessage());
        QVERIFY(writeFile(go, ""));
        QVERIFY(completed.wait(180000));
        // The control connection may be closed already, and waitForDisconnected() returns false
        // for a socket that is not connected, so the state is asked first.
        QVERIFY(control.state() == QAbstractSocket::UnconnectedState || control.waitForDisconnected(10000));
        // The converter's own messages came through.
        QVERIFY(!values.isEmpty());
        QCOMPARE(probeStreams(m_outDir + QStringLiteral("/t_Near-Far.mov")).value(0), QStringLiteral("h264"));
    }

    // With every port of the range held, nothing starts and the message says why.
    void noFreePort()
    {
        const QString args = m_outDir + QStringLiteral("/args");
        gExePath = programFolder(readFile(QStringLiteral(ZD_APP_DIR "/layout.ini")),
                                 "#!/bin/sh\necho \"$@\" > '" + args.toUtf8() + "'\nexit 0\n");
        QTcpServer holder;
        // Port 0 lets the system pick a free port, so the test does not depend on a fixed number.
        QVERIFY(holder.listen(QHostAddress::LocalHost, 0));
        ConvertPageHost host;
        host.window.show();
        MessageBoxAnswerer answerer;
        // The range has room for one pair only. Its first port is held, so the pair is lost even
        // when the second port is free.
        host.page->progressServer()->setPortRange(holder.serverPort(), holder.serverPort() + 1);
        QVERIFY(host.page->setFile(copyInto(m_nearFar, QStringLiteral("n.lumo"))));
        setFormat(host, 1);
        host.page->startConvert();
        QTRY_COMPARE(answerer.texts, QStringList{QStringLiteral("No local port is free for the conversion's progress.")});
        QVERIFY(!host.page->isConverting());
        QVERIFY(!host.page->converterThread()->isRunning());
        QVERIFY(!host.dialog->isVisible());
        // Gives a converter that was started against the rules time to leave its file.
        QTest::qWait(200);
        QVERIFY(!QFile::exists(args));
    }

    // A run without a destination after one with a destination passes no output argument:
    // the converter then writes beside the recording, not into the earlier run's folder.
    void secondRunForgetsTheDestination()
    {
        // The script does nothing and succeeds; only the arguments before and after a run matter.
        gExePath = programFolder(readFile(QStringLiteral(ZD_APP_DIR "/layout.ini")), "#!/bin/sh\nexit 0\n");
        // Used without a page, so the thread object itself is shown to forget the earlier output,
        // with no help from a caller that resets it.
        LumoConvert_thread thread;
        thread.setSourcePath(m_outDir + QStringLiteral("/a.lumo"));
        thread.setOutput(m_outDir + QStringLiteral("/first"));
        QVERIFY(thread.arguments().contains(QStringLiteral("-o")));
        // A real run lies between the two settings, since the object is used again from one
        // conversion to the next.
        thread.start();
        QVERIFY(thread.wait(30000));
        QCOMPARE(thread.exitCode(), 0u);
        thread.setSourcePath(m_outDir + QStringLiteral("/b.lumo"));
        // An empty output has to remove the option altogether; "-o" must not stay with an empty
        // value.
        thread.setOutput(QString());
        QVERIFY(!thread.arguments().contains(QStringLiteral("-o")));
    }
};

QTEST_MAIN(TestLumoConvert)
#include "tst_lumoconvert.moc"
