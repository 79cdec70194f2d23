#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace vantle::celebration {

constexpr double kSampleRate = 44100;

// The sample index a component placed at `seconds` starts at.
[[nodiscard]] inline std::int64_t startIndex(double seconds)
{
    return static_cast<std::int64_t>(seconds * kSampleRate);
}

// A 64-bit xorshift whose draws are uniform over −1…1, both ends included:
// each draw takes the high half of the 128-bit product of the state and
// 2^53 + 1, rejecting products whose low half is below 2^64 mod (2^53 + 1)
// so every one of the 2^53 + 1 outcomes is equally likely.
class XorshiftNoise
{
public:
    static constexpr std::uint64_t kRange = (std::uint64_t(1) << 53) + 1;
    static constexpr std::uint64_t kRejectBelow = (std::uint64_t(1) << 53) - 2047;

    // A zero state would stay zero and every draw be rejected forever.
    explicit XorshiftNoise(std::uint64_t seed)
        : m_x(seed != 0 ? seed : 0x9E3779B97F4A7C15ULL)
    { }

    std::uint64_t step()
    {
        m_x ^= m_x << 13;
        m_x ^= m_x >> 7;
        m_x ^= m_x << 17;
        return m_x;
    }

    // The outcome 0…2^53 of a state, or none when the product is rejected.
    [[nodiscard]] static bool outcome(std::uint64_t x, std::uint64_t& k)
    {
        __extension__ typedef unsigned __int128 Wide;
        const Wide product = static_cast<Wide>(x) * kRange;
        if (static_cast<std::uint64_t>(product) < kRejectBelow)
            return false;
        k = static_cast<std::uint64_t>(product >> 64);
        return true;
    }

    [[nodiscard]] static double fromOutcome(std::uint64_t k)
    {
        if (k == (std::uint64_t(1) << 53))
            return 1.0;
        return 2 * (static_cast<double>(k) * 0x1p-53) - 1;
    }

    double next()
    {
        std::uint64_t k = 0;
        while (!outcome(step(), k)) { }
        return fromOutcome(k);
    }

private:
    std::uint64_t m_x;
};

// SplitMix64 with the same exact draw: a value uniform over a…b, both ends included.
class SplitMixNoise
{
public:
    explicit SplitMixNoise(std::uint64_t seed)
        : m_x(seed)
    { }

    std::uint64_t step()
    {
        m_x += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = m_x;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    double uniform(double a, double b)
    {
        std::uint64_t k = 0;
        while (!XorshiftNoise::outcome(step(), k)) { }
        if (k == (std::uint64_t(1) << 53))
            return b;
        return a + (b - a) * (static_cast<double>(k) * 0x1p-53);
    }

private:
    std::uint64_t m_x;
};

[[nodiscard]] inline double onePole(double cutoff)
{
    return 1 - std::exp(-2 * std::numbers::pi * cutoff / kSampleRate);
}

struct LowPass {
    double c;
    double y = 0;
    explicit LowPass(double cutoff)
        : c(onePole(cutoff))
    { }
    double operator()(double u)
    {
        y = y + (u - y) * c;
        return y;
    }
};

} // namespace vantle::celebration
