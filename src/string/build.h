// Text results written straight into the result block once their length is known.
#pragma once

#include "frame/frame.h"

#include <cstddef>

namespace talvo {

// A text result of `length` bytes that fill(block) writes: SQL NULL, and no block
// taken, when it would not fit.
template <class Fill>
char* build_text(std::size_t length, Fill fill)
{
    if (length > kMaxText) return nullptr;
    char* block = static_cast<char*>(new_block());
    if (!block) return nullptr;
    fill(block);
    block[length] = '\0';
    return block;
}

}  // namespace talvo
