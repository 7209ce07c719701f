#pragma once

#include <array>
#include <string>

#include "core/PageSetup.h"
#include "core/Score.h"

namespace zentrova {

constexpr int DocNameLength = 42;

constexpr int MetroCellCount = 12;
constexpr int EmptyMetroCell = 255;

struct Metronome {
    // Entry 0 is the count of pick-up beats, and the others are the drum notes of the cells.
    std::array<int, MetroCellCount + 1> MetroTable = EmptyTable();
    bool Eighths = false;

    bool operator==(const Metronome&) const = default;

    int PickUp() const { return MetroTable[0]; }
    // The pattern is the cells before the first empty one.
    int MetroLen() const {
        return static_cast<int>(std::find(MetroTable.begin() + 1, MetroTable.end(), EmptyMetroCell) -
                                MetroTable.begin() - 1);
    }

private:
    static std::array<int, MetroCellCount + 1> EmptyTable() {
        std::array<int, MetroCellCount + 1> table{};
        std::fill(table.begin() + 1, table.end(), EmptyMetroCell);
        return table;
    }
};

constexpr int Clarinet = 71;

// All that a score's file holds.
struct Document {
    std::string DocName;
    PageSetup Setup;
    zentrova::Score Score;
    zentrova::Metronome Metronome;
    int MelodyProgram = Clarinet;

    bool operator==(const Document&) const = default;
};

}  // namespace zentrova
