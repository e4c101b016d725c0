// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElementQueue.h"

#include <algorithm>

// Keeps the elements in one vector whose front is the next to play. Inserting, taking and removing
// all adjust the byte total, which full() checks together with the count. The queue owns a buffer
// from a successful insert until takeFront hands it to the caller; dropAfter and clear free the
// buffers they remove.
ElementQueue::ElementQueue()
{
    m_elements.reserve(kCapacity);
}

ElementQueue::~ElementQueue()
{
    clear();
}

bool ElementQueue::frontDue(uint32_t clock) const
{
    if (m_elements.empty())
        return false;
    const FileQueueElement& e = m_elements.front();
    return e.bFrame == 0 || e.nTimeStamp <= clock;
}

FileQueueElement ElementQueue::takeFront()
{
    // Needs a queue that is not empty.
    FileQueueElement e = m_elements.front();
    m_elements.erase(m_elements.begin());
    m_nBytes -= bytesOf(e);
    return e;
}

bool ElementQueue::insert(const FileQueueElement& element)
{
    if (full())
        return false;
    m_nBytes += bytesOf(element);
    if (element.bFrame == 0) {
        m_elements.push_back(element);
        return true;
    }
    auto it = m_elements.end();
    // Walks back past later frames only: with times 10, 30, 40, a new 30 lands between 30 and 40.
    while (it != m_elements.begin()) {
        const FileQueueElement& before = *(it - 1);
        if (before.bFrame == 0 || before.nTimeStamp <= element.nTimeStamp)
            break;
        --it;
    }
    m_elements.insert(it, element);
    return true;
}

int ElementQueue::dropAfter(quint64 time)
{
    const auto late = [time](const FileQueueElement& e) { return e.bFrame != 0 && e.nTimeStamp > time; };
    int dropped = 0;
    for (FileQueueElement& e : m_elements) {
        if (late(e)) {
            lumo::freeElementBuffer(e.pData);
            m_nBytes -= bytesOf(e);
            ++dropped;
        }
    }
    m_elements.erase(std::remove_if(m_elements.begin(), m_elements.end(), late), m_elements.end());
    return dropped;
}

void ElementQueue::clear()
{
    for (FileQueueElement& e : m_elements)
        lumo::freeElementBuffer(e.pData);
    m_elements.clear();
    m_nBytes = 0;
}
