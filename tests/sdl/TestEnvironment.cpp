// Process-wide settings of the window tests.
#include <cstdlib>

namespace {
// Before any test: saves into the build folder, not the user's data folder.
const bool kDataDirSet = [] {
    setenv("QUERNHOLD_DATA_DIR", QH_SDL_TEST_DATA, 0);
    setenv("QH_SDL_TEST_OUT", QH_SDL_TEST_OUT, 0);
    return true;
}();
}  // namespace

// The libraries under the window (X, Mesa, fontconfig, SDL) keep allocations
// for the whole process; the leak checker of the sanitizer build ignores them.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libX11\nleak:libxcb\nleak:libGLX\nleak:libGLdispatch\nleak:libgallium\nleak:swrast_dri\n"
           "leak:libLLVM\nleak:libfontconfig\nleak:libdbus\nleak:libSDL2\nleak:libpulse\nleak:libasound\n";
}
