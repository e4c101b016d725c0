// SPDX-License-Identifier: GPL-3.0-or-later
// Every image the windows name exists under its resource or program-folder path, at the size
// the widget geometry expects.
#include <QtTest>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>

// Checks that the program's pictures load and have the pixel size the windows are laid out for.
// images_data() builds one row of path and size per picture, and Qt Test runs images() once for
// each row, so a missing file fails under its own name. The animation and the slider style sheet
// need more than a size check and have tests of their own. Paths starting with ":/" come from
// built-in resources, the others from the source folder.
class TestArtwork : public QObject
{
    Q_OBJECT
private slots:
    void images_data();
    void images();
    void loadingAnimation();
    void sliderStyleImages();
};

void TestArtwork::images_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");

    const QString res = QStringLiteral(":/img/img/");
    // The last field is the file suffix of the resting state. It differs for one button: "slip"
    // rests in slip-normal.png, while the others use "original".
    const struct { const char *name; int edge; const char *rest; } buttons[] = {
        {"open-file", 49, "original"}, {"backward", 49, "original"}, {"play", 58, "original"},
        {"pause", 58, "original"}, {"forward", 49, "original"}, {"stop", 49, "original"},
        {"ScreenShot", 49, "original"}, {"slip", 49, "normal"}, {"convert", 49, "original"},
        {"Setting", 49, "original"},
    };
    // Three files per button, one for each state: "play" gives play-original.png,
    // play-mouse-over.png and play-click.png, each 58 x 58.
    for (const auto &b : buttons) {
        for (const char *state : {b.rest, "mouse-over", "click"}) {
            const QString path = res + b.name + '-' + state + ".png";
            QTest::newRow(qPrintable(path)) << path << QSize(b.edge, b.edge);
        }
    }
    QTest::newRow("convert.png") << res + "convert.png" << QSize(49, 49);
    QTest::newRow("ui_bg") << res + "ui_bg.png" << QSize(1024, 679);
    QTest::newRow("win_icon") << res + "win_icon.png" << QSize(128, 128);
    QTest::newRow("microphone-icon") << res + "microphone-icon.png" << QSize(22, 22);
    QTest::newRow("vol-original") << res + "vol-original.png" << QSize(15, 15);
    QTest::newRow("vol-mouse-over") << res + "vol-mouse-over.png" << QSize(15, 15);

    const QString up = QStringLiteral(":/upload/img/upload/");
    for (const char *s : {"GoogleDrive", "Dropbox", "YouTube"}) {
        const QString name = QString::fromLatin1(s);
        QTest::newRow(qPrintable(name)) << up + name + ".png" << QSize(48, 48);
        QTest::newRow(qPrintable(name + "Gray")) << up + name + "Gray.png" << QSize(48, 48);
        QTest::newRow(qPrintable(name + "-S")) << up + name + "-S.png" << QSize(24, 24);
        QTest::newRow(qPrintable(name + "-SGray")) << up + name + "-SGray.png" << QSize(24, 24);
    }
    QTest::newRow("empty S") << up + "empty S.png" << QSize(24, 24);
    QTest::newRow("Google-Dropbox-YouTube") << up + "Google-Dropbox-YouTube.png" << QSize(60, 17);
    QTest::newRow("Google-Dropbox") << up + "Google-Dropbox.png" << QSize(60, 17);
    QTest::newRow("trashbox") << up + "trashbox.png" << QSize(17, 17);

    // Not compiled in: copied into the program folder's img/, and the conversion stills.
    const QString src = QStringLiteral(ZD_SOURCE_DIR "/img/");
    QTest::newRow("logo") << src + "app/logo.png" << QSize(64, 26);
    for (int n = 0; n < 14; ++n) {
        const QString path = src + QStringLiteral("app/layout%1.png").arg(n);
        QTest::newRow(qPrintable(QStringLiteral("layout%1").arg(n))) << path << QSize(320, 180);
    }
    QTest::newRow("camera placeholder") << src + "placeholders/camera.png" << QSize(640, 480);
    QTest::newRow("content placeholder") << src + "placeholders/content.png" << QSize(640, 480);
}

void TestArtwork::images()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage image(path);
    // A file that is missing or cannot be decoded gives a null image. Testing this first makes the
    // failure show the path instead of a size of 0 x 0.
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
}

void TestArtwork::loadingAnimation()
{
    QImageReader reader(QStringLiteral(":/img/img/file-read.gif"));
    QVERIFY(reader.canRead());
    QVERIFY(reader.supportsAnimation());
    QCOMPARE(reader.size(), QSize(58, 58));
    // A GIF with a single frame would open just as well but not move, so more than one is
    // required.
    QVERIFY(reader.imageCount() > 1);
}

// The slider style sheet must only point at images that are compiled in.
void TestArtwork::sliderStyleImages()
{
    QFile qss(QStringLiteral(":/img/img/slider.qss"));
    QVERIFY(qss.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(qss.readAll());
    // Captures what stands between the brackets, quotes included, so the sheet has to write its
    // paths unquoted to match the list below.
    const QRegularExpression url(QStringLiteral("url\\(([^)]+)\\)"));
    QStringList urls;
    for (auto it = url.globalMatch(text); it.hasNext();)
        urls << it.next().captured(1);
    // Order and repeats count: a third url(), or the same two swapped, fails here and calls for a
    // change to this list.
    QCOMPARE(urls, QStringList({":/img/img/vol-original.png", ":/img/img/vol-mouse-over.png"}));
    for (const QString &u : urls)
        QVERIFY2(!QImage(u).isNull(), qPrintable(u));
}

QTEST_GUILESS_MAIN(TestArtwork)
#include "tst_artwork.moc"
