// SPDX-License-Identifier: GPL-3.0-or-later
// The two command-line forms of LumoConverter.
//
// Caller form (the player's conversion page):
//   LumoConverter -u B64SOURCE [-o B64OUTPUT] [-l COUNT [N]...] [-s PORT] [--memory-limit MB]
// Plain form (people and scripts):
//   LumoConverter [--format mp4|mov|m4a|wav] [--layout N]... [--label] [--output-dir DIR]
//                 [--memory-limit MB] [--from TIME] [--to TIME] [--recursive] [--skip-existing]
//                 [--shard K/N] SOURCE|FOLDER...
//   LumoConverter --list-layouts SOURCE
//   LumoConverter --info SOURCE
//   LumoConverter --help | --version
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace lumoconv {

struct Request {
    enum Mode { Convert, ListLayouts, Info, Help, Version };
    Mode mode = Convert;
    bool callerForm = false;
    QStringList sources;
    // Caller form: the decoded -o path (destination folder + "/" + the recording's file name);
    // output names are made from it instead of from the source.
    QString outputPath;
    QString outputDir;     // plain form; empty: each source's own folder
    QList<int> layouts;    // empty: the default layout of the recording's stream mask
    int announcedLayouts = 0;
    bool label = false;
    QString suffix = QStringLiteral("mp4");
    int port = 0;          // progress port; the control port is port + 1; 0: no TCP
    bool verbose = false;  // every FFmpeg message, the engine's traces and its plan
    int memoryLimitMB = 0; // the conversion's memory budget; 0: the machine's default
    // Time range in ms from the recording's start; toMs -1: to the end.
    qint64 fromMs = 0;
    qint64 toMs = -1;
    bool recursive = false;     // folders: their subfolders too
    bool skipExisting = false;  // outputs already there are not made again
    int shardIndex = 1;         // --shard K/N: the K-th (1-based) of N shares
    int shardCount = 1;
};

struct ParseResult {
    bool ok = false;
    int exitCode = 0;      // when not ok
    QString error;         // when not ok
};

// args excludes the program name.
ParseResult parseCommandLine(const QStringList& args, Request& request);

QString helpText();
// "LumoConverter VERSION" and the licence, one line each.
QString versionText();

}  // namespace lumoconv
