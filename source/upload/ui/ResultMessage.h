// SPDX-License-Identifier: GPL-3.0-or-later
// The message that ends a successful run: what was made (the files by name, or how many),
// how much of a damaged recording was skipped, and buttons to open the folder of the files
// and, for one output, to play it (both through QDesktopServices).
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QWidget;

class ResultMessage
{
    Q_DECLARE_TR_FUNCTIONS(ResultMessage)
public:
    // headline: "Conversion completed." and the like; skippedBytes: damage passed over in
    // the source (0 when none).
    static QString text(const QString &headline, const QStringList &files, quint64 skippedBytes);
    // Shows it (modal); offerPlay adds "Play" when there is one file.
    static void show(QWidget *parent, const QString &headline, const QStringList &files, quint64 skippedBytes,
                     bool offerPlay);

    // More than this many files are counted, not named.
    static const int kNamedFiles = 5;
};
