#include <algorithm>
#include <cstdlib>

#include "scales/Tirvofrm.h"

int main(int argc, char* argv[]) {
    zentrova::Application application(argc, argv);
    zentrova::scales::Tirvofrm window(application);
    if (std::ranges::count(application.Arguments(), "--export-control-texts") > 0) {
        return window.WriteControlTexts() ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    return window.Form_Load() ? application.Run() : EXIT_SUCCESS;
}
