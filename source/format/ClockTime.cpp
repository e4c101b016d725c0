// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClockTime.h"

#include <QRegularExpression>
#include <QStringList>

namespace lumo {

// Fills the groups from the right: "5" sets only the seconds, "12:34" minutes and seconds,
// "1:02:03" all three. *ms is written only on success.
bool parseClockTime(const QString& text, qint64* ms)
{
    static const QRegularExpression form(
        QStringLiteral("^(?:(?:(\\d+):)?(\\d+):)?(\\d+)(?:\\.(\\d{1,3}))?$"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch())
        return false;
    const bool hasHours = m.capturedLength(1) > 0;
    const bool hasMinutes = m.capturedLength(2) > 0;
    bool ok = true;
    const qint64 hours = hasHours ? m.captured(1).toLongLong(&ok) : 0;
    // The pattern admits digits only, so a failure here means a number too large for 64 bits.
    if (!ok)
        return false;
    const qint64 minutes = hasMinutes ? m.captured(2).toLongLong(&ok) : 0;
    if (!ok)
        return false;
    const qint64 seconds = m.captured(3).toLongLong(&ok);
    if (!ok)
        return false;
    // Only a unit with a larger one before it is held below 60: "90:00" is 5400000 ms, but "1:75"
    // is refused.
    if ((hasMinutes && seconds >= 60) || (hasHours && minutes >= 60))
        return false;
    const QString fraction = m.captured(4);
    // Padding on the right makes the digits thousandths: "5" becomes "500" and "25" becomes "250",
    // so "754.5" gives 754500.
    const qint64 millis = fraction.isEmpty() ? 0 : (fraction + QStringLiteral("00")).left(3).toLongLong();
    // Up to a year: far beyond any recording, far from an overflow.
    if (hours > 24 * 366 || minutes > 60LL * 24 * 366 || seconds > 3600LL * 24 * 366)
        return false;
    *ms = ((hours * 60 + minutes) * 60 + seconds) * 1000 + millis;
    return true;
}

QString formatPlayerTime(qint64 ms)
{
    // Negative times are shown as zero.
    const qint64 total = qMax<qint64>(ms, 0) / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(total / 3600)
        .arg(total / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(total % 60, 2, 10, QLatin1Char('0'));
}

QString formatClockTime(qint64 ms)
{
    const qint64 total = qMax<qint64>(ms, 0) / 1000;
    // The switch comes at the full hour: 3599999 gives "59:59" and 3600000 gives "1:00:00".
    if (total >= 3600)
        return formatPlayerTime(ms);
    return QStringLiteral("%1:%2").arg(total / 60).arg(total % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace lumo
