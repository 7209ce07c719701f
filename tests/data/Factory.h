/*
 * Gives the data tests a fixture that reads the installed files anew for each test.
 */
#pragma once

#include <gtest/gtest.h>

#include "common/Folders.h"
#include "core/Parameters.h"
#include "platform/Application.h"
#include "support/Scratch.h"

namespace zentrova {

// The installed data, read as the programs read it.
class Factory : public testing::Test {
protected:
    void SetUp() override;

    Bytes LibFile(const char* name) const;
    std::vector<int> CodesOf(CharKind kind) const;
    const CharTrait& Trait(int code) const { return parameters.Chars.CharTraits(code); }

    // Members are built in this order, so the folders are known before the application asks for
    // AppDir.
    const Folders folders{BuiltFolder()};
    Application application{folders.AppDir};
    Parameters parameters;
};

}  // namespace zentrova
