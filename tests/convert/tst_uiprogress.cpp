// SPDX-License-Identifier: GPL-3.0-or-later
// The shared progress dialog: its window, its title texts per state, and when it asks its
// owner to cancel.
#include "UiProgress.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

// Drives a progress dialog from outside, through its public calls, the child widgets found by
// object name and the btnCancelClicked signal. Each test builds its own dialog, so no state
// carries over from one to the next. A cancel request can come from the button or from closing the
// window, and the signal carries the state in force at that moment. The tests pin down when that
// request is sent, when it is held back, and which texts survive a change of state or language.
class TestUiProgress : public QObject
{
    Q_OBJECT

private:
    static QLabel *label(UiProgress &dialog, const char *name)
    {
        // findChild returns null when no label has this object name, and the callers use the
        // result unchecked, so renaming a widget in the form crashes these tests instead of
        // failing a comparison.
        return dialog.findChild<QLabel *>(QString::fromLatin1(name));
    }
    static QPushButton *cancelButton(UiProgress &dialog)
    {
        return dialog.findChild<QPushButton *>(QStringLiteral("btnCancel"));
    }

private slots:
    void startsHiddenIdleAtTheFormSize()
    {
        QWidget owner;
        UiProgress dialog(&owner);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.state(), PROGRESS_IDLE);
        // Compares the whole flag word, so adding or dropping a single window hint fails here.
        QCOMPARE(int(dialog.windowFlags()), 0x02003103);
        QCOMPARE(dialog.windowModality(), Qt::WindowModal);
        QCOMPARE(dialog.size(), QSize(423, 172));
        QCOMPARE(dialog.minimumSize(), QSize(423, 172));
        QVERIFY(cancelButton(dialog)->isEnabled());
        QCOMPARE(cancelButton(dialog)->text(), QStringLiteral("Cancel"));
        QVERIFY(label(dialog, "labelTitle")->text().isEmpty());
        QVERIFY(label(dialog, "labelTime")->text().isEmpty());
        auto *bar = dialog.findChild<QProgressBar *>(QStringLiteral("progressBar"));
        QCOMPARE(bar->value(), 0);
        QCOMPARE(bar->format(), QStringLiteral("%p%"));
        // findChildren searches the whole tree below the dialog but leaves out the dialog itself.
        for (QWidget *w : dialog.findChildren<QWidget *>())
            QCOMPARE(w->focusPolicy(), Qt::NoFocus);
    }

    void stateSetsTitles_data()
    {
        // The state travels as an int and is cast back to the enum before setState.
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("windowTitle");
        QTest::addColumn<QString>("title");
        QTest::newRow("convert") << int(PROGRESS_CONVERT) << "Convert Files" << "Converting...";
        QTest::newRow("upload") << int(PROGRESS_UPLOAD) << "Upload Files" << "Uploading...";
    }
    void stateSetsTitles()
    {
        QFETCH(int, state);
        QFETCH(QString, windowTitle);
        QFETCH(QString, title);
        UiProgress dialog;
        dialog.setState(PROGRESS_STATE(state));
        QCOMPARE(dialog.windowTitle(), windowTitle);
        QCOMPARE(label(dialog, "labelTitle")->text(), title);
        // Idle only stores the state: the texts of the last work stay.
        dialog.setState(PROGRESS_IDLE);
        QCOMPARE(dialog.state(), PROGRESS_IDLE);
        QCOMPARE(dialog.windowTitle(), windowTitle);
        QCOMPARE(label(dialog, "labelTitle")->text(), title);
    }

    void cancelReportsStateOnce()
    {
        QWidget owner;
        owner.show();
        UiProgress dialog(&owner);
        // The spy records only what is emitted after it is made, so it has to exist before the
        // click.
        QSignalSpy spy(&dialog, &UiProgress::btnCancelClicked);
        dialog.setState(PROGRESS_UPLOAD);
        dialog.show();
        cancelButton(dialog)->click();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<PROGRESS_STATE>(), PROGRESS_UPLOAD);
        // click() does nothing on a disabled button, so a second press cannot send the request
        // again.
        QVERIFY(!cancelButton(dialog)->isEnabled());
        // Only the owner enables Cancel again, not a new state.
        dialog.setState(PROGRESS_CONVERT);
        QVERIFY(!cancelButton(dialog)->isEnabled());
        dialog.setCancelEnable(true);
        QVERIFY(cancelButton(dialog)->isEnabled());
    }

    void fileNamesShownWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("shortened");
        QTest::newRow("short") << "talk.lumo" << false;
        // The tags have to show up as plain letters, which is why the label's text format is
        // checked too.
        QTest::newRow("markup") << "<h1>big</h1>.lumo" << false;
        QTest::newRow("60 characters") << "weekly-planning-meeting-of-the-product-teams-2027-01-02.lumo" << true;
        QTest::newRow("200 characters") << QString(196, QLatin1Char('x')) + ".lumo" << true;
    }
    void fileNamesShownWhole()
    {
        // A name is shown as it is (never as markup); a long one loses its middle, keeps its
        // start and ending, and is whole in the tool tip.
        QFETCH(QString, name);
        QFETCH(bool, shortened);
        UiProgress dialog;
        dialog.setProcessFile(QStringLiteral("Converting %1, please wait..."), name);
        dialog.setTimeFile(QStringLiteral("Uploading file: %1"), name);
        dialog.show();
        // The label sizes checked below are only final once the window has been laid out and
        // shown.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (const char *line : {"labelProcess", "labelTime"}) {
            QLabel *shown = label(dialog, line);
            QCOMPARE(shown->textFormat(), Qt::PlainText);
            QCOMPARE(shown->toolTip(), shortened ? name : QString());
            // Works both ways: the ellipsis (U+2026) must be there for a shortened name and absent
            // for a whole one.
            QVERIFY2(shown->text().contains(QChar(0x2026)) == shortened, qPrintable(shown->text()));
            QVERIFY(shown->text().contains(name.left(8)));
            // For the 60 character name the last eight characters are "-02.lumo", so the ending
            // stays readable.
            QVERIFY(shown->text().contains(shortened ? name.right(8) : name));
            // A label without word wrap must be as wide as its text asks for. For a wrapping label
            // that part is always true, and the height needed at its current width decides.
            QVERIFY2(shown->width() >= (shown->wordWrap() ? 0 : shown->sizeHint().width())
                         && shown->heightForWidth(shown->width()) <= shown->height(),
                     qPrintable(shown->text()));
        }
        QCOMPARE(dialog.width(), 423);
    }

    void languageChangeRetranslates()
    {
        // Made before the language is loaded, as in the program.
        UiProgress dialog;
        dialog.setState(PROGRESS_UPLOAD);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(ZD_APP_DIR "/language/German.qm")));
        QCoreApplication::installTranslator(&translator);
        // The language change reaches the dialog through the event queue, so the texts change only
        // after this call.
        QCoreApplication::processEvents();
        const QString cancel = cancelButton(dialog)->text();
        const QString title = dialog.windowTitle();
        // The German texts were copied out first, so the comparisons run with the translator
        // already gone.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(cancel, QStringLiteral("Abbrechen"));
        QCOMPARE(title, QStringLiteral("Dateien hochladen"));
        QCoreApplication::processEvents();
        QCOMPARE(cancelButton(dialog)->text(), QStringLiteral("Cancel"));
    }

    void closeAsksToCancel()
    {
        QWidget owner;
        owner.show();
        UiProgress dialog(&owner);
        QSignalSpy spy(&dialog, &UiProgress::btnCancelClicked);

        // Idle: a close is only a close.
        dialog.show();
        QVERIFY(dialog.close());
        QCOMPARE(spy.count(), 0);

        // During a conversion the window's close button is a cancel request.
        dialog.setState(PROGRESS_CONVERT);
        dialog.show();
        QVERIFY(dialog.close());
        QVERIFY(!dialog.isVisible());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<PROGRESS_STATE>(), PROGRESS_CONVERT);

        // After Cancel was pressed a close asks nothing more, until the next work starts.
        spy.clear();
        dialog.show();
        cancelButton(dialog)->click();
        QVERIFY(dialog.close());
        // One signal for the click and the close together.
        QCOMPARE(spy.count(), 1);
        // Setting the same state again counts as new work and makes a close ask once more,
        // although it does not enable the button.
        dialog.setState(PROGRESS_CONVERT);
        dialog.show();
        QVERIFY(dialog.close());
        QCOMPARE(spy.count(), 2);
    }
};

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TestUiProgress)
#include "tst_uiprogress.moc"
