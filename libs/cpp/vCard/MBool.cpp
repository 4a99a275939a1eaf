/*
 * Holds a yes/no flag as an int that may also be Unset; bools map to True or False, and equality
 * compares the stored int.
 */
#include "MBool.h"

MBool::MBool(int value)
    : m_value(value)
{
}

MBool::MBool(bool value)
    : m_value(value ? True : False)
{
}

MBool::MBool(const MBool& other) = default;

MBool& MBool::operator=(const MBool& other) = default;

MBool& MBool::operator=(bool value)
{
    m_value = value ? True : False;
    return *this;
}

bool MBool::operator==(const MBool& other) const
{
    return m_value == other.m_value;
}

bool MBool::operator!=(const MBool& other) const
{
    return !(*this == other);
}

bool MBool::toBool(bool* ok) const
{
    if (m_value == Unset) {
        if (ok)
            *ok = false;
        return false;
    }
    // Any stored int other than True or Unset, such as MBool(5), reads false with *ok untouched.
    return m_value == True;
}
