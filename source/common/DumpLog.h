// SPDX-License-Identifier: GPL-3.0-or-later
// The diagnostic log: one line per event, appended to a plain text file that is opened and
// closed for every line, so a crash loses nothing written and others may read it any time.
// Line: "yyyy.MM.dd hh:mm:ss | Level| MSG:message| FILE:file| FUNC:function| LINE:n".
#pragma once

#include <QString>
#include <QtGlobal>

#include <string>

enum DumpLogLevel {
    LOG_TRACE = 0,
    LOG_DEBUG = 1,
    LOG_WARNING = 2,
    LOG_ERROR = 3,
    LOG_FATAL = 4,
};

// The message is formatted into 1024 bytes: longer ones are cut to 1023 characters.
void dumpLog(int level, const char *file, int line, const char *function, const char *format, ...)
    Q_ATTRIBUTE_FORMAT_PRINTF(5, 6);

// Later lines go to path; until the first call or this one, the log is "dumpLog.txt" in the
// current folder.
void setDumpLogFile(const QString &path);
QString dumpLogFile();

namespace dumplog {
// __FILE__ relative to the source tree ("source/playback/EncodeThread.cpp").
const char *sourceName(const char *file);
// "Class::method" out of a compiler's full signature ("void Class::method(int) const");
// namespaces stay, return type, parameters and qualifiers go.
std::string functionName(const char *prettyFunction);
}  // namespace dumplog

// DUMP_LOG(LOG_TRACE, "close recording stream %d.", n). The function is named from
// __PRETTY_FUNCTION__ (its "Class::method" part), since __func__ lacks the class.
#define DUMP_LOG(level, ...)                                                                  \
    dumpLog((level), dumplog::sourceName(__FILE__), __LINE__,                                \
            dumplog::functionName(__PRETTY_FUNCTION__).c_str(), __VA_ARGS__)
