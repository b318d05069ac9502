/*
 * Checks that an address is http or https, then passes it to SDL and logs a refusal or failure.
 */
#include "platform/services/browser.h"

#include <SDL.h>

#include <string>

#include "platform/core/log.h"
#include "platform/services/web_address.h"

namespace qb {

bool OpenInBrowser(std::string_view address) {
    if (!IsHttpAddress(address)) {
        Log::Warning("[browser] refused an address that is not http or https");
        return false;
    }
    // SDL needs a zero-terminated string, which a string_view does not promise.
    const std::string text(address);
    if (SDL_OpenURL(text.c_str()) != 0) {
        Log::Warning(std::string("[browser] cannot open the address: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace qb
