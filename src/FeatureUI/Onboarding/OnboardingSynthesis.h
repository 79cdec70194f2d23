#pragma once

#include "FeatureUI/Onboarding/OnboardingSoundtrack.h"

#include <QByteArray>

#include <array>
#include <cstddef>
#include <vector>

namespace vantle::onboarding_synthesis {

// The tour's sounds, made from nothing but these tables: stereo at 44,100 Hz,
// every voice wrapping round its buffer so the music loops without a seam.
// Pure functions of their arguments, safe on any thread.

constexpr int kSampleRate = 44100;

// The scale every effect and the music's bells are tuned to (D major pentatonic, D5…D7).
extern const std::array<double, 11> kPentatonic;

struct Stereo {
    std::vector<double> left;
    std::vector<double> right;
};

// Adds the bell voice (a fundamental, a fading octave and a short partial at
// 2.76 times the frequency; 4 ms attack, exponential decay `tau`) of
// `length` samples from `start`, wrapping at the buffer's end.
void addBell(Stereo& buffers, std::size_t start, std::size_t length, double frequency, double tau, double gain, double pan);

// A circular ping-pong echo in place: every repeat crosses to the other side,
// times `feedback`; the echo of the end arrives at the start.
void echo(Stereo& buffers, std::size_t delaySamples, double feedback, double mix);

// The 32-second loop before encoding: pads, bells, echo, then normalised
// and soft-clipped so its loudest sample is tanh(0.72).
[[nodiscard]] Stereo musicChannels();
// One effect before encoding, soft-clipped, with no echo.
[[nodiscard]] Stereo effectChannels(OnboardingSoundtrack::Effect effect);

// The same as 16-bit stereo WAV bytes.
[[nodiscard]] QByteArray renderMusic();
[[nodiscard]] QByteArray renderEffect(OnboardingSoundtrack::Effect effect);

// The renders a running tour uses.
[[nodiscard]] OnboardingSoundtrack::Renders renders();

} // namespace vantle::onboarding_synthesis
