#include <gtest/gtest.h>

#include "common/Folders.h"
#include "core/Controls.h"
#include "support/Recording.h"
#include "support/VirtualDesktop.h"
#include "zera/WindowDesign.h"

namespace zentrova {
namespace {

constexpr int TwipsPerPixel = 12;

Point MiddleOf(ControlId control) {
    const Rect place = DesignedPlace(MainWindowDesign(), control);
    return {(place.Left + place.Width / 2) / TwipsPerPixel, (place.Top + place.Height / 2) / TwipsPerPixel};
}

TEST(RealSound, ASampleIsSungWithinAMoriaOfItsWrittenPitches) {
    const ScratchProgramFolder folder;
    // A program finds its folder from its own file, so a link will not do.
    std::filesystem::remove(folder / "Vosmir1L");
    std::filesystem::copy(BuiltFolder() / "Vosmir1L", folder / "Vosmir1L");
    // Without the cues, the first sound is the first note.
    std::filesystem::remove_all(Folders{folder.Root()}.SoundsDir);

    VirtualDesktop desktop(DesignScreenWidth / TwipsPerPixel, DesignScreenHeight / TwipsPerPixel);
    const auto program = desktop.Start({folder / "Vosmir1L", folder / "Work/6-Plagios-Defterou.VOS"});
    ASSERT_TRUE(Eventually([&] { return desktop.Uses("Vosmir1L"); }));
    desktop.Click(MiddleOf(Id(Command::PlaybackPanel)));
    desktop.Click(MiddleOf(Id(Check::Ison)));
    desktop.Click(MiddleOf(Id(Command::Listen)));

    // The first phrase, beat by beat, in the hard chromatic scale from Pa.
    const std::vector<int> written{300, 306, 326, 330, 330, 342, 330, 330, 330, 326, 330, 342, 330};
    constexpr int beat = 600;
    const auto heard = [&] { return Recording::FromDiskDriver(desktop.SoundFile()); };
    ASSERT_TRUE(Eventually([&] { return heard().Length() > beat * std::ssize(written); }));
    const Recording sound = heard();
    for (int index = 0; index < std::ssize(written); ++index) {
        EXPECT_NEAR(sound.Pitch(index * beat + 200, index * beat + 500), written[index], 1) << "beat " << index;
    }
}

}  // namespace
}  // namespace zentrova
