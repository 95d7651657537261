#pragma once

// What the share and review buttons tell the player when the system cannot
// do what was asked, in one place for the translations.
namespace Util::Sns::SnsNotices {

inline constexpr const char* StorePageUnavailable = "The store page cannot be opened right now";
inline constexpr const char* ShareUnavailable = "Sharing is not available right now";

}  // namespace Util::Sns::SnsNotices
