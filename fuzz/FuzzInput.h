#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// A broken property is a finding like a crash.
#define FUZZ_CHECK(condition)                                                       \
    do {                                                                            \
        if (!(condition)) {                                                         \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                           \
        }                                                                           \
    } while (false)

namespace ArpelioFuzz {

// Takes typed values off the front of a fuzzer's input; past its end every
// value is zero or empty, so a target never reads beyond the input.
class FuzzInput
{
public:
    FuzzInput(const uint8_t* data, size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    bool atEnd() const { return m_pos >= m_size; }

    template <typename T>
    T take()
    {
        T value {};
        const size_t n = m_size - m_pos < sizeof(T) ? m_size - m_pos : sizeof(T);
        if (n)
            std::memcpy(&value, m_data + m_pos, n);
        m_pos += n;
        return value;
    }

    // Up to the next zero byte (dropped) or the end.
    QByteArray takeBytes()
    {
        const size_t begin = m_pos;
        while (m_pos < m_size && m_data[m_pos] != 0)
            ++m_pos;
        const QByteArray bytes(reinterpret_cast<const char*>(m_data + begin), int(m_pos - begin));
        if (m_pos < m_size)
            ++m_pos;
        return bytes;
    }

    QString takeText() { return QString::fromUtf8(takeBytes()); }

    QByteArray rest()
    {
        const QByteArray bytes(reinterpret_cast<const char*>(m_data + m_pos), int(m_size - m_pos));
        m_pos = m_size;
        return bytes;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

} // namespace ArpelioFuzz
