#include <QtTest>
class TestComposition : public QObject {
    Q_OBJECT
private slots:
    void placeholder() { QVERIFY(true); }
};
QTEST_MAIN(TestComposition)
#include "tst_composition.moc"
