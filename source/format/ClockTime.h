// SPDX-License-Identifier: GPL-3.0-or-later
// Times written the way people write them: seconds ("754.5"), or [h:]mm:ss[.mmm] ("12:34",
// "1:02:03.250"), and the form YouTube reads as chapter stamps ("0:00", "12:34", "1:02:03").
#pragma once

#include <QString>
#include <QtGlobal>

namespace lumo {

// False for anything else: negative or empty values, minutes or seconds of 60 and more
// after a larger unit, more than three decimals.
bool parseClockTime(const QString& text, qint64* ms);

// m:ss below an hour, h:mm:ss from one on; the milliseconds are dropped.
QString formatClockTime(qint64 ms);

// Always h:mm:ss, as the player shows times; the milliseconds are dropped.
QString formatPlayerTime(qint64 ms);

}  // namespace lumo
