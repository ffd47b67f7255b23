#pragma once
// HEIF pictures, read with libheif: Qt's image plugins read none of them.

#include "decode.h"

#include <cstdint>
#include <span>

namespace picture {

// The primary image of a HEIF file, turned and mirrored as the file says, in grey. Bytes that are
// no HEIF file, or that libheif cannot decode, are Unreadable; a size over the bound is refused
// from the file's own claim, before anything is decoded.
Decoded decodeHeif(std::span<const std::uint8_t> bytes);

} // namespace picture
