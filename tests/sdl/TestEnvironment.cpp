// Process-wide settings of the window tests.
#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {
// Before any test: saves into the build folder, not the user's data folder.
const bool kDataDirSet = [] {
    setenv("QUERNHOLD_DATA_DIR", QH_SDL_TEST_DATA, 0);
    setenv("QH_SDL_TEST_OUT", QH_SDL_TEST_OUT, 0);
    // The driver writes its shader cache from a thread of its own, which can
    // still be at work when the sanitizer build's leak checker stops the
    // process at exit, and makes the checker fail.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    return true;
}();

// Keeps the GL driver loaded after each test's window closes, so the leak
// checker of the sanitizer build can still name it in what it ignores.
class PinGlDriver : public ::testing::Environment {
public:
    void SetUp() override {
        if (!std::getenv("DISPLAY") || SDL_Init(SDL_INIT_VIDEO) != 0) return;
        SDL_Window* w = SDL_CreateWindow("", 0, 0, 8, 8, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        SDL_GLContext c = w ? SDL_GL_CreateContext(w) : nullptr;
        std::vector<std::string> drivers;
        dl_iterate_phdr(
            [](dl_phdr_info* info, size_t, void* out) {
                const char* name = info->dlpi_name;
                if (name && (std::strstr(name, "_dri.so") || std::strstr(name, "libGLX_mesa") ||
                             std::strstr(name, "libLLVM") || std::strstr(name, "libgallium")))
                    static_cast<std::vector<std::string>*>(out)->push_back(name);
                return 0;
            },
            &drivers);
        for (const auto& d : drivers) dlopen(d.c_str(), RTLD_NOW | RTLD_NODELETE | RTLD_NOLOAD);
        if (c) SDL_GL_DeleteContext(c);
        if (w) SDL_DestroyWindow(w);
        SDL_Quit();
    }
};
const bool kPinned = (::testing::AddGlobalTestEnvironment(new PinGlDriver), true);
}  // namespace

// The libraries under the window (X, Mesa, fontconfig, SDL) keep allocations
// for the whole process; the leak checker of the sanitizer build ignores them.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libX11\nleak:libxcb\nleak:libGLX\nleak:libGLdispatch\nleak:libgallium\nleak:_dri.so\n"
           "leak:libLLVM\nleak:libfontconfig\nleak:libdbus\nleak:libSDL2\nleak:libpulse\nleak:libasound\n";
}
