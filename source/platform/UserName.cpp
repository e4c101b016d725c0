// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserName.h"

#include <QtGlobal>

#ifndef Q_OS_WIN
#include <pwd.h>
#include <unistd.h>

#include <vector>
#endif

namespace platform {

namespace {

QString ownerLoginName()
{
#ifdef Q_OS_WIN
    return QString();
#else
    long bufSize = sysconf(_SC_GETPW_R_SIZE_MAX);
    if (bufSize <= 0)
        bufSize = 16384;
    std::vector<char> buf(static_cast<size_t>(bufSize));
    struct passwd pwd;
    struct passwd *result = nullptr;
    if (getpwuid_r(getuid(), &pwd, buf.data(), buf.size(), &result) != 0 || !result)
        return QString();
    return QString::fromLocal8Bit(result->pw_name);
#endif
}

}  // namespace

QString userName()
{
    // An empty variable counts as unset, as on Windows where setting it empty removes it.
    if (!qEnvironmentVariableIsEmpty("USERNAME"))
        return qEnvironmentVariable("USERNAME");
    if (!qEnvironmentVariableIsEmpty("USER"))
        return qEnvironmentVariable("USER");
    return ownerLoginName();
}

}  // namespace platform
