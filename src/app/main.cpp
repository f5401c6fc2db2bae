// Quernhold on the desktop: the window host running the shipped scene.
//
//   quernhold [--frames N] [--screenshot FILE]
//
// --frames stops after N frames; --screenshot writes the game's pixels to
// FILE as a PNG at the last frame (or at frame 1 without --frames). Saves go
// to the user's data folder, or to $QUERNHOLD_DATA_DIR when it is set.
// SIGTERM and SIGINT end the game as closing the window does: it saves first.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "backend/curl/CurlHttp.h"
#include "backend/sdl/SdlHost.h"
#include "content/GameScene.h"
#include "platform/Http.h"

namespace {

extern "C" void OnStopSignal(int) { engine::SdlHost::RequestStop(); }

int Usage(const char* program) {
    std::cerr << "usage: " << program << " [--frames N] [--screenshot FILE]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    engine::SdlHost::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            const long n = std::strtol(argv[++i], &end, 10);
            if (!end || *end != '\0' || n <= 0) return Usage(argv[0]);
            options.frames = static_cast<int>(n);
        } else if (arg == "--screenshot" && i + 1 < argc) {
            options.screenshotPath = argv[++i];
        } else {
            return Usage(argv[0]);
        }
    }
    if (!options.screenshotPath.empty()) options.screenshotFrame = options.frames > 0 ? options.frames : 1;

    std::signal(SIGTERM, OnStopSignal);
    std::signal(SIGINT, OnStopSignal);
    engine::Http::Install(std::make_unique<engine::CurlHttp>());
    // A start-up failure (a broken catalogue too) is logged with its reason and exits with 1.
    engine::SdlHost host(options);
    return host.Run(BuildGameScene);
}
