// SPDX-License-Identifier: GPL-3.0-or-later
// The upload page: dropped files, the service rows, the progress texts and runs against the
// service emulator.
#include "UiProgress.h"
#include "UiYouTubeUpload.h"
#include "UiYouTubeUploadItem.h"
#include "UploadManage.h"
#include "NamedChild.h"
#include "UploadUiFixture.h"

#include "MessageBoxAnswerer.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>

#include <unistd.h>

using Site = UploadIntf::SOCIALSITE;

// Runs the upload page against an emulated service inside a per-test fixture. init() makes the
// fixture, and the tests then call make() with the accounts to link, which builds the progress
// dialog and the page on top of it. Files reach the page by a drop, the file dialog or
// setUploadRequest(), services are chosen through the tick boxes, and startUpload() begins a run.
// Results are read from the uploadCompleted signal, the progress dialog and the uploads the
// emulator recorded. cleanup() takes the objects down in reverse order, because the page holds on
// to a dialog it does not own.
class TestUploadManage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpUploadUiTests(); }
    void init();
    void cleanup();

    void droppedFilesGiveRows();
    void addFilesButtonAddsRows();
    void unlinkedRowsOfferLinking();
    void servicesFollowTheAccounts();
    void refusedStarts_data();
    void refusedStarts();
    void progressTexts_data();
    void progressTexts();
    void droppedFilesUploaded();
    void requestFromConversion();
    void youTubeDialogCancelled();
    void unreadableFileFailsTheRun_data();
    void unreadableFileFailsTheRun();

private:
    // Looked up afresh on each call, since the model belongs to the page. The cast gives null for
    // a table with another kind of model, and the callers use the result unchecked.
    QStandardItemModel *model() { return qobject_cast<QStandardItemModel *>(namedChild<QTableView>(m_page.get(), "tableUpload")->model()); }
    QLabel *hint();
    // Not part of init(), because each test chooses its own accounts and they have to be linked
    // before the page exists.
    void make(const QStringList &linked);

    // Declared in the order of construction, so that plain destruction would also take the page
    // first, then the dialog, then the fixture.
    std::unique_ptr<UploadUiFixture> m_fx;
    std::unique_ptr<UiProgress> m_progress;
    std::unique_ptr<UploadManage> m_page;
};

void TestUploadManage::init()
{
    // Runs before each data row as well as each plain test, so files, accounts and recorded
    // requests do not carry over from one row to the next.
    m_fx = std::make_unique<UploadUiFixture>();
}

void TestUploadManage::make(const QStringList &linked)
{
    // Linking comes first: servicesFollowTheAccounts() reads the account labels straight after
    // make(), without calling initServices(), so the page has to find the accounts while it is
    // being set up.
    m_fx->link(linked);
    m_progress = std::make_unique<UiProgress>();
    m_page = std::make_unique<UploadManage>();
    // The page gets a plain pointer; ownership stays with m_progress, which must therefore outlive
    // the page.
    m_page->setProgressDialog(m_progress.get());
    m_page->resize(527, 462);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

void TestUploadManage::cleanup()
{
    // The page goes before the dialog it points to. The instance count is compared only after both
    // are gone, and a test that calls getInstance() has to pair it with releaseInstance(). After a
    // test that skipped before make(), both pointers are null and reset() does nothing.
    m_page.reset();
    m_progress.reset();
    QCOMPARE(IfUploadImpl::instanceCount(), 0);
    m_fx.reset();
}

QLabel *TestUploadManage::hint()
{
    // Finds the label by its English text, so a change of the wording has to be made here too.
    // Only direct children are searched, which leaves out labels nested in other widgets.
    for (QLabel *l : m_page->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (l->text() == QLatin1String("Add items by dragging them into the box"))
            return l;
    }
    // Ends the whole test program, which is why callers can use the returned pointer without a
    // null check.
    qFatal("no hint label");
}

void TestUploadManage::droppedFilesGiveRows()
{
    make({});
    const QString a = m_fx->makeFile(QStringLiteral("talk.mp4"), "a");
    const QString b = m_fx->makeFile(QStringLiteral("slides.v2.MOV"), "b");
    const QString txt = m_fx->makeFile(QStringLiteral("notes.txt"), "t");
    QVERIFY(hint()->isVisible());
    QCOMPARE(hint()->geometry(), namedChild<QTableView>(m_page.get(), "tableUpload")->geometry());
    // Five addresses go in and three rows come out: the text file and the web address are skipped,
    // the file given twice stays twice, and the order of the drop is kept. The upper-case MOV
    // shows that the case of the extension does not matter.
    UploadUiFixture::drop(m_page.get(), {QUrl::fromLocalFile(a), QUrl::fromLocalFile(txt), QUrl::fromLocalFile(a),
                                         QUrl(QStringLiteral("https://example.org/remote.mp4")), QUrl::fromLocalFile(b)});
    QCOMPARE(m_page->uploadList(), (QStringList{a, a, b}));
    QVERIFY(!hint()->isVisible());

    QStandardItemModel *m = model();
    QCOMPARE(m->columnCount(), 4);
    QCOMPARE(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Support Service"));
    QCOMPARE(m->rowCount(), 3);
    // QIcon has no comparison of its own, so both icons are drawn at one size and compared as
    // images.
    auto picture = [](const QIcon &icon) { return icon.pixmap(60, 17).toImage(); };
    const QImage all = picture(QIcon(QStringLiteral(":/upload/img/upload/Google-Dropbox-YouTube.png")));
    const QImage noVideo = picture(QIcon(QStringLiteral(":/upload/img/upload/Google-Dropbox.png")));
    // Without this check, two pictures missing from the resources would both be null and therefore
    // equal, and the comparisons below would pass without proving anything.
    QVERIFY(!all.isNull() && !noVideo.isNull() && all != noVideo);
    // The name loses only its last extension, so slides.v2.MOV becomes "slides.v2" with type
    // "MOV". The MOV row gets the picture without YouTube, as that service takes MP4 only. The
    // support member is a reference, so the two images must outlive the table.
    const struct { const char *name, *type; const QImage &support; QString path; } rows[] = {
        {"talk", "MP4", all, a}, {"talk", "MP4", all, a}, {"slides.v2", "MOV", noVideo, b}};
    for (int r = 0; r < 3; ++r) {
        QCOMPARE(m->item(r, 0)->text(), QLatin1String(rows[r].name));
        QCOMPARE(m->item(r, 1)->text(), QLatin1String(rows[r].type));
        QCOMPARE(picture(m->item(r, 2)->icon()), rows[r].support);
        // The full path is kept on the item in the trash column, under the first role after
        // Qt::UserRole.
        QCOMPARE(m->item(r, 3)->data(Qt::UserRole + 1).toString(), rows[r].path);
    }

    // Only the trash column removes, and only one entry of a file dropped twice.
    QMetaObject::invokeMethod(m_page.get(), "on_tableUpload_clicked", Q_ARG(QModelIndex, m->index(0, 1)));
    QCOMPARE(m->rowCount(), 3);
    // The slot is called by name through the meta-object. After a rename this still compiles, but
    // no row is removed and the count below fails.
    QMetaObject::invokeMethod(m_page.get(), "on_tableUpload_clicked", Q_ARG(QModelIndex, m->index(0, 3)));
    QCOMPARE(m->rowCount(), 2);
    QCOMPARE(m_page->uploadList(), (QStringList{a, b}));
    // The lower row goes first. Removing row 0 first would move the other file up to row 0, and
    // index 1 would no longer exist for the second click.
    QMetaObject::invokeMethod(m_page.get(), "on_tableUpload_clicked", Q_ARG(QModelIndex, m->index(1, 3)));
    QMetaObject::invokeMethod(m_page.get(), "on_tableUpload_clicked", Q_ARG(QModelIndex, m->index(0, 3)));
    QCOMPARE(m->rowCount(), 0);
    QVERIFY(m_page->uploadList().isEmpty());
    QVERIFY(hint()->isVisible());
}

void TestUploadManage::addFilesButtonAddsRows()
{
    make({});
    const QString a = m_fx->makeFile(QStringLiteral("talk.mp4"), "a");
    const QString b = m_fx->makeFile(QStringLiteral("slides.MOV"), "b");
    // Answers the file dialog with both files typed into its name field.
    int dialogs = 0;
    // The click below returns only once the file dialog is closed, so the answer has to come from
    // a timer that fires inside the dialog's own event loop.
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            // The timer fires every 10 ms and may meet the same dialog again before it is gone.
            // The property marks it as handled, so the counter counts dialogs and not ticks.
            if (!dialog || !dialog->isVisible() || dialog->property("answered").toBool())
                continue;
            dialog->setProperty("answered", true);
            ++dialogs;
            // fileNameEdit is the object name inside Qt's own file dialog; a native dialog has no
            // such child. Several files are entered as quoted paths separated by a space.
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
                ->setText(QStringLiteral("\"%1\" \"%2\"").arg(a, b));
            // done() is protected in QFileDialog but public in QDialog, hence the cast to the base
            // class. The call is virtual, so QFileDialog's version still runs.
            static_cast<QDialog *>(dialog)->done(QDialog::Accepted);
        }
    });
    answer.start(10);
    QPushButton *add = namedChild<QPushButton>(m_page.get(), "btnAddFiles");
    QVERIFY(add->isVisible());
    QCOMPARE(add->text(), QStringLiteral("Add files…"));
    add->click();
    // Can be checked at once, without waiting, because click() has come back only after the dialog
    // was answered.
    QCOMPARE(dialogs, 1);
    QCOMPARE(m_page->uploadList(), (QStringList{a, b}));
    QCOMPARE(model()->rowCount(), 2);
    QVERIFY(!hint()->isVisible());
}

void TestUploadManage::unlinkedRowsOfferLinking()
{
    make({});
    // No account at all: the names the fixture stores go too.
    UploadIntf *up = UploadIntf::getInstance();
    for (UploadIntf::SOCIALSITE site : {UploadIntf::YOUTUBE, UploadIntf::DROPBOX, UploadIntf::GOOGLEDRIVE})
        up->unlink(site);
    up->releaseInstance();
    // The page was built while the fixture's account names were still stored, so it has to read
    // the accounts again.
    m_page->initServices();
    QSignalSpy asked(m_page.get(), &UploadManage::linkRequested);
    const struct { UploadIntf::SOCIALSITE site; bool offered; } rows[] = {
        {UploadIntf::YOUTUBE, true}, {UploadIntf::DROPBOX, true}, {UploadIntf::GOOGLEDRIVE, true}};
    for (const auto &row : rows) {
        // The link buttons are named after the number of their service in the enum, so the lookup
        // follows the enum if its values change.
        auto *link = m_page->findChild<QPushButton *>(QStringLiteral("btnLink%1").arg(int(row.site)));
        QVERIFY(link);
        QCOMPARE(link->isVisible(), row.offered);
        if (!row.offered)
            continue;
        QCOMPARE(link->text(), QStringLiteral("Link…"));
        QVERIFY(link->isEnabled()); // beside the greyed row, not inside it
        link->click();
        QCOMPARE(asked.count(), 1);
        // takeFirst() also empties the spy, so the count of 1 holds anew for the next service.
        QCOMPARE(asked.takeFirst().at(0).value<UploadIntf::SOCIALSITE>(), row.site);
    }
}

void TestUploadManage::servicesFollowTheAccounts()
{
    make({QStringLiteral("youtube"), QStringLiteral("dropboxOAuth")});
    // A YouTube account is linked; the Drive name is stored but its tokens are not.
    // The rows say the state in words; the tick boxes are named after their services.
    QCOMPARE(namedChild<QLabel>(m_page.get(), "labelYoutubeUser")->text(), QStringLiteral("Linked: Emulated Channel"));
    QCOMPARE(namedChild<QLabel>(m_page.get(), "labelDropboxUser")->text(), QStringLiteral("Linked: box.user@example.org"));
    QVERIFY(namedChild<QWidget>(m_page.get(), "widgetYoutube")->isEnabled());
    // A linked account only makes its row usable; the service still starts unticked.
    QVERIFY(!namedChild<QCheckBox>(m_page.get(), "ckxYoutube")->isChecked());
    QList<QCheckBox *> boxes = m_page->findChildren<QCheckBox *>();
    // The YouTube details dialog (a child of the page) has its chapters box.
    boxes.removeIf([this](QCheckBox *box) { return m_page->youTubeDialog()->isAncestorOf(box); });
    QCOMPARE(boxes.size(), 3);
    QStringList names;
    for (QCheckBox *box : boxes)
        names << box->accessibleName();
    // findChildren() follows the order of the widget tree. Sorting keeps the test independent of
    // where the rows stand on the page.
    names.sort();
    QCOMPARE(names, (QStringList{QStringLiteral("Dropbox"), QStringLiteral("Google Drive"), QStringLiteral("YouTube")}));

    // A language change keeps what the rows show.
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers before it returns, so the labels can be compared right away, and the
    // event may live on the stack.
    QCoreApplication::sendEvent(m_page.get(), &change);
    QCOMPARE(namedChild<QLabel>(m_page.get(), "labelYoutubeUser")->text(), QStringLiteral("Linked: Emulated Channel"));
    QCOMPARE(namedChild<QLabel>(m_page.get(), "labelDropboxUser")->text(), QStringLiteral("Linked: box.user@example.org"));

    // Unlinking Drive and Dropbox greys their rows out and unticks everything.
    UploadIntf *up = UploadIntf::getInstance();
    up->unlink(UploadIntf::GOOGLEDRIVE);
    up->unlink(UploadIntf::DROPBOX);
    // Ticked on purpose before initServices(): YouTube stays linked, so its box being clear
    // afterwards shows that the reload unticks linked services too.
    namedChild<QCheckBox>(m_page.get(), "ckxYoutube")->setChecked(true);
    m_page->initServices();
    up->releaseInstance();
    QVERIFY(!namedChild<QWidget>(m_page.get(), "widgetDropbox")->isEnabled());
    QVERIFY(!namedChild<QWidget>(m_page.get(), "widgetGoogleDrive")->isEnabled());
    QVERIFY(!namedChild<QCheckBox>(m_page.get(), "ckxDropbox")->isEnabled());
    QCOMPARE(namedChild<QLabel>(m_page.get(), "labelDropboxUser")->text(), QStringLiteral("Not linked"));
    QCOMPARE(namedChild<QLabel>(m_page.get(), "labelGoogleDriveUser")->text(), QStringLiteral("Not linked"));
    QVERIFY(!namedChild<QCheckBox>(m_page.get(), "ckxYoutube")->isChecked());
    // Only the unlinked rows offer "Link…".
    auto linkOf = [this](UploadIntf::SOCIALSITE site) {
        return m_page->findChild<QPushButton *>(QStringLiteral("btnLink%1").arg(int(site)));
    };
    QVERIFY(!linkOf(UploadIntf::YOUTUBE)->isVisible());
    QVERIFY(linkOf(UploadIntf::DROPBOX)->isVisible());
    QVERIFY(linkOf(UploadIntf::GOOGLEDRIVE)->isVisible());
}

void TestUploadManage::refusedStarts_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QString>("message");
    QTest::newRow("no files") << QStringList{} << QStringList{"ckxDropbox"} << "No files to upload!";
    QTest::newRow("no service") << QStringList{"a.mp4"} << QStringList{} << "Should select effective services!";
    // Files are present and a service is ticked, but YouTube accepts neither a MOV nor a PNG.
    // Nothing is left to send, so the message is the same as with no service ticked.
    QTest::newRow("YouTube without MP4") << QStringList{"a.mov", "b.png"} << QStringList{"ckxYoutube"}
                                         << "Should select effective services!";
}

void TestUploadManage::refusedStarts()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, ticked);
    QFETCH(QString, message);
    // All three services are linked, so a refusal can only come from the files or the tick boxes.
    make({QStringLiteral("youtube"), QStringLiteral("dropboxOAuth"), QStringLiteral("googledrive")});
    QList<QUrl> urls;
    for (const QString &f : files)
        urls.append(QUrl::fromLocalFile(m_fx->makeFile(f, "x")));
    UploadUiFixture::drop(m_page.get(), urls);
    for (const QString &box : ticked)
        namedChild<QCheckBox>(m_page.get(), box.toLatin1().constData())->setChecked(true);
    QSignalSpy done(m_page.get(), &UploadManage::uploadCompleted);
    // Has to exist before startUpload(), because the warning appears and is answered during that
    // call.
    MessageBoxAnswerer answerer;
    m_page->startUpload();
    QCOMPARE(answerer.texts, QStringList{message});
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Warning")});
    QVERIFY(m_page->youTubeDialog()->isHidden());
    QVERIFY(m_progress->isHidden());
    QCOMPARE(m_progress->state(), PROGRESS_IDLE);
    // The checks that follow are about things that must not happen, so a late signal or request
    // gets 50 ms to show itself first.
    QTest::qWait(50);
    QVERIFY(done.isEmpty());
    QCOMPARE(m_fx->emulator.requests(QStringLiteral("/")), 0);
}

void TestUploadManage::progressTexts_data()
{
    // Holds the number of a service, turned into the enum in the test. The row with 1 has no text
    // of its own, so the process label is expected to be empty.
    QTest::addColumn<int>("site");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("percentage"); // -1: none
    QTest::addColumn<QString>("process");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("value");
    QTest::newRow("service starts") << 0 << "" << -1 << "to YouTube" << "Preparing upload process." << 0;
    QTest::newRow("file starts") << 2 << "a.mp4" << -1 << "to Dropbox" << "Preparing upload file: a.mp4" << 0;
    QTest::newRow("other service") << 1 << "" << -1 << "" << "Preparing upload process." << 0;
    QTest::newRow("transporting") << 6 << "a.mp4" << 57 << "to Google Drive" << "Transporting file: a.mp4" << 57;
    // At 100 percent all bytes are sent but the service has not answered yet. The bar stops at 99
    // and the text changes from transporting to uploading, whereas 57 is shown as it is.
    QTest::newRow("sent, not confirmed") << 6 << "a.mp4" << 100 << "to Google Drive" << "Uploading file: a.mp4" << 99;
}

void TestUploadManage::progressTexts()
{
    QFETCH(int, site);
    QFETCH(QString, file);
    QFETCH(int, percentage);
    QFETCH(QString, process);
    QFETCH(QString, line);
    QFETCH(int, value);
    make({});
    UploadIntf *up = UploadIntf::getInstance();
    // Switched off first, so that the enabled button at the end proves that the start of an upload
    // turns it on again.
    m_progress->setCancelEnable(false);
    // The signals are emitted by hand on the shared instance, which tests the texts without any
    // transfer.
    emit up->startUploadProgress(Site(site), file);
    // The column's -1 would become a huge number as uint, so rows without a percentage skip the
    // second signal.
    if (percentage >= 0)
        emit up->updateUploadProgress(uint(percentage));
    up->releaseInstance();
    QTRY_VERIFY(m_progress->isVisible());
    // In the rows with a percentage this text belongs to the second signal. Waiting for it means
    // the first text has already been replaced when the remaining labels are read.
    QTRY_COMPARE(namedChild<QLabel>(m_progress.get(), "labelTime")->text(), line);
    QCOMPARE(namedChild<QLabel>(m_progress.get(), "labelProcess")->text(), process);
    QCOMPARE(namedChild<QProgressBar>(m_progress.get(), "progressBar")->value(), value);
    QVERIFY(namedChild<QPushButton>(m_progress.get(), "btnCancel")->isEnabled());
}

void TestUploadManage::droppedFilesUploaded()
{
    make({QStringLiteral("youtube"), QStringLiteral("googledrive")});
    const QByteArray video(300000, 'v');
    const QString mp4 = m_fx->makeFile(QStringLiteral("talk.mp4"), video);
    const QString png = m_fx->makeFile(QStringLiteral("shot.png"), "png bytes");
    // The picture is dropped before the video, so the order of the uploads further down cannot
    // simply be the order of the drop.
    UploadUiFixture::drop(m_page.get(), {QUrl::fromLocalFile(png), QUrl::fromLocalFile(mp4)});
    namedChild<QCheckBox>(m_page.get(), "ckxYoutube")->setChecked(true);
    namedChild<QCheckBox>(m_page.get(), "ckxGoogleDrive")->setChecked(true);
    QSignalSpy done(m_page.get(), &UploadManage::uploadCompleted);
    QSignalSpy moved(namedChild<QProgressBar>(m_progress.get(), "progressBar"), &QProgressBar::valueChanged);
    m_page->startUpload();

    // Only the video is described for YouTube.
    UiYouTubeUpload *dialog = m_page->youTubeDialog();
    QVERIFY(dialog->isVisible());
    UploadUiFixture::shot(QStringLiteral("page-details"));
    const QList<UiYouTubeUploadItem *> rows = dialog->findChildren<UiYouTubeUploadItem *>();
    QCOMPARE(rows.size(), 1);
    // The title field writes to the chosen row only, so the row has to be clicked before the text
    // is set.
    rows[0]->click();
    namedChild<QLineEdit>(dialog, "lineEditTitle")->setText(QStringLiteral("My talk"));
    namedChild<QPushButton>(dialog, "btnOK")->click();
    // OK in the details dialog is what starts the transfer; startUpload() had only opened that
    // dialog.
    QCOMPARE(m_progress->state(), PROGRESS_UPLOAD);
    QVERIFY(done.wait(30000));
    QCOMPARE(done[0][0].value<UPLOAD_COMPLETE_CODE>(), UPLOAD_COMPLETED);
    QCOMPARE(namedChild<QProgressBar>(m_progress.get(), "progressBar")->value(), 100);
    QVERIFY(moved.size() > 3);

    const QList<ServiceEmulator::Upload> ups = m_fx->emulator.uploads();
    // Two files for Drive and one video for YouTube make three. Drive gets both of its files
    // before YouTube gets the video.
    QCOMPARE(ups.size(), 3);
    // The described video comes first, then the files YouTube skips.
    QCOMPARE(ups[0].service, QStringLiteral("drive"));
    QCOMPARE(ups[0].name, QStringLiteral("talk.mp4"));
    QVERIFY(ups[0].data == video);
    QCOMPARE(ups[1].service, QStringLiteral("drive"));
    QCOMPARE(ups[1].name, QStringLiteral("shot.png"));
    QCOMPARE(ups[1].data, QByteArray("png bytes"));
    QCOMPARE(ups[2].service, QStringLiteral("youtube"));
    QVERIFY(ups[2].data == video);
    // The typed title reaches the service, not "talk", which the row would have taken from the
    // file name.
    QCOMPARE(ups[2].metadata.value(QStringLiteral("snippet")).toObject().value(QStringLiteral("title")).toString(),
             QStringLiteral("My talk"));
}

void TestUploadManage::requestFromConversion()
{
    make({QStringLiteral("youtube"), QStringLiteral("dropboxOAuth"), QStringLiteral("googledrive")});
    const QString mp4 = m_fx->makeFile(QStringLiteral("rec_Near.mp4"), "x");
    // The conversion page counts 1 Google Drive, 2 Dropbox, 4 YouTube.
    m_page->setUploadRequest(1 | 4, {mp4, m_fx->dir.filePath(QStringLiteral("other.txt"))}, false);
    // 1 | 4 is 5, so Google Drive and YouTube are ticked and Dropbox is not.
    QVERIFY(namedChild<QCheckBox>(m_page.get(), "ckxGoogleDrive")->isChecked());
    QVERIFY(!namedChild<QCheckBox>(m_page.get(), "ckxDropbox")->isChecked());
    QVERIFY(namedChild<QCheckBox>(m_page.get(), "ckxYoutube")->isChecked());
    // other.txt was never created and is no video either; only the MP4 stays in the list.
    QCOMPARE(m_page->uploadList(), QStringList{mp4});
    // Files from a request are part of uploadList() but get no table rows, unlike dropped ones.
    QCOMPARE(model()->rowCount(), 0);
    m_page->setUploadRequest(2, {}, false);
    QVERIFY(namedChild<QCheckBox>(m_page.get(), "ckxDropbox")->isChecked());

    // Set by hand, so that resetPage() has a running state to bring back to idle.
    m_progress->setState(PROGRESS_UPLOAD);
    m_page->resetPage();
    QCOMPARE(m_progress->state(), PROGRESS_IDLE);
    QVERIFY(m_page->uploadList().isEmpty());
    for (const char *box : {"ckxGoogleDrive", "ckxDropbox", "ckxYoutube"})
        QVERIFY(!namedChild<QCheckBox>(m_page.get(), box)->isChecked());
    QVERIFY(hint()->isVisible());
}

void TestUploadManage::youTubeDialogCancelled()
{
    make({QStringLiteral("youtube")});
    UploadUiFixture::drop(m_page.get(), {QUrl::fromLocalFile(m_fx->makeFile(QStringLiteral("a.mp4"), "x"))});
    namedChild<QCheckBox>(m_page.get(), "ckxYoutube")->setChecked(true);
    QSignalSpy done(m_page.get(), &UploadManage::uploadCompleted);
    m_page->startUpload();
    QVERIFY(m_page->youTubeDialog()->isVisible());
    // Closing the window counts as cancelling. The signal comes during close(), so the spy is read
    // without waiting.
    QVERIFY(m_page->youTubeDialog()->close());
    QCOMPARE(done.size(), 1);
    QCOMPARE(done[0][0].value<UPLOAD_COMPLETE_CODE>(), UPLOAD_CANCELED_BEFORE_START);
    QTest::qWait(50);
    QCOMPARE(m_fx->emulator.requests(QStringLiteral("/")), 0);
}

void TestUploadManage::unreadableFileFailsTheRun_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("how");  // what became of the second file after it was added
    // Two services and three ways to spoil the file give six rows.
    for (const char *how : {"removed", "a folder in its place", "no read permission"}) {
        QTest::addRow("plain files, %s", how) << "ckxDropbox" << how;
        QTest::addRow("described for YouTube, %s", how) << "ckxYoutube" << how;
    }
}

void TestUploadManage::unreadableFileFailsTheRun()
{
    QFETCH(QString, box);
    QFETCH(QString, how);
    // Permission bits do not stop the superuser from reading, so this case cannot be set up there.
    if (how == QLatin1String("no read permission") && ::geteuid() == 0)
        QSKIP("the superuser reads every file");
    make({QStringLiteral("youtube"), QStringLiteral("dropboxOAuth")});
    const QString kept = m_fx->makeFile(QStringLiteral("a.mp4"), "kept");
    const QString gone = m_fx->makeFile(QStringLiteral("b.mp4"), "gone");
    UploadUiFixture::drop(m_page.get(), {QUrl::fromLocalFile(kept), QUrl::fromLocalFile(gone)});
    // Dropbox is ticked in all rows. In the "plain files" rows the next line ticks it again
    // without effect; in the others YouTube joins it and the details dialog comes up.
    namedChild<QCheckBox>(m_page.get(), "ckxDropbox")->setChecked(true);
    namedChild<QCheckBox>(m_page.get(), box.toLatin1().constData())->setChecked(true);
    // The file goes only after the drop, so the page still lists its path. The branches below put
    // a folder there, or a new empty file that its owner may only write.
    QVERIFY(QFile::remove(gone));
    if (how == QLatin1String("a folder in its place"))
        QVERIFY(QDir().mkdir(gone));
    else if (how == QLatin1String("no read permission"))
        QVERIFY(QFile(gone).open(QIODevice::WriteOnly) && QFile::setPermissions(gone, QFileDevice::WriteOwner));
    QSignalSpy done(m_page.get(), &UploadManage::uploadCompleted);
    m_page->startUpload();
    if (box == QLatin1String("ckxYoutube"))
        namedChild<QPushButton>(m_page->youTubeDialog(), "btnOK")->click();
    // Accepts a failure reported at once as well as one that arrives later.
    QTRY_COMPARE(done.size(), 1);
    QCOMPARE(done[0][0].value<UPLOAD_COMPLETE_CODE>(), UPLOAD_FAILED);
    QTest::qWait(100);
    // The readable a.mp4 was not sent either: one bad file fails the run before anything is
    // uploaded.
    QVERIFY(m_fx->emulator.uploads().isEmpty());
    // Compared again after the wait, since a run must report its end only once.
    QCOMPARE(done.size(), 1);
}

// Supplies main() with a QApplication, which widgets need. The moc include below belongs to it,
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestUploadManage)
#include "tst_uploadmanage.moc"
