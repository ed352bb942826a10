// Linked into every program of a sanitizer build only. SDL unloads the EGL and Mesa libraries when
// video shuts down; the blocks those libraries still point to then look leaked to LeakSanitizer,
// from a module it can no longer even name. Loading them once more with RTLD_NODELETE keeps them
// mapped until the process ends, so their memory stays reachable and anything else Mesa leaks, or
// any race ThreadSanitizer sees in it, is reported under its module's name (see lsan.supp and
// tsan.supp).
#include <dlfcn.h>

#include <initializer_list>

namespace {

struct KeepGraphicsDriversLoaded {
  KeepGraphicsDriversLoaded() {
    for (const char* module : {"libEGL.so.1", "libEGL_mesa.so.0", "libGL.so.1", "libGLX.so.0", "libGLdispatch.so.0",
                               "libglapi.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
      dlopen(module, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);  // a library that is not installed is no matter
  }
} keepGraphicsDriversLoaded;

}  // namespace
