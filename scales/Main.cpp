/*
 * Creates the application, then returns the scales program's result as exit code.
 */
#include "scales/Tirvofrm.h"

int main(int argc, char* argv[]) {
    zentrova::Application application(argc, argv);
    return zentrova::scales::RunScalesProgram(application);
}
