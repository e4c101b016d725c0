// SPDX-License-Identifier: GPL-3.0-or-later
#include "Damage.h"

#include <QFile>

namespace {

// Damages a finished recording in place, in two passes over the list. The first overwrites tags,
// lengths, stamps or payloads at the offsets recorded for the elements, or a plain byte range; the
// second truncates. One noise generator serves the whole run, so the garbage written depends on
// the seed and on the order of the damages. An error stops the run and leaves the damage done so
// far in the file.
class Noise
{
public:
    // A zero state would stay zero through every shift and xor, so seed 0 becomes 1.
    explicit Noise(uint32_t seed) : m_state(seed ? seed : 1) {}
    QByteArray bytes(qint64 count)
    {
        QByteArray out(int(count), '\0');
        for (char &c : out) {
            m_state ^= m_state << 13;
            m_state ^= m_state >> 17;
            m_state ^= m_state << 5;
            c = char(m_state >> 24);
        }
        return out;
    }

private:
    uint32_t m_state;
};

bool overwrite(QFile *file, qint64 offset, const QByteArray &bytes, QString *error)
{
    if (!file->seek(offset) || file->write(bytes) != bytes.size()) {
        *error = QStringLiteral("damage write failed: %1").arg(file->errorString());
        return false;
    }
    return true;
}

}  // namespace

bool applyDamage(const QString &path, const QVector<Damage> &damages, const QVector<ElementRecord> &elements,
                 uint32_t seed, QString *error)
{
    if (damages.isEmpty())
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) {
        *error = QStringLiteral("cannot reopen %1: %2").arg(path, file.errorString());
        return false;
    }
    Noise noise(seed);
    const qint64 size = file.size();
    // Sets the error itself for a number past the last element; the cases test for null before
    // they write.
    auto element = [&](int n) -> const ElementRecord * {
        if (n < elements.size())
            return &elements[n];
        *error = QStringLiteral("damage names element %1 but there are %2").arg(n).arg(elements.size());
        return nullptr;
    };
    for (const Damage &d : damages) {
        switch (d.kind) {
        case Damage::Truncate:
            // Left to the second pass: cutting here could remove elements that later damages still
            // name.
            break;
        case Damage::BadTag: {
            const ElementRecord *e = element(d.element);
            if (!e || !overwrite(&file, e->offset, QByteArrayLiteral("BAD!"), error))
                return false;
            break;
        }
        case Damage::HugeLength: {
            const ElementRecord *e = element(d.element);
            char len[4];
            putBigEndian(len, 0xFFFFFF00u, 4);
            if (!e || !overwrite(&file, e->offset + 10, QByteArray(len, 4), error))
                return false;
            break;
        }
        case Damage::Stamp: {
            const ElementRecord *e = element(d.element);
            char stamp[4];
            // Added in 64 bits and cut to 32, so a negative delta wraps below zero: stamp 1000
            // with delta -1500 gives 0xFFFFFE0C.
            putBigEndian(stamp, uint32_t(quint64(e ? e->stamp : 0) + quint64(d.delta)), 4);
            if (!e || !overwrite(&file, e->offset + 6, QByteArray(stamp, 4), error))
                return false;
            break;
        }
        case Damage::Garbage: {
            // A negative fraction means that the position is given in bytes. The length is clipped
            // at the end of the file: 800 bytes from the middle of a 1000 byte file become 500.
            const qint64 at = d.fraction >= 0 ? qint64(d.fraction * size) : d.bytes;
            const qint64 length = qMin(d.length, size - at);
            if (length > 0 && !overwrite(&file, at, noise.bytes(length), error))
                return false;
            break;
        }
        case Damage::GarbagePayload: {
            int n = 0;
            for (const ElementRecord &e : elements) {
                if (e.stream != d.stream || e.length == 0)
                    continue;
                // n counts only the stream's elements that have a payload; every = 3 hits numbers
                // 0, 3 and 6.
                if (n++ % d.every == 0 && !overwrite(&file, e.offset + 18, noise.bytes(e.length), error))
                    return false;
            }
            break;
        }
        }
    }
    for (const Damage &d : damages) {
        if (d.kind != Damage::Truncate)
            continue;
        // The size is read anew, so truncations build on each other: two of 0.5 turn 1000 bytes
        // into 500, then 250. A byte count is capped at the size, as resize() would otherwise
        // lengthen the file.
        const qint64 to = d.fraction >= 0 ? qint64(d.fraction * file.size()) : qMin(d.bytes, file.size());
        if (!file.resize(to)) {
            *error = QStringLiteral("cannot truncate: %1").arg(file.errorString());
            return false;
        }
    }
    return true;
}
