// The date format directives: the GNU C library's strftime in the C locale, on every
// platform. Where the GNU C library is at hand, every directive, flag, width and
// modifier is compared with it; the fixed texts below hold everywhere.
#include "talvo/functions.h"

#include "date/strftime.h"
#include "support.h"
#include "../../zone.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

#ifdef __GLIBC__
#include <locale.h>
#endif

using unit::take;
using unit::ts;

namespace {

// Runs format_time and returns its text. size includes the terminator, so the default leaves room
// for 254 characters, and a text that does not fit comes back empty. Callers pass at least 1,
// since the check of out[n] needs a byte that may be written.
std::string formatted(const char* format, const std::tm& t, std::size_t size = 255)
{
    // Filled with 0x7f, not zeros, so that a missing terminator shows, also when the returned
    // length is 0.
    std::vector<char> out(size + 1, '\x7f');
    const std::size_t n = talvo::format_time(out.data(), size, format, t);
    EXPECT_EQ(out[n], '\0') << format;
    EXPECT_EQ(out[size], '\x7f') << format;  // nothing written past the size
    return std::string(out.data(), n);
}

// Goes through a timestamp so that the decoder fills in the weekday and the day of the year, which
// %a, %j and the week directives read. A field it leaves alone stays zero.
std::tm fields(int y, int m, int d, int hh = 0, int mi = 0, int ss = 0)
{
    const ISC_TIMESTAMP t = ts(y, m, d, hh, mi, ss);
    std::tm out{};
    isc_decode_timestamp(&t, &out);
    return out;
}

#ifdef __GLIBC__

// A spread of timestamps: years 1 to 9999, leap days, the ends of ISO and Sunday/Monday
// weeks around the new year, midnight and noon.
std::vector<std::tm> spread()
{
    // Gives 21 x 4 + 4 + 4 = 92 times in all.
    std::vector<std::tm> out;
    for (int y : {1,    2,    99,   100,  999,  1000, 1582, 1600, 1899, 1900, 1969,
                  1970, 1999, 2000, 2004, 2010, 2020, 2038, 2100, 9998, 9999}) {
        // The hours sit at the turns of the 12-hour clock: midnight is 12 AM, noon is 12 PM, and
        // the last second before each is tried too.
        out.push_back(fields(y, 1, 1, 0, 0, 0));
        out.push_back(fields(y, 12, 31, 23, 59, 59));
        // 29 December is the earliest day that can fall in ISO week 1 of the next year, and 3
        // January the latest that can belong to the last week of the previous one.
        out.push_back(fields(y, 12, 29, 12, 0, 0));
        out.push_back(fields(y, 1, 3, 11, 59, 59));
    }
    for (int y : {1996, 2000, 2012, 2400}) out.push_back(fields(y, 2, 29, 13, 7, 5));
    out.push_back(fields(2010, 7, 1, 12, 0, 0));
    out.push_back(fields(2010, 1, 5, 14, 3, 9));
    out.push_back(fields(2009, 12, 28, 1, 2, 3));
    out.push_back(fields(2015, 1, 4, 23, 0, 0));
    return out;
}

// The reference side of the comparison. It calls the C library with a C locale that it holds for
// its lifetime, so the locale of the process has no influence.
class GlibcStrftime {
public:
    GlibcStrftime() : c_(newlocale(LC_ALL_MASK, "C", locale_t{})) {}
    ~GlibcStrftime() { freelocale(c_); }

    std::string operator()(const char* format, const std::tm& t, std::size_t size = 255) const
    {
        // tzname names the zone around the last instant any conversion saw: set it to now.
        const std::time_t now = std::time(nullptr);
        // Only the side effect of localtime_r on the zone names is wanted; the fields are thrown
        // away.
        std::tm ignored{};
        localtime_r(&now, &ignored);
        std::vector<char> out(size + 1, '\0');
        // The return value is 0 when the text does not fit, and the buffer is then unspecified, so
        // only the first n bytes are used. A text that is too long thus comes back empty here as
        // it does from formatted.
        const std::size_t n = strftime_l(out.data(), size, format, &t, c_);
        return std::string(out.data(), n);
    }

private:
    locale_t c_;
};

// Every directive character, with each flag, width and modifier.
std::vector<std::string> every_directive(const std::vector<const char*>& flags, const std::vector<const char*>& widths)
{
    // The last character runs over the 95 printable ones, letters or not. Flags, digits and %
    // itself therefore also end a format, which covers incomplete and unknown directives.
    std::vector<std::string> out;
    for (const char* flag : flags)
        for (const char* width : widths)
            for (const char* modifier : {"", "E", "O"})
                for (int c = 0x20; c < 0x7f; ++c)
                    out.push_back(std::string("%") + flag + width + modifier + static_cast<char>(c));
    return out;
}

TEST(Strftime, EveryDirectiveFlagAndWidthAsTheGnuCLibrary)
{
    const GlibcStrftime glibc;
    // Set before any comparison, because both sides read the zone of the process for %s and %Z.
    testzone::Zone zone("Europe/Berlin");
    // 10 flags x 5 widths x 3 modifiers x 95 characters = 14250 formats, each tried on all the
    // times of spread.
    const auto formats =
        every_directive({"", "_", "-", "0", "^", "#", "^#", "-0", "0_", "_^"}, {"", "1", "3", "9", "12"});
    int mismatches = 0;
    for (const std::tm& t : spread())
        for (const std::string& f : formats) {
            const std::string expected = glibc(f.c_str(), t);
            const std::string got = formatted(f.c_str(), t);
            // The count goes on past 20 but only the first 20 are printed, so a broad failure
            // stays readable.
            if (got != expected && ++mismatches <= 20)
                ADD_FAILURE() << "'" << f << "' of " << t.tm_year + 1900 << "-" << t.tm_mon + 1 << "-" << t.tm_mday
                              << ": '" << got << "', the C library '" << expected << "'";
        }
    EXPECT_EQ(mismatches, 0);
}

TEST(Strftime, ZoneDirectivesInEveryZoneAsTheGnuCLibrary)
{
    const GlibcStrftime glibc;
    const auto formats = every_directive({"", "_", "-", "0", "^", "#"}, {"", "3", "12"});
    // Names from the zone database are mixed with POSIX rules. In a rule the sign is reversed:
    // CET-1 lies one hour east of UTC, EST5 five hours west.
    for (const char* name : {"UTC", "Europe/Berlin", "America/New_York", "Asia/Kolkata", "Australia/Sydney",
                             "CET-1CEST,M3.5.0,M10.5.0/3", "<+0330>-3:30", "EST5"}) {
        testzone::Zone zone(name);
        for (const std::tm& t : spread())
            for (const char* f : {"%s", "%Z", "%z"}) EXPECT_EQ(formatted(f, t), glibc(f, t)) << name << " " << f;
        // The combinations of flags, widths and modifiers run on this one day; the plain
        // directives above cover the whole spread.
        const std::tm t = fields(2010, 7, 1, 12, 0, 0);
        for (const std::string& f : formats)
            if (f.back() == 's' || f.back() == 'Z' || f.back() == 'z') {
                EXPECT_EQ(formatted(f.c_str(), t), glibc(f.c_str(), t)) << name << " " << f;
            }
    }
}

// Formats drawn at random from the pieces of directives (fixed seed): several flags,
// widths, modifiers and directives in a row, cut anywhere.
TEST(Strftime, RandomFormatsAsTheGnuCLibrary)
{
    const GlibcStrftime glibc;
    testzone::Zone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    const std::vector<std::tm> when = spread();
    // % stands three times to make the start of a directive more likely than any other single
    // piece.
    const char* const pieces[] = {"%", "%", "%", "_", "-", "0",  "^", "#", "1",    "7", "25", "E", "O", "a",
                                  "B", "c", "C", "e", "G", "g",  "j", "k", "l",    "p", "P",  "r", "s", "V",
                                  "x", "y", "Y", "z", "Z", "%%", " ", "x", "\xE9", "q", "+",  ":"};
    // The generator's sequence for a seed is fixed by the C++ standard, and plain remainders keep
    // the draws the same with any library, which the standard distributions would not. A failing
    // format comes up again on the next run.
    std::mt19937 random(20100105);
    int mismatches = 0;
    for (int i = 0; i < 100000; ++i) {
        std::string f;
        for (int n = static_cast<int>(random() % 8) + 1; n > 0; --n) f += pieces[random() % std::size(pieces)];
        const std::tm& t = when[random() % when.size()];
        const std::string expected = glibc(f.c_str(), t);
        if (formatted(f.c_str(), t) != expected && ++mismatches <= 20) ADD_FAILURE() << "'" << f << "'";
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(Strftime, TextsAndLengthsAsTheGnuCLibrary)
{
    const GlibcStrftime glibc;
    testzone::Zone zone("UTC");
    const std::tm t = fields(2010, 1, 5, 14, 3, 9);
    // Besides incomplete directives and widths around the largest int, the list probes the size
    // limit by padding: %200A%53d makes 253 characters and %200A%54d exactly 254.
    std::vector<std::string> formats = {"",
                                        "%",
                                        "%5",
                                        "%E",
                                        "%O",
                                        "%_",
                                        "%^5E",
                                        "%-",
                                        "%1",
                                        "text %",
                                        "100% sure",
                                        "%%%%%",
                                        "\xE4\xF6\xFC \x80 %a \xFF",
                                        "Time: %T, %D (%j) week %V/%U/%W",
                                        "%2147483647d",
                                        "%2147483648a",
                                        "%99999999999999999999Y",
                                        "%253a",
                                        "%254a",
                                        "%255a",
                                        "%0254d",
                                        "%_254d",
                                        "%-254d",
                                        "%254c",
                                        "%0254c",
                                        "%10c%240n",
                                        "%200A%53d",
                                        "%200A%54d",
                                        "%_200z%_20z"};
    // 254 characters fit, 255 do not.
    formats.push_back(std::string(254, 'x'));
    formats.push_back(std::string(255, 'x'));
    // Here the directive itself meets the limit: 250 + 4 = 254 characters fit, 251 + 4 = 255 do
    // not.
    formats.push_back(std::string(250, 'x') + "%Y");
    formats.push_back(std::string(251, 'x') + "%Y");
    std::string days;
    for (int i = 0; i < 37; ++i) days += "%A";  // 37 x "Tuesday" = 259
    formats.push_back(days);
    for (const std::string& f : formats) {
        const std::string expected = glibc(f.c_str(), t);
        EXPECT_EQ(formatted(f.c_str(), t), expected) << f;
        // Exactly the room it needs, and a byte less.
        EXPECT_EQ(formatted(f.c_str(), t, expected.size() + 1), glibc(f.c_str(), t, expected.size() + 1)) << f;
        // An empty text has no smaller size to try: size 0 leaves no byte for the terminator.
        if (!expected.empty()) {
            EXPECT_EQ(formatted(f.c_str(), t, expected.size()), "") << f;
        }
    }
}

#endif  // __GLIBC__

// The same texts on every platform.
TEST(Strftime, FixedTexts)
{
    // A POSIX rule carries its own offsets and change dates, so it needs no zone database.
    testzone::Zone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    const std::tm t = fields(2010, 1, 5, 14, 3, 9), summer = fields(2010, 7, 1, 0, 30, 0), first = fields(1, 1, 1);
    // The summer day is still read as standard time: 00:30 CET is 23:30 UTC the day before, hence
    // 1277940600. A width on %z applies to the sign and to the digits separately, so %10z takes 20
    // characters. An unknown directive is copied, yet width and ^ still act on it: %10Q gains six
    // spaces to reach 10, and %^q becomes %^Q.
    const struct {
        const std::tm& when;
        const char* format;
        const char* expected;
    } cases[] = {
        {t, "%a %A %b %B %h", "Tue Tuesday Jan January Jan"},
        {t, "%c|%x|%X|%D|%F|%T|%R|%r",
         "Tue Jan  5 14:03:09 2010|01/05/10|14:03:09|01/05/10|2010-01-05|14:03:09|14:03|02:03:09 PM"},
        {t, "%C %y %Y %G %g %V %U %W %u %w %j", "20 10 2010 2010 10 01 01 01 2 2 005"},
        {t, "%d %e %H %I %k %l %M %S %m %p %P", "05  5 14 02 14  2 03 09 01 PM pm"},
        {t, "%s %Z %z", "1262696589 CET +0000"},
        {summer, "%s %Z %z %c", "1277940600 CET +0000 Thu Jul  1 00:30:00 2010"},
        {summer, "%I %l %p", "12 12 AM"},
        {first, "%c|%C|%y|%G|%g|%V|%j|%F", "Mon Jan  1 00:00:00 1|0|01|1|01|01|001|1-01-01"},
        {first, "%s", "-62135600400"},
        {t, "%n%t%%", "\n\t%"},
        {t, "%_5d|%-5d|%05e|%-e|%10a|%010a|%^a|%#a|%#p|%#Z|%^Z",
         "    5|    5|00005|5|       Tue|0000000Tue|TUE|TUE|pm|cet|CET"},
        {t, "%10z|%_10z|%-z|%10s|%-3j|%_3j|%^10B",
         "         +0000000000|         +         0|+0|1262696589|  5|  5|   JANUARY"},
        {t, "%Ec %EC %Ex %EX %Ey %EY %Od %Oe %OH %OI %Om %OM %OS %Ou %OU %OV %Ow %OW %Oy %Ob %OB",
         "Tue Jan  5 14:03:09 2010 20 01/05/10 14:03:09 10 2010 05  5 14 02 01 03 09 2 01 01 2 01 10 Jan January"},
        {t, "%Q|%10Q|%^q|%Oc|%OY|%Ea|%E5d|%5Ed|%+|%E%|%", "%Q|      %10Q|%^Q|%Oc|%OY|%Ea|%E5d| %5Ed|%+|%|%"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatted(c.format, c.when), c.expected) << c.format;
    // 251 spaces and 3 letters make 254, the most that fits; a width one larger empties the whole
    // result.
    EXPECT_EQ(formatted("%254a", t), std::string(251, ' ') + "Tue");
    EXPECT_EQ(formatted("%255a", t), "");
}

TEST(DateToStr, ZoneDirectivesSameOnEveryPlatform)
{
    testzone::Zone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    // 1850 lies before 1970, so its %s is negative. The rule's offset of one hour applies there
    // too: noon CET is -3771144000 - 3600 = -3771147600.
    const ISC_TIMESTAMP winter = ts(2010, 1, 5, 14, 3, 9), summer = ts(2010, 7, 1, 12), old = ts(1850, 7, 1, 12);
    EXPECT_EQ(take(datetostr(&winter, "%s %Z %z %c")), "1262696589 CET +0000 Tue Jan  5 14:03:09 2010");
    EXPECT_EQ(take(datetostr(&summer, "%s %Z %z %c")), "1277982000 CET +0000 Thu Jul  1 12:00:00 2010");
    EXPECT_EQ(take(datetostr(&old, "%s %Z %z %c")), "-3771147600 CET +0000 Mon Jul  1 12:00:00 1850");
}

}  // namespace
