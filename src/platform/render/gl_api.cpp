/*
 * Holds the GL function pointers and fills or clears them together, along with flags describing
 * the context. A context must be current when Load runs, since it queries the version string.
 */
#include "platform/render/gl_api.h"

#include <SDL.h>

#include <string>

#include "platform/core/log.h"

namespace qb::gl {

#define QB_GL_DEFINE(name, type) type name = nullptr;
QB_GL_FUNCTIONS(QB_GL_DEFINE)
#undef QB_GL_DEFINE

namespace {
bool loaded = false;
bool es = false;
uint32_t generation = 0;
}  // namespace

bool Load() {
    bool complete = true;
    // SDL hands back untyped addresses; the X-macro pairs each name with its exact signature.
#define QB_GL_LOAD(name, type)                                                \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));         \
    if (!name) {                                                              \
        Log::Warning(std::string("[render] missing GL function gl") + #name); \
        complete = false;                                                     \
    }
    // A missing function doesn't stop the loop, so one run logs every missing name.
    QB_GL_FUNCTIONS(QB_GL_LOAD)
#undef QB_GL_LOAD
    loaded = complete;
    ++generation;
    if (complete) {
        // GetString is itself one of the loaded pointers, so it is called only when none is
        // missing.
        const auto* version = reinterpret_cast<const char*>(GetString(GL_VERSION));
        es = version && std::string(version).find("OpenGL ES") != std::string::npos;
    }
    return complete;
}

void Unload() {
#define QB_GL_CLEAR(name, type) name = nullptr;
    QB_GL_FUNCTIONS(QB_GL_CLEAR)
#undef QB_GL_CLEAR
    loaded = false;
    es = false;
    ++generation;
}

bool IsLoaded() {
    return loaded;
}
bool IsEs() {
    return es;
}
uint32_t ContextGeneration() {
    // Load and Unload both raise the counter: load, unload, load gives 1, 0, 3, so a value
    // remembered from an earlier context no longer matches.
    return loaded ? generation : 0;
}

}  // namespace qb::gl
