/*
 * Exercises three ways a timestamp becomes text: datetostr with C directives, datetostrlang with
 * the names translated, and gformatd with runs of pattern letters. Each test builds its timestamps
 * with ts and unwraps the result with take, so an SQL NULL shows as std::nullopt and stays
 * distinct from an empty text. Names are compared byte for byte, and the size tests pin a
 * different outcome for each function: empty text, cut text or NULL.
 */
#include "talvo/functions.h"

#include "support.h"
#include "../../zone.h"

#include <gtest/gtest.h>

#include <string>

using unit::take;
using unit::ts;

TEST(DateToStr, CLibraryFormat)
{
    const ISC_TIMESTAMP t = ts(2010, 1, 5, 14, 3, 9);
    EXPECT_EQ("Tuesday, 05. January 2010", take(datetostr(&t, "%A, %d. %B %Y")));
    EXPECT_EQ("14:03:09 Tue Jan", take(datetostr(&t, "%H:%M:%S %a %b")));
    EXPECT_EQ("", take(datetostr(&t, "")));
    // The limit is 254 characters plus the terminator, and a longer result is dropped whole, not
    // cut.
    EXPECT_EQ(std::string(254, 'x'), take(datetostr(&t, std::string(254, 'x').c_str())));
    EXPECT_EQ("", take(datetostr(&t, std::string(255, 'x').c_str())));  // does not fit: empty
    std::string days;
    for (int i = 0; i < 37; ++i) days += "%A";  // 7 x 37 = 259 characters
    EXPECT_EQ("", take(datetostr(&t, days.c_str())));
    // The decoded time carries no offset: %Z names the process zone, %z is +0000 and %s
    // reads the fields as local time.
    {
        testzone::Zone zone("UTC0");
        EXPECT_EQ("UTC +0000 1262700189", take(datetostr(&t, "%Z %z %s")));
    }
#ifndef _WIN32  // the time zone database
    {
        // 14:03:09 read as Berlin winter time is 13:03:09 UTC, so %s is 3600 less than under UTC0.
        testzone::Zone zone("Europe/Berlin");
        EXPECT_EQ("CET +0000 1262696589", take(datetostr(&t, "%Z %z %s")));
    }
#endif
}

TEST(DateToStr, TranslatedNames)
{
    const ISC_TIMESTAMP tuesday = ts(2010, 1, 5), monday = ts(2010, 1, 4), august = ts(2010, 8, 2),
                        june = ts(2010, 6, 1), july = ts(2010, 7, 1), may = ts(2010, 5, 3), december = ts(2010, 12, 1);
    const struct {
        ISC_TIMESTAMP when;
        const char* format;
        const char* lang;
        const char* expected;  // ISO 8859-1 bytes
    } cases[] = {
        {tuesday, "%A, %d. %B %Y", "de", "Dienstag, 05. Januar 2010"},
        {tuesday, "%a %d %b", "de", "Di. 05 Jan"},
        {monday, "%A %a", "de", "Montag Mon"},  // the first "Mon" starts "Montag"
        {august, "%b", "fr", "Ao\xFB"},
        {june, "%b %B", "fr", "Jun Juin"},
        {july, "%b", "fr", "Jul"},
        {july, "%b", "FR", "Jui"},
        {may, "%b", "es", "Mayo"},  // "May" is the long name too
        {may, "%B", "fi", "Toukokuu"},
        {december, "%b, Dec", "de", "Dez, Dez"},  // literal words are translated too
        {monday, "%A", "it", "Luned\xEC"},
        {monday, "%c", "uk", "Mon Jan  4 00:00:00 2010"},
        {tuesday, "%Y", "xx", "???"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, take(datetostrlang(&c.when, c.format, c.lang))) << c.format << " " << c.lang;
}

TEST(DateToStr, GrowingTranslationStaysWithinTheWorkingText)
{
    // 63 "Sun" become 63 "Zondag": the text is cut at 255 characters.
    const ISC_TIMESTAMP sunday = ts(2010, 1, 3);
    std::string format, expected;
    // Formatting yields 63 x 4 = 252 characters, which still fit; only the translation, 441
    // characters, outgrows the limit. The expected text ends with 36 whole words and "Zon".
    for (int i = 0; i < 63; ++i) format += "%a ", expected += "Zondag ";
    EXPECT_EQ(expected.substr(0, 255), take(datetostrlang(&sunday, format.c_str(), "nl")));
}

TEST(GFormatD, PatternRuns)
{
    const ISC_TIMESTAMP t = ts(2010, 1, 5, 14, 3, 9), march = ts(2009, 3, 1, 7, 5, 0), old = ts(1850, 2, 3);
    // m is the month and n the minute. A run of an unsupported length, such as y or hhh, yields
    // nothing, while capitals and other characters are copied.
    const struct {
        const char* pattern;
        ISC_TIMESTAMP when;
        const char* expected;
    } cases[] = {
        {"dd.mm.yyyy hh:nn:ss", t, "05.01.2010 14:03:09"},
        {"dddd, d. mmmm yyyy", t, "Dienstag, 5. Januar 2010"},
        {"ddd", t, "Die"},
        {"mmm", march, "M\xE4r"},
        {"yy", march, "09"},
        {"y|yyy|ddddd|mmmmm|hhh|nnn|sss|yyyyy", t, "|||||||"},
        {"hh:nn", march, "07:05"},
        {"h:n:s", march, "7:5:0"},
        {"m/d", t, "1/5"},
        {"DD YY HMS: Text! 123", t, "DD YY HMS: Text! 123"},
        {"yy", old, "50"},
        {"", t, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expected, take(gformatd(c.pattern, &c.when))) << c.pattern;
}

TEST(GFormatD, ResultLongerThanABlockIsNull)
{
    const ISC_TIMESTAMP t = ts(2010, 9, 2);  // Donnerstag, September
    std::string pattern;
    for (int i = 0; i < 2979; ++i) pattern += "dddd-";  // 2979 x "Donnerstag-" = 32769
    EXPECT_EQ(std::nullopt, take(gformatd(pattern.c_str(), &t)));
    // Dropping one "dddd-" leaves 2978 x 11 = 32758 characters, which are returned in full.
    pattern.resize(pattern.size() - 5);
    EXPECT_EQ(32758u, take(gformatd(pattern.c_str(), &t)).value().size());
}
