#pragma once

// A yes/no value that can also be unset.
class MBool
{
public:
    enum { False = 0, True = 1, Unset = 1000 };

    MBool(int value = Unset);
    MBool(bool value);
    MBool(const MBool& other);

    MBool& operator=(const MBool& other);
    MBool& operator=(bool value);
    bool operator==(const MBool& other) const;
    bool operator!=(const MBool& other) const;

    // Unset: false, and *ok becomes false. Otherwise whether the value is
    // True; *ok is left as it was.
    bool toBool(bool* ok = nullptr) const;

private:
    int m_value;
};
