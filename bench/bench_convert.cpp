// Converts one recording through IfConvertAVI and prints the wall time in seconds on stdout.
//   bench_convert INPUT.lumo OUTPUT.mp4 LAYOUT [LABEL 0|1]
#include "IfConvertAVI.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: bench_convert INPUT OUTPUT LAYOUT [LABEL]\n");
        return 2;
    }
    QElapsedTimer timer;
    timer.start();
    int result = -1;
    IfConvertAVI engine(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]),
                        argc > 4 && std::atoi(argv[4]) != 0);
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
