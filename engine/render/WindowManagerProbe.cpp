/*
 * Answers from the X11 root window whether a window manager is present, and says yes wherever that
 * cannot be asked.
 */
#include "engine/render/WindowManagerProbe.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace Engine {

#if defined(RINGTOSS_HAS_X11) && defined(SDL_VIDEO_DRIVER_X11)
bool WindowManagerProbe::IsManaged(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    // True means look up only: an atom nobody has created comes back as None, so no manager has
    // announced itself.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    const bool isAnnounced = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                                                &type, &format, &count, &remaining, &data) == Success &&
                             type == XA_WINDOW && count == 1;
    // Xlib allocates the data, even for a property that fails the checks above.
    if (data) XFree(data);
    return isAnnounced;
}
#else
bool WindowManagerProbe::IsManaged(SDL_Window*) { return true; }
#endif

}  // namespace Engine
