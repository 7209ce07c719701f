/*
 * Translates key events of the toolkit into the program's keys and back, asks the X server whether
 * the active layout is Greek, and composes accented Greek letters. A key's code comes from its
 * Latin letter, then its name, then its place on the keyboard, so shortcuts work under a non-Latin
 * layout. The conversions keep no state; Accents alone remembers something between presses, the
 * dead keys that still wait for a letter.
 */
#include "platform/toolkit/Keyboard.h"

#include <QGuiApplication>
#include <string_view>
#include <utility>

// Last, because it defines macros with everyday names.
#include <X11/XKBlib.h>
#undef KeyPress
#undef None

namespace zentrova {
namespace {

// Searched from the top in both directions. Tab and Enter stand here twice: either toolkit key
// gives the same Key, while ToolkitKey returns the first entry, so Key_Tab and Key_Return must
// stay ahead of their twins.
constexpr std::pair<Key, Qt::Key> NamedKeys[] = {
    {Key::Backspace, Qt::Key_Backspace},
    {Key::Tab, Qt::Key_Tab},
    {Key::Tab, Qt::Key_Backtab},
    {Key::Enter, Qt::Key_Return},
    {Key::Enter, Qt::Key_Enter},
    {Key::Escape, Qt::Key_Escape},
    {Key::Space, Qt::Key_Space},
    {Key::Insert, Qt::Key_Insert},
    {Key::Delete, Qt::Key_Delete},
    {Key::Shift, Qt::Key_Shift},
    {Key::Ctrl, Qt::Key_Control},
    {Key::Alt, Qt::Key_Alt},
    {Key::PageUp, Qt::Key_PageUp},
    {Key::PageDown, Qt::Key_PageDown},
    {Key::Home, Qt::Key_Home},
    {Key::End, Qt::Key_End},
    {Key::Left, Qt::Key_Left},
    {Key::Up, Qt::Key_Up},
    {Key::Right, Qt::Key_Right},
    {Key::Down, Qt::Key_Down},
    {Key::F1, Qt::Key_F1},
    {Key::F2, Qt::Key_F2},
    {Key::F3, Qt::Key_F3},
    {Key::F4, Qt::Key_F4},
    {Key::F5, Qt::Key_F5},
    {Key::F6, Qt::Key_F6},
};

// The letter keys, by the code of the first in each row.
constexpr quint32 KeyCodeOfA = 38;
// The codes within a row are consecutive: 40 is 2 past the 38 of A, which gives the third letter
// of that row, D.
constexpr std::pair<quint32, std::string_view> LetterRows[] = {
    {24, "QWERTYUIOP"}, {KeyCodeOfA, "ASDFGHJKL"}, {52, "ZXCVBNM"}};

// The letters of a Greek keyboard, on the keys A to Z.
constexpr std::u16string_view GreekLetters = u"ΑΒΨΔΕΦΓΗΙΞΚΛΜΝΟΠ;ΡΣΤΘΩςΧΥΖ";

Key CodeOf(const QKeyEvent& event) {
    if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) return static_cast<Key>(event.key());
    for (const auto& [key, toolkitKey] : NamedKeys) {
        if (event.key() == toolkitKey) return key;
    }
    // QChar takes 16 bits, and the toolkit's special keys have larger codes, so the range is
    // tested before the conversion.
    const bool greek = event.key() <= 0xFFFF && QChar(event.key()).script() == QChar::Script_Greek;
    const quint32 code = event.nativeScanCode();
    for (const auto& [first, letters] : LetterRows) {
        // The first comparison keeps the unsigned subtraction from wrapping round for codes below
        // the row.
        if (code >= first && code - first < letters.size()) return static_cast<Key>(letters[code - first]);
    }
    // Reached when the scan code is not that of a letter key. Ψ stands at place 2 and so becomes
    // C. The semicolon merely holds the place of Q: it is not of Greek script, so it is not looked
    // up.
    const std::size_t place = greek ? GreekLetters.find(static_cast<char16_t>(event.key())) : GreekLetters.npos;
    return place == GreekLetters.npos ? Key::Other : static_cast<Key>('A' + place);
}

}  // namespace

Modifiers ModifiersOf(Qt::KeyboardModifiers modifiers) {
    return {modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
            modifiers.testFlag(Qt::AltModifier)};
}

Qt::KeyboardModifiers ToolkitModifiers(Modifiers keys) {
    return Qt::KeyboardModifiers()
        .setFlag(Qt::ShiftModifier, keys.Shift)
        .setFlag(Qt::ControlModifier, keys.Ctrl)
        .setFlag(Qt::AltModifier, keys.Alt);
}

// On the event of a modifier key itself, the kind of event decides that modifier's flag, whatever
// the event's own flags say: a press of Shift reports it down, a release reports it up.
KeyEvent KeyOf(const QKeyEvent& event) {
    KeyEvent key{CodeOf(event), ModifiersOf(event.modifiers())};
    const bool down = event.type() == QEvent::KeyPress;
    if (key.Code == Key::Shift) key.Keys.Shift = down;
    if (key.Code == Key::Ctrl) key.Keys.Ctrl = down;
    if (key.Code == Key::Alt) key.Keys.Alt = down;
    return key;
}

int ToolkitKey(Key key) {
    for (const auto& [named, toolkitKey] : NamedKeys) {
        if (named == key) return toolkitKey;
    }
    // Letters need no table, because their Key values equal the toolkit's codes, which are those
    // of the Latin capitals.
    return key == Key::Other ? Qt::Key_unknown : static_cast<int>(key);
}

std::optional<bool> ServerLayoutIsGreek() {
    constexpr KeySym GreekAlpha = 0x7E1;
    constexpr KeySym UnicodeAlpha = 0x10003B1;
    const auto* server = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Null when the program does not run on X11; the answer is then empty rather than false.
    Display* const display = server ? server->display() : nullptr;
    XkbStateRec state{};
    if (!display || XkbGetState(display, XkbUseCoreKbd, &state) != Success) return std::nullopt;
    // Fetched anew, because the library's own copy does not follow a change of layouts.
    XkbDescRec* const map = XkbGetMap(display, XkbKeySymsMask | XkbKeyTypesMask, XkbUseCoreKbd);
    if (!map) return std::nullopt;
    const int groups = XkbKeyNumGroups(map, KeyCodeOfA);
    // The key may have fewer groups than the active group's number suggests: with 2 groups, group
    // 3 wraps to 1. Without any group the remainder would divide by zero. Level 0 is the unshifted
    // symbol, hence the small alpha.
    const KeySym symbol = groups > 0 ? XkbKeySymEntry(map, KeyCodeOfA, 0, state.group % groups) : NoSymbol;
    // Frees the whole map, so the symbol has to be read before this.
    XkbFreeKeyboard(map, 0, True);
    return symbol == GreekAlpha || symbol == UnicodeAlpha;
}

QString Accents::Type(const QKeyEvent& press) {
    if (press.key() == Qt::Key_Dead_Acute || press.key() == Qt::Key_Dead_Diaeresis) {
        const QChar accent = press.key() == Qt::Key_Dead_Acute ? Tonos : Dialytika;
        // The dialytika goes in front, whichever dead key came first, because normalization
        // composes ΐ from ι, dialytika, tonos but not from the other order. Repeating a dead key
        // adds nothing.
        if (!pending_.contains(accent)) pending_.insert(accent == Tonos ? pending_.size() : 0, accent);
        return {};
    }
    const QString text = press.text();
    // A key without text, such as Shift, leaves the accents waiting, so that a capital can still
    // take them.
    if (text.isEmpty()) return {};
    // Taken before the tests below, so a shortcut or a control character such as Backspace also
    // discards the accents.
    const QString accents = std::exchange(pending_, {});
    const Modifiers keys = ModifiersOf(press.modifiers());
    if (keys.Ctrl || keys.Alt || !text.front().isPrint()) return {};
    if (text == " " && !accents.isEmpty()) return accents.size() > 1 ? "΅" : accents == Tonos ? "΄" : "¨";
    const QString accented = (text + accents).normalized(QString::NormalizationForm_C);
    // A tonos on ε gives the single letter έ. On κ it stays two characters, and on a Latin e the
    // result is not Greek; both are typed without the accent.
    return accented.size() == 1 && accented.front().script() == QChar::Script_Greek ? accented : text;
}

}  // namespace zentrova
