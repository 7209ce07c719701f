/*
 * Lays out the glyph palettes and works out where each variant's sign sits on its neume. The glyph
 * string must be complete before the composites are read, since a neume's cell is found by
 * searching that string. Cells count from 1 throughout, so cell 1 is the first byte of the string.
 */
#include "notation/Palettes.h"

#include "core/PageSetup.h"
#include "notation/Cells.h"

namespace zentrova {
namespace {

// How a palette's rows and columns are numbered among the cells.
struct Grid {
    int FirstCell;
    int Rows;
    int Columns;
    int RowStep;
    int ColumnStep;
};

// Neumes are numbered down the columns and signs along the rows. The second row and third column
// of the neumes is cell 1 + 1 + 2 * 3 = 8, and of the signs 85 + 26 + 2 = 113.
const std::map<std::string, Grid> Grids{
    {"neumes", {.FirstCell = 1, .Rows = 3, .Columns = 28, .RowStep = 1, .ColumnStep = 3}},
    {"signs", {.FirstCell = 85, .Rows = 3, .Columns = 26, .RowStep = 26, .ColumnStep = 1}},
    {"variants", {.FirstCell = 339, .Rows = 1, .Columns = VariantRowCount - 1, .RowStep = 0, .ColumnStep = 1}},
};

std::string ReadCells(const Path& file, const Repertoire& repertoire) {
    std::string glyphs(PaletteLength, ' ');
    std::map<std::string, int> rowsRead;
    for (const TableRow& row : ReadTable(file)) {
        if (!Grids.contains(row.Cell(0))) row.Fail("there is no such palette");
        const Grid& grid = Grids.at(row.Cell(0));
        // Each palette counts its own rows, so palettes may be mixed in the file, but the rows of
        // one must stand in order.
        const int index = rowsRead[row.Cell(0)]++;
        const std::vector<std::string> mnemonics = Words(row, 1);
        if (index >= grid.Rows || std::ssize(mnemonics) != grid.Columns) row.Fail("this row does not fit its palette");

        int cell = grid.FirstCell + index * grid.RowStep;
        for (const std::string& mnemonic : mnemonics) {
            glyphs[cell - 1] = static_cast<char>(repertoire.Code(row, mnemonic));
            cell += grid.ColumnStep;
        }
    }
    return glyphs;
}

AttachedSign AtHundredPoints(const AttachedSign& sign) {
    constexpr double factor = 100 / (2.0 * FactoryNeumeSize);
    return {sign.Code, Round(sign.Dx * factor), Round(sign.Dy * factor)};
}

void ReadComposites(const Path& file, const Repertoire& repertoire, Parameters& parameters) {
    for (const TableRow& row : ReadTable(file)) {
        const std::vector<std::string> signs = Words(row, 1);
        if (std::ssize(signs) != VariantRowCount - 1) row.Fail("a neume has fourteen composites");
        for (const std::string& neume : Words(row, 0)) {
            const int code = repertoire.Code(row, neume);
            // A glyph that stands in several cells counts for the first. One in no cell gives
            // npos, which wraps to cell 0 when 1 is added.
            const int cell = static_cast<int>(parameters.PaletteGlyphs.find(static_cast<char>(code)) + 1);
            if (!Variants::Has(cell)) row.Fail("the cell of \"" + neume + "\" has no composites");

            parameters.VariantTable(cell, 0).Code = code;
            for (int variant = 1; variant < VariantRowCount; ++variant) {
                // A dash leaves the table entry as it was.
                if (signs[variant - 1] == "-") continue;
                const ScoreChar composite = repertoire.Spell(row, neume + "+" + signs[variant - 1]);
                // Spell puts the first attached sign in slot 1, not 0.
                parameters.VariantTable(cell, variant) = AtHundredPoints(composite.Signs[1]);
            }
        }
    }
}

}  // namespace

void ReadPalettes(const Path& folder, const Repertoire& repertoire, Parameters& parameters) {
    parameters.PaletteGlyphs = ReadCells(folder / "palettes.txt", repertoire);
    ReadComposites(folder / "composites.txt", repertoire, parameters);
}

}  // namespace zentrova
