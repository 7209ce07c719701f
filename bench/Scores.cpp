/*
 * Builds the score that a benchmark run measures, and sets the sizes to run. WriteScore decodes a
 * sample, repeats its melody and writes the result as a document. The size comes from
 * state.range(), so a benchmark must be given an argument, as OnBothScores does.
 */
#include "Scores.h"

#include <stdexcept>

#include "core/DocumentFile.h"
#include "platform/Files.h"

namespace zentrova {
namespace {

constexpr int OnePage = 200;

}  // namespace

void OnBothScores(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("characters")->Arg(OnePage)->Arg(MaxCharCount)->Unit(benchmark::kMillisecond);
}

Path WriteScore(const benchmark::State& state, const Path& programFolder) {
    // The sample in the first mode ends on the degree that it starts from, so it can follow itself.
    const Path sample = ListFiles(programFolder / "Work", DocumentExtension).front();
    Document document = DecodeDocument(ReadFile(sample).value()).value();
    std::vector<ScoreChar>& characters = document.Score.ScoreChars;
    const auto signatureEnd = std::ranges::find(document.Score.OwnChars(), Glyph::LineEnd, &ScoreChar::Code);
    // A copy, because a vector cannot insert a range of its own elements.
    std::vector<ScoreChar> melody(signatureEnd + 1, document.Score.OwnChars().end());
    while (std::ssize(characters) < state.range()) characters.insert(characters.end(), melody.begin(), melody.end());
    // Whole melodies overshoot: 150 characters and a melody of 120 make 270, cut here to 200.
    characters.resize(state.range());

    const Path file = programFolder / "Bench.VOS";
    if (!ReplaceFile(file, EncodeDocument(document))) throw std::runtime_error("cannot write the score");
    return file;
}

}  // namespace zentrova
