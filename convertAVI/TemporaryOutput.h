// SPDX-License-Identifier: GPL-3.0-or-later
// The file an output is written under until it is complete: ".zd-NAME.XXXXXX.part" beside its
// final name, so that an existing file of that name survives a cancelled or failed run. It is
// made with the mode the umask gives, marked by an extended attribute of ours and locked while
// this object holds it; a later run in the same folder removes such files of the user's that
// carry the mark and that nobody holds any more (left by a run that was killed or crashed),
// and never a file of that form without the mark.
#pragma once

#include <QString>

class TemporaryOutput {
public:
    TemporaryOutput() = default;
    ~TemporaryOutput();  // releases the lock; the file stays
    TemporaryOutput(const TemporaryOutput&) = delete;
    TemporaryOutput& operator=(const TemporaryOutput&) = delete;

    // Removes the leftovers of dead runs beside finalName, then makes and locks a new file.
    bool create(const QString& finalName);
    QString fileName() const { return m_strName; }

    // Gives the file its final name (replacing a file of that name in one step) and releases it.
    bool commit(const QString& finalName);
    // Deletes the file, if it is still there, and releases it.
    void remove();

    // Our marked temporary files whose lock nobody holds, in folder, are removed; returns how
    // many.
    static int removeLeftovers(const QString& folder);

private:
    void release();

    int m_fd = -1;
    QString m_strName;
};
