// SPDX-License-Identifier: GPL-3.0-or-later
// The progress server against a stand-in converter on the two loopback connections.
#include "ProgressToken.h"
#include "server_thread.h"

#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

namespace {

// Builds one five-byte message: the type byte, then the value with its lowest byte first. 3725 is
// 0x0E8D, so message(1, 3725) is 01 8D 0E 00 00.
QByteArray message(quint8 type, qint32 value)
{
    // Shifting an unsigned copy keeps the byte split well defined for negative values too.
    const quint32 v = quint32(value);
    return QByteArray(1, char(type)) + char(v & 0xFF) + char((v >> 8) & 0xFF) + char((v >> 16) & 0xFF)
           + char((v >> 24) & 0xFF);
}

// The converter's side: connects to the progress port, then to the control port.
struct Converter {
    QTcpSocket progress;
    QTcpSocket control;

    bool connect(quint16 port)
    {
        progress.connectToHost(QHostAddress::LocalHost, port);
        // The control port is not passed in: it is one above the progress port, so the server has
        // to hold both.
        control.connectToHost(QHostAddress::LocalHost, quint16(port + 1));
        return progress.waitForConnected(10000) && control.waitForConnected(10000);
    }
    void send(const QByteArray &bytes)
    {
        progress.write(bytes);
        progress.waitForBytesWritten(10000);
    }
};

}  // namespace

class TestProgressServer : public QObject
{
    Q_OBJECT

private:
    // A running server with a connected converter.
    struct Run {
        server_thread server;
        Converter converter;
        QSignalSpy started{&server, &server_thread::startConversion};
        QSignalSpy values{&server, &server_thread::getProcess};
        QSignalSpy times{&server, &server_thread::timeProgress};

        bool begin()
        {
            // Listening starts before the thread does, so the port is known here and the converter
            // can connect however late the thread gets going. Port 0 means failure.
            const quint16 port = server.openListeners();
            if (port == 0)
                return false;
            server.start();
            // wait() only sees emissions made while it runs, so a signal that has already been
            // recorded must be checked for first.
            return converter.connect(port) && (started.count() > 0 || started.wait(10000));
        }
        // Stop is requested before the sockets close, and the thread has to end before the members
        // it uses are destroyed.
        ~Run()
        {
            server.requestStop();
            server.closeSockets();
            server.wait();
        }
    };

    // One tick: phase, elapsed seconds, the transcoding round's value, seconds left.
    static QList<qint64> tick(Run &run)
    {
        run.server.updateTime();
        const QList<QVariant> last = run.times.last();
        return {last.at(0).toInt(), last.at(1).toUInt(), last.at(2).toUInt(), last.at(3).toInt()};
    }

private slots:
    void messagesInPieces()
    {
        Run run;
        QVERIFY(run.begin());
        QCOMPARE(run.started.at(0).at(0).toBool(), true);

        // 20, 10, 150, 196 cut across message borders: 10 is not above 20 and is dropped.
        const QByteArray bytes = message(0, 20) + message(0, 10) + message(0, 150) + message(0, 196);
        run.converter.send(bytes.left(3));
        run.converter.send(bytes.mid(3, 4));
        run.converter.send(bytes.mid(7, 9));
        run.converter.send(bytes.mid(16));
        QTRY_COMPARE(run.values.size(), 3);
        QCOMPARE(run.values.at(0).at(0).toInt(), 20);
        QCOMPARE(run.values.at(1).at(0).toInt(), 50);
        QCOMPARE(run.values.at(2).at(0).toInt(), 96);
    }

    void phasesAndTimes()
    {
        Run run;
        // Idle before the converter connects: ticks say nothing.
        run.server.updateTime();
        QVERIFY(run.times.isEmpty());
        QVERIFY(run.begin());
        const QList<qint64> first = tick(run);
        QCOMPARE(first.at(0), qint64(0));
        QCOMPARE(first.mid(2), (QList<qint64>{0, -1}));  // nothing known yet

        run.converter.send(message(0, 40) + message(1, 300));
        QTRY_COMPARE(run.values.size(), 1);
        QTRY_COMPARE(tick(run).value(3), qint64(300));
        // The parsing round's value is not the transcoding round's.
        const QList<qint64> parsing = tick(run);
        QCOMPARE(parsing.at(0), qint64(0));
        QCOMPARE(parsing.at(2), qint64(0));

        run.converter.send(message(0, 150) + message(1, 3725) + message(7, 99));
        QTRY_COMPARE(run.server.phase(), 1);
        QTRY_COMPARE(tick(run).value(3), qint64(3725));
        const QList<qint64> transcoding = tick(run);
        QCOMPARE(transcoding.mid(2), (QList<qint64>{50, 3725}));
        QCOMPARE(transcoding.at(0), qint64(1));
        // The elapsed seconds count the ticks since the connection.
        QCOMPARE(transcoding.at(1), qint64(run.times.size()));

        // Writing; unknown types change nothing.
        run.converter.send(message(0, 195));
        QTRY_COMPARE(run.values.size(), 3);
        QCOMPARE(run.values.last().at(0).toInt(), 95);
        const QList<qint64> writing = tick(run);
        QCOMPARE(writing.at(0), qint64(2));
        QCOMPARE(writing.mid(2), (QList<qint64>{95, 3725}));
    }

    void finishedHoldsWhatFollows()
    {
        Run run;
        QVERIFY(run.begin());
        // Both messages go out in one write, so the value can arrive together with the finish
        // message.
        run.converter.send(message(2, 0) + message(0, 30));
        QTRY_COMPARE(run.started.size(), 2);
        QCOMPARE(run.started.at(1).at(0).toBool(), false);
        QVERIFY(run.server.hasFinishedMessage());
        // Delivers anything still queued for this thread, so that the empty spy below is not just
        // a late event.
        QCoreApplication::processEvents();
        QVERIFY(run.values.isEmpty());
        // The next receive takes it.
        run.converter.send(message(1, 5));
        QTRY_COMPARE(run.values.size(), 1);
        QCOMPARE(run.values.at(0).at(0).toInt(), 30);
    }

    void cancelReachesTheConverter()
    {
        // Before the converter is there the word waits for its control connection.
        server_thread early;
        const quint16 port = early.openListeners();
        QVERIFY(port != 0);
        early.start();
        // Called with no converter connected; the word must be kept and sent once the control
        // connection exists.
        early.cancel();
        Converter converter;
        QVERIFY(converter.connect(port));
        QVERIFY(converter.control.waitForReadyRead(10000));
        // The exact match also shows that the word comes without a terminator or length.
        QCOMPARE(converter.control.readAll(), QByteArray("cancel"));
        early.requestStop();
        early.closeSockets();
        QVERIFY(early.wait(10000));

        Run run;
        QVERIFY(run.begin());
        // The same word, this time with the control connection already in place.
        run.server.cancel();
        QVERIFY(run.converter.control.waitForReadyRead(10000));
        QCOMPARE(run.converter.control.readAll(), QByteArray("cancel"));
    }

    void strangerBeforeTheConverter_data()
    {
        QTest::addColumn<QByteArray>("opening");  // what the stranger sends first
        QTest::addColumn<bool>("closeEarly");     // the stranger hangs up after it
        const QByteArray finished = message(2, 0);
        QTest::newRow("messages without a token") << finished + finished << false;
        QTest::newRow("a wrong token") << QByteArray(lumoconv::kProgressTokenSize, 'a') + finished << false;
        QTest::newRow("the token's length less one, then gone")
            << QByteArray(lumoconv::kProgressTokenSize - 1, 'a') << true;
        QTest::newRow("nothing") << QByteArray() << false;
    }

    // A local process that connects first, before the converter, is not taken for it: it is
    // closed, and the converter presenting the run's token gets the progress and the cancel.
    void strangerBeforeTheConverter()
    {
        QFETCH(QByteArray, opening);
        QFETCH(bool, closeEarly);
        const QByteArray token = lumoconv::makeProgressToken();
        QCOMPARE(token.size(), lumoconv::kProgressTokenSize);
        server_thread server;
        QSignalSpy started(&server, &server_thread::startConversion);
        QSignalSpy values(&server, &server_thread::getProcess);
        server.setToken(token);
        const quint16 port = server.openListeners();
        QVERIFY(port != 0);
        server.start();

        Converter stranger;
        QVERIFY(stranger.connect(port));
        stranger.progress.write(opening);
        stranger.control.write(opening);
        stranger.progress.waitForBytesWritten(10000);
        stranger.control.waitForBytesWritten(10000);
        if (closeEarly) {
            stranger.progress.disconnectFromHost();
            stranger.control.disconnectFromHost();
        }
        Converter converter;
        QVERIFY(converter.connect(port));
        converter.progress.write(token);
        converter.control.write(token);
        converter.send(message(0, 40));
        QVERIFY(started.count() > 0 || started.wait(server_thread::kTokenWaitMs * 3));
        QTRY_COMPARE(values.size(), 1);
        QCOMPARE(values.at(0).at(0).toInt(), 40);
        QVERIFY(!server.hasFinishedMessage());
        for (QTcpSocket *socket : {&stranger.progress, &stranger.control})
            QVERIFY(socket->state() == QAbstractSocket::UnconnectedState || socket->waitForDisconnected(10000));

        server.cancel();
        QVERIFY(converter.control.waitForReadyRead(10000));
        QCOMPARE(converter.control.readAll(), QByteArray("cancel"));
        server.requestStop();
        server.closeSockets();
        QVERIFY(server.wait(10000));
    }

    void stopEndsBlockedCalls()
    {
        // Blocked in accept: nobody connects.
        server_thread waiting;
        QVERIFY(waiting.openListeners() != 0);
        waiting.start();
        QTRY_VERIFY(waiting.isRunning());
        waiting.requestStop();
        waiting.closeSockets();
        QVERIFY(waiting.wait(10000));
        QVERIFY(waiting.isIdle());

        // Blocked in receive: the converter is connected and silent.
        Run run;
        QVERIFY(run.begin());
        run.server.requestStop();
        run.server.closeSockets();
        QVERIFY(run.server.wait(10000));
        // The state is checked first because waitForDisconnected() returns false on a socket that
        // is already unconnected.
        QVERIFY(run.converter.progress.state() == QAbstractSocket::UnconnectedState
                || run.converter.progress.waitForDisconnected(10000));
        // Closing again after the run closed them is harmless.
        run.server.closeSockets();

        // The next run of the same object listens afresh.
        QVERIFY(run.server.openListeners() != 0);
    }
};

QTEST_MAIN(TestProgressServer)
#include "tst_progressserver.moc"
