#pragma once

#include <cstdint>

namespace board {

// What the game and its picture helper take in at most; a larger input is refused before it is
// read whole. Signed, so that Qt's sizes and the standard library's compare with them alike.

// A puzzle or position as text, pasted or in a file: a pencil-mark grid in a post is a few KiB.
inline constexpr std::int64_t kMaxPuzzleTextBytes = 64 * 1024;

// A picture: a phone's photo is a few MiB, and the helper decodes it within its memory limit.
inline constexpr std::int64_t kMaxPictureBytes = 40 * 1024 * 1024;

} // namespace board
