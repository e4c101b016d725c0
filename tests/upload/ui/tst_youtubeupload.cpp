// SPDX-License-Identifier: GPL-3.0-or-later
// The YouTube details dialog: rows, the editing area and what OK and Cancel leave behind.
#include "Chapters.h"
#include "IfConvertAVI.h"
#include "LumoFixtures.h"
#include "NamedChild.h"
#include "UiYouTubeUpload.h"
#include "UiYouTubeUploadItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

// Exercises the YouTube details dialog on its own, with no account or network. setFiles() adds a
// row for each MP4, a click chooses the row that the editing area shows and changes, and
// takeItems() hands back the records and empties the dialog. The tests check both ends of that
// path: the text a field accepts, and the record and labels it leads to. The later tests cover
// chapters, first the rule that selects them, then their way from a converted recording into the
// description.
class TestYouTubeUpload : public QObject
{
    Q_OBJECT

private slots:
    void rowsForMp4Only_data();
    void rowsForMp4Only();
    void editsGoToTheChosenRow();
    void nothingChangesWithoutAChosenRow();
    void fieldsRefuseAngleBrackets();
    void limitsOfYouTube();
    void emptyTitleKeepsOkDisabled();
    void okKeepsRowsCancelAndCloseDropThem_data();
    void okKeepsRowsCancelAndCloseDropThem();
    void youTubeChapterRule_data();
    void youTubeChapterRule();
    void chaptersOfTheVideo_data();
    void chaptersOfTheVideo();
    void chaptersKeepWithinTheLimit();

private:
    // Rows are found as children of the dialog, in the order they were added. A dropped row can
    // still be found until the event loop has run, so tests that remove rows wait for the list to
    // empty.
    static QList<UiYouTubeUploadItem *> rows(UiYouTubeUpload &d)
    {
        return d.findChildren<UiYouTubeUploadItem *>();
    }
};

void TestYouTubeUpload::rowsForMp4Only_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("only MOV") << QStringList{"/r/a.mov", "/r/b.MOV"} << QStringList{};
    // Case does not matter and only the last extension is cut, so x.y.MP4 gives "x.y". The
    // extension mp4v counts as MP4 as well, while MOV and PNG give no row.
    QTest::newRow("mixed") << QStringList{"/r/talk.mp4", "/r/b.mov", "/r/x.y.MP4", "/r/shot.png", "/r/clip.mp4v"}
                           << QStringList{"talk", "x.y", "clip"};
    // The name is "mp4" but it has no dot, so there is no extension to match.
    QTest::newRow("no extension") << QStringList{"/r/mp4"} << QStringList{};
}

void TestYouTubeUpload::rowsForMp4Only()
{
    QFETCH(QStringList, paths);
    QFETCH(QStringList, titles);
    UiYouTubeUpload dialog;
    QVERIFY(dialog.isHidden());
    // The return value tells whether any row was made, so it is false for a list without an MP4.
    QCOMPARE(dialog.setFiles(paths), !titles.isEmpty());
    const QList<UiYouTubeUploadItem *> r = rows(dialog);
    QCOMPARE(r.size(), titles.size());
    for (int i = 0; i < r.size(); ++i) {
        QCOMPARE(r[i]->record().title, titles[i]);
        QCOMPARE(r[i]->record().permission, 0);
        QVERIFY(r[i]->record().keywords.isEmpty() && r[i]->record().description.isEmpty());
        QCOMPARE(namedChild<QLabel>(r[i], "labelTitle")->text(), titles[i]);
        QCOMPARE(namedChild<QLabel>(r[i], "labelPermission")->text(), QStringLiteral("Public"));
        // Alternating backgrounds, white first.
        QVERIFY(r[i]->styleSheet().endsWith(i % 2 == 0 ? QStringLiteral("background-color:white;}")
                                                       : QStringLiteral("background-color:#eeeeee;}")));
    }
    // mid(3) cuts the leading "/r/", leaving the file name. This works on the first path because
    // the only data set that gives rows starts with an MP4.
    if (!r.isEmpty())
        QCOMPARE(namedChild<QLabel>(r[0], "labelFile")->text(), paths[0].mid(3));
}

void TestYouTubeUpload::editsGoToTheChosenRow()
{
    UiYouTubeUpload dialog;
    QVERIFY(dialog.setFiles({"/r/one.mp4", "/r/two.mp4"}));
    QVERIFY(dialog.setFiles({"/r/three.mp4"})); // rows already there stay
    QList<UiYouTubeUploadItem *> r = rows(dialog);
    QCOMPARE(r.size(), 3);
    QVERIFY(r[2]->styleSheet().endsWith(QStringLiteral("background-color:white;}")));

    // Choosing a row fills the editing area and enables it; the edits below would otherwise reach
    // no record.
    r[1]->click();
    QVERIFY(r[1]->isChecked());
    QVERIFY(namedChild<QWidget>(&dialog, "widgetInfo")->isEnabled());
    QCOMPARE(namedChild<QLineEdit>(&dialog, "lineEditTitle")->text(), QStringLiteral("two"));
    namedChild<QLineEdit>(&dialog, "lineEditTitle")->setText(QStringLiteral("Second talk"));
    namedChild<QTextEdit>(&dialog, "textEditDescription")->setPlainText(QStringLiteral("a <b>bold</b> claim\nline 2"));
    namedChild<QLineEdit>(&dialog, "lineEditKeyword")->setText(QStringLiteral("talk, demo"));
    namedChild<QComboBox>(&dialog, "cbxPermission")->setCurrentIndex(1);
    QCOMPARE(namedChild<QLabel>(r[1], "labelTitle")->text(), QStringLiteral("Second talk"));
    // The angle brackets are gone, so <b> leaves "b" and </b> leaves "/b". The label fits on one
    // line by showing the line break as a backslash and an n, while the record keeps the real
    // break.
    QCOMPARE(namedChild<QLabel>(r[1], "labelDes")->text(), QStringLiteral("a bbold/b claim\\nline 2"));
    QCOMPARE(namedChild<QLabel>(r[1], "labelKeyword")->text(), QStringLiteral("talk, demo"));
    QCOMPARE(namedChild<QLabel>(r[1], "labelPermission")->text(), QStringLiteral("Private"));
    // A language change keeps what the row shows.
    QEvent change(QEvent::LanguageChange);
    // Sent straight to the row; putting the form's own texts back would wipe the labels.
    QCoreApplication::sendEvent(r[1], &change);
    QCOMPARE(namedChild<QLabel>(r[1], "labelTitle")->text(), QStringLiteral("Second talk"));
    QCOMPARE(namedChild<QLabel>(r[1], "labelFile")->text(), QStringLiteral("two.mp4"));
    QCOMPARE(namedChild<QLabel>(r[1], "labelDes")->text(), QStringLiteral("a bbold/b claim\\nline 2"));
    QCOMPARE(namedChild<QLabel>(r[1], "labelKeyword")->text(), QStringLiteral("talk, demo"));
    QCOMPARE(namedChild<QLabel>(r[1], "labelPermission")->text(), QStringLiteral("Private"));

    // Choosing another row shows its own values and leaves the edited one alone.
    r[0]->click();
    QVERIFY(!r[1]->isChecked());
    QCOMPARE(namedChild<QLineEdit>(&dialog, "lineEditTitle")->text(), QStringLiteral("one"));
    QCOMPARE(namedChild<QComboBox>(&dialog, "cbxPermission")->currentIndex(), 0);
    QVERIFY(namedChild<QTextEdit>(&dialog, "textEditDescription")->toPlainText().isEmpty());
    r[1]->click();
    // The field is filled from the record, so on returning to the row it shows the text without
    // the brackets that were put in earlier.
    QCOMPARE(namedChild<QTextEdit>(&dialog, "textEditDescription")->toPlainText(), QStringLiteral("a bbold/b claim\nline 2"));

    // Returns the records in row order, edited or not, and clears the rows as well as the editing
    // area.
    const QList<YouTubeItemRecord> items = dialog.takeItems();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[0].title, QStringLiteral("one"));
    QCOMPARE(items[1].path, QStringLiteral("/r/two.mp4"));
    QCOMPARE(items[1].title, QStringLiteral("Second talk"));
    QCOMPARE(items[1].description, QStringLiteral("a bbold/b claim\nline 2"));
    QCOMPARE(items[1].keywords, QStringLiteral("talk, demo"));
    QCOMPARE(items[1].permission, 1);
    QCOMPARE(items[2].path, QStringLiteral("/r/three.mp4"));
    // Taking the rows empties the dialog.
    QTRY_VERIFY(rows(dialog).isEmpty());
    QVERIFY(!namedChild<QWidget>(&dialog, "widgetInfo")->isEnabled());
    QVERIFY(namedChild<QLineEdit>(&dialog, "lineEditTitle")->text().isEmpty());
    QVERIFY(namedChild<QTextEdit>(&dialog, "textEditDescription")->toPlainText().isEmpty());
    QCOMPARE(namedChild<QComboBox>(&dialog, "cbxPermission")->currentIndex(), 0);
    QVERIFY(dialog.takeItems().isEmpty());
}

void TestYouTubeUpload::nothingChangesWithoutAChosenRow()
{
    UiYouTubeUpload dialog;
    dialog.setFiles({"/r/one.mp4"});
    // With no row chosen the area is disabled, but that stops only the user. setText() still
    // changes the field, so this shows that the change handlers leave the records alone.
    namedChild<QLineEdit>(&dialog, "lineEditTitle")->setText(QStringLiteral("typed"));
    namedChild<QTextEdit>(&dialog, "textEditDescription")->setPlainText(QStringLiteral("typed"));
    namedChild<QLineEdit>(&dialog, "lineEditKeyword")->setText(QStringLiteral("typed"));
    namedChild<QComboBox>(&dialog, "cbxPermission")->setCurrentIndex(1);
    const YouTubeItemRecord r = rows(dialog).value(0)->record();
    QCOMPARE(r.title, QStringLiteral("one"));
    QVERIFY(r.description.isEmpty() && r.keywords.isEmpty());
    QCOMPARE(r.permission, 0);
}

void TestYouTubeUpload::fieldsRefuseAngleBrackets()
{
    UiYouTubeUpload dialog;
    dialog.setFiles({"/r/one.mp4"});
    dialog.show();
    rows(dialog).value(0)->click();
    auto *title = namedChild<QLineEdit>(&dialog, "lineEditTitle");
    auto *keyword = namedChild<QLineEdit>(&dialog, "lineEditKeyword");
    // The field starts with "one" from the file name, which would otherwise stand in front of the
    // typed text.
    title->clear();
    // Typed key by key, the way a user enters it, so each refused character is dropped alone and
    // the rest goes on: "a<b^c>d" ends as "abcd".
    QTest::keyClicks(title, QStringLiteral("a<b^c>d"));
    QTest::keyClicks(keyword, QStringLiteral("<x>, y^"));
    QCOMPARE(title->text(), QStringLiteral("abcd"));
    QCOMPARE(keyword->text(), QStringLiteral("x, y"));
    QCOMPARE(rows(dialog).value(0)->record().title, QStringLiteral("abcd"));
}

void TestYouTubeUpload::limitsOfYouTube()
{
    const QString longName = QString(120, QLatin1Char('n'));
    UiYouTubeUpload dialog;
    dialog.setFiles({QStringLiteral("/r/%1.mp4").arg(longName)});
    UiYouTubeUploadItem *row = rows(dialog).value(0);
    // The limit of 100 characters already applies to the title taken from the file name, here 120
    // characters long.
    QCOMPARE(row->record().title, longName.left(100));
    row->click();
    auto *title = namedChild<QLineEdit>(&dialog, "lineEditTitle");
    title->setText(QString(150, QLatin1Char('t')));
    QCOMPARE(row->record().title.size(), 100);
    namedChild<QLineEdit>(&dialog, "lineEditKeyword")->setText(QString(600, QLatin1Char('k')));
    QCOMPARE(row->record().keywords.size(), 500);

    // 5,000 bytes of UTF-8, cut at a whole character: "é" is two bytes, the clef four.
    const QString clef = QString::fromUcs4(U"\U0001D11E");
    const QString text = QString(4999, QLatin1Char('a')) + QStringLiteral("é") + QStringLiteral("<>tail");
    namedChild<QTextEdit>(&dialog, "textEditDescription")->setPlainText(text);
    // 4999 bytes plus the two of "é" make 5001, one too many, so the whole character goes.
    // Everything after the cut is lost too, even though one more byte would fit.
    QCOMPARE(row->record().description, QString(4999, QLatin1Char('a')));
    namedChild<QTextEdit>(&dialog, "textEditDescription")->setPlainText(QString(4996, QLatin1Char('a')) + clef + clef);
    // 4996 and 4 make exactly 5000, so the first clef stays and the second is dropped. A clef
    // takes two QChars, and a cut between them would leave a broken character.
    QCOMPARE(row->record().description, QString(4996, QLatin1Char('a')) + clef);
    QCOMPARE(row->record().description.toUtf8().size(), 5000);
}

void TestYouTubeUpload::emptyTitleKeepsOkDisabled()
{
    UiYouTubeUpload dialog;
    dialog.setFiles({"/r/one.mp4", "/r/two.mp4"});
    auto *ok = namedChild<QPushButton>(&dialog, "btnOK");
    QVERIFY(ok->isEnabled());
    rows(dialog).value(1)->click();
    // Blanks alone count as no title.
    namedChild<QLineEdit>(&dialog, "lineEditTitle")->setText(QStringLiteral("   "));
    QVERIFY(!ok->isEnabled());
    rows(dialog).value(0)->click(); // another row: still one without a title
    QVERIFY(!ok->isEnabled());
    rows(dialog).value(1)->click();
    namedChild<QLineEdit>(&dialog, "lineEditTitle")->setText(QStringLiteral("Named"));
    QVERIFY(ok->isEnabled());
    // A file named only by its extension starts without a title.
    dialog.setFiles({"/r/.mp4"});
    // One untitled row is enough to disable OK for the whole dialog, although the other two rows
    // have titles.
    QVERIFY(!ok->isEnabled());
    // Removes the untitled row with the others, so the next file starts from an empty dialog and
    // OK is enabled again.
    dialog.removeItems();
    dialog.setFiles({"/r/three.mp4"});
    QVERIFY(ok->isEnabled());
}

void TestYouTubeUpload::okKeepsRowsCancelAndCloseDropThem_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK") << "ok";
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("close button") << "close";
}

void TestYouTubeUpload::okKeepsRowsCancelAndCloseDropThem()
{
    QFETCH(QString, how);
    UiYouTubeUpload dialog;
    QSignalSpy ok(&dialog, &UiYouTubeUpload::btnOKclicked);
    QSignalSpy cancel(&dialog, &UiYouTubeUpload::btnCancelclicked);
    dialog.setFiles({"/r/one.mp4"});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (how == QLatin1String("ok"))
        namedChild<QPushButton>(&dialog, "btnOK")->click();
    else if (how == QLatin1String("cancel"))
        namedChild<QPushButton>(&dialog, "btnCancel")->click();
    else
        QVERIFY(dialog.close());
    // All three ways hide the dialog; they differ in the signal and in what becomes of the rows.
    QVERIFY(dialog.isHidden());
    QCOMPARE(ok.size(), how == QLatin1String("ok") ? 1 : 0);
    // The close button gives the same signal as Cancel, so the page needs to handle only one way
    // of giving up.
    QCOMPARE(cancel.size(), how == QLatin1String("ok") ? 0 : 1);
    // After OK the row has to remain, because takeItems() still needs it. After the other two it
    // may vanish only once the event loop has run.
    QTRY_COMPARE(rows(dialog).size(), how == QLatin1String("ok") ? 1 : 0);
}

namespace {

using Chapters = QVector<lumo::Chapter>;

// Builds chapters from their starts alone and names each after its whole seconds: 10000 becomes
// "c10" and 9999 becomes "c9". No end times are given, so the code under test has to work them
// out.
Chapters at(const QList<qint64> &startsMs)
{
    Chapters chapters;
    for (const qint64 start : startsMs)
        chapters.append(lumo::Chapter{start, 0, QStringLiteral("c%1").arg(start / 1000)});
    return chapters;
}

// Converts a generated recording into an MP4 with the engine, as the conversion page does.
bool convertToMp4(const QStringList &generator, const QString &mp4)
{
    QString recording;
    if (!LumoFixtures::make(generator, &recording))
        return false;
    // Set before the engine is created. Picture quality does not matter for the chapters, so
    // x264's fastest preset saves time.
    qputenv("ZD_X264_PRESET", "ultrafast");
    IfConvertAVI engine(recording, QList<ConvertOutput>{ConvertOutput{mp4, 0}}, false);
    // -1 means that no result has come yet, and it ends the loop below as soon as it is replaced.
    // After 120 seconds without a result it is still -1 and the function returns false.
    int code = -1;
    QObject::connect(&engine, &IfConvertAVI::receivedComplete, [&](COMPLETE_CODE c) { code = int(c); });
    QElapsedTimer timer;
    timer.start();
    // qWait() runs the event loop in short steps, which lets the engine's signal arrive while this
    // function waits.
    while (code < 0 && timer.elapsed() < 120000)
        QTest::qWait(20);
    return code == COMPLETE_SUCCESS;
}

}  // namespace

// Lets the type be used as a test data column. The macro has to stand at global scope, hence after
// the end of the namespace.
Q_DECLARE_METATYPE(Chapters)

void TestYouTubeUpload::youTubeChapterRule_data()
{
    QTest::addColumn<Chapters>("chapters");
    QTest::addColumn<qint64>("lengthMs");
    QTest::addColumn<QString>("stamps");
    // The last chapter runs from 20 s to the end at 30 s. Exactly 10 s is long enough.
    QTest::newRow("three, 10 s apart") << at({0, 10000, 20000}) << qint64(30000) << "0:00 c0\n0:10 c10\n0:20 c20";
    QTest::newRow("two") << at({0, 30000}) << qint64(60000) << "";
    // The second start is 1 ms short of 10 s and is left out. The next distance is then measured
    // from 0, so 15 s stays.
    QTest::newRow("a close one left out") << at({0, 9999, 15000, 40000}) << qint64(60000)
                                          << "0:00 c0\n0:15 c15\n0:40 c40";
    // Leaving out the start at 5 s keeps only 0 and 12 s. Fewer than three chapters give none at
    // all.
    QTest::newRow("too close to count three") << at({0, 5000, 12000}) << qint64(60000) << "";
    // From 55 s to the end are only 5 s, so that chapter goes and the one at 20 s runs on to 60 s.
    QTest::newRow("last one too short") << at({0, 10000, 20000, 55000}) << qint64(60000)
                                        << "0:00 c0\n0:10 c10\n0:20 c20";
    // 34 s less 25 s is 9 s, so the last one goes, and the two that remain are too few.
    QTest::newRow("last one under 10 s makes two") << at({0, 10000, 25000}) << qint64(34000) << "";
    QTest::newRow("not starting at 0:00") << at({1000, 20000, 40000}) << qint64(60000) << "";
    // 3723 s is one hour, two minutes and three seconds. The hour appears only when it is reached,
    // and only then do the minutes get a leading zero.
    QTest::newRow("hours") << at({0, 600000, 3723000}) << qint64(4000000) << "0:00 c0\n10:00 c600\n1:02:03 c3723";
}

void TestYouTubeUpload::youTubeChapterRule()
{
    QFETCH(Chapters, chapters);
    QFETCH(qint64, lengthMs);
    QFETCH(QString, stamps);
    const Chapters kept = lumo::youTubeChapters(chapters, lengthMs);
    QCOMPARE(lumo::chapterStamps(kept), stamps);
    // Checks the ends worked out by the rule, not just the starts in the stamps. When no chapter
    // is kept, the loop has nothing to check.
    for (int i = 0; i < kept.size(); ++i)
        QVERIFY(kept[i].endMs - kept[i].startMs >= lumo::kYouTubeChapterMinMs);
}

void TestYouTubeUpload::chaptersOfTheVideo_data()
{
    // The number after content@ is half the time in seconds: 6 stands for 12 s and 13 for 26 s,
    // and in the second row 2 for 4 s and 5 for 10 s.
    QTest::addColumn<QStringList>("generator");
    QTest::addColumn<QString>("stamps");
    // Content shared from 12 s to 26 s of 40 s: three chapters, each over 10 s.
    QTest::newRow("shared 12 s to 26 s")
        << QStringList{"--duration", "40", "--local", "h264:160x120", "--audio", "--change", "content@6=h264:160x120",
                       "--change", "content@13=none"}
        << "0:00 Start\n0:12 Content sharing started\n0:26 Content sharing stopped";
    // Shared from 4 s: the stop at 10 s comes too soon, two chapters are not enough.
    QTest::newRow("too close") << QStringList{"--duration", "40", "--local", "h264:160x120", "--change",
                                              "content@2=h264:160x120", "--change", "content@5=none"}
                               << "";
}

void TestYouTubeUpload::chaptersOfTheVideo()
{
    QFETCH(QStringList, generator);
    QFETCH(QString, stamps);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString mp4 = dir.filePath(QStringLiteral("meeting.mp4"));
    // The dialog gets its chapters from the MP4 itself, so a real converted file is needed here,
    // where the other tests manage with made-up paths.
    QVERIFY(convertToMp4(generator, mp4));

    UiYouTubeUpload dialog;
    QVERIFY(dialog.setFiles({mp4}));
    UiYouTubeUploadItem *row = rows(dialog).value(0);
    QCOMPARE(row->record().chapters, stamps);
    row->click();
    auto *box = namedChild<QCheckBox>(&dialog, "checkBoxChapters");
    // The dialog is never shown, so isVisible() would be false in any case. isVisibleTo() tells
    // whether the box would appear along with the dialog.
    QCOMPARE(box->isVisibleTo(&dialog), !stamps.isEmpty());
    QCOMPARE(box->isChecked(), !stamps.isEmpty());
    namedChild<QTextEdit>(&dialog, "textEditDescription")->setPlainText(QStringLiteral("Weekly review"));
    const QString described = dialog.takeItems().value(0).description;
    // The stamps are added when the items are taken, after the user's text and a blank line. The
    // field itself never shows them.
    QCOMPARE(described, stamps.isEmpty() ? QStringLiteral("Weekly review")
                                         : QStringLiteral("Weekly review\n\n") + stamps);

    // Without chapters there is nothing to untick, so the rest applies to the other row only.
    if (stamps.isEmpty())
        return;
    // Unticked, the description is the user's alone.
    QVERIFY(dialog.setFiles({mp4}));
    rows(dialog).value(0)->click();
    // The box belongs to the dialog and not to a row, so the pointer is still good after
    // takeItems() removed the first row.
    box->setChecked(false);
    QCOMPARE(dialog.takeItems().value(0).description, QString());
}

void TestYouTubeUpload::chaptersKeepWithinTheLimit()
{
    const QString stamps = QStringLiteral("0:00 Start\n0:12 Content sharing started\n0:26 Content sharing stopped");
    // The user's text gives way, whole characters at a time; the stamps stay whole.
    const QString full = UiYouTubeUpload::descriptionWithChapters(QString(5000, QChar(0x00E9)), stamps);
    // The text alone is 10000 bytes, twice the limit, yet the stamps and the blank line before
    // them arrive complete.
    QVERIFY(full.endsWith(QStringLiteral("\n\n") + stamps));
    QVERIFY(full.toUtf8().size() <= UiYouTubeUpload::kDescriptionMaxBytes);
    // Characters of two bytes can leave one byte unused at most, so more than that would mean too
    // much was cut. Here the stamps take 68 bytes and the line breaks 2, which leaves 4930 of
    // 5000, room for 2465 characters.
    QVERIFY(full.toUtf8().size() >= UiYouTubeUpload::kDescriptionMaxBytes - 1);
    // Without any text the blank line is left out too, and the stamps start the description.
    QCOMPARE(UiYouTubeUpload::descriptionWithChapters(QString(), stamps), stamps);
    // Stamps that could never fit are left out whole.
    const QString huge(5000, QLatin1Char('s'));
    // 5000 bytes of stamps and two line breaks exceed the limit before any text is counted, so the
    // text comes back unchanged instead of with half a list.
    QCOMPARE(UiYouTubeUpload::descriptionWithChapters(QStringLiteral("text"), huge), QStringLiteral("text"));
}

// The dialog is a widget and needs the QApplication that this main() creates.
QTEST_MAIN(TestYouTubeUpload)
#include "tst_youtubeupload.moc"
