#pragma once

#include "core/CharTable.h"
#include "core/Document.h"
#include "core/Preferences.h"

// What a typesetter charges for a score.
namespace zentrova {

struct Job {
    long long Units = 0;
    int Pages = 1;
    bool WithRecording = false;
    bool WithTransparencies = false;
};

struct Bill {
    long long Cost = 0;
    long long Tax = 0;

    long long Total() const { return Cost + Tax; }
};

// The letters of the titles as often as they are printed, the characters and signs by their class, and one for each
// martyria and each syllable.
long long CountUnits(const Document& document, int pageCount, const CharTable& chars);

Bill PriceJob(const Job& job, const Preferences& prices);

}  // namespace zentrova
