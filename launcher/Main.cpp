/*
 * Sets up the application, loads the launcher window and runs it.
 */
#include "launcher/Intro.h"

int main(int argc, char** argv) {
    zentrova::Application application(argc, argv);
    zentrova::Intro intro(application);
    intro.Form_Load();
    return application.Run();
}
