/*
 * Supplies the per-sample blocks the instrument renderers chain together: seeded xorshift noise, a
 * one-pole lowpass, a DC-blocking high-pass and a direct-form-I biquad built from peaking or
 * lowpass designs. Each filter holds its own past samples, starting at zero, so one object must
 * process one signal, in order.
 */
#pragma once

#include <cmath>
#include <cstdint>

// Small filters and a seeded noise source shared by the instrument models.
namespace SampleSynth {

constexpr double kPi = 3.14159265358979323846;

// Deterministic noise: the same seed always gives the same sequence.
class Noise
{
public:
    // A zero state would make the xorshift stay at zero forever, so seed 0 is replaced by a fixed
    // nonzero value.
    explicit Noise(uint32_t seed)
        : m_state(seed ? seed : 0x9e3779b9u)
    {
    }

    // Uniform in [-1, 1).
    double next()
    {
        // From a nonzero state these three shifts never reach zero, and dividing by 2^31 maps 0 to
        // 2^32-1 onto [-1, 1).
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state / 2147483648.0 - 1.0;
    }

private:
    uint32_t m_state;
};

class OnePoleLowpass
{
public:
    // The pole sets the cutoff: 1000 Hz at 44100 Hz gives exp(-0.1425) ≈ 0.867. The input weight
    // of 1 - pole makes the gain at DC exactly one.
    OnePoleLowpass(double cutoff, double sampleRate)
        : m_pole(std::exp(-2.0 * kPi * cutoff / sampleRate))
    {
    }

    double process(double x)
    {
        m_y = (1.0 - m_pole) * x + m_pole * m_y;
        return m_y;
    }

private:
    double m_pole;
    double m_y = 0.0;
};

// Removes DC with a first-order high-pass at a few hertz.
class DcBlocker
{
public:
    // An r just under one puts the corner at cutoff: 10 Hz at 44100 Hz gives r ≈ 0.99858. The x -
    // m_x1 term makes the response zero at DC.
    DcBlocker(double cutoff, double sampleRate)
        : m_r(1.0 - 2.0 * kPi * cutoff / sampleRate)
    {
    }

    double process(double x)
    {
        const double y = x - m_x1 + m_r * m_y1;
        m_x1 = x;
        m_y1 = y;
        return y;
    }

private:
    double m_r;
    double m_x1 = 0.0;
    double m_y1 = 0.0;
};

// Second-order section (direct form I) with the usual audio EQ designs.
class Biquad
{
public:
    static Biquad peaking(double frequency, double q, double gainDb, double sampleRate)
    {
        const double a = std::pow(10.0, gainDb / 40.0);
        const double w = 2.0 * kPi * frequency / sampleRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double c = std::cos(w);
        return Biquad(1.0 + alpha * a, -2.0 * c, 1.0 - alpha * a, 1.0 + alpha / a, -2.0 * c, 1.0 - alpha / a);
    }

    static Biquad lowpass(double frequency, double q, double sampleRate)
    {
        const double w = 2.0 * kPi * frequency / sampleRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double c = std::cos(w);
        return Biquad((1.0 - c) / 2.0, 1.0 - c, (1.0 - c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
    }

    double process(double x)
    {
        const double y = m_b0 * x + m_b1 * m_x1 + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
        m_x2 = m_x1;
        m_x1 = x;
        m_y2 = m_y1;
        m_y1 = y;
        return y;
    }

private:
    // Every coefficient is divided by a0, so process needs no a0 term.
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
        : m_b0(b0 / a0), m_b1(b1 / a0), m_b2(b2 / a0), m_a1(a1 / a0), m_a2(a2 / a0)
    {
    }

    double m_b0, m_b1, m_b2, m_a1, m_a2;
    double m_x1 = 0.0, m_x2 = 0.0, m_y1 = 0.0, m_y2 = 0.0;
};

} // namespace SampleSynth
