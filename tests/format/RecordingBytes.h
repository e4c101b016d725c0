// SPDX-License-Identifier: GPL-3.0-or-later
// Builds recording bytes by hand for exact edge cases of the format readers.
#pragma once

#include <QByteArray>
#include <cstdint>

// Builds a recording in memory by appending chunks to a public byte array. The appending calls
// return the object, so a test chains them in file order and then reads the bytes. The info call
// instead writes at a fixed place in what is already there, so it belongs after the first header.
class RecordingBytes {
public:
    struct Codec { uint8_t mediaType; uint16_t id; uint8_t subStream; };

    // Header chunk with the given codec entries; padding extends L beyond the entries.
    RecordingBytes& header(uint32_t stamp, std::initializer_list<Codec> codecs, uint32_t start = 1700000000,
                           uint32_t end = 1700000060, uint64_t indexOffset = 0, uint32_t padding = 0)
    {
        QByteArray c(32 + int(codecs.size()) * 32 + int(padding), '\0');
        put(c, 0, "AVI0", 4);
        // The length leaves out the 18-byte head: two entries without padding give 96 - 18 = 78.
        be32(c, 4, uint32_t(c.size() - 18));
        be32(c, 12, stamp);
        be32(c, 18, start);
        be32(c, 22, end);
        // A 48-bit value in two parts: 2^40 + 50 puts 0x0100 here and 50 at 28.
        be16(c, 26, uint16_t(indexOffset >> 32));
        be32(c, 28, uint32_t(indexOffset));
        int at = 32;
        for (const Codec& k : codecs) {
            put(c, at, "CODC", 4);
            c[at + 4] = char(k.mediaType);
            be16(c, at + 5, k.id);
            c[at + 7] = char(k.subStream);
            at += 32;
        }
        bytes += c;
        return *this;
    }

    RecordingBytes& element(uint8_t type, uint8_t sub, uint32_t stamp, const QByteArray& payload,
                            int64_t declaredLength = -1)
    {
        QByteArray c(18, '\0');
        const char sync[4] = {0x00, 0x55, char(0xAA), char(0xFF)};
        put(c, 0, sync, 4);
        c[4] = char(type);
        be32(c, 6, stamp);
        // A negative length means the payload's real size; other values are written as given, so
        // "xy" can claim 3 bytes.
        be32(c, 10, declaredLength < 0 ? uint32_t(payload.size()) : uint32_t(declaredLength));
        c[15] = char(sub);
        bytes += c + payload;
        return *this;
    }

    RecordingBytes& raw(const QByteArray& b) { bytes += b; return *this; }

    // Info block at 416; the first header must be long enough to hold it.
    RecordingBytes& info(uint32_t local, uint32_t remote, uint32_t content, uint32_t audio4)
    {
        // The last field starts at 436 and ends at 440.
        if (bytes.size() < 440)
            bytes.resize(440, '\0');
        put(bytes, 416, "INFO", 4);
        be32(bytes, 424, local);
        be32(bytes, 428, remote);
        be32(bytes, 432, content);
        be32(bytes, 436, audio4);
        return *this;
    }

    static void be32(QByteArray& b, int at, uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            b[at + i] = char(v >> (24 - 8 * i));
    }
    static void be16(QByteArray& b, int at, uint16_t v)
    {
        b[at] = char(v >> 8);
        b[at + 1] = char(v);
    }

    QByteArray bytes;

private:
    static void put(QByteArray& b, int at, const char* s, int n)
    {
        // Copies by count, since the element sync bytes start with a zero.
        for (int i = 0; i < n; ++i)
            b[at + i] = s[i];
    }
};
