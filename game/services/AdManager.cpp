/*
 * Passes ad requests to the SDK and turns the SDK's event text back into answers for the
 * requesters. A request parks its callback in a member; it runs at once when nothing can be shown,
 * or later when a hidden event comes in through OnMessage and onAdEventReceived. An approved
 * reward waits in rewardAmount until the hidden event hands it over. In editor mode requests never
 * reach the SDK.
 */
#include "game/services/AdManager.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "game/shell/GameSettings.h"
#include "game/text/GameLanguage.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/ads/AdSdk.h"

namespace {

bool Contains(const std::string& text, const char* event) { return text.find(event) != std::string::npos; }

// The second "|"-separated field of a message, if it has one.
std::optional<std::string> SecondField(const std::string& message) {
    const auto first = message.find(Sdk::AdEvents::FieldSeparator);
    if (first == std::string::npos) return std::nullopt;
    // In "a|7|b" the separators are at 1 and 3, so one character from index 2 is taken: "7".
    // Without a second separator the field runs to the end of the message.
    const auto second = message.find(Sdk::AdEvents::FieldSeparator, first + 1);
    return message.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

std::string Trimmed(const std::string& text) {
    const auto begin = text.find_first_not_of(" \t");
    // Blank text ends here; substr would throw if it were given npos as its start.
    if (begin == std::string::npos) return {};
    return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

// A decimal amount, truncated toward zero; none unless the whole field is a
// number, not negative, and within a 32-bit int. Read with strtod, as the
// browser build's standard library has no floating-point from_chars; what
// strtod takes beyond a plain decimal (a plus sign, blanks, hexadecimal) is
// refused first.
std::optional<int> ParseAmount(const std::string& field) {
    const std::string text = Trimmed(field);
    const bool isPlainDecimal = !text.empty() && text.find_first_of("xX") == std::string::npos &&
                                (std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-' || text[0] == '.');
    if (!isPlainDecimal) return std::nullopt;
    char* stop = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // refuse a good number.
    errno = 0;
    const double value = std::strtod(text.c_str(), &stop);
    // The stop test refuses trailing text such as "12abc"; isfinite catches "-inf", which passes
    // the first-character test above.
    if (errno == ERANGE || stop != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
    const double truncated = std::trunc(value);
    // The sign is tested before truncation, so "-0.5" is refused rather than read as 0, while
    // "12.9" gives 12. The upper bound must hold before the cast, because converting an
    // out-of-range double to int is undefined.
    if (value < 0 || truncated > INT_MAX) return std::nullopt;
    return static_cast<int>(truncated);
}

}  // namespace

Sdk::AdSdk& AdManager::Ads() { return Sdk::AdSdk::Current(); }

int AdManager::ShowInterstitialNeedCount() const {
    return GameLanguages::OfDevice() == GameLanguage::Japanese ? InterstitialNeedCountJapanese : InterstitialNeedCount;
}

void AdManager::Awake() {
    if (!RegisterPersistent()) return;
    if (isEditor) return;
    Ads().SetSdkKey(GameSettings::Current().AdSdkKey());
    Ads().Initialize();
    Ads().SetEventReceiver(ReceiverName);
    // Comes after the receiver is set, since the loaded flags change only through the events it is
    // sent.
    Preload();
}

void AdManager::ShowBanner() {
    if (!isEditor) Ads().ShowBanner(Sdk::BannerPosition::BottomCenter);
}

void AdManager::Preload() {
    if (isEditor) return;
    if (!isLoadedInterstitial) Ads().PreloadInterstitial();
    if (!isLoadedReward) Ads().LoadRewardedVideo();
}

void AdManager::ShowInterstitial(std::function<void()> onClose) {
    if (isEditor) {
        if (onClose) onClose();
        return;
    }
    // Stored before anything is shown, because OnInterstitialHidden takes the callback from this
    // member.
    OnCloseInterstitial = std::move(onClose);
    ++callInterstitialCount;
    // With a need count of 3, the first two requests are answered at once and the third resets the
    // count and tries to show an ad.
    if (callInterstitialCount >= ShowInterstitialNeedCount()) {
        // Due: the cycle restarts whether or not an interstitial is ready.
        callInterstitialCount = 0;
        if (Ads().IsInterstitialAvailable()) {
            Ads().ShowInterstitial();
            return;
        }
    }
    // The member is emptied before the call, so a callback that makes a new request does not have
    // its new callback wiped afterwards.
    auto callback = std::exchange(OnCloseInterstitial, nullptr);
    if (callback) callback();
}

void AdManager::ShowRewardedInterstitial(std::function<void(int)> onClose) {
    if (isEditor) {
        if (onClose) onClose(0);
        return;
    }
    OnCloseRewardInterstitial = std::move(onClose);
    if (Ads().IsRewardedVideoReady()) {
        Ads().ShowRewardedVideo();
        return;
    }
    auto callback = std::exchange(OnCloseRewardInterstitial, nullptr);
    if (callback) callback(0);
}

void AdManager::OnMessage(const std::string& method, const std::string& text) {
    if (method == Sdk::AdSdk::EventMethod) onAdEventReceived(text);
}

void AdManager::onAdEventReceived(const std::string& ev) {
    using namespace Sdk::AdEvents;
    // Events are recognised by substring, and these tests are independent, so one message may
    // trigger several of them.
    if (Contains(ev, InterstitialLoaded)) isLoadedInterstitial = true;
    if (Contains(ev, RewardedVideoLoaded)) isLoadedReward = true;
    if (Contains(ev, InterstitialLoadFailed)) isLoadedInterstitial = false;
    if (Contains(ev, RewardedVideoLoadFailed)) isLoadedReward = false;
    if (Contains(ev, InterstitialHidden)) OnInterstitialHidden();

    // At most one of these branches runs, and approval wins. An early close only clears the
    // amount; the requester is answered by the hidden event.
    if (Contains(ev, RewardApproved))
        OnRewardApproved(ev);
    else if (Contains(ev, RewardedVideoClosedEarly))
        rewardAmount = 0;
    else if (Contains(ev, RewardedVideoHidden))
        OnRewardedVideoHidden();
}

void AdManager::OnInterstitialHidden() {
    auto callback = std::exchange(OnCloseInterstitial, nullptr);
    if (callback) callback();
    Ads().PreloadInterstitial();
}

// The amount comes from outside: anything but a whole, non-negative 32-bit
// amount is refused, and the amount approved so far stands.
void AdManager::OnRewardApproved(const std::string& ev) {
    const auto field = SecondField(ev);
    const auto amount = field ? ParseAmount(*field) : std::nullopt;
    if (!amount) {
        Engine::Log::Error("Ad reward approval without a valid amount: \"" + ev + "\"");
        return;
    }
    rewardAmount = *amount;
}

void AdManager::OnRewardedVideoHidden() {
    // Taking the amount resets it, so a reward of 10 is reported once and cannot carry over to the
    // next video.
    const int amount = std::exchange(rewardAmount, 0);
    auto callback = std::exchange(OnCloseRewardInterstitial, nullptr);
    if (callback) callback(amount);
    Ads().LoadRewardedVideo();
}

void AdManager::WriteState(nlohmann::ordered_json& out) const {
    out["CallInterstitialCount"] = callInterstitialCount;
    out["InterstitialNeedCount"] = ShowInterstitialNeedCount();
    out["RewardAmount"] = rewardAmount;
    out["IsEditor"] = isEditor;
    out["IsLoadedInterstitial"] = isLoadedInterstitial;
    out["IsLoadedReward"] = isLoadedReward;
}
