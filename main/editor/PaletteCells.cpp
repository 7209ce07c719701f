#include "editor/PaletteCells.h"

namespace zentrova {
namespace {

// The signs of the degrees up to this one stand over their letters, and the others under them.
constexpr int LastLowDegree = 6;
constexpr int SignShift = 300;

// A sign that is borrowed from the other register moves to the side on which the letter has room for it.
int SignOffset(int letterDegree, int signDegree) {
    if (letterDegree < LastLowDegree && signDegree > LastLowDegree) return -SignShift;
    return letterDegree > LastLowDegree && signDegree <= LastLowDegree ? SignShift : 0;
}

}  // namespace

std::optional<ScoreChar> ComposeMartyria(Cell pressed, Cell released, const ScaleTable& scales) {
    const int degree = pressed.Column + 1;
    ScoreChar martyria{.Code = -(pressed.Row == 0 ? LoneMartyriaLetter(degree) : MartyriaLetter(degree))};
    if (released.Row == 0) {
        martyria.Signs[0].Code = PlainMartyria;
        return martyria;
    }
    const int scale = released.Row + 1;
    if (!InRange(scale, FirstSignScale, LastSignScale) || !scales.Has(scale)) return std::nullopt;
    const int signDegree = released.Column + 1;
    martyria.SignCount = 1;
    martyria.Signs[0] = {ComposedMartyria, degree, scale};
    martyria.Signs[1] = {MartyriaSign(scale, signDegree), 0, SignOffset(degree, signDegree)};
    return martyria;
}

ScoreChar Composite(int code, const AttachedSign& variant, double points, const CharTable& chars) {
    constexpr int variantPoints = 100;
    const auto scaled = [points](int twips) { return Clamp16(Round(twips * points) / variantPoints); };
    ScoreChar composite{.Code = code, .SignCount = 1};
    composite.Signs[1] = {variant.Code, scaled(variant.Dx), scaled(variant.Dy)};
    composite.KeepWithNext = chars.CharTraits(variant.Code).ReachesNextNeume();
    return composite;
}

}  // namespace zentrova
