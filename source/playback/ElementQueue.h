// SPDX-License-Identifier: GPL-3.0-or-later
// Elements read ahead of the playback clock, ordered by presentation time. Frames are
// ordered by time, equal times keep arrival order, and no frame passes a codec-info element.
#pragma once

#include "FileQueueElement.h"

#include <QtGlobal>

#include <cstdint>
#include <vector>

class ElementQueue {
public:
    static constexpr int kCapacity = 256;
    // Element buffers held at most, whatever their count: a recording of large elements
    // must not make playback's memory grow with them.
    static constexpr qint64 kByteCapacity = 16 * 1024 * 1024;

    ElementQueue();
    ~ElementQueue();
    ElementQueue(const ElementQueue&) = delete;
    ElementQueue& operator=(const ElementQueue&) = delete;

    bool empty() const { return m_elements.empty(); }
    bool full() const { return int(m_elements.size()) >= kCapacity || m_nBytes >= kByteCapacity; }
    int size() const { return int(m_elements.size()); }
    qint64 bytes() const { return m_nBytes; }

    // Codec-info elements are due at once; frames when the clock reaches their time.
    bool frontDue(uint32_t clock) const;
    const FileQueueElement& front() const { return m_elements.front(); }
    const FileQueueElement& at(int index) const { return m_elements[size_t(index)]; }
    FileQueueElement takeFront();

    // False (and nothing stored) when the queue is full: the caller still owns the buffer.
    bool insert(const FileQueueElement& element);

    // Removes (and frees) the frames later than time; returns how many.
    int dropAfter(quint64 time);

    // Frees every element buffer.
    void clear();

private:
    static qint64 bytesOf(const FileQueueElement& e) { return e.nLength > 0 ? e.nLength : 0; }

    std::vector<FileQueueElement> m_elements;
    qint64 m_nBytes = 0;
};
