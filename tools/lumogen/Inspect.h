// SPDX-License-Identifier: GPL-3.0-or-later
// Reading side of the generator, for tests and debugging: a listing of the chunks, and the
// payloads of one stream written back to back (an elementary stream, or raw G.722).
#pragma once

#include <QString>

bool listRecording(const QString &path, QString *error);
bool dumpStream(const QString &path, int stream, const QString &outPath, QString *error);
