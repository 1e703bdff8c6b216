/*
 * Checks the conversions between uuid_record, its 36-character text and its 22-character
 * compressed text, the SQL functions that work on those strings, and the local time read from
 * version 1 UUIDs. Small helpers write a record out in either form, and v1_at builds a record for
 * a chosen tick count, so the date tests run from a time through a record and its text to the
 * expected date. Most cases sit in tables of input and expected output. The date tests set a time
 * zone first, because their results depend on it.
 */
#include "talvo/functions.h"
#include "talvo/uuid.h"

#include "support.h"
#include "../../zone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

using unit::take;

namespace {

constexpr char kSample[] = "6ba7b810-9dad-11d1-80b4-00c04fd430c8";
// The compressed form holds the fields in reverse order: the node first, time_low last. The digits
// "!!k2" are 0, 0, 48 and 4, which begin the bits of node bytes 00 c0 4f.
constexpr char kSampleCompressed[] = "!!k2zIAAWoU*5FbOpfdvUE";

std::string text_of(const uuid_record& u)
{
    // 36 characters and the terminator. The check on the next line compares two pointers, so it
    // requires the function to return the very buffer it was given.
    char out[37];
    EXPECT_EQ(_uuid_to_guid(&u, out), out);
    return out;
}

std::string compressed_of(const uuid_record& u)
{
    // 22 digits of six bits and the terminator.
    char out[23];
    EXPECT_EQ(_uuid_to_uuid(&u, out), out);
    return out;
}

bool same(const uuid_record& a, const uuid_record& b)
{
    return a.time_low == b.time_low && a.time_mid == b.time_mid && a.time_hi_and_version == b.time_hi_and_version &&
           a.clock_seq_hi_and_reserved == b.clock_seq_hi_and_reserved && a.clock_seq_low == b.clock_seq_low &&
           std::memcmp(a.node, b.node, 6) == 0;
}

// A version 1 UUID carrying the UUID time t.
uuid_record v1_at(std::uint64_t t, std::uint8_t first_node_byte = 0x00)
{
    uuid_record u{};
    // The 60-bit time is cut into its low 32 bits, the next 16 and the top 12, with version 1
    // above those. 0x01d19dad6ba7b810 becomes 6ba7b810, 9dad and 11d1, as in kSample.
    u.time_low = static_cast<std::uint32_t>(t);
    u.time_mid = static_cast<std::uint16_t>(t >> 32);
    u.time_hi_and_version = static_cast<std::uint16_t>(((t >> 48) & 0x0FFF) | 0x1000);
    // The variant bits 10, with a clock sequence of zero.
    u.clock_seq_hi_and_reserved = 0x80;
    u.node[0] = first_node_byte;
    return u;
}

// The Unix epoch in UUID time: ticks of 100 nanoseconds since 1582-10-15.
constexpr std::uint64_t kEpoch = 0x01B21DD213814000ull;
// A negative count of seconds becomes a large unsigned number, and the sum wraps round to the
// right time before 1970.
std::uint64_t uuid_time_of_unix(std::int64_t seconds) { return kEpoch + seconds * 10000000; }

TEST(UuidText, SampleInBothForms)
{
    uuid_record u;
    guid_to__uuid(kSample, &u);
    EXPECT_EQ(u.time_low, 0x6ba7b810u);
    EXPECT_EQ(u.time_mid, 0x9dad);
    EXPECT_EQ(u.time_hi_and_version, 0x11d1);
    EXPECT_EQ(u.clock_seq_hi_and_reserved, 0x80);
    EXPECT_EQ(u.clock_seq_low, 0xb4);
    EXPECT_EQ(u.node[0], 0x00);
    EXPECT_EQ(u.node[5], 0xc8);
    EXPECT_EQ(text_of(u), kSample);
    EXPECT_EQ(compressed_of(u), kSampleCompressed);
    uuid_record back;
    uuid_to__uuid(kSampleCompressed, &back);
    EXPECT_TRUE(same(u, back));
}

TEST(UuidText, RandomRecordsSurviveBothForms)
{
    // A fixed seed gives the same records in every run, so a failure can be repeated. Version and
    // variant bits are random too, and both forms must carry them unchanged.
    std::mt19937 gen(4122);
    for (int i = 0; i < 2000; ++i) {
        uuid_record u;
        unsigned char bytes[sizeof u];
        for (unsigned char& b : bytes) b = static_cast<unsigned char>(gen());
        std::memcpy(&u, bytes, sizeof u);
        uuid_record a, b;
        uuid_to__uuid(compressed_of(u).c_str(), &a);
        guid_to__uuid(text_of(u).c_str(), &b);
        ASSERT_TRUE(same(u, a)) << compressed_of(u);
        ASSERT_TRUE(same(u, b)) << text_of(u);
        // 21 digits hold 126 of the 128 bits, which leaves two for the first digit: only the
        // values 0 to 3, written '!', '*', '0' and '1'.
        const char first = compressed_of(u)[0];
        ASSERT_TRUE(first == '!' || first == '*' || first == '0' || first == '1');
    }
}

TEST(UuidText, SqlConversions)
{
    // Wrong input gives a message as the result here, not NULL. A space ends the UUID, so text
    // after it is ignored, while one more character directly behind it is an error. The literal
    // with \xe9 is split because a hex escape would also take in the digits "1d1" after it.
    const struct {
        char* (*f)(const char*);
        const char* in;
        const char* out;
    } cases[] = {
        {compressuuid, kSample, kSampleCompressed},
        {compressuuid, "6BA7B810-9DAD-11D1-80B4-00C04FD430C8", kSampleCompressed},
        {compressuuid, "00000000-0000-0000-0000-000000000000", "!!!!!!!!!!!!!!!!!!!!!!"},
        {compressuuid, "ffffffff-ffff-ffff-ffff-ffffffffffff", "1zzzzzzzzzzzzzzzzzzzzz"},
        {compressuuid, "6ba7b810-9dad-11d1-80b4-00c04fd430c8 and more", kSampleCompressed},
        {compressuuid, "6ba7b810-9dad-11d1-80b4-00c04fd430c", "Input not RFC4122 UUID"},
        {compressuuid, "6ba7b810-9dad-11d1-80b4-00c04fd430c8a", "Input not RFC4122 UUID"},
        {compressuuid, "", "Input not RFC4122 UUID"},
        {expanduuidcompr, kSampleCompressed, kSample},
        {expanduuidcompr, "1zzzzzzzzzzzzzzzzzzzzz", "ffffffff-ffff-ffff-ffff-ffffffffffff"},
        {expanduuidcompr, "!!k2zIAAWoU*5FbOpfdvU-", "Input not compressed UUID"},
        {expanduuidcompr, "!!k2zIAAWoU*5FbOpfdvU", "Input not compressed UUID"},
        {uuidversion, kSample, "V1a"},
        {uuidversion, "6ba7b810-9dad-11d1-80b4-80c04fd430c8", "V1b"},
        {uuidversion, "6ba7b810-9dad-41d1-80b4-00c04fd430c8", "V4"},
        {uuidversion, "6ba7b810-9dad-01d1-80b4-00c04fd430c8", "V0"},
        {uuidversion, "6ba7b810-9dad-51d1-80b4-00c04fd430c8", "V5"},
        {uuidversion, "6ba7b810-9dad-61d1-80b4-00c04fd430c8", "no RFC4122 UUID"},
        {uuidversion,
         "6ba7b810-9dad-\xe9"
         "1d1-80b4-00c04fd430c8",
         "V\xe9"},
        {uuidversion, "6ba7b810-9dad-11d1-80b4-zzc04fd430c8", "V1a"},  // no digits: node byte 0
        {uuidversion, "6ba7b810-9dad-11d1-80b4-00c04fd430c", "no RFC4122 UUID"},
        {uuidversion, "6ba7b810-9dad-11d1-80b4-00c04fd430c80", "no RFC4122 UUID"},
        {uuid1macmac, kSample, "00:c0:4f:d4:30:c8"},
        {uuid1maccomprmac, kSampleCompressed, "00:c0:4f:d4:30:c8"},
    };
    for (const auto& c : cases) EXPECT_EQ(take(c.f(c.in)), c.out) << c.in;
}

TEST(UuidText, NullForNullOrWrongInput)
{
    const uuid_record random_node = v1_at(0, 0x80);
    const uuid_record version4 = [] {
        uuid_record u{};
        u.time_hi_and_version = 0x4000;
        return u;
    }();
    const std::string random_text = text_of(random_node), random_compressed = compressed_of(random_node);
    const std::string v4_text = text_of(version4), v4_compressed = compressed_of(version4);
    for (auto f : {compressuuid, expanduuidcompr, uuidversion, uuid1macmac, uuid1maccomprmac})
        EXPECT_EQ(f(nullptr), nullptr);
    // In turn: a node whose first byte has its top bit set (V1b to uuidversion), a version other
    // than 1, 35 characters, and an empty string.
    for (const char* s : {random_text.c_str(), v4_text.c_str(), "6ba7b810-9dad-11d1-80b4-00c04fd430c", ""})
        EXPECT_EQ(uuid1macmac(s), nullptr) << s;
    for (const char* s : {random_compressed.c_str(), v4_compressed.c_str(), "!!k2zIAAWoU*5FbOpfdvU"})
        EXPECT_EQ(uuid1maccomprmac(s), nullptr) << s;
    // "1---" reads as 1: the version bit is clear
    for (const char* s :
         {v4_text.c_str(), "6ba7b810-9dad-1---80b4-00c04fd430c8", "6ba7b810", static_cast<const char*>(nullptr)})
        EXPECT_EQ(uuid1timestamp(s), nullptr) << (s ? s : "NULL");
    for (const char* s : {v4_compressed.c_str(), "!!k2zIAAWoU*5FbOpfdvU", static_cast<const char*>(nullptr)})
        EXPECT_EQ(uuid1comprtimestamp(s), nullptr) << (s ? s : "NULL");
}

TEST(UuidText, FormTests)
{
    EXPECT_EQ(check_uuid(nullptr), 0);
    EXPECT_EQ(check_uuid(""), 0);
    EXPECT_EQ(check_uuid(kSample), 1);
    EXPECT_EQ(check_uuid("------------------------------------"), 1);  // hyphens are not placed
    EXPECT_EQ(check_uuid("6ba7b810-9dad-11d1-80b4-00c04fd430c8 x"), 1);
    EXPECT_EQ(check_uuid("6ba7b810-9dad-11d1-80b4-00c04fd430c80"), 0);
    EXPECT_EQ(check_uuid("6ba7b810-9dad-11d1-80b4-00c04fd430c"), 0);
    EXPECT_EQ(check_uuid("6ba7b810-9dad-11d1-80b4-00c04fd430cg"), 0);
    EXPECT_EQ(check_uuidcompr(nullptr), 0);
    EXPECT_EQ(check_uuidcompr(""), 0);
    EXPECT_EQ(check_uuidcompr(std::string(21, 'a').c_str()), 0);
    EXPECT_EQ(check_uuidcompr(std::string(22, 'a').c_str()), 1);
    EXPECT_EQ(check_uuidcompr(std::string(23, 'a').c_str()), 0);
    EXPECT_EQ(check_uuidcompr("!*!*!*!*!*!*!*!*!*!*!* tail"), 1);
    EXPECT_EQ(check_uuidcompr("!!k2zIAAWoU*5FbOpfd-UE"), 0);

    // -23 is the byte 0xE9 as a signed char holds it. 256 + 'a' would pass for 'a' if the argument
    // were cut down to eight bits.
    const struct {
        int c, digit;
    } digits[] = {{'!', 0},  {'*', 1},  {'0', 2},  {'9', 11}, {'A', 12},  {'Z', 37}, {'a', 38},
                  {'z', 63}, {'-', -1}, {' ', -1}, {0, -1},   {0xE9, -1}, {-23, -1}, {256 + 'a', -1}};
    for (const auto& d : digits) EXPECT_EQ(sq_to_int(d.c), d.digit) << d.c;
}

TEST(UuidText, ShortInputsAreNotReadPastTheirEnd)
{
    // Left uninitialised, so the zero expected in time_hi_and_version has to be written by the
    // conversion even though the input ends before that field.
    uuid_record u;
    guid_to__uuid("6ba7b810-9d", &u);
    EXPECT_EQ(u.time_low, 0x6ba7b810u);
    // The digits present count as a whole number: "9d" gives 0x9d, not 0x9d00.
    EXPECT_EQ(u.time_mid, 0x9d);
    EXPECT_EQ(u.time_hi_and_version, 0);
    uuid_to__uuid("", &u);  // every missing digit counts as one outside the alphabet
    // sq_to_int gives -1 for such a digit, all bits set, and time_low is filled from the last six
    // digits.
    EXPECT_EQ(u.time_low, 0xFFFFFFFFu);
}

TEST(UuidText, TimeOfVersion1UuidWholeRange)
{
    testzone::Zone utc("UTC0");
    // Five ticks before a full second in 1969 must give the second before, :39. Division that
    // rounds towards zero would give :40, since times before 1970 are negative. 2147483648 is the
    // first second beyond a signed 32-bit time, and the last row is the largest time 60 bits hold.
    const struct {
        std::uint64_t time;
        const char* text;
    } cases[] = {
        {0x01d19dad6ba7b810ull, "1998-02-04 22:13:53"},
        {uuid_time_of_unix(-14182940), "1969-07-20 20:17:40"},
        {uuid_time_of_unix(-14182940) + 5, "1969-07-20 20:17:40"},  // the fraction dropped
        {uuid_time_of_unix(-14182940) - 5, "1969-07-20 20:17:39"},
        {uuid_time_of_unix(2147483648), "2038-01-19 03:14:08"},
        {uuid_time_of_unix(4102444800), "2100-01-01 00:00:00"},
        {0, "1582-10-15 00:00:00"},
        {(1ull << 60) - 1, "5236-03-31 21:21:00"},
    };
    for (const auto& c : cases) {
        const uuid_record u = v1_at(c.time);
        EXPECT_EQ(take(uuid1timestamp(text_of(u).c_str())), c.text) << c.text;
        EXPECT_EQ(take(uuid1comprtimestamp(compressed_of(u).c_str())), c.text) << c.text;
    }
    EXPECT_EQ(take(uuid1timestamp(kSample)), "1998-02-04 22:13:53");
    EXPECT_EQ(take(uuid1comprtimestamp(kSampleCompressed)), "1998-02-04 22:13:53");

    const uuid_record sample = v1_at(0x01d19dad6ba7b810ull);
    std::tm* t = get__uuid_timestamp(&sample);
    ASSERT_NE(t, nullptr);
    // tm_year counts from 1900.
    EXPECT_EQ(t->tm_year, 98);
    EXPECT_EQ(t->tm_hour, 22);
    // The caller owns the returned tm and releases it with free.
    std::free(t);

    // version bits beyond 1 that keep the version 1 bit: years past 9999 are SQL NULL
    uuid_record far = v1_at(0);
    // The three bits above the version 1 bit are worth about 51,000 years when counted as time.
    far.time_hi_and_version = 0xF000;
    EXPECT_EQ(uuid1comprtimestamp(compressed_of(far).c_str()), nullptr);
}

TEST(UuidText, TimeIsLocal)
{
    // In this notation the sign is reversed: CET-1 is one hour ahead of UTC.
    testzone::Zone berlin("CET-1CEST,M3.5.0,M10.5.0/3");  // Berlin's rules, on every platform
    EXPECT_EQ(take(uuid1timestamp(kSample)), "1998-02-04 23:13:53");
    // Midnight UTC on 1 July 2100, two hours behind summer time, so the daylight saving rules must
    // also hold for dates after 2038.
    EXPECT_EQ(take(uuid1timestamp(text_of(v1_at(uuid_time_of_unix(4118083200))).c_str())), "2100-07-01 02:00:00");
}

}  // namespace
