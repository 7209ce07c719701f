/*
 * Feeds randomly damaged files to the program, which must either refuse them or carry on working.
 * The first test stays in memory: it damages a table or a document and takes what still decodes
 * through layout, drawing, MIDI and attractions by CarryThrough. The second writes its files to
 * disk, starts the whole program on them and lets a random user act. Both draw on the fixture's
 * dice for their choices.
 */
#include <gtest/gtest.h>

#include "abuse/RandomUser.h"
#include "core/DocumentFile.h"
#include "core/ParameterFiles.h"
#include "platform/Files.h"
#include "playback/Attractions.h"
#include "playback/ScoreMidi.h"

namespace zentrova {
namespace {

// Discards whatever is drawn, so DrawPage is run for its own sake and its picture is not checked.
class Blotter : public Surface {
public:
    void DrawText(std::string_view, Point, const FontStyle&, Color) override {}
    void DrawLine(Point, Point, Color, Dash) override {}
    void FillBox(Rect, Color) override {}
    void DrawPicture(const Picture&, Rect, Rect) override {}
};

class DamagedFiles : public testing::Test, public MainProgram {
protected:
    Bytes Damaged(const char* libFile) { return dice.Mutated(ReadFile(Folder / "Lib" / libFile).value()); }

    // One of the tables, if what is left of it can be read.
    void Damage(Parameters& parameters, Texts& texts) {
        // A refusal is handled in two ways: the character table keeps its former content, while
        // the module texts become an empty table.
        switch (dice.Between(0, 6)) {
            case 0:
                if (const auto records = DecodeCharFile(SplitLines(Damaged(CharFileName)))) {
                    parameters.Chars = CharTable::From(*records).value_or(parameters.Chars);
                }
                break;
            case 1: parameters.Scales = DecodeScales(Damaged(ScalesFileName)); break;
            // Falls through because decoding the attractions takes LastChantMode, so they are
            // decoded anew once the mode records have changed.
            case 2: parameters.ModeRecs = DecodeModes(Damaged(ModesFileName)); [[fallthrough]];
            case 3:
                parameters.AttractionRecs = DecodeAttractions(Damaged(AttractionsFileName), parameters.LastChantMode());
                break;
            case 4: parameters.Prefs = DecodePrefs(Damaged(PrefsFileName)); break;
            case 5:
                texts.ModuleTexts = TextTable::Decode(SplitLines(Damaged("Greek/VosB.DAT"))).value_or(TextTable{});
                break;
            default:
                parameters.VariantTable = DecodeVariants(Damaged(VariantsFileName));
                parameters.PaletteGlyphs = DecodePaletteGlyphs(SplitLines(Damaged(PaletteFileName)));
        }
    }

    // Takes the document by value, as the steps are handed its score to work on. A failed ASSERT
    // leaves just this method, so the calling loop asks HasFailure whether to stop.
    void CarryThrough(Document document, const Parameters& parameters, const Texts& texts) {
        ASSERT_TRUE(DecodeDocument(EncodeDocument(document)) == document);
        const PageGeometry geometry = MeasurePage(document.Setup);
        const Lines lines = FirstMake(document.Score, geometry);
        JustifyLines(document.Score, lines, geometry);
        Blotter blotter;
        DrawPage(blotter, {document, lines, geometry, parameters.Chars, parameters.Prefs},
                 dice.Between(1, lines.PageCount()), PageLook::Decorated);

        const Performance performance = Make_SEG(document.Score, parameters, {dice.OneIn(2), dice.OneIn(2)});
        const MidiSettings settings{
            .Transpose = dice.Between(-9, 9), .MelodyVolume = dice.Between(-32, 32), .Metronome = true};
        ASSERT_FALSE(Make_MIDI(performance, document, parameters, texts, settings).empty());
        ApplyAttractions(document.Score, performance, parameters, geometry, Pace::Fast);
        DescribeAttractions(parameters.RulesOf(document.Score.ChantMode()), texts, Pace::Slow, true);
        // With the attractions applied the document must still decode, but it is no longer
        // compared.
        ASSERT_TRUE(DecodeDocument(EncodeDocument(document)));
    }

    Dice dice;
};

TEST_F(DamagedFiles, AreRefusedOrCarriedThroughLayoutDrawingAndMidi) {
    Start();
    std::vector<Bytes> samples;
    for (const Path& sample : Samples()) samples.push_back(ReadFile(sample).value());

    int carried = 0;
    const int inputs = RunSetting("ZENTROVA_EVENTS", 3000);
    for (int input = 0; input < inputs && !HasFailure(); ++input) {
        // Fresh copies for each input, so that damage does not add up.
        Parameters parameters = Zera().Core.Params;
        Texts texts = Zera().Core.Texts;
        // Either a table or the document is damaged, not both, so a failure can be traced to one
        // of them.
        const bool damageTable = dice.OneIn(2);
        if (damageTable) Damage(parameters, texts);
        const auto document = DecodeDocument(damageTable ? dice.Among(samples) : dice.Mutated(dice.Among(samples)));
        if (!document) continue;
        CarryThrough(*document, parameters, texts);
        ++carried;
    }
    // With 3000 inputs, more than 1500 must be carried through and at least one refused. Otherwise
    // the damage would be too heavy to reach the later steps often, or too light to try the
    // refusal.
    EXPECT_GT(carried, inputs / 2);
    EXPECT_LT(carried, inputs);
}

TEST_F(DamagedFiles, StopTheStartWithAFaultOrLeaveAWorkingProgram) {
    constexpr int inputsPerStart = 100, eventsPerStart = 60;
    RandomUser user(*this, dice);
    std::vector<std::pair<Path, Bytes>> files;
    for (const Path& file : {Samples().front(), Folder / "Vosmir.ini"})
        files.emplace_back(file, ReadFile(file).value());
    for (const char* name :
         {"Chars.par", "Ref.Par", "Klim.par", "Hxos.par", "Elxi.par", "Mix.Par", "Prefs.Par", "Zoi.Par", "New.VOS",
          "Instr.mid", "test.mid", "Greek/VosF.DAT", "Greek/VosB.DAT", "Greek/Controls.DAT"}) {
        files.emplace_back(Folder / "Lib" / name, ReadFile(Folder / "Lib" / name).value());
    }

    for (int starts = RunSetting("ZENTROVA_EVENTS", 3000) / inputsPerStart; starts > 0; --starts) {
        for (const auto& [file, content] : files) {
            // All sixteen files are written anew before each start, about a third of them damaged,
            // from contents read before the first round. This also undoes the damage of the round
            // before.
            ASSERT_TRUE(ReplaceFile(file, dice.OneIn(3) ? dice.Mutated(content) : content, Durability::Scratch));
        }
        try {
            Start(files.front().first);
        } catch (const StartupFault& fault) {
            // A refused start must name an existing file as its fault. An exception of another
            // type is not caught here and fails the test.
            EXPECT_TRUE(FileExists(fault.what()));
            continue;
        }
        User.Repaint();
        Zera().Playback.Listen();
        User.Advance(2000);
        user.GoBackToThePage();
        for (int event = 0; event < eventsPerStart; ++event) user.Act();
        user.GoBackToThePage();
        ASSERT_TRUE(User.IsReachable(Ui().A4));
    }
}

}  // namespace
}  // namespace zentrova
