#pragma once

// The ad SDK's event messages. A message is the event's name, then for some
// events more fields after a "|": "rewardApproved|20" carries the amount.
// No name is part of another, so a receiver may test a message by "contains".
namespace Sdk::AdEvents {

inline constexpr const char* InterstitialLoaded = "interstitialLoaded";
inline constexpr const char* InterstitialLoadFailed = "interstitialLoadFailed";
inline constexpr const char* InterstitialHidden = "interstitialHidden";
inline constexpr const char* RewardedVideoLoaded = "rewardedVideoLoaded";
inline constexpr const char* RewardedVideoLoadFailed = "rewardedVideoLoadFailed";
inline constexpr const char* RewardApproved = "rewardApproved";
inline constexpr const char* RewardedVideoClosedEarly = "rewardedVideoClosedEarly";
inline constexpr const char* RewardedVideoHidden = "rewardedVideoHidden";

inline constexpr char FieldSeparator = '|';

}  // namespace Sdk::AdEvents
