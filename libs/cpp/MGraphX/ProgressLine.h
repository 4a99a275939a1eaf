#pragma once

namespace MGraphX {

// A progress value from 0 to 100 that only grows.
class ProgressLine
{
public:
    ProgressLine(const int& param1, const int& param2, const int& param3, const int& param4, const int& param5);
    virtual ~ProgressLine();

    virtual void emptyHookA();
    virtual void emptyHookB();

    // A larger value replaces the current one, capped at 100; others are ignored.
    void setValue(const int& value);
    // Adds a non-negative step, capped at 100.
    void addValue(const int& delta);
    int value() const;

private:
    int m_nValue = 0;
    int m_nParam1;
    int m_nParam2;
    int m_nParam3;
    int m_nParam4;
    int m_nParam5;
};

} // namespace MGraphX
