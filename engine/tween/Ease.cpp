/*
 * Turns linear progress into eased progress and data-file names into Ease values. ApplyEase
 * settles the two ends itself and passes only values strictly between 0 and 1 to Interior, which
 * holds the formulas. Several of those formulas miss 0 or 1 slightly at the ends, so they depend
 * on that split. ParseEase is a separate path that searches kNames.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas with the same steepness n, which is d squared, so each arc meets the next at 1.
// Past the first, t is shifted to the middle of its arc, where the value dips to 0.75, 0.9375 and
// 0.984375 in turn.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Power eases share one shape: InPow is t^n, OutPow its mirror, InOutPow both halves.
float InPow(float t, float n) { return std::pow(t, n); }
float OutPow(float t, float n) { return 1 - std::pow(1 - t, n); }
// The factor 2^(n-1) brings the first half to 0.5 at the middle, where the second half starts. For
// n = 3 that is 4 * 0.125 = 0.5 and 1 - 1/2 = 0.5.
float InOutPow(float t, float n) {
    return t < 0.5f ? std::pow(2.f, n - 1) * std::pow(t, n) : 1 - std::pow(-2 * t + 2, n) / 2;
}

// Needs t strictly between 0 and 1, which also keeps the square roots below from taking a negative
// number.
float Interior(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return InPow(t, 2);
        case Ease::OutQuad: return OutPow(t, 2);
        case Ease::InOutQuad: return InOutPow(t, 2);
        case Ease::InCubic: return InPow(t, 3);
        case Ease::OutCubic: return OutPow(t, 3);
        case Ease::InOutCubic: return InOutPow(t, 3);
        case Ease::InQuart: return InPow(t, 4);
        case Ease::OutQuart: return OutPow(t, 4);
        case Ease::InOutQuart: return InOutPow(t, 4);
        case Ease::InQuint: return InPow(t, 5);
        case Ease::OutQuint: return OutPow(t, 5);
        case Ease::InOutQuint: return InOutPow(t, 5);
        // Near t = 0 this is about 2^-10, not 0; ApplyEase supplies the exact 0.
        case Ease::InExpo: return std::pow(2.f, 10 * t - 10);
        case Ease::OutExpo: return 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        // Negative at first, which is the pull back: at t = 0.5 it is about 0.338 - 0.425 =
        // -0.088. OutBack mirrors it and passes 1 by the same amount.
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack:
            return t < 0.5f ? (4 * t * t * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                            : ((2 * t - 2) * (2 * t - 2) * ((kBackInOut + 1) * (2 * t - 2) + kBackInOut) + 2) / 2;
        // A sine with a period of 0.3 in t, inside an envelope that doubles every 0.1; the offset
        // 10.75 puts a peak of exactly 1 at t = 1.
        case Ease::InElastic:
            return -std::pow(2.f, 10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
        case Ease::OutElastic:
            return std::pow(2.f, -10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
        // The halves share one sine, which is -1 at t = 0.5, so both give 0.5 there.
        case Ease::InOutElastic: {
            const float s = std::sin((20 * t - 11.125f) * (2 * kPi / 4.5f));
            return t < 0.5f ? -(std::pow(2.f, 20 * t - 10) * s) / 2 : std::pow(2.f, -20 * t + 10) * s / 2 + 1;
        }
        // OutBounce flipped in both time and value; InOutBounce joins the two at half size,
        // meeting at 0.5.
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that is no enumerator, such as a bad cast; it eases linearly.
    return t;
}

// ParseEase knows only the names here, matched exactly and with case, so a new Ease needs an entry
// as well as a case in Interior.
constexpr std::pair<std::string_view, Ease> kNames[] = {
    {"Linear", Ease::Linear},
    {"InSine", Ease::InSine}, {"OutSine", Ease::OutSine}, {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad}, {"OutQuad", Ease::OutQuad}, {"InOutQuad", Ease::InOutQuad},
    {"InCubic", Ease::InCubic}, {"OutCubic", Ease::OutCubic}, {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart}, {"OutQuart", Ease::OutQuart}, {"InOutQuart", Ease::InOutQuart},
    {"InQuint", Ease::InQuint}, {"OutQuint", Ease::OutQuint}, {"InOutQuint", Ease::InOutQuint},
    {"InExpo", Ease::InExpo}, {"OutExpo", Ease::OutExpo}, {"InOutExpo", Ease::InOutExpo},
    {"InCirc", Ease::InCirc}, {"OutCirc", Ease::OutCirc}, {"InOutCirc", Ease::InOutCirc},
    {"InBack", Ease::InBack}, {"OutBack", Ease::OutBack}, {"InOutBack", Ease::InOutBack},
    {"InElastic", Ease::InElastic}, {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic},
    {"InBounce", Ease::InBounce}, {"OutBounce", Ease::OutBounce}, {"InOutBounce", Ease::InOutBounce},
};

}  // namespace

// A NaN t fails the first test and gives 0, so it never reaches Interior.
float ApplyEase(Ease ease, float t) {
    // The ends are exact by definition, so a finished tween lands exactly on its end value.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    return Interior(ease, t);
}

Ease ParseEase(std::string_view name) {
    for (const auto& [text, ease] : kNames)
        if (text == name) return ease;
    Log::Error("Tween: unknown ease \"" + std::string(name) + "\", using OutQuad");
    return kDefaultEase;
}

}  // namespace Engine
