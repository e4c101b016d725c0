// SPDX-License-Identifier: GPL-3.0-or-later
// The convert-and-upload wizard as a person uses it: a generated recording converted and sent
// to the service emulator, and uploads of dropped files with each of their endings.
#include "ConvertAndUpload.h"
#include "DumpLog.h"
#include "LumoConvert.h"
#include "LumoFixtures.h"
#include "UiProgress.h"
#include "UiYouTubeUpload.h"
#include "UiYouTubeUploadItem.h"
#include "UploadManage.h"
#include "ResultMessage.h"
#include "NamedChild.h"
#include "UploadUiFixture.h"
#include "TextsFit.h"
#include "IfConvertAVI.h"

#include "MessageBoxAnswerer.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QUrl>
#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTranslator>
#include <QListView>
#include <QStandardItemModel>
#include <QHeaderView>
#include <QTableView>

// Stands in for the desktop: records the addresses it is asked to open.
class DesktopStandIn : public QObject
{
    Q_OBJECT
public:
    // The handler takes only file addresses and is called by the slot's name, so openUrl must stay
    // a slot with this exact name and a QUrl argument.
    DesktopStandIn() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl"); }
    // The registration belongs to the whole process, so it is taken back here for later tests.
    ~DesktopStandIn() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> opened;
public slots:
    void openUrl(const QUrl &url) { opened << url; }
};

// Presses the button of the given text in the next message box; keeps its text and buttons.
class ButtonPresser : public QObject
{
public:
    // A modal box holds up the click that opened it, but its own event loop still runs timers.
    // Looking at the top-level windows every 10 ms therefore answers the box while the test is
    // stuck inside that click.
    explicit ButtonPresser(const QString &press) : m_press(press)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(w);
                if (!box || !box->isVisible() || box->property("answered").toBool())
                    continue;
                // Marked before the callback and the click, because both may let events run. The
                // timer could then meet the same box, still visible, and record it twice.
                box->setProperty("answered", true);
                texts << box->text();
                if (onBox)
                    onBox();
                // The text must match exactly, including any mnemonic sign, and the names are kept
                // in the order in which the box returns its buttons.
                QAbstractButton *chosen = nullptr;
                QStringList names;
                for (QAbstractButton *b : box->buttons()) {
                    names << b->text();
                    if (b->text() == m_press)
                        chosen = b;
                }
                buttons << names;
                // A box without the wanted button is rejected rather than left open, so the test
                // goes on and can show the recorded buttons instead of hanging.
                if (chosen)
                    chosen->click();
                else
                    box->reject();
            }
        });
        m_timer.start(10);
    }
    QStringList texts;
    QList<QStringList> buttons;
    std::function<void()> onBox;  // called while each box is up

private:
    QString m_press;
    QTimer m_timer;
};

class TestConvertAndUpload : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once, but init and cleanup around each data row. The _data
    // functions run before init, so they must not use m_fx or m_wizard.
    void initTestCase();
    void init();
    void cleanup();

    void convertAndUploadToThreeServices();
    void conversionWithoutServices();
    void movWithOnlyYouTube();
    void formatChangeKeepsTheLayout();
    void checkBoxesAreNamed();
    void textsFitInEveryLanguage_data();
    void textsFitInEveryLanguage();
    void styleSheetsParse();
    void uploadEndings_data();
    void uploadEndings();
    void resultTexts_data();
    void resultTexts();

private:
    void make(const QStringList &linked);
    QString recording(const QString &name);
    void tick(QWidget *page, const QStringList &boxes);
    void expectPagesReset();

    // Made once for all tests; each test works on copies from recording().
    QString m_recording;
    // Declared before m_wizard so that it is destroyed after it: the wizard works with the
    // fixture's folder and emulator.
    std::unique_ptr<UploadUiFixture> m_fx;
    std::unique_ptr<ConvertAndUpload> m_wizard;
};

void TestConvertAndUpload::initTestCase()
{
    setUpUploadUiTests();
    // The environment is set before any wizard exists, so that converters started later inherit
    // it. The tests compare the uploads with the output file itself and ask only for more than
    // 1000 bytes, so the quickest x264 preset is good enough.
    qputenv("ZD_X264_PRESET", "ultrafast");
    // The converter's segment of this run only, so that other programs' converters are not held up.
    qputenv("LUMOCONVERTER_SEGMENT", QByteArray("SMForLumoConvertWizardTest") + QByteArray::number(QCoreApplication::applicationPid()));
    QVERIFY(LumoFixtures::make({"--duration", "2", "--local", "h264:160x120@10", "--remote", "h264:160x120@10",
                                "--audio"}, &m_recording));
}

void TestConvertAndUpload::init()
{
    // The fixture's constructor points gExePath at its temporary folder, so the program folder has
    // to be set after this line, not before it.
    m_fx = std::make_unique<UploadUiFixture>();
    // The conversion reads layout.ini and runs LumoConverter from the program folder.
    gExePath = QStringLiteral(ZD_APP_DIR);
    // The log lies in the fixture's folder and so starts empty for each row; uploadEndings can
    // search it without meeting messages of an earlier row.
    setDumpLogFile(m_fx->dir.filePath(QStringLiteral("dumpLog.txt")));
}

void TestConvertAndUpload::cleanup()
{
    // The wizard goes first, while the emulator and the folder it uses still exist. Only then does
    // the count below tell whether an uploader outlived its wizard.
    m_wizard.reset();
    QCOMPARE(IfUploadImpl::instanceCount(), 0);
    m_fx.reset();
}

// Builds the wizard with exactly the given services linked; an empty list gives a wizard without
// accounts. It needs the fixture from init().
void TestConvertAndUpload::make(const QStringList &linked)
{
    // The accounts have to be in the data folder before refreshServices() is called below.
    m_fx->link(linked);
    m_wizard = std::make_unique<ConvertAndUpload>();
    // The constructor must not show the window by itself; that is left to show().
    QVERIFY(m_wizard->isHidden());
    m_wizard->refreshServices();
    m_wizard->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_wizard.get()));
}

// Copies the shared recording into the fixture's folder, where the tests also expect the converted
// file. QFile::copy does not overwrite, so using one name twice in a test ends in qFatal.
QString TestConvertAndUpload::recording(const QString &name)
{
    const QString path = m_fx->dir.filePath(name);
    if (!QFile::copy(m_recording, path))
        qFatal("cannot copy the recording");
    return path;
}

// Both wizard pages have boxes with the same object names, so the page is passed in; a search from
// the wizard could find the other page's box. setChecked also works on a disabled box, where a
// click would do nothing.
void TestConvertAndUpload::tick(QWidget *page, const QStringList &boxes)
{
    for (const QString &box : boxes)
        namedChild<QCheckBox>(page, box.toLatin1().constData())->setChecked(true);
}

// The state expected after each run that ended with a message from the upload, whether it
// succeeded, failed or was cancelled. Lists and ticks left behind would leak into the next run of
// the same wizard.
void TestConvertAndUpload::expectPagesReset()
{
    UploadManage *upload = m_wizard->uploadPage();
    QVERIFY(upload->uploadList().isEmpty());
    for (const char *box : {"ckxGoogleDrive", "ckxDropbox", "ckxYoutube"})
        QVERIFY(!namedChild<QCheckBox>(upload, box)->isChecked());
    QVERIFY(!m_wizard->progressDialog()->isVisible());
    QCOMPARE(m_wizard->progressDialog()->state(), PROGRESS_IDLE);
    QVERIFY(!m_wizard->convertPage()->isConverting());
    QVERIFY(m_wizard->isVisible()); // the wizard stays open
}

void TestConvertAndUpload::convertAndUploadToThreeServices()
{
    make({QStringLiteral("youtube"), QStringLiteral("dropboxOAuth"), QStringLiteral("googledrive")});
    QVERIFY(m_wizard->setFile(recording(QStringLiteral("meeting.lumo"))));
    UploadUiFixture::shot(QStringLiteral("wizard-convert"));
    LumoConvert *convert = m_wizard->convertPage();
    // Index 0 is the format that gives the .mp4 output checked below; movWithOnlyYouTube uses
    // index 1 for .mov.
    QCOMPARE(namedChild<QComboBox>(convert, "cbxFormat")->currentIndex(), 0);
    tick(convert, {"ckxGoogleDrive", "ckxDropbox", "ckxYoutube"});
    // Has to exist before OK is pressed, since the final message appears while the test is only
    // waiting.
    MessageBoxAnswerer answerer;
    // The click returns with the conversion under way; it finishes while the waits below run the
    // event loop.
    namedChild<QPushButton>(m_wizard.get(), "btnOK")->click();
    QCOMPARE(m_wizard->progressDialog()->state(), PROGRESS_CONVERT);

    // After the conversion the details are asked for the MP4 file.
    UiYouTubeUpload *details = m_wizard->uploadPage()->youTubeDialog();
    QTRY_VERIFY_WITH_TIMEOUT(details->isVisible(), 120000);
    const QList<UiYouTubeUploadItem *> rows = details->findChildren<UiYouTubeUploadItem *>();
    QCOMPARE(rows.size(), 1);
    // The wizard chooses the output name, so it is read from the row rather than built here.
    const QString mp4 = rows[0]->record().path;
    QCOMPARE(mp4.left(mp4.lastIndexOf(QLatin1Char('/'))), m_fx->dir.path());
    QVERIFY(mp4.endsWith(QLatin1String(".mp4")));
    rows[0]->click();
    namedChild<QLineEdit>(details, "lineEditTitle")->setText(QStringLiteral("Weekly meeting"));
    namedChild<QTextEdit>(details, "textEditDescription")->setPlainText(QStringLiteral("Minutes <draft>\nsecond line"));
    // One line becomes a list of tags, split at the comma and trimmed: "meeting, weekly" gives
    // "meeting" and "weekly".
    namedChild<QLineEdit>(details, "lineEditKeyword")->setText(QStringLiteral("meeting, weekly"));
    // Index 1 must reach the service as "private".
    namedChild<QComboBox>(details, "cbxPermission")->setCurrentIndex(1);
    UploadUiFixture::shot(QStringLiteral("youtube-filled"));
    // Attached before OK is pressed so that no step of the upload is missed. valueChanged comes
    // only when the value changes, so a 0 in the list shows that the bar was started anew for the
    // upload.
    QSignalSpy bar(namedChild<QProgressBar>(m_wizard->progressDialog(), "progressBar"), &QProgressBar::valueChanged);
    namedChild<QPushButton>(details, "btnOK")->click();

    QTRY_VERIFY_WITH_TIMEOUT(!answerer.texts.isEmpty(), 60000);
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("Uploading completed.\n\n") + mp4});
    QCOMPARE(answerer.titles, QStringList{QString()});
    QList<int> values;
    for (const auto &args : bar)
        values.append(args[0].toInt());
    // The bar has to pass 0 and 99 and end at exactly 100; the steps between depend on timing and
    // are left open.
    QVERIFY2(values.contains(0) && values.contains(99) && values.last() == 100, qPrintable(QString::number(values.size())));

    const QByteArray bytes = UploadUiFixture::bytesOf(mp4);
    // bytesOf() returns an empty array for a file it cannot open, and empty uploads would equal
    // that. The lower limit keeps the comparison below meaningful.
    QVERIFY(bytes.size() > 1000);
    const QList<ServiceEmulator::Upload> ups = m_fx->emulator.uploads();
    // One file to three services makes three uploads. They are compared by position, so their
    // order, Drive, Dropbox, YouTube, is part of what is tested.
    QCOMPARE(ups.size(), 3);
    const QString fileName = QFileInfo(mp4).fileName();
    QCOMPARE(ups[0].service, QStringLiteral("drive"));
    QCOMPARE(ups[0].name, fileName);
    QCOMPARE(ups[1].service, QStringLiteral("dropbox"));
    QCOMPARE(ups[1].name, QStringLiteral("/public/RodedoVovuze/") + fileName);
    QCOMPARE(ups[2].service, QStringLiteral("youtube"));
    for (const auto &u : ups)
        QVERIFY(u.data == bytes);
    // The metadata is what the emulator received, so these checks cover the way from the dialog's
    // fields to the request.
    const QJsonObject snippet = ups[2].metadata.value(QStringLiteral("snippet")).toObject();
    QCOMPARE(snippet.value(QStringLiteral("title")).toString(), QStringLiteral("Weekly meeting"));
    QCOMPARE(snippet.value(QStringLiteral("description")).toString(), QStringLiteral("Minutes draft\nsecond line"));
    QCOMPARE(snippet.value(QStringLiteral("tags")).toArray(), (QJsonArray{"meeting", "weekly"}));
    QCOMPARE(ups[2].metadata.value(QStringLiteral("status")).toObject().value(QStringLiteral("privacyStatus")).toString(),
             QStringLiteral("private"));
    expectPagesReset();
}

void TestConvertAndUpload::conversionWithoutServices()
{
    make({QStringLiteral("dropboxOAuth")});
    QVERIFY(m_wizard->setFile(recording(QStringLiteral("talk.lumo"))));
    // The message names the output and opens its folder on the desktop.
    DesktopStandIn desktop;
    ButtonPresser answerer(QStringLiteral("Open folder"));
    // Starts as true so that the check at the end also fails if the callback never ran.
    bool cancelWhileAsking = true;
    // Read while the message is still up; once it is closed, the progress dialog may have changed
    // again.
    answerer.onBox = [&] { cancelWhileAsking = namedChild<QPushButton>(m_wizard->progressDialog(), "btnCancel")->isEnabled(); };
    namedChild<QPushButton>(m_wizard.get(), "btnOK")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!answerer.texts.isEmpty(), 120000);
    // The folder holds the .lumo copy as well, so the filter finds the output alone; a second .mp4
    // would mean the conversion ran twice.
    const QStringList outputs = QDir(m_fx->dir.path()).entryList({QStringLiteral("*.mp4")});
    QCOMPARE(outputs.size(), 1);
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("Conversion completed.\n\n%1/%2").arg(m_fx->dir.path(), outputs.first())});
    QCOMPARE(answerer.buttons, (QList<QStringList>{{QStringLiteral("OK"), QStringLiteral("Open folder"), QStringLiteral("Play")}}));
    // The folder is opened, not the file in it.
    QCOMPARE(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(m_fx->dir.path())});
    QVERIFY(!cancelWhileAsking); // the run had ended
    QVERIFY(!m_wizard->progressDialog()->isVisible());
    QCOMPARE(m_wizard->progressDialog()->state(), PROGRESS_IDLE);
    QVERIFY(!m_wizard->convertPage()->isConverting());
    QVERIFY(m_wizard->uploadPage()->uploadList().isEmpty());
    QVERIFY(m_fx->emulator.uploads().isEmpty());
}

void TestConvertAndUpload::movWithOnlyYouTube()
{
    make({QStringLiteral("youtube")});
    QVERIFY(m_wizard->setFile(recording(QStringLiteral("talk.lumo"))));
    LumoConvert *convert = m_wizard->convertPage();
    // Index 1 selects MOV; the .mov ending below confirms it.
    namedChild<QComboBox>(convert, "cbxFormat")->setCurrentIndex(1);
    // MOV greys YouTube out on the conversion page; ticked anyway, it must still be dropped.
    namedChild<QCheckBox>(convert, "ckxYoutube")->setChecked(true);
    MessageBoxAnswerer answerer;
    namedChild<QPushButton>(m_wizard.get(), "btnOK")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!answerer.texts.isEmpty(), 120000);
    // With YouTube dropped no service is left, and the user is told so. In
    // conversionWithoutServices nothing was ticked at all, and the same state ends in the normal
    // completion message.
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("Should select effective services!")});
    // The converted file has already been handed to the upload page although nothing can be sent.
    const QStringList list = m_wizard->uploadPage()->uploadList();
    QCOMPARE(list.size(), 1);
    QVERIFY(list[0].endsWith(QLatin1String(".mov")));
    QVERIFY(m_wizard->uploadPage()->youTubeDialog()->isHidden());
    // Left as the conversion left it until the wizard is cancelled.
    QVERIFY(m_wizard->progressDialog()->isVisible());
    QVERIFY(convert->isConverting());
    // The wizard's own Cancel has to clean up all that was left: the progress dialog, the
    // converting state and the upload list.
    namedChild<QPushButton>(m_wizard.get(), "btnCancel")->click();
    QVERIFY(m_wizard->isHidden());
    QVERIFY(!m_wizard->progressDialog()->isVisible());
    QVERIFY(!convert->isConverting());
    QVERIFY(m_wizard->uploadPage()->uploadList().isEmpty());
    QVERIFY(m_fx->emulator.uploads().isEmpty());
}

void TestConvertAndUpload::formatChangeKeepsTheLayout()
{
    // The page's contents change width with the format (MOV hides the time label box); the
    // navigation column and the page must not trade space because of it.
    QString threeStreams;
    QVERIFY(LumoFixtures::make({"--duration", "30", "--local", "h264:160x120@1", "--remote", "h263:176x144@1",
                                "--content", "h264:160x120@1"}, &threeStreams));
    make({});
    QVERIFY(m_wizard->setFile(threeStreams));
    QWidget *frame = namedChild<QWidget>(m_wizard.get(), "frame");
    QWidget *stack = namedChild<QWidget>(m_wizard.get(), "stackedWidget");
    QComboBox *format = namedChild<QComboBox>(m_wizard->convertPage(), "cbxFormat");
    QList<int> frameWidths, stackWidths;
    // MP4, MOV and back to MP4: the last step catches a width that changes with MOV and does not
    // return.
    for (int index : {0, 1, 0}) {
        format->setCurrentIndex(index);
        // Delivers the waiting layout requests at once, so the widths below are those after the
        // change and not the old ones.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        frameWidths << frame->width();
        stackWidths << stack->width();
    }
    // A list of three copies of the first width; any differing step fails, and the message shows
    // where.
    QCOMPARE(frameWidths, QList<int>(3, frameWidths[0]));
    QCOMPARE(stackWidths, QList<int>(3, stackWidths[0]));
    // All room the navigation does not need goes to the page.
    QCOMPARE(frame->width(), qMax(frame->minimumWidth(), frame->sizeHint().width()));
}

void TestConvertAndUpload::checkBoxesAreNamed()
{
    // What a screen reader says for each tick box of both pages.
    make({QStringLiteral("youtube")});
    const QList<QCheckBox *> boxes = m_wizard->findChildren<QCheckBox *>();
    QCOMPARE(boxes.size(), 8);  // three services on each page, the time label, YouTube's chapters
    for (QCheckBox *box : boxes) {
        // The fallback is the box's visible text, so a box needs an accessible name only when it
        // has no text of its own.
        const QString said = box->accessibleName().isEmpty() ? box->text() : box->accessibleName();
        QVERIFY2(!said.isEmpty(), qPrintable(box->objectName()));
    }
    // The object names repeat on both pages, so each page is searched by itself.
    for (QWidget *page : {static_cast<QWidget *>(m_wizard->convertPage()), static_cast<QWidget *>(m_wizard->uploadPage())}) {
        QCOMPARE(namedChild<QCheckBox>(page, "ckxGoogleDrive")->accessibleName(), QStringLiteral("Google Drive"));
        QCOMPARE(namedChild<QCheckBox>(page, "ckxDropbox")->accessibleName(), QStringLiteral("Dropbox"));
        QCOMPARE(namedChild<QCheckBox>(page, "ckxYoutube")->accessibleName(), QStringLiteral("YouTube"));
    }
}

void TestConvertAndUpload::textsFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("file");
    const QDir folder(QStringLiteral(ZD_APP_DIR "/language"));
    const QStringList files = folder.entryList({QStringLiteral("*.qm")}, QDir::Files);
    // Without this an empty folder would give no rows, and no language would be tested.
    QVERIFY(!files.isEmpty());
    for (const QString &name : files)
        QTest::newRow(qPrintable(name)) << folder.filePath(name);
}

void TestConvertAndUpload::textsFitInEveryLanguage()
{
    // As in the program: the wizard exists before the language is loaded.
    QFETCH(QString, file);
    QString threeStreams;
    QVERIFY(LumoFixtures::make({"--duration", "2", "--local", "h264:160x120@5", "--remote", "h264:160x120@5",
                                "--content", "h264:160x120@5"}, &threeStreams));
    make({QStringLiteral("youtube")});
    QVERIFY(m_wizard->setFile(threeStreams));
    // Loading after make() means the texts have to change in widgets that already exist, not just
    // in newly built ones.
    QTranslator translator;
    QVERIFY(translator.load(file));
    QCoreApplication::installTranslator(&translator);
    // Installing a translator sends language change events. The first pass delivers them, the
    // second what they set off in turn, and the layout requests are flushed last so that sizes fit
    // the new texts.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    UploadUiFixture::shot(QStringLiteral("convert-") + QFileInfo(file).completeBaseName());

    // Findings from all places are collected and judged only at the end, so one run of a language
    // names each text that does not fit.
    QStringList cut = cutTexts(m_wizard.get());
    // The layout captions: both lines whole in the list's grid.
    auto *list = namedChild<QListView>(m_wizard->convertPage(), "listView");
    auto *model = qobject_cast<QStandardItemModel *>(list->model());
    const QFontMetrics metrics(list->font());
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString caption = model->item(row)->text();
        // The huge rectangle sets no limit and no word wrap is asked for, so lines break only
        // where the caption itself has a break. The result is the room the caption really needs.
        const QRect needed = metrics.boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft, caption);
        // The icon stands above the caption, so their heights add up: a 60 high icon and two lines
        // of 15 need a cell at least 90 high.
        if (needed.width() > list->gridSize().width() || needed.height() + list->iconSize().height() > list->gridSize().height())
            cut << QStringLiteral("caption \"%1\" in %2x%3").arg(caption).arg(list->gridSize().width()).arg(list->gridSize().height());
    }
    // Cells that are big enough do not help if the list shows less than one whole row of them.
    if (list->viewport()->height() < list->gridSize().height())
        cut << QStringLiteral("layout list %1 high for captions %2 high").arg(list->viewport()->height()).arg(list->gridSize().height());
    // The second page is measured only after it has been switched to and laid out.
    namedChild<QToolButton>(m_wizard.get(), "btnUpload")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    cut += cutTexts(m_wizard.get());
    UploadUiFixture::shot(QStringLiteral("upload-") + QFileInfo(file).completeBaseName());
    QHeaderView *header = namedChild<QTableView>(m_wizard->uploadPage(), "tableUpload")->horizontalHeader();
    // Columns 1 and 2 must show their headings whole; column 0 is not checked.
    for (int column = 1; column <= 2; ++column) {
        if (header->sectionSize(column) < header->sectionSizeHint(column))
            cut << QStringLiteral("column %1: %2 of %3").arg(column).arg(header->sectionSize(column)).arg(header->sectionSizeHint(column));
    }

    // The progress dialog with a real-length file name and the longest time line.
    UiProgress *dialog = m_wizard->progressDialog();
    const QString name = QStringLiteral("weekly-planning-meeting-of-the-product-teams-2027-01-02.lumo");
    // Guards the test's own data: a shorter name might fit the label, and the check for an
    // ellipsis below would then fail for the wrong reason.
    QCOMPARE(name.size(), 60);
    dialog->setState(PROGRESS_CONVERT);
    // Uses the converter page's own translated text, so the line has the length it has in this
    // language.
    dialog->setProcessFile(QCoreApplication::translate("LumoConvert", "Converting %1, please wait..."), name);
    // The slot is called by name, so the argument types must be exactly uint; a mismatch makes
    // invokeMethod return false. The mark shares one uint with the value, and OR keeps both
    // readable only if the mark lies above the 17 bits that 86399 needs.
    QVERIFY(QMetaObject::invokeMethod(m_wizard->convertPage(), "onReceivedProgress", Q_ARG(uint, 36000),
                                      Q_ARG(uint, 50), Q_ARG(uint, IfConvertAVI::kTranscodingMark | 86399u)));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    UploadUiFixture::shot(QStringLiteral("progress-") + QFileInfo(file).completeBaseName());
    cut += cutTexts(dialog);
    auto *process = namedChild<QLabel>(dialog, "labelProcess");
    // A shortened label must still let the user read the whole name, so the tooltip holds it uncut
    // while the label contains the ellipsis character, U+2026.
    QCOMPARE(process->toolTip(), name);
    QVERIFY2(process->text().contains(QChar(0x2026)), qPrintable(process->text()));
    dialog->hide();
    // Other tests compare English texts, so the language must not outlast this row.
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

namespace {
// A Qt message handler is a plain function without an object, so its findings have to go to a
// global list. The test clears it before use.
QStringList g_styleWarnings;
// While installed it replaces the normal handler, so messages that do not match are dropped.
void keepStyleWarnings(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    // Both spellings are looked for in any case, so "Could not parse stylesheet" is kept as well
    // as "Style Sheet".
    if (type == QtWarningMsg && (text.contains(QLatin1String("stylesheet"), Qt::CaseInsensitive) || text.contains(QLatin1String("style sheet"), Qt::CaseInsensitive)))
        g_styleWarnings << text;
}
}  // namespace

void TestConvertAndUpload::styleSheetsParse()
{
    // Every style sheet of the wizard and of a YouTube row is read without a complaint.
    g_styleWarnings.clear();
    // Installed before the widgets are built, because a style sheet may be read as early as when
    // it is set or first applied.
    const QtMessageHandler previous = qInstallMessageHandler(keepStyleWarnings);
    make({});
    UiYouTubeUploadItem item(m_fx->makeFile(QStringLiteral("a.mp4"), "x"), false);
    item.show();
    QVERIFY(QTest::qWaitForWindowExposed(&item));
    // Drawing the widgets makes Qt apply the style sheets of the parts that are shown.
    m_wizard->grab();
    item.grab();
    // Put back before the verdict, so that a failure is reported through the normal handler.
    qInstallMessageHandler(previous);
    QVERIFY2(g_styleWarnings.isEmpty(), qPrintable(g_styleWarnings.join(QLatin1Char('\n'))));
}

void TestConvertAndUpload::uploadEndings_data()
{
    // The ending picks what goes wrong in uploadEndings(); an empty one lets the run succeed.
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("uploads");
    // Two dropped files to two services make 2 x 2 = 4 uploads.
    QTest::newRow("completed") << "" << QStringList{"ckxGoogleDrive", "ckxDropbox"} << "Uploading completed." << 4;
    QTest::newRow("service refuses") << "fail" << QStringList{"ckxGoogleDrive"} << "Uploading failed." << 0;
    QTest::newRow("YouTube refuses the details") << "refuse" << QStringList{"ckxYoutube"} << "Uploading failed." << 0;
    QTest::newRow("progress dialog's Cancel") << "cancel" << QStringList{"ckxGoogleDrive"} << "Uploading canceled." << 0;
    // Dropbox is ticked as well and still gets nothing: cancelling the details must stop the whole
    // run, not just YouTube's part.
    QTest::newRow("details dialog cancelled") << "details" << QStringList{"ckxYoutube", "ckxDropbox"}
                                              << "Uploading canceled." << 0;
}

void TestConvertAndUpload::uploadEndings()
{
    QFETCH(QString, ending);
    QFETCH(QStringList, boxes);
    QFETCH(QString, message);
    QFETCH(int, uploads);
    make({QStringLiteral("youtube"), QStringLiteral("dropboxOAuth"), QStringLiteral("googledrive")});
    // The emulator's answers are arranged before anything is sent. The stalled request keeps the
    // Drive upload in progress, so there is something to cancel; the "details" ending needs no
    // arrangement, as it stops before any request.
    const QString drivePath = QStringLiteral("/upload/drive/v3/files");
    if (ending == QLatin1String("fail"))
        m_fx->emulator.failNext(drivePath, 400);
    else if (ending == QLatin1String("refuse"))
        m_fx->emulator.failNext(QStringLiteral("/upload/youtube/v3/videos"), 400, 1, QStringLiteral("invalidTitle"));
    else if (ending == QLatin1String("cancel"))
        m_fx->emulator.stallNext(drivePath);

    namedChild<QToolButton>(m_wizard.get(), "btnUpload")->click();
    QCOMPARE(namedChild<QStackedWidget>(m_wizard.get(), "stackedWidget")->currentWidget(), m_wizard->uploadPage());
    UploadManage *page = m_wizard->uploadPage();
    // A name with a space and an ending in capitals must both be taken, and the different contents
    // keep the files apart.
    UploadUiFixture::drop(page, {QUrl::fromLocalFile(m_fx->makeFile(QStringLiteral("first talk.mp4"), QByteArray(5000, 'a'))),
                                 QUrl::fromLocalFile(m_fx->makeFile(QStringLiteral("second.MP4"), QByteArray(7000, 'b')))});
    tick(page, boxes);
    UploadUiFixture::shot(QStringLiteral("wizard-upload"));
    MessageBoxAnswerer answerer;
    namedChild<QPushButton>(m_wizard.get(), "btnOK")->click();
    if (ending == QLatin1String("details")) {
        // Checked without waiting: the details dialog must already be up when the click on OK
        // returns.
        QVERIFY(page->youTubeDialog()->isVisible());
        UploadUiFixture::shot(QStringLiteral("youtube-details"));
        namedChild<QPushButton>(page->youTubeDialog(), "btnCancel")->click();
    } else if (ending == QLatin1String("refuse")) {
        // The details are accepted as the dialog offers them; it is the service that then refuses
        // them.
        namedChild<QPushButton>(page->youTubeDialog(), "btnOK")->click();
    } else if (ending == QLatin1String("cancel")) {
        // Waits until the request has reached the emulator, so that Cancel interrupts a running
        // transfer and not one still to begin.
        QTRY_VERIFY_WITH_TIMEOUT(m_fx->emulator.requests(drivePath) == 1, 20000);
        QTRY_VERIFY(m_wizard->progressDialog()->isVisible());
        namedChild<QPushButton>(m_wizard->progressDialog(), "btnCancel")->click();
    }
    QTRY_VERIFY_WITH_TIMEOUT(!answerer.texts.isEmpty(), 30000);
    if (ending.isEmpty()) // the files uploaded, by name
        message += QStringLiteral("\n\n%1\n%2").arg(m_fx->dir.filePath(QStringLiteral("first talk.mp4")),
                                                   m_fx->dir.filePath(QStringLiteral("second.MP4")));
    QCOMPARE(answerer.texts, QStringList{message});
    // Only success has an empty title; failing and cancelling both show "Warning".
    QCOMPARE(answerer.titles, QStringList{ending.isEmpty() ? QString() : QStringLiteral("Warning")});
    QCOMPARE(m_fx->emulator.uploads().size(), uploads);
    if (ending == QLatin1String("refuse")) {
        // The service's reason is kept for the engineers, the account's tokens never.
        const QByteArray log = UploadUiFixture::bytesOf(dumpLogFile());
        QVERIFY2(log.contains("invalidTitle"), log.constData());
        // With no tokens the loop below would pass without checking anything.
        QVERIFY(!m_fx->tokens.isEmpty());
        for (const QString &token : std::as_const(m_fx->tokens))
            QVERIFY(!token.isEmpty() && !log.contains(token.toLatin1()));
    }
    expectPagesReset();
    // Leaves time for a late second message. Two files were dropped, yet a failed or cancelled run
    // must report once and not once per file.
    QTest::qWait(100);
    QCOMPARE(answerer.texts.size(), 1);
}

void TestConvertAndUpload::resultTexts_data()
{
    QTest::addColumn<int>("files");
    // The values in the rows are written as quint64(0) because the streamed type must match the
    // column's type exactly; a plain 0 is an int and would be rejected.
    QTest::addColumn<quint64>("skipped");
    QTest::addColumn<QString>("text");
    QTest::newRow("one") << 1 << quint64(0) << "Done.\n\n/out/f1.mp4";
    QTest::newRow("five are named") << 5 << quint64(0)
                                    << "Done.\n\n/out/f1.mp4\n/out/f2.mp4\n/out/f3.mp4\n/out/f4.mp4\n/out/f5.mp4";
    // Five is the last number of files listed by path; from six on only the count and the folder
    // are given.
    QTest::newRow("six are counted") << 6 << quint64(0) << "Done.\n\n6 files in /out";
    QTest::newRow("damaged source") << 1 << quint64(4242)
                                    << "Done.\n\n/out/f1.mp4\n\nThe recording is damaged: 4242 bytes could not be "
                                       "read and were skipped.";
    // Without files the text stands alone, with no empty lines after it.
    QTest::newRow("nothing made") << 0 << quint64(0) << "Done.";
}

void TestConvertAndUpload::resultTexts()
{
    QFETCH(int, files);
    QFETCH(quint64, skipped);
    QFETCH(QString, text);
    QStringList paths;
    // Builds /out/f1.mp4 and so on. All paths share one folder, which is the one the counted form
    // names; the files need not exist, as only text is made of them.
    for (int i = 1; i <= files; ++i)
        paths << QStringLiteral("/out/f%1.mp4").arg(i);
    QCOMPARE(ResultMessage::text(QStringLiteral("Done."), paths, skipped), text);
}

// The classes with Q_OBJECT are defined in this source file, so the generated moc code has to be
// included after them.
QTEST_MAIN(TestConvertAndUpload)
#include "tst_convertandupload.moc"
