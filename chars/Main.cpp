/*
 * Runs the character table and returns its status.
 */
#include "chars/Dravix.h"

int main(int argc, char** argv) {
    zentrova::Application application(argc, argv);
    return zentrova::RunCharacterTable(application);
}
