// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion plan: encoders, threads and passes chosen from the cores, the memory, the
// picture size and the budget. A pure function, so every machine can be tried here.
#include "ConversionPlan.h"

#include <QtTest>

namespace {

constexpr qint64 kGB = 1024;

PlanInput input(int cores, qint64 memoryMB, int limitMB, int outputs, int width = 1280, int height = 720)
{
    PlanInput in;
    in.cores = cores;
    in.memoryMB = memoryMB;
    in.limitMB = limitMB;
    in.outputs = outputs;
    in.width = width;
    in.height = height;
    return in;
}

}  // namespace

class TestPlan : public QObject {
    Q_OBJECT
private slots:
    void defaultBudget_data()
    {
        QTest::addColumn<qint64>("memoryMB");
        QTest::addColumn<int>("budgetMB");
        QTest::newRow("unknown memory") << qint64(0) << 400;
        QTest::newRow("1 GB: the floor") << 1 * kGB << 400;
        QTest::newRow("2 GB") << 2 * kGB << 512;
        QTest::newRow("8 GB") << 8 * kGB << 2048;
        QTest::newRow("16 GB: the ceiling") << 16 * kGB << 4096;
        QTest::newRow("256 GB") << 256 * kGB << 4096;
    }
    void defaultBudget()
    {
        QFETCH(qint64, memoryMB);
        QFETCH(int, budgetMB);
        QCOMPARE(conversionplan::defaultBudgetMB(memoryMB), budgetMB);
    }

    void table_data()
    {
        QTest::addColumn<int>("cores");
        QTest::addColumn<qint64>("memoryMB");
        QTest::addColumn<int>("limitMB");
        QTest::addColumn<int>("outputs");
        QTest::addColumn<int>("budget");
        QTest::addColumn<int>("passes");
        QTest::addColumn<int>("outputsPerPass");
        QTest::addColumn<int>("lanes");
        QTest::addColumn<int>("threads");
        QTest::addColumn<bool>("below");

        // Two cores: one encoder per output, as many threads as the library likes when alone.
        QTest::newRow("2 cores, 8 GB") << 2 << 8 * kGB << 0 << 1 << 2048 << 1 << 1 << 1 << 0 << false;
        QTest::newRow("2 cores, 2 GB, 450 MB") << 2 << 2 * kGB << 450 << 1 << 450 << 1 << 1 << 1 << 0 << false;
        QTest::newRow("2 cores, 8 GB, 14 layouts") << 2 << 8 * kGB << 0 << 14 << 2048 << 1 << 14 << 1 << 1 << false;
        QTest::newRow("2 cores, 2 GB, 14 layouts") << 2 << 2 * kGB << 0 << 14 << 512 << 5 << 3 << 1 << 1 << false;
        // Enough lanes of two threads for one and a half threads per core.
        QTest::newRow("4 cores, 8 GB") << 4 << 8 * kGB << 0 << 1 << 2048 << 1 << 1 << 3 << 2 << false;
        QTest::newRow("16 cores, 24 GB") << 16 << 24 * kGB << 0 << 1 << 4096 << 1 << 1 << 12 << 2 << false;
        QTest::newRow("16 cores, 24 GB, 4 GB limit") << 16 << 24 * kGB << 4096 << 1 << 4096 << 1 << 1 << 12 << 2 << false;
        QTest::newRow("64 cores, 256 GB: the budget stops the lanes")
            << 64 << 256 * kGB << 0 << 1 << 4096 << 1 << 1 << 37 << 2 << false;
        // 450 MB: three lanes fit; with the composer's shortest queue they take three threads.
        QTest::newRow("8 cores, 8 GB, 450 MB") << 8 << 8 * kGB << 450 << 1 << 450 << 1 << 1 << 3 << 3 << false;
        QTest::newRow("16 cores, 24 GB, 450 MB") << 16 << 24 * kGB << 450 << 1 << 450 << 1 << 1 << 3 << 3 << false;
        QTest::newRow("16 cores, 2 GB: few lanes, more threads each")
            << 16 << 2 * kGB << 0 << 1 << 512 << 1 << 1 << 3 << 6 << false;
        // Fourteen layouts share the budget: passes of equal size, the lanes split among them.
        QTest::newRow("4 cores, 2 GB, 14 layouts") << 4 << 2 * kGB << 0 << 14 << 512 << 5 << 3 << 1 << 2 << false;
        QTest::newRow("8 cores, 24 GB, 14 layouts") << 8 << 24 * kGB << 0 << 14 << 4096 << 1 << 14 << 1 << 2 << false;
        QTest::newRow("16 cores, 8 GB, 14 layouts, 450 MB")
            << 16 << 8 * kGB << 450 << 14 << 450 << 7 << 2 << 1 << 10 << false;
        QTest::newRow("64 cores, 256 GB, 14 layouts") << 64 << 256 * kGB << 0 << 14 << 4096 << 1 << 14 << 2 << 2 << false;
        QTest::newRow("64 cores, 256 GB, 14 layouts, 450 MB")
            << 64 << 256 * kGB << 450 << 14 << 450 << 7 << 2 << 1 << 10 << false;
        // Below what one encoder needs: said, and one lane of one thread.
        QTest::newRow("8 cores, 150 MB") << 8 << 8 * kGB << 150 << 1 << 150 << 1 << 1 << 1 << 1 << true;
        QTest::newRow("2 cores, 150 MB") << 2 << 8 * kGB << 150 << 1 << 150 << 1 << 1 << 1 << 0 << true;
        QTest::newRow("16 cores, 14 layouts, 150 MB") << 16 << 8 * kGB << 150 << 14 << 150 << 14 << 1 << 1 << 1 << true;
    }
    void table()
    {
        QFETCH(int, cores);
        QFETCH(qint64, memoryMB);
        QFETCH(int, limitMB);
        QFETCH(int, outputs);
        const ConversionPlan p = conversionplan::plan(input(cores, memoryMB, limitMB, outputs));
        QTEST(p.budgetMB, "budget");
        QTEST(p.passes, "passes");
        QTEST(p.outputsPerPass, "outputsPerPass");
        QTEST(p.encoder.lanes, "lanes");
        QTEST(p.encoder.threads, "threads");
        QTEST(p.belowOneEncoder, "below");
    }

    // Over every machine of the grid: the rules the plan keeps whatever the figures.
    void rules()
    {
        for (const int cores : {1, 2, 3, 4, 8, 15, 16, 64}) {
            for (const qint64 memoryMB : {qint64(512), 2 * kGB, 8 * kGB, 24 * kGB, 256 * kGB}) {
                for (const int limitMB : {0, 100, 450, 1000, 4096}) {
                    for (const int outputs : {1, 2, 5, 14}) {
                        const QString at = QStringLiteral("%1 cores, %2 MB, limit %3, %4 outputs")
                                               .arg(cores).arg(memoryMB).arg(limitMB).arg(outputs);
                        const ConversionPlan p = conversionplan::plan(input(cores, memoryMB, limitMB, outputs));
                        const EncoderPlan& e = p.encoder;
                        QVERIFY2(p.budgetMB == (limitMB > 0 ? limitMB : conversionplan::defaultBudgetMB(memoryMB)),
                                 qPrintable(at));
                        // Every output is in exactly one pass; the passes are of equal size.
                        QVERIFY2(p.passes * p.outputsPerPass >= outputs
                                     && (p.passes - 1) * p.outputsPerPass < outputs,
                                 qPrintable(at));
                        QVERIFY2(e.lanes >= 1 && p.composerQueue >= 1 && e.bufferPictures >= 1, qPrintable(at));
                        if (cores <= 2) {
                            // Today's small machines: one encoder per output, no segments.
                            QVERIFY2(e.lanes == 1 && e.segmentPictures == 0, qPrintable(at));
                        } else {
                            QVERIFY2(e.segmentPictures == conversionplan::kSegmentPictures && e.threads >= 1,
                                     qPrintable(at));
                        }
                        QCOMPARE(p.belowOneEncoder, p.budgetMB < p.oneEncoderMB);
                        if (!p.belowOneEncoder) {
                            QVERIFY2(p.estimateMB <= p.budgetMB, qPrintable(at + QStringLiteral(": estimate %1")
                                                                                  .arg(p.estimateMB)));
                        }
                        // A segmented plan fills the machine unless the budget has no room for one
                        // more lane.
                        const int passOutputs = qMin(outputs, p.outputsPerPass);
                        if (cores > 2 && !p.belowOneEncoder
                            && p.estimateMB + passOutputs * conversionplan::laneMB(2, 1280, 720) <= p.budgetMB) {
                            QVERIFY2(e.lanes * e.threads * passOutputs >= cores, qPrintable(at));
                        }
                    }
                }
            }
        }
    }

    // A tight budget keeps a few raw pictures per lane, whose queues would otherwise fill over
    // a long run, and the composer's shortest queue when it limits the lanes; a roomy one a
    // whole segment and the long queue.
    void queues()
    {
        const ConversionPlan tight = conversionplan::plan(input(16, 24 * kGB, 450, 1));
        QCOMPARE(tight.encoder.queuePictures, 8);
        QCOMPARE(tight.composerQueue, 8);
        const ConversionPlan roomy = conversionplan::plan(input(16, 24 * kGB, 0, 1));
        QCOMPARE(roomy.encoder.queuePictures, conversionplan::kSegmentPictures);
        QCOMPARE(roomy.composerQueue, 32);
        // Lanes limited by the budget, however large.
        const ConversionPlan big = conversionplan::plan(input(64, 256 * kGB, 0, 1));
        QCOMPARE(big.encoder.queuePictures, 8);
        QCOMPARE(big.composerQueue, 8);
    }

    // Where the budget has room for what it costs beyond the model, the allocator keeps freed
    // blocks for the next segment encoders; a tight budget, many layouts or one encoder per
    // output do not.
    void keptMemory_data()
    {
        QTest::addColumn<int>("cores");
        QTest::addColumn<int>("limitMB");
        QTest::addColumn<int>("outputs");
        QTest::addColumn<bool>("keep");
        QTest::newRow("16 cores, default budget") << 16 << 0 << 1 << true;
        QTest::newRow("4 cores, default budget") << 4 << 0 << 1 << true;
        QTest::newRow("16 cores, 1000 MB") << 16 << 1000 << 1 << false;
        QTest::newRow("16 cores, 450 MB") << 16 << 450 << 1 << false;
        QTest::newRow("16 cores, 14 layouts, 4 GB") << 16 << 4096 << 14 << false;
        QTest::newRow("2 cores") << 2 << 0 << 1 << false;
    }
    void keptMemory()
    {
        QFETCH(int, cores);
        QFETCH(int, limitMB);
        QFETCH(int, outputs);
        const ConversionPlan p = conversionplan::plan(input(cores, 24 * kGB, limitMB, outputs));
        QTEST(p.keepFreedBlocks, "keep");
        if (p.keepFreedBlocks)
            QVERIFY(p.estimateMB * 8 / 5 <= p.budgetMB);
    }

    // The lanes' cost follows the picture size: smaller pictures, more lanes in the same budget.
    void pictureSize()
    {
        const ConversionPlan large = conversionplan::plan(input(16, 24 * kGB, 450, 1));
        const ConversionPlan small = conversionplan::plan(input(16, 24 * kGB, 450, 1, 640, 360));
        QVERIFY2(small.encoder.lanes > large.encoder.lanes,
                 qPrintable(QStringLiteral("%1 against %2").arg(small.encoder.lanes).arg(large.encoder.lanes)));
    }
};

QTEST_APPLESS_MAIN(TestPlan)
#include "tst_plan.moc"
