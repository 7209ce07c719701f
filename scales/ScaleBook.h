#pragma once

#include <string>

#include "scales/Intervals.h"

namespace zentrova::scales {

// The degrees that the user can make a base; a stored base may be one lower.
constexpr int LowestBase = 4;
constexpr int HighestBase = 18;

// The scales as they stand in memory, and the one being edited.
struct ScaleBook : ScaleTable {
    static constexpr int NoScale = 0;

    int CurScale = NoScale;
    // What the grids show. It differs from the current scale after a change to a locked one.
    IntervalRow Shown{};
    // 0 before any has been chosen.
    int SelInterval = 0;

    bool HasCurrent() const { return Has(CurScale); }
    const ScaleRecord& Current() const { return Scales[CurScale]; }
    void Select(int scale);
    // Appends a copy of the current scale, named by its number alone, and makes it the current one. With nothing to
    // copy it is the diatonic scale.
    void Add();

    // The settings of the current scale. The setters do nothing while there is none.
    bool Locked() const;
    void SetLocked(bool locked);
    // 1 for a scale without a base.
    int BaseDegree() const;
    bool HasBase() const;
    void SetBase(int degree);
    int StoredSystem() const;
    void StoreSystem(int system);
    // The scale whose martyria signs are offered first.
    int SignScale() const;
    void SetMartyria(int degree, int sign);
    void Rename(const std::string& name);

    // The scale takes the intervals unless it is locked.
    void Edit(const IntervalRow& intervals);

private:
    void Store(ScaleRecord::ByDegree ScaleRecord::*field, int entry, int value);
};

// Typing never touches the number that opens a name.
std::string WithLetter(std::string name, char letter);
std::string WithoutLastLetter(std::string name);

// The next scale, in a circle, among those that have martyria signs of their own.
int NextSignScale(int scale, bool upward);

}  // namespace zentrova::scales
