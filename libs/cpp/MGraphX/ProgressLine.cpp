/*
 * Keeps a progress figure that starts at 0, only rises and never goes past 100; the five
 * constructor numbers are stored as given.
 */
#include "ProgressLine.h"

#include <algorithm>

namespace MGraphX {

ProgressLine::ProgressLine(const int& param1, const int& param2, const int& param3, const int& param4, const int& param5)
    : m_nParam1(param1)
    , m_nParam2(param2)
    , m_nParam3(param3)
    , m_nParam4(param4)
    , m_nParam5(param5)
{
}

ProgressLine::~ProgressLine() = default;

void ProgressLine::emptyHookA()
{
}

void ProgressLine::emptyHookB()
{
}

void ProgressLine::setValue(const int& value)
{
    if (value > m_nValue)
        m_nValue = std::min(value, 100);
}

void ProgressLine::addValue(const int& delta)
{
    if (delta < 0)
        return;
    // Adding in long long keeps a large delta from overflowing int before the cap: 90 plus INT_MAX
    // gives 100.
    m_nValue = int(std::min<long long>(static_cast<long long>(m_nValue) + delta, 100));
}

int ProgressLine::value() const
{
    return m_nValue;
}

} // namespace MGraphX
