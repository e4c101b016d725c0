// The file an output is written under until it is complete: ".NAME.XXXXXX.part" beside its
// final name, so that an existing file of that name survives a cancelled or failed run. It is
// locked while this object holds it; a later run in the same folder removes such files that
// nobody holds any more (left by a run that was killed or crashed).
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

    // Our temporary names whose lock nobody holds, in folder, are removed; returns how many.
    static int removeLeftovers(const QString& folder);

private:
    void release();

    int m_fd = -1;
    QString m_strName;
};
