#pragma once

#include <string_view>

// The codes the picture helper refuses a picture with, answering "refused <code>". The helper
// speaks no language: the game words each refusal in the player's.
namespace board::refusal {

inline constexpr std::string_view kInputFailed = "input-failed"; // reading standard input failed
inline constexpr std::string_view kTooLarge = "too-large";       // over kMaxPictureBytes
inline constexpr std::string_view kTooManyPixels = "too-many-pixels";
inline constexpr std::string_view kNotAPicture = "not-a-picture";
inline constexpr std::string_view kOutOfMemory = "out-of-memory";
// A grid with a row or column beyond the picture's edge, named by that edge.
inline constexpr std::string_view kCutOffTop = "cut-off-top";
inline constexpr std::string_view kCutOffRight = "cut-off-right";
inline constexpr std::string_view kCutOffBottom = "cut-off-bottom";
inline constexpr std::string_view kCutOffLeft = "cut-off-left";

} // namespace board::refusal
