/*
 * Counts the units of a score and turns them into a price with tax. CountUnits adds the titles to
 * the score's own characters, and its result reaches PriceJob as part of a Job.
 */
#include "commands/Costing.h"

#include "common/Text.h"

namespace zentrova {
namespace {

constexpr int TaxPercent = 16;

long long TitleUnits(const PageSetup& setup, int pageCount) {
    const auto letters = [&](int slot) { return std::ssize(setup.Titles[slot].Text); };
    constexpr int numberItself = 1;
    const long long onLaterPage = letters(TitleSlot::RunningText) + letters(TitleSlot::PageNumber) + numberItself;
    // The first page carries title and subtitle, the later ones the running text and page number.
    // With 3 pages, 10 letters and 2 letters, the later pages add 2 * (10 + 2 + 1) = 26.
    return letters(TitleSlot::Title) + letters(TitleSlot::Subtitle) + (pageCount - 1) * onLaterPage;
}

long long CharacterUnits(const ScoreChar& character, const CharTable& chars) {
    long long units = character.IsMartyria() ? 1 : chars.CharTraits(character.Code).Class;
    for (const AttachedSign& sign : character.AttachedSigns()) units += chars.CharTraits(sign.Code).Class;
    return Trim(character.Syllable).empty() ? units : units + 1;
}

}  // namespace

long long CountUnits(const Document& document, int pageCount, const CharTable& chars) {
    long long units = TitleUnits(document.Setup, pageCount);
    for (const ScoreChar& character : document.Score.OwnChars()) units += CharacterUnits(character, chars);
    return units;
}

Bill PriceJob(const Job& job, const Preferences& prices) {
    long long cost = job.Units * prices.CharPrice;
    if (job.WithRecording) cost += prices.RecordingPrice;
    if (job.WithTransparencies) cost += static_cast<long long>(job.Pages) * prices.TransparencyPrice;
    // Whole-number division drops the fraction of the tax: a cost of 1005 gives 16080 / 100 = 160.
    return {cost, cost * TaxPercent / 100};
}

}  // namespace zentrova
