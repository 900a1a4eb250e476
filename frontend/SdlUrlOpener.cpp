/*
 * Passes the address to SDL and turns its zero for success into true.
 */
#include "frontend/SdlUrlOpener.h"

#include <SDL.h>

namespace hk {

bool SdlUrlOpener::Open(const std::string& _url) {
    if (SDL_OpenURL(_url.c_str()) == 0) return true;
    log_.Warning(kCannotOpen + _url + ": " + SDL_GetError());
    return false;
}

}  // namespace hk
