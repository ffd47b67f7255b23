#pragma once
// How a HEIF picture (HEIC, what phones store) shows itself in its first bytes, known both to the
// helper that decodes it and to the game, which must take a dropped file for a picture. Plain C++
// with no library behind it, so the game includes it without linking any of the reader.

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace picture {

// Byte layout: a big-endian box size (4), "ftyp" (4), the major brand (4), then a minor version and
// the compatible brands, which are not needed to tell the kind.
inline constexpr std::size_t kHeifSignatureBytes = 12;

// HEVC still pictures and sequences, and the two generic brands that phones also write first.
inline constexpr std::string_view kHeifBrands[] = {"heic", "heix", "heim", "heis", "hevc",
                                                   "hevx", "hevm", "hevs", "mif1", "msf1"};

constexpr bool startsAsHeif(std::string_view head) {
    if (head.size() < kHeifSignatureBytes || head.substr(4, 4) != "ftyp")
        return false;
    const std::string_view brand = head.substr(8, 4);
    return std::find(std::begin(kHeifBrands), std::end(kHeifBrands), brand) !=
           std::end(kHeifBrands);
}

} // namespace picture
