#pragma once

#include <benchmark/benchmark.h>

#include "platform/Basics.h"

namespace zentrova {

constexpr int DisplayWidth = 1920;
constexpr int DisplayHeight = 1080;

// Runs a benchmark on a score of one full page, and on the largest there can be.
void OnBothScores(benchmark::internal::Benchmark* benchmark);

// Writes the score of this run into the program folder: a sample's melody, repeated. It is one character short of its
// size, to leave room for an insertion. The largest score's first page is the same as the small score.
Path WriteScore(const benchmark::State& state, const Path& programFolder);

}  // namespace zentrova
