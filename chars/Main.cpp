#include "chars/Dravix.h"

int main(int argc, char** argv) {
    zentrova::Application application(argc, argv);
    zentrova::Dravix dravix(application);
    return dravix.Form_Load() ? application.Run() : 0;
}
