// The date format directives of datetostr and datetostrlang, written out here so that
// every platform gives the same text: the output of the GNU C library's strftime in the
// C locale, flags, field widths and the E and O modifiers included.
#pragma once

#include <cstddef>
#include <ctime>

namespace talvo {

// `t` formatted by `format` into `out`, at most `size` - 1 characters and a terminator.
// Returns the length; 0, and an empty text, when the result needs `size` bytes or more.
// %s reads the fields as local time with their tm_isdst, %Z names the zone's standard
// (tm_isdst 0) or daylight saving time (1); the fields carry no offset from UTC, so %z
// is +0000. Nothing without tm_isdst (negative).
std::size_t format_time(char* out, std::size_t size, const char* format, const std::tm& t);

}  // namespace talvo
