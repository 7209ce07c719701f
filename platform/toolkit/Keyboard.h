#pragma once

#include <QKeyEvent>
#include <optional>

#include "platform/Input.h"

// Between the toolkit's keys and the system's.
namespace zentrova {

Modifiers ModifiersOf(Qt::KeyboardModifiers modifiers);
Qt::KeyboardModifiers ToolkitModifiers(Modifiers keys);
KeyEvent KeyOf(const QKeyEvent& event);
int ToolkitKey(Key key);

// Nothing where the display's server cannot be asked.
std::optional<bool> ServerLayoutIsGreek();

constexpr QChar Tonos(0x301);
constexpr QChar Dialytika(0x308);

// Puts the accents of dead keys on the next letter, whatever the desktop's locale and input method are.
class Accents {
public:
    // What the key press types.
    QString Type(const QKeyEvent& press);
    void Forget() { pending_.clear(); }

private:
    QString pending_;
};

}  // namespace zentrova
