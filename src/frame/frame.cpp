/*
 * Hands out fixed-size result blocks, fills them with typed values or text, and converts between
 * timestamps and calendar fields. The writers get memory through new_block, which follows a
 * thread-local state: ib_util_malloc by default and, under a ThreadBlock, the thread's own block
 * once, then malloc. A failed allocation passes through as a null result.
 */
#include "frame/frame.h"

#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace talvo {

// Where this thread's new_block takes its blocks.
struct ThreadBlock::State {
    enum class Source { server, lent, malloc } source = Source::server;
    void* block = nullptr;  // the thread's block, once made
    ~State() { std::free(block); }
};

namespace {
thread_local ThreadBlock::State thread_blocks;
}  // namespace

void* new_block()
{
    ThreadBlock::State& state = thread_blocks;
    switch (state.source) {
    case ThreadBlock::State::Source::server: return ib_util_malloc(kBlockSize);
    case ThreadBlock::State::Source::lent:
        // If this malloc fails, block stays null, so the next lending ThreadBlock tries again.
        if (!state.block) state.block = std::malloc(kBlockSize);
        state.source = ThreadBlock::State::Source::malloc;
        return state.block;
    case ThreadBlock::State::Source::malloc: break;
    }
    return std::malloc(kBlockSize);
}

// lends_ must be read from the state before the body changes it: only a guard that finds the
// source at server lends.
ThreadBlock::ThreadBlock() : state_(thread_blocks), lends_(state_.source == State::Source::server)
{
    state_.source = lends_ ? State::Source::lent : State::Source::malloc;
}

ThreadBlock::~ThreadBlock()
{
    // A nested guard restores nothing, so the outer one's later blocks keep coming from malloc
    // until it ends.
    if (lends_) state_.source = State::Source::server;
}

bool ThreadBlock::is_it(const void* block) const { return lends_ && block && block == state_.block; }

namespace {
template <class T>
T* store(const T& value)
{
    T* block = static_cast<T*>(new_block());
    if (block) *block = value;
    return block;
}
}  // namespace

int* result(int value) { return store(value); }
short* result(short value) { return store(value); }
double* result(double value) { return store(value); }
ISC_TIMESTAMP* result(const ISC_TIMESTAMP& value) { return store(value); }
ISC_TIMESTAMP* result(const std::tm& value) { return store(encode(value)); }
// Named apart from result because ISC_DATE is a typedef of a plain integer and would pick the int
// overload.
ISC_DATE* result_date(ISC_DATE value) { return store(value); }
ISC_TIME* result_time(ISC_TIME value) { return store(value); }

char* result_text(const char* text) { return result_text(text, std::strlen(text)); }

char* result_text(const char* text, std::size_t length)
{
    return build_text(length, [text, length](char* block) { std::memcpy(block, text, length); });
}

char* result_format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list again;
    // The measuring call uses up args, so the writing call needs its own copy.
    va_copy(again, args);
    // Measure first: a block is taken only when the text fits.
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    char* block = nullptr;
    if (length >= 0 && static_cast<std::size_t>(length) <= kMaxText) {
        block = static_cast<char*>(new_block());
        if (block) std::vsnprintf(block, kBlockSize, format, again);
    }
    va_end(again);
    return block;
}

ISC_TIMESTAMP* result_day(std::int64_t day, ISC_TIME time)
{
    // Checked in 64 bits, before encode_day narrows the day to ISC_DATE.
    if (!valid_day(day)) return nullptr;
    return result(encode_day(day, time));
}

// The calendar fields of a valid timestamp in closed form (Hinnant's civil_from_days),
// as the client library fills them: every other field zero. Records outside the valid
// range are the client library's to decode, whatever it makes of them.
std::tm decode(const ISC_TIMESTAMP* ts)
{
    std::tm t{};
    const std::int64_t day = ts->timestamp_date;
    const ISC_TIME time = ts->timestamp_time;
    if (!valid_day(day) || time >= kTicksPerDay) {
        isc_decode_timestamp(ts, &t);
        return t;
    }
    // Days from 1 March of year 0 (MJD 0 is 17 November 1858, a Wednesday), never
    // negative for a valid day: eras of 400 years of 146,097 days, and in each the year
    // from 1 March.
    const auto z = static_cast<std::uint32_t>(day + 678881);
    // Day -678575 gives z = 306, era 0, year_of_era 0 and from_march 306, so month_from_march is
    // 10: January, of year 0 + 1, day 306 - 306 + 1 = 1.
    const std::uint32_t era = z / 146097;
    const std::uint32_t of_era = z - era * 146097;
    // Takes out the leap days so that 365 divides evenly. The last term matters on an era's final
    // day: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
    const std::uint32_t year_of_era = (of_era - of_era / 1460 + of_era / 36524 - of_era / 146096) / 365;
    const std::uint32_t from_march = of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    const std::uint32_t month_from_march = (5 * from_march + 2) / 153;
    const bool january_or_february = month_from_march >= 10;
    const std::uint32_t year = year_of_era + era * 400 + january_or_february;
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    t.tm_year = static_cast<int>(year) - 1900;
    t.tm_mon = static_cast<int>(january_or_february ? month_from_march - 10 : month_from_march + 2);
    t.tm_mday = static_cast<int>(from_march - (153 * month_from_march + 2) / 5 + 1);
    t.tm_yday = static_cast<int>(january_or_february ? from_march - 306 : from_march + 59 + leap);
    // MJD 0 has z = 678881, a multiple of 7, so adding 3 gives 3, Wednesday.
    t.tm_wday = static_cast<int>((z + 3) % 7);
    t.tm_hour = static_cast<int>(time / (3600 * kTicksPerSecond));
    t.tm_min = static_cast<int>(time / (60 * kTicksPerSecond) % 60);
    t.tm_sec = static_cast<int>(time / kTicksPerSecond % 60);
    return t;
}

ISC_TIMESTAMP encode(const std::tm& t)
{
    ISC_TIMESTAMP ts{};
    isc_encode_timestamp(&t, &ts);
    return ts;
}

int int32_or_min(std::int64_t value) { return value < INT_MIN || value > INT_MAX ? INT_MIN : static_cast<int>(value); }

int int32_or_min(extended value)
{
    // NaN compares false with both limits and would pass the range check below.
    if (isnan_ext(value)) return INT_MIN;
    // Truncating before the check lets 2147483647.9 through as 2147483647.
    const extended whole = trunc_ext(value);
    if (whole < INT_MIN || whole > INT_MAX) return INT_MIN;
    return static_cast<int>(to_int64(whole));
}

}  // namespace talvo

TALVO_EXPORT ISC_TIMESTAMP* gen_ib_date(struct tm* t) { return talvo::result(*t); }
