#pragma once

#include "support/Dice.h"
#include "support/MainProgram.h"

namespace zentrova {

// Someone who presses, drags and types anything at all, and does not always wait to answer a message first.
class RandomUser {
public:
    RandomUser(MainProgram& program, Dice& dice);

    void Act();
    // Closes whatever stands between the user and the page, by the means that the window offers.
    void GoBackToThePage();

private:
    void MoveMouse();
    void UseButton();
    void UseKey();
    void TypeLetters();
    void UseControl();
    void Use(Control& control);
    void PrepareDialogs();
    void WhileWaiting();
    void LetGo();

    MainProgram& program_;
    Driver& user_;
    Dice& dice_;
    MouseButton held_ = MouseButton::None;
    Point mouse_;
    int messageDepth_ = 0;
};

}  // namespace zentrova
