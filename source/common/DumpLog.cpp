// SPDX-License-Identifier: GPL-3.0-or-later
#include "DumpLog.h"

#include "HiddenFile.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

QString gLogFileName;
QMutex gLogMutex;  // over the file name and every whole line

// Indexed by DumpLogLevel, so the order must match the enum.
const char *const kLevelNames[] = {"Trace", "Debug", "Warning", "Error", "Fatal"};

const char *levelName(int level)
{
    if (level < 0 || level >= int(sizeof(kLevelNames) / sizeof(kLevelNames[0])))
        return "Unknown";  // no caller passes one; never read past the table
    return kLevelNames[level];
}

}  // namespace

void dumpLog(int level, const char *file, int line, const char *function, const char *format, ...)
{
    char message[1024] = {};
    if (format) {
        va_list args;
        va_start(args, format);
        std::vsnprintf(message, sizeof(message), format, args);
        va_end(args);
    }

    QMutexLocker locker(&gLogMutex);
    if (gLogFileName.isEmpty())
        gLogFileName = QStringLiteral("dumpLog.txt");
    // It names the files uploaded: owner-only from its creation on.
    QFile log(gLogFileName);
    if (!platform::openHiddenFile(log, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;

    // The message bytes are Latin-1 text and are written as they are.
    QByteArray text = QDateTime::currentDateTime()
                          .toString(QStringLiteral("yyyy.MM.dd hh:mm:ss"))
                          .toLatin1();
    text += " | ";
    text += levelName(level);
    text += "| MSG:";
    text += message;
    text += "| FILE:";
    text += file ? file : "";
    text += "| FUNC:";
    text += function ? function : "";
    text += "| LINE:";
    text += QByteArray::number(line);
    text += '\n';
    log.write(text);
    log.flush();
    log.close();
}

void setDumpLogFile(const QString &path)
{
    QMutexLocker locker(&gLogMutex);
    gLogFileName = path;
}

QString dumpLogFile()
{
    QMutexLocker locker(&gLogMutex);
    return gLogFileName;
}

namespace dumplog {

const char *sourceName(const char *file)
{
    if (!file)
        return "";
    static const char prefix[] = ZD_SOURCE_PREFIX;
    const size_t n = sizeof(prefix) - 1;
    if (std::strncmp(file, prefix, n) == 0)
        return file + n;
    // A compiler cache may hand the compiler paths relative to the build folder
    // ("../source/..."); the source tree is above it.
    while (std::strncmp(file, "../", 3) == 0)
        file += 3;
    return file;
}

// Searches forward for the parameter list, then backward for the start of the name. In "void
// Class::method(int) const" the bracket is at 18 and the last blank before it at 4, so 13
// characters from 5 are returned. Null gives an empty string.
std::string functionName(const char *prettyFunction)
{
    if (!prettyFunction)
        return std::string();
    const std::string s(prettyFunction);
    static const std::string op = "operator";
    static const std::string anon = "(anonymous namespace)";

    // The parameter list opens at the first '(' outside template brackets.
    size_t open = std::string::npos;
    size_t nameEnd = std::string::npos;  // where the backward search for the start begins
    int depth = 0;
    for (size_t i = 0; i < s.size() && open == std::string::npos; ++i) {
        const char c = s[i];
        // This text holds a bracket that would pass for the parameter list. It is skipped whole;
        // the loop's own increment supplies the last step.
        if (s.compare(i, anon.size(), anon) == 0) {
            i += anon.size() - 1;
        } else if (depth == 0 && s.compare(i, op.size(), op) == 0
                   && (i == 0 || s[i - 1] == ':' || s[i - 1] == ' ')) {
            // operator(), operator<, operator new ...: the symbol is part of the name
            nameEnd = i;
            // The backward search will start before the word, so blanks or angle brackets in the
            // symbol cannot mislead it. "bool A::operator<(const A &)" gives "A::operator<", and
            // for operator() the first pair of brackets is stepped over to reach the parameters.
            i += op.size();
            if (s.compare(i, 2, "()") == 0)
                i += 2;
            while (i < s.size() && s[i] != '(')
                ++i;
            open = i;
        } else if (c == '<') {
            // Depth keeps a bracket inside template arguments, as in "std::function<void(int)>
            // f(int)", from being taken for the parameter list.
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (c == '(' && depth == 0) {
            open = i;
        }
    }
    // An operator with no bracket after it leaves open at the end of the text, which also counts
    // as not found; the whole signature is then returned.
    if (open == std::string::npos || open >= s.size())
        return s;
    if (nameEnd == std::string::npos)
        nameEnd = open;

    // The name starts after the last blank outside brackets.
    size_t start = 0;
    depth = 0;
    // Going backward, closing brackets raise the depth, so the blank in "A<int, char>::f" does not
    // cut the name. Without a blank outside brackets, as for a constructor, start stays 0.
    for (size_t i = nameEnd; i-- > 0;) {
        const char c = s[i];
        if (c == '>' || c == ')') {
            ++depth;
        } else if (c == '<' || c == '(') {
            --depth;
        } else if (c == ' ' && depth == 0) {
            start = i + 1;
            break;
        }
    }
    return s.substr(start, open - start);
}

}  // namespace dumplog
