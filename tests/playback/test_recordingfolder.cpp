// SPDX-License-Identifier: GPL-3.0-or-later
// Recordings go to the program's folder when files can be made there and it is not an installed
// one, else to the videos folder.
#include "Paths.h"
#include "RecordingFolder.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestRecordingFolder : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void folder();
};

void TestRecordingFolder::folder()
{
    QTemporaryDir program;
    QCOMPARE(playback::recordingFolder(program.path()), program.path());
    QCOMPARE(QDir(program.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());

    const QString movies = QDir::cleanPath(platform::moviesLocation());
    QCOMPARE(playback::recordingFolder(program.filePath("missing")), movies);
    QVERIFY(QFileInfo(movies).isDir());
    // A file is no folder.
    QFile file(program.filePath("plain"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(playback::recordingFolder(file.fileName()), movies);
    QCOMPARE(playback::recordingFolder(QString()), movies);
    // An installed program folder takes no recordings, even when it is writable.
    QFile marker(program.filePath(QString::fromLatin1(platform::kInstalledMarker)));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();
    QCOMPARE(playback::recordingFolder(program.path()), movies);
}

QTEST_GUILESS_MAIN(TestRecordingFolder)
#include "test_recordingfolder.moc"
