// libFuzzer target over every SQL entry point that sql/talvo.sql declares, through the C
// entry points and through the UDR face's adapter; the table of
// entry points (fuzz_table.inc) is generated from the declarations at build time.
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
// Input layout: two bytes pick the entry point, or a routine of the UDR face, then
// each argument is read in order.
// Every argument starts with a tag byte: 15 (mod 16) gives SQL NULL (a null pointer, or
// for a blob a record with a null handle), the others choose between edge values and
// raw input bytes (an input that runs out gives the first edge value, never NULL).
// Texts mostly stay within their declared CSTRING(n); now and then one is longer, as a
// server never passes it, to probe robustness.
// Checks after each call: every result block is 32,768 bytes; a text result is at most
// 32,767 bytes, and within its declared CSTRING(n) when every text argument was within
// its own; a blob result is the output record that was passed in; blobs are read only
// through input records and written only through the output record; the call takes
// less than a second.
//
// The UDR face: the routine is called through the adapter with messages laid out as
// the engine lays them out (texts of random declared widths and character sets, now and
// then a length beyond the field, as no engine sends; NULL flags; now and then a
// declaration that does not match) and fake UDR blobs in random segments, empty ones
// included, whose reads may fail. Checks: a refused declaration or call raises the
// adapter's error, never anything else; a text result fits its field; every blob
// opened or created is closed, cancelled or released.

#include "talvo/public_headers.h"
#include "udr/adapter.h"
#include "udr_fakes.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <sanitizer/allocator_interface.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t kBlock = 32768;
constexpr std::size_t kLongestText = 40000;  // beyond any declaration and any result block
constexpr std::size_t kLongestBlob = 100000;  // more than one 65,535-byte segment
constexpr std::int32_t kMinDay = -678575;  // 0001-01-01
constexpr std::int32_t kMaxDay = 2973483;  // 9999-12-31
constexpr std::uint32_t kTicksPerDay = 864000000u;

using In = FuzzedDataProvider;

[[noreturn]] void fault(const char* name, const char* what)
{
    std::fprintf(stderr, "\nFAULT in %s: %s\n", name, what);
    std::abort();
}

template <class T, std::size_t N>
T pick(In& in, const T (&values)[N])
{
    return values[in.ConsumeIntegralInRange<std::size_t>(0, N - 1)];
}

// Bytes for a text or a blob, at most `longest`: a random string, or (for long values
// from short inputs) a short piece of the input repeated.
std::string some_bytes(In& in, std::size_t longest)
{
    if (in.ConsumeIntegralInRange(0, 7) != 0) return in.ConsumeRandomLengthString(longest);
    const std::size_t length = in.ConsumeIntegralInRange<std::size_t>(0, longest);
    std::string piece = in.ConsumeRandomLengthString(16);
    if (piece.empty()) piece = "a";
    std::string value;
    value.reserve(length + piece.size());
    while (value.size() < length) value += piece;
    value.resize(length);
    return value;
}

void show_bytes(const std::string& value)
{
    std::fprintf(stderr, " \"");
    for (std::size_t i = 0; i < value.size() && i < 200; ++i) {
        unsigned char c = static_cast<unsigned char>(value[i]);
        c >= 32 && c < 127 && c != '"' && c != '\\' ? std::fputc(c, stderr) : std::fprintf(stderr, "\\x%02x", c);
    }
    std::fprintf(stderr, "\"%s(%zu bytes)", value.size() > 200 ? "... " : "", value.size());
}

// One argument: the value it holds and the pointer passed for it. Each kind names the
// C type of its pointer; the generated table picks the kinds from the declarations.
template <class T>
struct Nullable {
    bool null;
    T value{};
    explicit Nullable(In& in) : null(in.ConsumeIntegral<std::uint8_t>() % 16 == 15) {}
    const T* get() const { return null ? nullptr : &value; }
    // A text longer than the declaration allows, which no server passes.
    bool beyond_declaration() const { return false; }
    // Prints NULL and answers true for SQL NULL.
    bool show_null() const { return null && std::fprintf(stderr, " NULL"); }
};

struct Int : Nullable<int> {
    using pointer = const int*;
    Int(In& in, std::size_t) : Nullable(in)
    {
        if (null) return;
        static const int edges[] = {0,     1,     -1,     2,      -2,    INT_MIN, INT_MAX, INT_MIN + 1, INT_MAX - 1,
                                    32767, 32768, -32768, -32769, 65535, 65536,   7,       12,          13,
                                    24,    31,    32,     53,     59,    60,      99,      100,         1582,
                                    1899,  1900,  2000,   9999,   10000, 255,     256,     86400,       -86400};
        switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0: value = pick(in, edges); break;
        case 1: value = in.ConsumeIntegralInRange(-64, 64); break;
        case 2: value = in.ConsumeIntegralInRange(-20000, 20000); break;
        default: value = in.ConsumeIntegral<int>(); break;
        }
    }
    void show() const { show_null() || std::fprintf(stderr, " %d", value); }
};

struct Short : Nullable<short> {
    using pointer = const short*;
    Short(In& in, std::size_t) : Nullable(in)
    {
        if (null) return;
        static const short edges[] = {0, 1, -1, 2, SHRT_MIN, SHRT_MAX, 255, 256, -256};
        value = in.ConsumeBool() ? pick(in, edges) : in.ConsumeIntegral<short>();
    }
    void show() const { show_null() || std::fprintf(stderr, " %d", value); }
};

struct Double : Nullable<double> {
    using pointer = const double*;
    Double(In& in, std::size_t) : Nullable(in)
    {
        if (null) return;
        using L = std::numeric_limits<double>;
        static const double edges[] = {L::quiet_NaN(),
                                       -L::quiet_NaN(),
                                       L::infinity(),
                                       -L::infinity(),
                                       0.0,
                                       -0.0,
                                       L::denorm_min(),
                                       -L::denorm_min(),
                                       L::min(),
                                       -L::min(),
                                       1e308,
                                       -1e308,
                                       L::max(),
                                       -L::max(),
                                       0.5,
                                       -0.5,
                                       1.5,
                                       2.5,
                                       -2.5,
                                       0.49999999999999994,
                                       1e15 + 0.5,
                                       9007199254740993.0,
                                       4503599627370495.5,
                                       2147483647.5,
                                       2147483648.0,
                                       -2147483648.5,
                                       -2147483649.0,
                                       1e20,
                                       1e-20,
                                       0.005,
                                       0.015,
                                       1.005,
                                       2.675,
                                       86399.99995,
                                       1.0 / 3,
                                       23.999999,
                                       24.0,
                                       1e300};
        switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0: value = pick(in, edges); break;
        case 1:  // near a half: n + 0.5 moved by a few units in the last place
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

std::int32_t some_day(In& in)
{
    static const std::int32_t days[] = {kMinDay, kMaxDay, kMinDay - 1, kMaxDay + 1, 0,      -1,
                                        15020,   55197,   INT_MIN,     INT_MAX,     -15020, 2299160 - 2400001};
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
    case 1: return in.ConsumeIntegralInRange(kMinDay, kMaxDay);
    case 2: return pick(in, days);
    default: return in.ConsumeIntegral<std::int32_t>();
    }
}

std::uint32_t some_time(In& in)
{
    static const std::uint32_t times[] = {0, 1, 9999, 10000, kTicksPerDay - 1, kTicksPerDay, UINT32_MAX};
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
    case 1: return in.ConsumeIntegralInRange(0u, kTicksPerDay - 1);
    case 2: return pick(in, times);
    default: return in.ConsumeIntegral<std::uint32_t>();
    }
}

struct Timestamp : Nullable<ISC_TIMESTAMP> {
    using pointer = const ISC_TIMESTAMP*;
    Timestamp(In& in, std::size_t) : Nullable(in)
    {
        if (null) return;
        value.timestamp_date = some_day(in);
        value.timestamp_time = some_time(in);
    }
    void show() const
    {
        show_null() || std::fprintf(stderr, " {%d,%u}", static_cast<int>(value.timestamp_date),
                                    static_cast<unsigned>(value.timestamp_time));
    }
};

struct Date : Nullable<ISC_DATE> {
    using pointer = const ISC_DATE*;
    Date(In& in, std::size_t) : Nullable(in)
    {
        if (!null) value = some_day(in);
    }
    void show() const { show_null() || std::fprintf(stderr, " %d", static_cast<int>(value)); }
};

struct Time : Nullable<ISC_TIME> {
    using pointer = const ISC_TIME*;
    Time(In& in, std::size_t) : Nullable(in)
    {
        if (!null) value = some_time(in);
    }
    void show() const { show_null() || std::fprintf(stderr, " %u", static_cast<unsigned>(value)); }
};

// Text: bytes 1..255 (a zero byte from the input becomes 1).
struct Text : Nullable<std::string> {
    using pointer = const char*;
    std::size_t declared;
    Text(In& in, std::size_t declared_bytes) : Nullable(in), declared(declared_bytes)
    {
        if (null) return;
        value = some_bytes(in, in.ConsumeIntegralInRange(0, 15) == 0 ? kLongestText : declared);
        std::replace(value.begin(), value.end(), '\0', '\1');
    }
    const char* get() const { return null ? nullptr : value.c_str(); }
    bool beyond_declaration() const { return !null && value.size() > declared; }
    void show() const { show_null() || (show_bytes(value), true); }
};

// r_c hands back its own argument.
struct WritableText : Text {
    using pointer = char*;
    using Text::Text;
    char* get() { return null ? nullptr : value.data(); }
};

// The handles of the blob records of the current call: get-segment is called only on
// input records, put-segment only on the output record.
std::set<const void*> g_input_blobs;
std::set<const void*> g_output_blobs;
const char* g_current = "";

// A blob argument: bytes of the input (zero bytes included) in random segments of at
// most 65,535 bytes, read through a get-segment function like the server's. SQL NULL
// is a record with a null handle.
struct Blob : Nullable<std::string> {
    using pointer = BLOBCALLBACK;
    std::vector<std::uint16_t> segments;
    std::size_t segment = 0;  // the segment being read
    std::size_t offset = 0;  // bytes of the blob delivered
    std::size_t in_segment = 0;  // bytes of the current segment delivered
    blobcallback record{};

    Blob(In& in, std::size_t) : Nullable(in)
    {
        if (null) return;
        value = some_bytes(in, kLongestBlob);
        static const std::uint16_t longest[] = {1, 2, 7, 80, 255, 4096, 32767, 65535};
        std::size_t max_segment = pick(in, longest);
        max_segment = std::max(max_segment, value.size() / 4096);  // a bounded number of segments
        for (std::size_t left = value.size(); left > 0;) {
            const std::size_t cap = std::min(left, max_segment);
            const std::size_t n = in.remaining_bytes() ? in.ConsumeIntegralInRange<std::size_t>(1, cap) : cap;
            segments.push_back(static_cast<std::uint16_t>(n));
            left -= n;
        }
    }
    Blob(Blob&& other) noexcept = default;

    BLOBCALLBACK get()
    {
        record = {};
        record.blob_get_segment = get_segment;
        record.blob_put_segment = put_segment;
        record.blob_handle = null ? nullptr : this;
        if (!null) {
            record.blob_number_segments = static_cast<ISC_LONG>(segments.size());
            record.blob_max_segment = segments.empty() ? 0 : *std::max_element(segments.begin(), segments.end());
            record.blob_total_length = static_cast<ISC_LONG>(value.size());
            g_input_blobs.insert(this);
        }
        return &record;
    }

    // Delivers the rest of the current segment, as much as fits: 1 for a whole segment,
    // -1 for a part of one, 0 (and no bytes) at the end.
    static short get_segment(void* handle, ISC_UCHAR* buffer, ISC_USHORT size, ISC_USHORT* length)
    {
        if (!g_input_blobs.count(handle)) fault(g_current, "get-segment called with a handle that is no input blob");
        if (!length) fault(g_current, "get-segment called without a length address");
        Blob& b = *static_cast<Blob*>(handle);
        *length = 0;
        if (b.segment == b.segments.size()) return 0;
        if (size && !buffer) fault(g_current, "get-segment called with a null buffer");
        const std::size_t n = std::min<std::size_t>(size, b.segments[b.segment] - b.in_segment);
        std::memcpy(buffer, b.value.data() + b.offset, n);
        b.offset += n;
        b.in_segment += n;
        *length = static_cast<ISC_USHORT>(n);
        if (b.in_segment < b.segments[b.segment]) return -1;
        ++b.segment;
        b.in_segment = 0;
        return 1;
    }

    static void put_segment(void*, const ISC_UCHAR*, ISC_USHORT)
    {
        fault(g_current, "put-segment called on an input blob");
    }

    void show() const
    {
        if (show_null()) return;
        show_bytes(value);
        std::fprintf(stderr, "[%zu segments]", segments.size());
    }
};

// The output record of a blob result: put-segment appends to a buffer. A segment
// cannot exceed 65,535 bytes (its length is 16 bits); all of it must be readable.
struct BlobOut {
    using pointer = BLOBCALLBACK;
    std::string written;
    std::size_t puts = 0;
    blobcallback record{};

    BlobOut(In&, std::size_t) {}
    BlobOut(BlobOut&& other) noexcept = default;

    BLOBCALLBACK get()
    {
        record = {};
        record.blob_get_segment = get_segment;
        record.blob_put_segment = put_segment;
        record.blob_handle = this;
        g_output_blobs.insert(this);
        return &record;
    }

    static short get_segment(void*, ISC_UCHAR*, ISC_USHORT, ISC_USHORT*)
    {
        fault(g_current, "get-segment called on the output blob");
    }

    static void put_segment(void* handle, const ISC_UCHAR* buffer, ISC_USHORT length)
    {
        static_assert(std::numeric_limits<ISC_USHORT>::max() == 65535);
        if (!g_output_blobs.count(handle)) fault(g_current, "put-segment called with a handle that is no output blob");
        if (length && !buffer) fault(g_current, "put-segment called with a null buffer");
        BlobOut& b = *static_cast<BlobOut*>(handle);
        b.written.append(reinterpret_cast<const char*>(buffer), length);
        ++b.puts;
    }

    bool beyond_declaration() const { return false; }
    void show() const { std::fprintf(stderr, " <output blob>"); }
};

struct Entry {
    const char* name;  // entry point
    const char* sql_name;
    std::size_t result_bytes;  // declared bytes of a text result, 0 for other results
    bool server_frees;  // FREE_IT: the result is a block of the library's allocator
    void (*run)(In& in, const Entry& e);
};

// The fault found in a result, or nullptr.
template <class R>
const char* result_fault(const Entry& e, R r, bool within_declarations)
{
    if (!r) return nullptr;
    // r_c hands back its argument and intern_getlang its own text: no block, but a text.
    if (e.server_frees && __sanitizer_get_allocated_size(r) != kBlock) return "result block is not 32,768 bytes";
    if constexpr (std::is_same_v<R, char*>) {
        const std::size_t length = strnlen(r, kBlock);
        if (e.server_frees && length > kBlock - 1) return "text result longer than 32,767 bytes";
        if (within_declarations && length > e.result_bytes) return "text result longer than its declared CSTRING(n)";
    }
    return nullptr;
}

template <class... K, std::size_t... I>
std::tuple<K...> make_arguments(In& in, const std::array<std::size_t, sizeof...(K)>& declared,
                                std::index_sequence<I...>)
{
    return std::tuple<K...>{K(in, declared[I])...};  // braces: read in argument order
}

// Calls fn with arguments of the kinds K read from the input and checks its result.
// fn must have exactly the type the kinds give: the table passes each entry point as
// itself, never cast.
template <class R, class... K>
void invoke(const Entry& e, In& in, R (*fn)(typename K::pointer...),
            const std::array<std::size_t, sizeof...(K)>& declared)
{
    auto args = make_arguments<K...>(in, declared, std::index_sequence_for<K...>{});
    static const bool verbose = std::getenv("TALVO_FUZZ_VERBOSE") != nullptr;
    auto show = [&] {
        std::fprintf(stderr, "%s(", e.name);
        std::apply([](auto&... a) { (a.show(), ...); }, args);
        std::fprintf(stderr, " )\n");
    };
    if (verbose) show();
    g_current = e.name;
    g_input_blobs.clear();
    g_output_blobs.clear();
    const bool within = std::apply([](const auto&... a) { return !(a.beyond_declaration() || ...); }, args);
    auto start = std::chrono::steady_clock::now();
    R r = std::apply([&](auto&... a) { return fn(a.get()...); }, args);
    const char* what =
        std::chrono::steady_clock::now() - start > std::chrono::seconds(1) ? "call took more than a second" : nullptr;
    if constexpr (std::is_same_v<R, BLOBCALLBACK>) {
        static_assert(sizeof...(K) > 0, "a blob result is written through the last argument");
        auto& out = std::get<sizeof...(K) - 1>(args);
        static_assert(std::is_same_v<std::decay_t<decltype(out)>, BlobOut>);
        if (!what && r != &out.record) what = "a blob result is not the output record passed in";
    } else {
        if (!what) what = result_fault(e, r, within);
    }
    if (what) {
        if (!verbose) show();
        fault(e.name, what);
    }
    if constexpr (!std::is_same_v<R, BLOBCALLBACK>) {
        if (r && e.server_frees) std::free(r);
    }
}

const Entry kEntries[] = {
#include "fuzz_table.inc"
};

// --- the UDR face

using talvo::udr::Field;
using talvo::udr::Kind;
using talvo::udr::Routine;

constexpr unsigned kUdrTextWidths[] = {1, 2, 5, 36, 255, 8191, 32765};

unsigned some_width(In& in) { return pick(in, kUdrTextWidths); }

// A field of the kind, or (rarely, when allowed) of another SQL type.
unsigned add_field(In& in, udrfakes::Message& m, Kind k, bool mismatch)
{
    if (mismatch && in.ConsumeIntegralInRange(0, 3) == 0) {
        static const unsigned types[] = {SQL_LONG,      SQL_SHORT,     SQL_INT64, SQL_DOUBLE,  SQL_FLOAT, SQL_TIMESTAMP,
                                         SQL_TYPE_DATE, SQL_TYPE_TIME, SQL_TEXT,  SQL_VARYING, SQL_BLOB,  SQL_BOOLEAN};
        const unsigned type = pick(in, types);
        const unsigned length = type == SQL_VARYING || type == SQL_TEXT ? some_width(in) : 8;
        return m.add(type, length, 0, in.ConsumeBool() ? 0 : -2);
    }
    if (k == Kind::Text) {
        static const unsigned charsets[] = {0, 21, 4, 3, 52};  // NONE, ISO8859_1, UTF8, UNICODE_FSS, WIN1251
        return m.add(SQL_VARYING, some_width(in), pick(in, charsets));
    }
    return m.add(k);
}

// A value of an argument kind drawn from the input into field i, unless it is SQL NULL.
template <class Arg>
void set_unless_null(In& in, udrfakes::Message& m, unsigned i)
{
    if (Arg a(in, 0); !a.null) m.set(i, a.value);
}

// Fills argument i of kind k from the input (SQL NULL leaves the flag set).
void fill_argument(In& in, udrfakes::Message& m, udrfakes::FakeBlobs& blobs, unsigned i, Kind k)
{
    const Field& f = m.fields()[i];
    switch (k) {
    case Kind::Integer: set_unless_null<Int>(in, m, i); break;
    case Kind::Smallint: set_unless_null<Short>(in, m, i); break;
    case Kind::Double: set_unless_null<Double>(in, m, i); break;
    case Kind::Timestamp: set_unless_null<Timestamp>(in, m, i); break;
    case Kind::Date: set_unless_null<Date>(in, m, i); break;
    case Kind::Time: set_unless_null<Time>(in, m, i); break;
    case Kind::Text: {
        if (in.ConsumeIntegral<std::uint8_t>() % 16 == 15) break;
        std::string value = some_bytes(in, f.length);  // zero bytes included
        value.resize(std::min<std::size_t>(value.size(), f.length));
        m.set_text(i, value);
        if (in.ConsumeIntegralInRange(0, 31) == 0)  // a length beyond the field
            m.set(i, static_cast<ISC_USHORT>(f.length + in.ConsumeIntegralInRange(1, 100)));
        break;
    }
    case Kind::Blob: {
        if (in.ConsumeIntegral<std::uint8_t>() % 16 == 15) break;
        const std::string value = some_bytes(in, kLongestBlob);
        std::vector<std::string> segments;
        const std::size_t longest = std::max<std::size_t>(value.size() / 512 + 1, in.ConsumeIntegralInRange(1, 300));
        for (std::size_t at = 0; at < value.size() || (segments.size() < 3 && in.ConsumeBool());) {
            // empty segments now and then, as the engine keeps them
            const std::size_t n = in.ConsumeIntegralInRange(0, 3) == 0
                                      ? 0
                                      : std::min(value.size() - at, in.ConsumeIntegralInRange<std::size_t>(1, longest));
            segments.push_back(value.substr(at, n));
            at += n;
            if (n == 0 && in.remaining_bytes() == 0 && at < value.size()) {
                segments.push_back(value.substr(at));
                break;
            }
        }
        udrfakes::FakeBlob& blob = blobs.stored(i, std::move(segments));
        if (in.ConsumeIntegralInRange(0, 15) == 0) blob.fail_at_read = in.ConsumeIntegralInRange(0u, 8u);
        m.set(i, udrfakes::blob_id(i));
        break;
    }
    }
}

void run_udr(In& in, const Routine& r)
{
    static const bool verbose = std::getenv("TALVO_FUZZ_VERBOSE") != nullptr;
    if (verbose) std::fprintf(stderr, "UDR %s\n", r.name);
    g_current = r.name;
    const bool mismatch = in.ConsumeIntegralInRange(0, 31) == 0;
    udrfakes::Message message_in, message_out;
    for (unsigned i = 0; i < r.count; ++i) add_field(in, message_in, r.arguments[i], mismatch);
    if (mismatch && in.ConsumeIntegralInRange(0, 7) == 0) add_field(in, message_in, Kind::Integer, false);
    add_field(in, message_out, r.result, mismatch);
    udrfakes::FakeBlobs blobs;
    for (unsigned i = 0; i < message_in.fields().size() && i < r.count; ++i)
        fill_argument(in, message_in, blobs, i, r.arguments[i]);

    Firebird::IStatus* const raw = Firebird::fb_get_master_interface()->getStatus();
    {
        Firebird::ThrowStatusWrapper status(raw);
        try {
            talvo::udr::Binding binding(r, "F_FUZZ", message_in.fields(), message_out.fields());
            binding.execute(&status, &blobs, message_in.data(), message_out.data());
            const Field& out = message_out.fields()[0];
            if (r.result == Kind::Text && !message_out.null(0) && message_out.get<ISC_USHORT>(0) > out.length)
                fault(r.name, "UDR text result longer than its field");
        } catch (const talvo::udr::SqlError&) {
        } catch (const Firebird::FbException&) {
        }
    }
    raw->dispose();
    for (const auto& [id, blob] : blobs.inputs)
        if (blob->opened && blob->references != 0) fault(r.name, "an input blob was not let go");
    for (const auto& blob : blobs.outputs)
        if (blob->references != 0) fault(r.name, "an output blob was neither closed nor cancelled");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    In in(data, size);
    const std::size_t routines = static_cast<std::size_t>(talvo::udr::routines_end() - talvo::udr::routines_begin());
    const std::size_t pick = in.ConsumeIntegral<std::uint16_t>() % (std::size(kEntries) + routines);
    if (pick < std::size(kEntries)) {
        const Entry& e = kEntries[pick];
        e.run(in, e);
    } else {
        run_udr(in, talvo::udr::routines_begin()[pick - std::size(kEntries)]);
    }
    return 0;
}
