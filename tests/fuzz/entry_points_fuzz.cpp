// libFuzzer target over every SQL entry point of the module.
//
// Build and run (clang only; not part of the normal build; CI runs it for 60 s as the
// ctest test fuzz.entry_points, from the seeds in tests/fuzz/corpus):
//   CC=clang CXX=clang++ cmake -S . -B build-fuzz -DTALVO_FUZZ=ON -DTALVO_TESTS=OFF
//   cmake --build build-fuzz -j2 --target entry_points_fuzz
//   mkdir -p /tmp/talvo-corpus
//   UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
//     ./build-fuzz/tests/fuzz/entry_points_fuzz /tmp/talvo-corpus \
//       -max_len=50000 -timeout=5 -jobs=1 -max_total_time=600
// Replay one input: ./build-fuzz/tests/fuzz/entry_points_fuzz crash-<hash>
// A failed check prints the call and its arguments; for a sanitizer report, replay
// with TALVO_FUZZ_VERBOSE=1 to print every call before it runs.
// Keep grown corpora and crash files out of the repository; only the small seeds live there.
//
// Input layout: two bytes pick the entry point (across all tables below), then each
// argument is read in order. Every argument starts with a tag byte: 15 (mod 16) gives a null
// pointer (SQL NULL), the others choose between edge values and raw input bytes
// (an input that runs out gives the first edge value, never NULL).
// Checks after each call: a text result is at most 32,767 bytes, every result block
// is 32,768 bytes, and the call takes less than a second.

#include "talvo/ages.h"
#include "talvo/arith.h"
#include "talvo/bounds.h"
#include "talvo/case.h"
#include "talvo/date.h"
#include "talvo/extract.h"
#include "talvo/feasts.h"
#include "talvo/integer.h"
#include "talvo/lang.h"
#include "talvo/names.h"
#include "talvo/periods.h"
#include "talvo/phonetic.h"
#include "talvo/rounding.h"
#include "talvo/transcendental.h"
#include "talvo/words.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <sanitizer/allocator_interface.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <regex>
#include <set>
#include <string>
#include <tuple>

namespace {

constexpr std::size_t kBlock = 32768;
constexpr std::int32_t kMinDay = -678575;   // 0001-01-01
constexpr std::int32_t kMaxDay = 2973483;   // 9999-12-31
constexpr std::uint32_t kTicksPerDay = 864000000u;

using In = FuzzedDataProvider;

template <class T, std::size_t N>
T pick(In& in, const T (&values)[N])
{
    return values[in.ConsumeIntegralInRange<std::size_t>(0, N - 1)];
}

// One argument of kind T: the value it holds and the pointer passed for it.
template <class T>
struct Arg;

// The tag byte every argument starts with; 15 (mod 16) is SQL NULL.
template <class T>
struct Nullable {
    bool null;
    T value{};
    explicit Nullable(In& in) : null(in.ConsumeIntegral<std::uint8_t>() % 16 == 15) {}
    const T* get() const { return null ? nullptr : &value; }
    // Prints NULL and answers true for SQL NULL.
    bool show_null() const { return null && std::fprintf(stderr, " NULL"); }
};

template <>
struct Arg<const int*> : Nullable<int> {
    explicit Arg(In& in) : Nullable(in)
    {
        if (null) return;
        static const int edges[] = {0,      1,     -1,     2,      -2,    INT_MIN, INT_MAX, INT_MIN + 1, INT_MAX - 1,
                                    32767,  32768, -32768, -32769, 65535, 65536,   7,       12,          13,
                                    24,     31,    32,     53,     59,    60,      99,      100,         1582,
                                    1899,   1900,  2000,   9999,   10000, 255,     256,     86400,       -86400};
        switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0: value = pick(in, edges); break;
        case 1: value = in.ConsumeIntegralInRange(-64, 64); break;
        case 2: value = in.ConsumeIntegralInRange(-20000, 20000); break;
        default: value = in.ConsumeIntegral<int>(); break;
        }
    }
    void show() const { show_null() || std::fprintf(stderr, " %d", value); }
};

template <>
struct Arg<const double*> : Nullable<double> {
    explicit Arg(In& in) : Nullable(in)
    {
        if (null) return;
        using L = std::numeric_limits<double>;
        static const double edges[] = {L::quiet_NaN(), -L::quiet_NaN(), L::infinity(), -L::infinity(), 0.0, -0.0,
                                       L::denorm_min(), -L::denorm_min(), L::min(), -L::min(), 1e308, -1e308,
                                       L::max(), -L::max(), 0.5, -0.5, 1.5, 2.5, -2.5, 0.49999999999999994,
                                       1e15 + 0.5, 9007199254740993.0, 4503599627370495.5, 2147483647.5,
                                       2147483648.0, -2147483648.5, -2147483649.0, 1e20, 1e-20, 0.005, 0.015,
                                       1.005, 2.675, 86399.99995, 1.0 / 3, 23.999999, 24.0, 1e300};
        switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0: value = pick(in, edges); break;
        case 1:   // near a half: n + 0.5 moved by a few units in the last place
            value = std::nextafter(in.ConsumeIntegralInRange(-100000, 100000) + 0.5,
                                   in.ConsumeBool() ? L::infinity() : -L::infinity());
            break;
        case 2: value = in.ConsumeFloatingPoint<double>(); break;
        default: {
            std::uint64_t bits = in.ConsumeIntegral<std::uint64_t>();
            std::memcpy(&value, &bits, sizeof value);
        }
        }
    }
    void show() const { show_null() || std::fprintf(stderr, " %.17g", value); }
};

template <>
struct Arg<const ISC_TIMESTAMP*> : Nullable<ISC_TIMESTAMP> {
    explicit Arg(In& in) : Nullable(in)
    {
        if (null) return;
        static const std::int32_t days[] = {kMinDay, kMaxDay, kMinDay - 1, kMaxDay + 1, 0, -1, 15020, 55197,
                                            INT_MIN, INT_MAX, -15020, 2299160 - 2400001};
        static const std::uint32_t times[] = {0, 1, 9999, 10000, kTicksPerDay - 1, kTicksPerDay, UINT32_MAX};
        switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0:
        case 1:
            value.timestamp_date = in.ConsumeIntegralInRange(kMinDay, kMaxDay);
            value.timestamp_time = in.ConsumeIntegralInRange(0u, kTicksPerDay - 1);
            break;
        case 2:
            value.timestamp_date = pick(in, days);
            value.timestamp_time = pick(in, times);
            break;
        default:
            value.timestamp_date = in.ConsumeIntegral<std::int32_t>();
            value.timestamp_time = in.ConsumeIntegral<std::uint32_t>();
        }
    }
    void show() const
    {
        show_null() || std::fprintf(stderr, " {%d,%u}", static_cast<int>(value.timestamp_date),
                                    static_cast<unsigned>(value.timestamp_time));
    }
};

template <>
struct Arg<const ISC_TIME*> : Nullable<ISC_TIME> {
    explicit Arg(In& in) : Nullable(in)
    {
        if (null) return;
        value = in.ConsumeBool() ? in.ConsumeIntegralInRange(0u, kTicksPerDay - 1) : in.ConsumeIntegral<std::uint32_t>();
    }
    void show() const { show_null() || std::fprintf(stderr, " %u", static_cast<unsigned>(value)); }
};

// Text: bytes 1..255 (a zero byte from the input becomes 1), 0 to 40,000 long;
// long texts repeat a short piece of the input.
template <>
struct Arg<const char*> : Nullable<std::string> {
    explicit Arg(In& in) : Nullable(in)
    {
        if (null) return;
        if (in.ConsumeIntegralInRange(0, 7) == 0) {
            std::size_t length = in.ConsumeIntegralInRange<std::size_t>(0, 40000);
            std::string piece = in.ConsumeRandomLengthString(16);
            if (piece.empty()) piece = "a";
            while (value.size() < length) value += piece;
            value.resize(length);
        } else {
            value = in.ConsumeRandomLengthString(40000);
        }
        for (char& c : value)
            if (c == '\0') c = '\1';
    }
    const char* get() const { return null ? nullptr : value.c_str(); }
    void show() const
    {
        if (show_null()) return;
        std::fprintf(stderr, " \"");
        for (std::size_t i = 0; i < value.size() && i < 200; ++i) {
            unsigned char c = static_cast<unsigned char>(value[i]);
            c >= 32 && c < 127 && c != '"' && c != '\\' ? std::fputc(c, stderr) : std::fprintf(stderr, "\\x%02x", c);
        }
        std::fprintf(stderr, "\"%s(%zu bytes)", value.size() > 200 ? "... " : "", value.size());
    }
};

// r_c hands back its own argument.
template <>
struct Arg<char*> : Arg<const char*> {
    using Arg<const char*>::Arg;
    char* get() { return null ? nullptr : value.data(); }
};

template <class F>
struct Entry {
    const char* name;
    F fn;
    bool library_owned;   // the result is the library's own (r_c, intern_getlang)
};

[[noreturn]] void fault(const char* name, const char* what)
{
    std::fprintf(stderr, "\nFAULT in %s: %s\n", name, what);
    std::abort();
}

// The fault found in a result, or nullptr.
template <class R>
const char* result_fault(R* r, bool library_owned)
{
    // r_c hands back its argument and intern_getlang its own text: no block to check.
    if (!r || library_owned) return nullptr;
    if (__sanitizer_get_allocated_size(r) != kBlock) return "result block is not 32,768 bytes";
    if constexpr (std::is_same_v<R, char>) {
        if (strnlen(r, kBlock) > kBlock - 1) return "text result longer than 32,767 bytes";
    }
    return nullptr;
}

template <class R, class... A>
void invoke(const Entry<R* (*)(A...)>& e, In& in)
{
    std::tuple<Arg<A>...> args{Arg<A>(in)...};
    static const bool verbose = std::getenv("TALVO_FUZZ_VERBOSE") != nullptr;
    auto show = [&] {
        std::fprintf(stderr, "%s(", e.name);
        std::apply([](auto&... a) { (a.show(), ...); }, args);
        std::fprintf(stderr, " )\n");
    };
    if (verbose) show();
    auto start = std::chrono::steady_clock::now();
    R* r = std::apply([&](auto&... a) { return e.fn(a.get()...); }, args);
    const char* what = std::chrono::steady_clock::now() - start > std::chrono::seconds(1)
                           ? "call took more than a second"
                           : result_fault(r, e.library_owned);
    if (what) {
        if (!verbose) show();
        fault(e.name, what);
    }
    if (r && !e.library_owned) std::free(r);
}

#define E(f) {#f, &f, false}
#define E_OWNED(f) {#f, &f, true}

using TS = const ISC_TIMESTAMP*;
using TM = const ISC_TIME*;
using I = const int*;
using D = const double*;
using S = const char*;

#define AGE_PAIR_ENTRIES(unit, plain, null, threshold, thresholdnull, between) E(plain), E(null), E(between),
#define AGE_THRESHOLD_ENTRIES(unit, plain, null, threshold, thresholdnull, between) E(threshold), E(thresholdnull),
#define BOUND_ENTRY(name, ...) E(name),

const Entry<ISC_DATE* (*)(I, I, I)> kDateOfInts[] = {E(encodedate), E(encodedatenull)};
const Entry<ISC_TIME* (*)(S)> kTimeOfText[] = {E(strtotime)};
const Entry<ISC_TIME* (*)(I, I, I)> kTimeOfInts[] = {E(encodetime), E(encodetimenull)};
const Entry<ISC_TIMESTAMP* (*)(TS)> kTsOfTs[] = {
    E(utc2local), E(local2utc), E(striptime), E(stripdate),
    TALVO_WEEK_BOUNDS(BOUND_ENTRY) TALVO_PERIOD_BOUNDS(BOUND_ENTRY)};
const Entry<ISC_TIMESTAMP* (*)(TS, TS)> kTsOfTsTs[] = {E(mindate), E(maxdate)};
const Entry<ISC_TIMESTAMP* (*)(TS, I)> kTsOfTsInt[] = {E(addsecond), E(addminute), E(addhour), E(addday),
                                                       E(addweek),   E(addmonth),  E(addyear)};
const Entry<ISC_TIMESTAMP* (*)(TS, I, I, I)> kTsOfTs3Int[] = {E(incdate)};
const Entry<ISC_TIMESTAMP* (*)(TS, I, I, I, I, I, I)> kTsOfTs6Int[] = {E(incdatetime)};
const Entry<ISC_TIMESTAMP* (*)(D)> kTsOfDouble[] = {E(doubletodate), E(doubletotime)};
const Entry<ISC_TIMESTAMP* (*)(I)> kTsOfInt[] = {
    E(osterdatum),        E(ostermontag), E(ostersamstag),    E(karfreitag),     E(gruendonnerstag),
    E(palmsonntag),       E(aschermittwoch), E(karnevalsdienstag), E(rosenmontag), E(weiberfastnacht),
    E(himmelfahrt),       E(pfingstsonntag), E(pfingstmontag),  E(fronleichnam)};
const Entry<ISC_TIMESTAMP* (*)(I, I)> kTsOfIntInt[] = {E(firstdaywoy), E(lastdaywoy), E(firstdaykw), E(lastdaykw)};
const Entry<ISC_TIMESTAMP* (*)(I, I, I)> kTsOf3Int[] = {E(r_encodedate)};
const Entry<ISC_TIMESTAMP* (*)(I, I, I, I, I, I)> kTsOf6Int[] = {E(encodetimestamp), E(r_encodedatetime)};
const Entry<char* (*)()> kTextOfNothing[] = {E(dsqm), E(sqm), E(dqm), E(nbsp), E(tab), E(lf), E(crlf),
                                             E_OWNED(intern_getlang), E(oslanguage)};
const Entry<char* (*)(char*)> kTextOfOwnText[] = {E_OWNED(r_c)};
const Entry<char* (*)(TS)> kTextOfTs[] = {E(woy), E(woyiso), E(cdowlong), E(cdowshort), E(cmonthlong), E(cmonthshort)};
const Entry<char* (*)(TS, S)> kTextOfTsText[] = {E(cdowlonglang), E(cdowshortlang), E(cmonthlonglang),
                                                 E(cmonthshortlang), E(datetostr)};
const Entry<char* (*)(TS, S, S)> kTextOfTs2Text[] = {E(datetostrlang)};
const Entry<char* (*)(S)> kTextOfText[] = {E(upper), E(lower),  E(rupper), E(rlower), E(rlatin),  E(propercase),
                                           E(collatebr), E(rot13), E(reverse), E(ltrim), E(rtrim), E(lrtrim),
                                           E(soundex), E(gsoundex)};
const Entry<char* (*)(S, TS)> kTextOfTextTs[] = {E(gformatd)};
const Entry<char* (*)(S, S)> kTextOf2Text[] = {E(repeattrim), E(addperiod), E(subperiod)};
const Entry<char* (*)(S, S, I)> kTextOf2TextInt[] = {E(padleft), E(padright), E(padcenter)};
const Entry<char* (*)(S, I)> kTextOfTextInt[] = {E(keyup),     E(left),      E(right),     E(strrm),
                                                 E(strrepeat), E(strofchar), E(successor), E(predecessor)};
const Entry<char* (*)(S, I, S)> kTextOfTextIntText[] = {E(r_padleft), E(r_padright)};
const Entry<char* (*)(S, I, I)> kTextOfText2Int[] = {E(mid), E(strcopy), E(mid1)};
const Entry<char* (*)(S, I, I, S)> kTextOfText2IntText[] = {E(strstuff)};
const Entry<char* (*)(D)> kTextOfDouble[] = {E(euroval), E(dollarval)};
const Entry<char* (*)(D, S)> kTextOfDoubleText[] = {E(inputval)};
const Entry<char* (*)(D, I)> kTextOfDoubleInt[] = {E(fixedpoint)};
const Entry<char* (*)(D, I, S)> kTextOfDoubleIntText[] = {E(numinwords)};
const Entry<char* (*)(D, I, S, S)> kTextOfDoubleInt2Text[] = {E(fixedpointlang)};
const Entry<char* (*)(I)> kTextOfInt[] = {E(space), E(character), E(seconds2period)};
const Entry<double* (*)()> kDoubleOfNothing[] = {E(tzvalue_to_utc), E(f_rand)};
const Entry<double* (*)(TS)> kDoubleOfTs[] = {E(datetodouble), E(timetodouble)};
const Entry<double* (*)(TS, TS, S)> kDoubleOfTsTsText[] = {E(zeitdifferenz)};
const Entry<double* (*)(D)> kDoubleOfDouble[] = {
    E(r_z),       E(doubleabs),  E(rappenrundung), E(f_floor),    E(f_ceiling),  E(f_frac),     E(f_exp),
    E(f_ln),      E(f_log10),    E(f_sqrt),        E(sinhyp),     E(coshyp),     E(tanhyp),     E(cothyp),
    E(arsinh),    E(arcosh),     E(artanh),        E(arcoth),     E(sin_rad),    E(cos_rad),    E(tan_rad),
    E(cot_rad),   E(sin_deg),    E(cos_deg),       E(tan_deg),    E(cot_deg),    E(arcsin_rad), E(arccos_rad),
    E(arcsin_deg), E(arccos_deg), E(arctan_rad),   E(arctan_deg), E(arccot_rad), E(arccot_deg)};
const Entry<double* (*)(D, D)> kDoubleOf2Double[] = {E(minnum), E(maxnum), E(roundfloat), E(prozente),
                                                     E(f_power), E(f_log), E(arctan2_rad)};
const Entry<double* (*)(D, D, D)> kDoubleOf3Double[] = {E(r_dividezero)};
const Entry<double* (*)(D, I)> kDoubleOfDoubleInt[] = {E(zahlrunden), E(softround), E(roundtoeven)};
const Entry<double* (*)(I)> kDoubleOfInt[] = {E(fact)};
const Entry<double* (*)(I, I)> kDoubleOf2Int[] = {E(doublerandom)};
const Entry<int* (*)(TS)> kIntOfTs[] = {
    E(year),      E(month),     E(quarter), E(dayofmonth), E(hour),       E(minute), E(second),
    E(millisecond), E(dayofweek), E(r_weekday), E(r_dow),  E(dayofyear),  E(r_yearday), E(isleapyear),
    E(dtime),     E(week),      E(weekofyear), E(yearofyear), E(kalenderwoche)};
const Entry<int* (*)(TS, TS)> kIntOfTsTs[] = {TALVO_AGE_UNITS(AGE_PAIR_ENTRIES) E(equaldate), E(equaldatetime),
                                              E(indminutesbetween)};
const Entry<int* (*)(TS, TS, TM, I, TM, I)> kIntOfIndThr[] = {E(indminutesbetweenthr)};
const Entry<int* (*)(TS, TS, TS, I, TS, I)> kIntOfIndThrib[] = {E(indminutesbetweenthrib)};
const Entry<int* (*)(TS, TS, I)> kIntOfTsTsInt[] = {E(ageinworkingdays), E(workingdaysbetween), E(countweekdays)};
const Entry<int* (*)(TS, TS, I, I, I, I)> kIntOfThreshold[] = {TALVO_AGE_UNITS(AGE_THRESHOLD_ENTRIES)};
const Entry<int* (*)(TS, TS, I, I, I, I, I)> kIntOfWorkingThreshold[] = {E(ageinworkingdaysthreshold)};
const Entry<int* (*)(S)> kIntOfText[] = {E(stringlength), E(period2seconds)};
const Entry<int* (*)(D)> kIntOfDouble[] = {E(f_sign), E(f_round), E(f_truncate)};
const Entry<int* (*)(D, D)> kIntOf2Double[] = {E(equalfloat)};
const Entry<int* (*)(I)> kIntOfInt[] = {E(r_isleapyear), E(f_bin_not), E(evenodd), E(integerabs), E(getrandom)};
const Entry<int* (*)(I, I)> kIntOf2Int[] = {E(daysofmonth), E(lastday),      E(f_bin_and),    E(f_bin_or), E(f_bin_xor),
                                            E(f_bin_shl),   E(f_bin_shr),    E(r_getbit),     E(equalinteger),
                                            E(isdivisibleby), E(modulo),     E(r_div),        E(intrandom)};
const Entry<int* (*)(I, I, I)> kIntOf3Int[] = {E(r_setbit)};
const Entry<short* (*)(S)> kShortOfText[] = {E(ord)};

struct Group {
    std::size_t size;
    void (*run)(std::size_t i, In& in);
    const char* (*name)(std::size_t i);
};

#define G(table)                                                                \
    Group{std::size(table), [](std::size_t i, In& in) { invoke(table[i], in); }, \
          [](std::size_t i) { return table[i].name; }}

const Group kGroups[] = {
    G(kDateOfInts),        G(kTimeOfText),         G(kTimeOfInts),      G(kTsOfTs),          G(kTsOfTsTs),
    G(kTsOfTsInt),         G(kTsOfTs3Int),         G(kTsOfTs6Int),      G(kTsOfDouble),      G(kTsOfInt),
    G(kTsOfIntInt),        G(kTsOf3Int),           G(kTsOf6Int),        G(kTextOfNothing),   G(kTextOfOwnText),
    G(kTextOfTs),          G(kTextOfTsText),       G(kTextOfTs2Text),   G(kTextOfText),      G(kTextOfTextTs),
    G(kTextOf2Text),       G(kTextOf2TextInt),     G(kTextOfTextInt),   G(kTextOfTextIntText), G(kTextOfText2Int),
    G(kTextOfText2IntText), G(kTextOfDouble),      G(kTextOfDoubleText), G(kTextOfDoubleInt), G(kTextOfDoubleIntText),
    G(kTextOfDoubleInt2Text), G(kTextOfInt),       G(kDoubleOfNothing), G(kDoubleOfTs),      G(kDoubleOfTsTsText),
    G(kDoubleOfDouble),    G(kDoubleOf2Double),    G(kDoubleOf3Double), G(kDoubleOfDoubleInt), G(kDoubleOfInt),
    G(kDoubleOf2Int),      G(kIntOfTs),            G(kIntOfTsTs),       G(kIntOfIndThr),     G(kIntOfIndThrib),
    G(kIntOfTsTsInt),      G(kIntOfThreshold),     G(kIntOfWorkingThreshold), G(kIntOfText), G(kIntOfDouble),
    G(kIntOf2Double),      G(kIntOfInt),           G(kIntOf2Int),       G(kIntOf3Int),       G(kShortOfText)};

std::size_t total_entries()
{
    std::size_t n = 0;
    for (const Group& g : kGroups) n += g.size;
    return n;
}

// Every entry point that sql/talvo.sql declares must be in a table above.
void check_coverage()
{
    std::ifstream script(TALVO_SQL_SCRIPT);
    if (!script) fault("setup", "cannot read " TALVO_SQL_SCRIPT);
    std::string text((std::istreambuf_iterator<char>(script)), std::istreambuf_iterator<char>());
    std::set<std::string> covered;
    for (const Group& g : kGroups)
        for (std::size_t i = 0; i < g.size; ++i) covered.insert(g.name(i));
    std::regex entry("ENTRY_POINT\\s+'([^']+)'", std::regex::icase);
    bool missing = false;
    for (std::sregex_iterator m(text.begin(), text.end(), entry), end; m != end; ++m)
        if (!covered.count((*m)[1].str())) {
            std::fprintf(stderr, "entry point not fuzzed: %s\n", (*m)[1].str().c_str());
            missing = true;
        }
    if (missing) fault("setup", "declared entry points missing from the fuzz tables");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    check_coverage();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::size_t total = total_entries();
    In in(data, size);
    std::size_t index = in.ConsumeIntegral<std::uint16_t>() % total;
    for (const Group& g : kGroups) {
        if (index < g.size) {
            g.run(index, in);
            break;
        }
        index -= g.size;
    }
    return 0;
}
