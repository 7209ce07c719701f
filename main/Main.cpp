/*
 * Sets up the application and hands its arguments to RunMainProgram.
 */
#include "zera/Startup.h"

int main(int argc, char** argv) {
    zentrova::Application application(argc, argv);
    return zentrova::RunMainProgram(application, application.Arguments());
}
