// The limit of a spreadsheet field, which the string and the blob form both keep.
#pragma once

#include <cstddef>

namespace talvo {

// Spreadsheet fields hold at most this many bytes between their quotes.
inline constexpr std::size_t kFieldContent = 31997;

}  // namespace talvo
