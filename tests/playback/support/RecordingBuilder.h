// SPDX-License-Identifier: GPL-3.0-or-later
// Writes small recordings byte by byte, for tests that need exact control over chunk order,
// time stamps and damage. Recordings with real pictures and sound come from the generator.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>

class RecordingBuilder {
public:
    struct Codec {
        uint8_t mediaType;  // 0 main video, 2 content video
        uint16_t id;
        uint8_t subStream;  // 0 local, 1 remote
    };

    RecordingBuilder& header(uint32_t rawTime, std::initializer_list<Codec> codecs = {},
                             uint32_t startTime = 1700000000, uint32_t endTime = 1700000060)
    {
        QByteArray h;
        h += "AVI0";
        put32(h, uint32_t(14 + 32 * codecs.size()));
        put32(h, 0);
        put32(h, rawTime);
        h += QByteArray(2, '\0');
        put32(h, startTime);
        put32(h, endTime);
        h += QByteArray(6, '\0');  // indexOffset 0: element data run to the end of the file
        for (const Codec& c : codecs) {
            QByteArray e("CODC");
            e += char(c.mediaType);
            e += char(c.id >> 8);
            e += char(c.id & 0xff);
            e += char(c.subStream);
            e += QByteArray(24, '\0');
            h += e;
        }
        m_bytes += h;
        return *this;
    }

    RecordingBuilder& element(uint8_t type, uint8_t subStream, uint32_t rawTime, const QByteArray& payload)
    {
        QByteArray e;
        e += QByteArray::fromHex("0055aaff");
        e += char(type);
        e += '\0';
        put32(e, rawTime);
        put32(e, uint32_t(payload.size()));
        e += '\0';
        e += char(subStream);
        e += QByteArray(2, '\0');
        e += payload;
        m_bytes += e;
        return *this;
    }

    RecordingBuilder& raw(const QByteArray& bytes)
    {
        m_bytes += bytes;
        return *this;
    }

    // Sets the 48-bit end of element data in the first header.
    RecordingBuilder& indexOffset(uint64_t offset)
    {
        for (int i = 0; i < 6; ++i)
            m_bytes[26 + i] = char(offset >> (8 * (5 - i)));
        return *this;
    }

    int size() const { return int(m_bytes.size()); }
    const QByteArray& bytes() const { return m_bytes; }

    bool save(const QString& path) const
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(m_bytes) == m_bytes.size();
    }

private:
    static void put32(QByteArray& a, uint32_t v)
    {
        a += char(v >> 24);
        a += char(v >> 16);
        a += char(v >> 8);
        a += char(v);
    }

    QByteArray m_bytes;
};
