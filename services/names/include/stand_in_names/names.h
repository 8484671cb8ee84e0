/*
 * Holds the names by which the placeholder views find their movies, root classes and buttons.
 */
#pragma once

#include <string_view>

namespace services::banner_view {

// There is no class name here because the banner loads as a plain Clip.
inline constexpr std::string_view moviePath = "stand_ins/banner";

}  // namespace services::banner_view

namespace services::consent_form {

inline constexpr std::string_view moviePath = "stand_ins/consent";
inline constexpr std::string_view className = "ConsentForm";
// The consent form looks for both buttons on frame 1, so the movie must use these exact names
// there.
inline constexpr std::string_view acceptButton = "consent_accept";
inline constexpr std::string_view declineButton = "consent_decline";

}  // namespace services::consent_form

namespace services::interstitial_view {

inline constexpr std::string_view moviePath = "stand_ins/interstitial";
inline constexpr std::string_view className = "InterstitialView";
inline constexpr std::string_view closeButton = "interstitial_close";

}  // namespace services::interstitial_view
