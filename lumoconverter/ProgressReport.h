// SPDX-License-Identifier: GPL-3.0-or-later
// Where a conversion reports to: the caller's TCP channels, a terminal progress bar, or both.
#pragma once

namespace lumoconv {

class ProgressReport {
public:
    virtual ~ProgressReport() = default;
    // 0..100 while parsing, 101..200 while transcoding and writing (195 and above: writing).
    virtual void progress(int value) = 0;
    virtual void secondsLeft(int seconds) = 0;
    virtual void finished() = 0;
};

}  // namespace lumoconv

namespace lumoconv {

// Passes every report on to up to two reports.
class ReportPair : public ProgressReport {
public:
    ReportPair(ProgressReport* first, ProgressReport* second)
        : m_pFirst(first), m_pSecond(second) {}

    void progress(int value) override
    {
        if (m_pFirst) m_pFirst->progress(value);
        if (m_pSecond) m_pSecond->progress(value);
    }
    void secondsLeft(int seconds) override
    {
        if (m_pFirst) m_pFirst->secondsLeft(seconds);
        if (m_pSecond) m_pSecond->secondsLeft(seconds);
    }
    void finished() override
    {
        if (m_pFirst) m_pFirst->finished();
        if (m_pSecond) m_pSecond->finished();
    }

private:
    ProgressReport* m_pFirst;
    ProgressReport* m_pSecond;
};

}  // namespace lumoconv
