#pragma once

namespace Engine {

// ALSA prints every failed step of its device search straight to stderr
// ("ALSA lib confmisc.c:855:(parse_card) cannot find card '0'"): on a machine
// without a sound card, eight lines before the game's own one-line warning.
// Routed here, they go to the log at info level (the log file keeps them; the
// terminal shows them only at --log-level info).
class AlsaErrors {
public:
    // Installs the route when ALSA is there; a no-op elsewhere. Safe to call again.
    static void RouteToLog();
};

}  // namespace Engine
