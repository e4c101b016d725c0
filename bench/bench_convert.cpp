// SPDX-License-Identifier: GPL-3.0-or-later
// Converts one recording through IfConvertAVI and prints the wall time in seconds on stdout.
//   bench_convert INPUT.lumo OUTPUT.mp4 LAYOUT[,LAYOUT...] [LABEL 0|1]
// With several layouts (or "all" for the fourteen), one run writes OUTPUT_N.mp4 per layout N.
#include "IfConvertAVI.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: bench_convert INPUT OUTPUT LAYOUT[,LAYOUT...]|all [LABEL]\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[2]);
    QStringList layouts = QString::fromLocal8Bit(argv[3]).split(',');
    if (layouts == QStringList{"all"}) {
        layouts.clear();
        for (int n = 0; n < 14; ++n)
            layouts << QString::number(n);
    }
    QList<ConvertOutput> outputs;
    for (const QString& layout : layouts) {
        QString name = output;
        if (layouts.size() > 1) {
            const QFileInfo info(output);
            name = info.path() + '/' + info.completeBaseName() + '_' + layout + '.' + info.suffix();
        }
        outputs.append(ConvertOutput{name, layout.toInt()});
    }
    QElapsedTimer timer;
    timer.start();
    int result = -1;
    IfConvertAVI engine(QString::fromLocal8Bit(argv[1]), outputs, argc > 4 && std::atoi(argv[4]) != 0);
    QObject::connect(&engine, &IfConvertAVI::receivedComplete, &app, [&](COMPLETE_CODE code) {
        result = int(code);
        app.quit();
    });
    app.exec();
    std::printf("%.3f\n", timer.nsecsElapsed() / 1e9);
    if (result != 0)
        std::fprintf(stderr, "bench_convert: conversion ended with code %d\n", result);
    return result == 0 ? 0 : 1;
}
