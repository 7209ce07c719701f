/*
 * Makes the table of the main window's control texts from the rows in main-controls.inc.
 */
#include "texts/MainControlTexts.h"

namespace zentrova {

ControlTextTable MainControlTexts() {
    static constexpr ControlTextRow Rows[] = {
#include "main-controls.inc"
    };
    return Rows;
}

}  // namespace zentrova
