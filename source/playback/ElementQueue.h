// Elements read ahead of the playback clock, ordered by presentation time. Frames are
// ordered by time, equal times keep arrival order, and no frame passes a codec-info element.
#pragma once

#include "FileQueueElement.h"

#include <cstdint>
#include <vector>

class ElementQueue {
public:
    static constexpr int kCapacity = 256;

    ElementQueue();
    ~ElementQueue();
    ElementQueue(const ElementQueue&) = delete;
    ElementQueue& operator=(const ElementQueue&) = delete;

    bool empty() const { return m_elements.empty(); }
    bool full() const { return int(m_elements.size()) >= kCapacity; }
    int size() const { return int(m_elements.size()); }

    // Codec-info elements are due at once; frames when the clock reaches their time.
    bool frontDue(uint32_t clock) const;
    const FileQueueElement& front() const { return m_elements.front(); }
    FileQueueElement takeFront();

    // False (and nothing stored) when the queue is full: the caller still owns the buffer.
    bool insert(const FileQueueElement& element);

    // Removes (and frees) the frames later than time; returns how many.
    int dropAfter(quint64 time);

    // Frees every element buffer.
    void clear();

private:
    std::vector<FileQueueElement> m_elements;
};
