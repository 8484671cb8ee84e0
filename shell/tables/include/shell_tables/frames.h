#pragma once

#include <string_view>

#include "runtime/movie.h"

// The movies of the shell, their root classes, and the frames on which their timelines stand.
namespace shell {

using runtime::Frame;

namespace launcher {
inline constexpr std::string_view moviePath = "launcher";
inline constexpr std::string_view className = "LauncherTimeline";
inline constexpr Frame startFrame = 1;
inline constexpr Frame tappedFrame = 5;
}  // namespace launcher

namespace content {
inline constexpr std::string_view moviePath = "00";
inline constexpr std::string_view className = "ContentTimeline";
inline constexpr Frame menuFrame = 1;
}  // namespace content

namespace screen {
inline constexpr Frame setUpFrame = 1;
inline constexpr Frame readyFrame = 5;
inline constexpr Frame requestAdvertFrame = 10;
inline constexpr Frame showAdvertFrame = 15;
inline constexpr Frame noAdvertFrame = 20;
}  // namespace screen

namespace loader_button {
inline constexpr Frame idleFrame = 1;
inline constexpr Frame shownFrame = 5;
inline constexpr Frame hiddenFrame = 10;
inline constexpr Frame shownAgainFrame = 15;
}  // namespace loader_button

namespace instructions {
inline constexpr std::string_view className = "InstructionsTimeline";
}  // namespace instructions

namespace rate_page {
inline constexpr std::string_view className = "RatePageTimeline";
inline constexpr Frame mainFrame = 2;
inline constexpr Frame firstGroupFrame = 5;
inline constexpr Frame secondGroupFrame = 10;
}  // namespace rate_page

}  // namespace shell
