// SPDX-License-Identifier: GPL-3.0-or-later
// The layout list: rows with their estimates and size texts, and the preview popup.
#include "myListView.h"

#include "LayoutFile.h"

#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The two pictures are written once and shared. Each test builds its own list, and "none.png" is a
// name that is deliberately not written, for rows whose picture cannot be loaded.
class TestLayoutList : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_wide;  // 160 x 90
    QString m_tall;  // 90 x 120

    // One plain colour fills the picture, so a single pixel later tells which file the popup
    // shows. The suffix of the name chooses the format; a failed save gives an empty path.
    QString picture(const QString &name, QSize size, Qt::GlobalColor colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = m_dir.filePath(name);
        return image.save(path) ? path : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_wide = picture(QStringLiteral("wide.png"), QSize(160, 90), Qt::red);
        m_tall = picture(QStringLiteral("tall.png"), QSize(90, 120), Qt::blue);
        QVERIFY(!m_wide.isEmpty() && !m_tall.isEmpty());
    }

    void rowsCarryEstimatesAndSizeTexts()
    {
        // setItems() takes the pictures, then one MOV size for each row with the duration in
        // seconds appended, then the names. In {12, 5000000000, 0, 600} the last number is
        // therefore the length and not a fourth row.
        myListView list;
        const QString missing = m_dir.filePath(QStringLiteral("none.png"));
        // Ten minutes: 600 s gives 281 MB for MP4, whatever the layout.
        QVERIFY(list.setItems({m_wide, m_tall, missing}, {12, 5000000000ull, 0, 600},
                              {QStringLiteral("Near"), QStringLiteral("Far"), QString()}));
        QStandardItemModel *model = list.itemModel();
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->columnCount(), 1);
        // The roles from here on hold the name, the MOV size and the MP4 estimate. The MOV size is
        // beyond 32 bits, so it shows whether the value is cut anywhere on its way into the model.
        QCOMPARE(model->item(1)->data(Qt::UserRole + 2).toString(), QStringLiteral("Far"));
        QCOMPARE(model->item(1)->data(Qt::UserRole + 3).toULongLong(), 5000000000ull);
        QCOMPARE(model->item(2)->data(Qt::UserRole + 4).toInt(), 281);
        QVERIFY(!model->item(0)->isDragEnabled());
        QVERIFY(!model->item(0)->icon().isNull());
        // A missing picture does not drop the row; it only has no image.
        QVERIFY(model->item(2)->icon().pixmap(60, 70).isNull());

        // false shows the MP4 estimate, the same for each row, and true shows the row's own MOV
        // size. An empty name still leaves its line break in the text.
        list.updateSizeTexts(false);
        QCOMPARE(model->item(0)->text(), QStringLiteral("Near\nsize:281MB"));
        QCOMPARE(model->item(2)->text(), QStringLiteral("\nsize:281MB"));
        list.updateSizeTexts(true);
        QCOMPARE(model->item(0)->text(), QStringLiteral("Near\nsize:12MB"));
        QCOMPARE(model->item(1)->text(), QStringLiteral("Far\nsize:5000000000MB"));
        QCOMPARE(model->item(2)->text(), QStringLiteral("\nsize:0MB"));

        // A header that claims 60 days lists its estimate, not a wrapped negative one.
        QVERIFY(list.setItems({m_wide}, {12, 60 * 86400}, {QStringLiteral("Near")}));
        list.updateSizeTexts(false);
        // 60 days are 5184000 s. Times 480 that is 2488320000, more than a signed 32-bit number
        // holds, and divided by 1024 it gives 2430000.
        QCOMPARE(model->item(0)->text(), QStringLiteral("Near\nsize:2430000MB"));
    }

    // The estimate is seconds * 480 / 1024, rounded down: 2 s give 960 / 1024 = 0, 3 s give 1440 /
    // 1024 = 1, and one hour gives 1687.5, shown as 1687.
    void mp4Estimate_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<quint64>("megabytes");
        QTest::newRow("empty") << qint64(0) << quint64(0);
        QTest::newRow("two seconds") << qint64(2) << quint64(0);
        QTest::newRow("three seconds") << qint64(3) << quint64(1);
        QTest::newRow("ten minutes") << qint64(600) << quint64(281);
        QTest::newRow("one hour") << qint64(3600) << quint64(1687);
        // Past the 52 days a signed 32-bit product holds, up to the 136 years a header can claim.
        QTest::newRow("53 days") << qint64(53) * 86400 << quint64(53) * 86400 * 480 / 1024;
        // The cast comes first so that the expected value is itself worked out in 64 bits.
        QTest::newRow("largest claim") << qint64(0xFFFFFFFFu) << quint64(0xFFFFFFFFu) * 480 / 1024;
    }
    void mp4Estimate()
    {
        QFETCH(qint64, seconds);
        QFETCH(quint64, megabytes);
        QCOMPARE(lumoconv::mp4Estimate(seconds), megabytes);
    }

    void setItemsReplacesOrRefuses()
    {
        myListView list;
        QVERIFY(list.setItems({m_wide, m_tall}, {1, 2, 60}, {QStringLiteral("a"), QStringLiteral("b")}));
        // Lists that do not match leave the rows as they were.
        QVERIFY(!list.setItems({m_wide}, {1}, {QStringLiteral("a")}));
        // Here the sizes fit, one row and the duration, but the name is missing; the call before
        // had no duration. Either mismatch must be refused before the old rows are touched.
        QVERIFY(!list.setItems({m_wide}, {1, 60}, {}));
        QCOMPARE(list.itemModel()->rowCount(), 2);
        list.clearItems();
        // An empty list is valid as long as the duration is there, so it counts as accepted and
        // not as a mismatch.
        QVERIFY(list.setItems({}, {60}, {}));
        QCOMPARE(list.itemModel()->rowCount(), 0);
    }

    // Emits the view's signals by hand instead of moving a mouse, so the result does not depend on
    // where rows are laid out. The page is shown first because a child of a hidden window does not
    // count as visible.
    void popupFollowsTheMouse()
    {
        QWidget page;
        page.resize(528, 435);
        auto *list = new myListView(&page);
        list->setGeometry(0, 100, 528, 300);
        // As a child of the page the popup can lie above the list, which starts at y = 100,
        // without being clipped by it.
        list->setPopupParent(&page);
        list->movePopup(QPoint(70, 0));
        page.show();
        QVERIFY(list->setItems({m_wide, m_tall, m_dir.filePath(QStringLiteral("none.png"))}, {1, 2, 3, 60},
                               {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
        QLabel *popup = list->popup();
        QCOMPARE(popup->parentWidget(), &page);
        QVERIFY(!popup->isVisible());
        QCOMPARE(popup->pos(), QPoint(70, 0));

        QStandardItemModel *model = list->itemModel();
        emit list->entered(model->index(0, 0));
        QVERIFY(popup->isVisible());
        // Pictures are scaled to a height of 180 with their proportions kept: 160 x 90 doubles to
        // 320 x 180, and 90 x 120 grows by 1.5 to 135 x 180.
        QCOMPARE(popup->size(), QSize(320, 180));
        QCOMPARE(popup->pixmap().toImage().pixelColor(5, 5), QColor(Qt::red));
        // The key changes when a new pixmap is set, so an equal key below shows that the picture
        // was not loaded a second time.
        const qint64 first = popup->pixmap().cacheKey();

        // Resting on the same row loads nothing again.
        emit list->entered(model->index(0, 0));
        QCOMPARE(popup->pixmap().cacheKey(), first);

        emit list->entered(model->index(1, 0));
        QCOMPARE(popup->size(), QSize(135, 180));
        QCOMPARE(popup->pixmap().toImage().pixelColor(5, 5), QColor(Qt::blue));

        // A picture that is missing: an empty popup of no size.
        emit list->entered(model->index(2, 0));
        QVERIFY(popup->isVisible());
        QVERIFY(popup->pixmap().isNull());
        QCOMPARE(popup->size(), QSize(0, 0));

        // The empty part of the list, the page, and a new recording all hide it.
        emit list->entered(model->index(0, 0));
        emit list->viewportEntered();
        QVERIFY(!popup->isVisible());
        emit list->entered(model->index(0, 0));
        QVERIFY(popup->isVisible());
        list->hidePopup();
        QVERIFY(!popup->isVisible());
        emit list->entered(model->index(1, 0));
        list->clearItems();
        QVERIFY(!popup->isVisible());
        QCOMPARE(model->rowCount(), 0);
    }
};

QTEST_MAIN(TestLayoutList)
#include "tst_layoutlist.moc"
