// Helpers every entry point is built from: result blocks, typed result writers,
// timestamp decode and encode, and the NULL policies.
#pragma once

#include "talvo/frame.h"

#include "frame/extended.h"

#include <cstddef>
#include <cstdint>
#include <ctime>

namespace talvo {

// Every non-blob result lives in a block of this size from ib_util_malloc.
inline constexpr std::size_t kBlockSize = 32768;
// The longest text that fits a block with its terminating NUL.
inline constexpr std::size_t kMaxText = kBlockSize - 1;

// π, the double nearest it: the constant itself and the angle conversions.
inline constexpr double kPi = 3.141592653589793;

// Valid timestamps: 0001-01-01 to 9999-12-31, as Modified Julian Day numbers.
inline constexpr std::int64_t kMinDay = -678575;
inline constexpr std::int64_t kMaxDay = 2973483;
// Time of day in 1/10,000 second.
inline constexpr std::uint32_t kTicksPerSecond = 10000;
inline constexpr std::uint32_t kTicksPerDay = 86400u * kTicksPerSecond;

void* new_block();

// Result blocks come from ib_util_malloc, which inside the server allocates from the
// engine's own memory pool, for the server to free. The UDR adapter copies each result
// out of its block before the call returns, so a block can serve call after call: while
// a ThreadBlock lives, the first new_block on this thread returns the thread's own block
// (made on first use, kept until the thread ends), and any further one comes from malloc,
// for whoever takes the result to free() unless ThreadBlock::is_it says it is the
// thread's. A ThreadBlock made while another lives on the thread lends nothing: all its
// blocks come from malloc.
class ThreadBlock {
public:
    ThreadBlock();
    ~ThreadBlock();
    ThreadBlock(const ThreadBlock&) = delete;
    ThreadBlock& operator=(const ThreadBlock&) = delete;

    bool is_it(const void* block) const;

    struct State;  // the thread's, in frame.cpp

private:
    State& state_;
    bool lends_;
};

int* result(int value);
short* result(short value);
double* result(double value);
ISC_TIMESTAMP* result(const ISC_TIMESTAMP& value);
ISC_TIMESTAMP* result(const std::tm& value);  // encoded, whole seconds
ISC_DATE* result_date(ISC_DATE value);
ISC_TIME* result_time(ISC_TIME value);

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

// Text results: SQL NULL (nullptr) when the text does not fit a block.
char* result_text(const char* text);
char* result_text(const char* text, std::size_t length);
// printf into a block; SQL NULL when the output does not fit.
char* result_format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A timestamp on day `day` (MJD) at `time`; SQL NULL outside the valid range.
ISC_TIMESTAMP* result_day(std::int64_t day, ISC_TIME time = 0);

std::tm decode(const ISC_TIMESTAMP* ts);
ISC_TIMESTAMP encode(const std::tm& t);
inline ISC_TIMESTAMP encode_day(std::int64_t day, ISC_TIME time = 0)
{
    return ISC_TIMESTAMP{static_cast<ISC_DATE>(day), time};
}
inline bool valid_day(std::int64_t day) { return day >= kMinDay && day <= kMaxDay; }

// Seconds of the time of day (the fraction dropped).
inline int seconds_of_day(const std::tm& t) { return t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec; }

// True when any of the argument pointers is null (SQL NULL).
template <class... P>
constexpr bool any_null(const P*... p)
{
    return ((p == nullptr) || ...);
}

// The `null` policy: a negative value is SQL NULL and takes no block.
inline int* result_or_null(int value) { return value < 0 ? nullptr : result(value); }

// The threshold policy: lower bound first (it wins), each on only when its flag is 1.
inline int bounded(int value, int lower, int lower_on, int upper, int upper_on)
{
    if (lower_on == 1 && value < lower) return lower;
    if (upper_on == 1 && value > upper) return upper;
    return value;
}

// Whole-unit counts that do not fit 32 bits become the sentinel INT32_MIN.
int int32_or_min(std::int64_t value);
// Truncates toward zero; NaN and values outside 32 bits give INT32_MIN.
int int32_or_min(extended value);

}  // namespace talvo
