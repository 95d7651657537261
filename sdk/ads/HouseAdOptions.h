#pragma once

namespace Sdk {

// How the house-ad stand-in behaves, for tests and demos.
struct HouseAdOptions {
    enum class Fill {
        Fill,    // every load succeeds
        NoFill,  // no load ever completes
        Fail,    // every load fails
    };

    Fill fill = Fill::Fill;
    int rewardAmount = 20;        // reported by the reward approval
    float videoSeconds = 5;       // a rewarded video's length
    int loadFrames = 30;          // frames from a load request to its event
    bool isAutoClosing = false;   // headless runs close every ad by themselves
    bool isClosingEarly = false;  // ... and close videos before their end
    float interstitialSeconds = 1;  // how long an auto-closing interstitial stays
};

}  // namespace Sdk
