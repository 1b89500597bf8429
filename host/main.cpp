// game-host: drives the client as the Android activity would.
#include "engine/base/Log.h"

#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    int frames = 60;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc)
            frames = std::atoi(argv[++i]);
    }
    engine::log("game-host: %d frame(s)", frames);
    return 0;
}
