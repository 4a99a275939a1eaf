#pragma once

#include <ostream>
#include <sstream>
#include <string>

// Redirects a standard stream into a string for the lifetime of the object.
class StreamCapture
{
public:
    explicit StreamCapture(std::ostream& stream)
        : m_stream(stream)
        , m_previous(stream.rdbuf(m_buffer.rdbuf()))
    {
    }
    ~StreamCapture() { m_stream.rdbuf(m_previous); }

    std::string text() const { return m_buffer.str(); }

private:
    std::ostream& m_stream;
    std::ostringstream m_buffer;
    std::streambuf* m_previous;
};
