#pragma once

#include <algorithm>
#include <initializer_list>

#include "core/Interaction.h"

// What the interaction modes have in common.
namespace zentrova {

template <typename Value>
constexpr bool IsAnyOf(Value value, std::initializer_list<Value> values) {
    return std::ranges::find(values, value) != values.end();
}

constexpr bool IsIdle(Mode mode) {
    return mode == ModeBrowse || mode == ModePalette;
}
// One that edits return to.
constexpr bool IsBase(Mode mode) {
    return IsIdle(mode) || mode == ModeCharSelected;
}
constexpr bool IsLyric(Mode mode) {
    return mode == ModeLyricEntry || mode == ModeLyricDrag;
}

// The picked glyph is in hand, to be inserted or to be attached.
constexpr bool HoldsGlyph(Mode mode) {
    return mode == ModeInsertHeld || mode == ModeInsertDrag;
}
constexpr bool HoldsSign(Mode mode) {
    return mode == ModeAttachHeld || mode == ModeAttachDrag;
}
// A whole character is, with its signs.
constexpr bool HoldsChar(Mode mode) {
    return IsAnyOf(mode, {ModeMartyriaHeld, ModeMartyriaDrag, ModeCopyHeld, ModeCompositeHeld, ModeCopyDrag});
}
constexpr bool HoldsBlock(Mode mode) {
    return mode == ModeBlockSelected || mode == ModeBlockDrag;
}
constexpr bool HoldsInsertion(Mode mode) {
    return HoldsGlyph(mode) || HoldsChar(mode) || HoldsBlock(mode);
}

// The gap before an insertion is being dragged out.
constexpr bool IsPlacing(Mode mode) {
    return IsAnyOf(mode, {ModeInsertDrag, ModeCopyDrag, ModeBlockDrag, ModeMartyriaDrag});
}
// A marker follows the mouse, and a release makes the edit.
constexpr bool IsDrag(Mode mode) {
    return IsPlacing(mode) || IsAnyOf(mode, {ModeAttachDrag, ModeSignDrag, ModeCharDrag, ModeLyricDrag});
}
// The cursor goes to the character under the mouse.
constexpr bool FollowsMouse(Mode mode) {
    const bool holds = (HoldsInsertion(mode) || HoldsSign(mode)) && !IsDrag(mode);
    return holds || IsIdle(mode) || mode == ModeSelectPress || mode == ModeSelectDrag;
}

}  // namespace zentrova
