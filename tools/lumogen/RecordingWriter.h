// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the chunks of a recording and keeps where each media element went, so that totals,
// the first header's fields and later damage can be applied afterwards.
#pragma once

#include "Options.h"

#include <QFile>
#include <QVector>

struct CodecEntry {
    uint8_t mediaType = 0;
    uint16_t codecId = 0;
    uint8_t subStream = 0;
};

struct ElementRecord {
    qint64 offset = 0;
    int stream = 0;  // -1: an element that no stream total counts
    uint32_t length = 0;
    uint32_t stamp = 0;
};

class RecordingWriter
{
public:
    bool open(const QString &path, QString *error);
    bool writeHeader(uint32_t stamp, const QVector<CodecEntry> &entries, bool withInfo, QString *error);
    bool writeElement(uint8_t type, uint8_t subStream, uint32_t stamp, const QByteArray &payload, QString *error);
    // Fills in the first header (start, end, indexOffset, info totals), appends trailing
    // bytes and closes the file.
    bool finish(const Options &options, QString *error);

    const QVector<ElementRecord> &elements() const { return m_elements; }
    int headerCount() const { return m_headers; }
    qint64 totals(int stream) const { return m_totals[stream]; }
    qint64 endOfElements() const { return m_endOfElements; }
    quint64 indexOffset() const { return m_indexOffset; }

private:
    bool put(const QByteArray &bytes, QString *error);

    QFile m_file;
    QVector<ElementRecord> m_elements;
    int m_headers = 0;
    qint64 m_totals[4] = {};
    qint64 m_endOfElements = 0;
    quint64 m_indexOffset = 0;
};

void putBigEndian(char *at, quint64 value, int bytes);
