#pragma once

#include <iosfwd>

// Counted byte string: an owned array of bytes with an explicit length, not
// NUL-terminated unless asked. File errors are thrown as const char* texts;
// an index outside the content throws std::out_of_range.
class MString
{
public:
    MString(const char* s);
    MString(const MString& s);

    virtual int& instanceCount();
    virtual ~MString();

    virtual MString& operator+=(const MString& s);
    virtual MString operator+(const MString& s) const;
    virtual char& operator[](const int& i);
    virtual char& at(const int& i);
    virtual bool operator==(const MString& s) const;
    virtual bool operator!=(const MString& s) const;
    virtual bool operator>(const MString& s) const;
    virtual bool operator<(const MString& s) const;
    virtual bool operator>=(const MString& s) const;
    virtual bool operator<=(const MString& s) const;
    virtual void print(std::ostream& os) const;
    virtual bool isEmpty() const;
    virtual MString mid(const int& from, const int& to) const;
    virtual MString& operator=(const char* s);
    virtual MString& operator=(const MString& s);
    virtual MString& append(const MString& s);
    virtual MString& concat(const MString& s);
    virtual MString& reverse();
    virtual bool equals(const MString& s) const;
    virtual MString& terminate();
    virtual MString& toUpper();
    virtual MString& toLower();
    virtual char* data();
    virtual const char* constData() const;
    virtual void saveToFile(const char* path) const;
    virtual void saveToFile(MString& path) const;
    virtual MString& write(std::ostream& os);
    virtual void loadFromFile(const char* path);
    virtual void loadFromFile(MString& path);
    virtual void loadFromFile(const char* path, const int& offset, const int& count);
    virtual const char* c_str();
    virtual int find(const MString& s, const unsigned& from) const;
    virtual unsigned length() const;
    virtual MString classId() const;
    virtual MString identity() const;
    virtual MString className() const;
    virtual int instances();

protected:
    // Takes a copy of the first size bytes; registers in the live count.
    MString(const char* bytes, unsigned size);

    void assign(const char* bytes, unsigned size);

    int m_nIndex;
    char* m_pData;
    unsigned m_nLength;

private:
    // Positive when this string is greater, negative when smaller (bytes compared signed).
    int compare(const MString& s) const;
    void checkIndex(int i) const;

    static int s_liveCount;
};
