/*
 * Checks day names, month names and formatted dates as SQL text, with the accents and apostrophes
 * that must survive conversion to UTF-8. Fixed dates and explicit language codes make most answers
 * constant. The functions without a language argument are instead compared with their LANG
 * counterparts, and the last cases set a time zone of their own.
 */
#include "db.h"
#include "../zone.h"

#include <gtest/gtest.h>

using sqltest::expect_values;

TEST(SqlNames, LocalisedNamesInUtf8)
{
    expect_values({
        {"F_CDOWLONGLANG(timestamp '2010-01-04 00:00:00', 'fr')", "Lundi"},
        {"F_CDOWLONGLANG(timestamp '2010-01-03 00:00:00', 'DE')", "Sonntag"},
        {"F_CDOWLONGLANG(timestamp '2010-01-04 00:00:00', 'hu')", "Hétfõ"},
        {"F_CDOWLONGLANG(timestamp '2010-01-03 00:00:00', 'xx')", "???"},
        {"F_CDOWLONGLANG(timestamp '2010-01-03 00:00:00', lpad('', 100, 'xy'))", "???"},
        {"F_CDOWSHORTLANG(timestamp '2010-01-03 00:00:00', 'nl')", "Zond"},
        {"F_CDOWSHORTLANG(timestamp '2010-01-04 00:00:00', 'pt')", "2ª"},
        {"F_CMONTHLONGLANG(timestamp '2010-03-01 00:00:00', 'de')", "März"},
        {"F_CMONTHLONGLANG(timestamp '2010-06-01 00:00:00', 'it')", "Giugno"},
        {"F_CMONTHLONGLANG(timestamp '2010-10-01 00:00:00', 'ie')", "Deireadh Fómhair"},
        {"char_length(F_CMONTHLONGLANG(timestamp '2010-03-01 00:00:00', 'de'))", "4"},
        {"octet_length(cast(F_CMONTHLONGLANG(timestamp '2010-03-01 00:00:00', 'de') as varchar(32) character set utf8))",
         "5"},
        {"F_CMONTHSHORTLANG(timestamp '2010-06-15 00:00:00', 'fr')", "Jun"},
        {"F_CMONTHSHORTLANG(timestamp '2010-06-15 00:00:00', 'FR')", "Jui"},
        {"F_CMONTHSHORTLANG(timestamp '2010-03-15 00:00:00', 'de')", "Mär"},
        {"F_CMONTHSHORTLANG(timestamp '2010-03-15 00:00:00', 'xx')", "???"},
    });
}

// The apostrophe follows the sixth letter of the long Wednesday name, so the four-letter short
// name ends before it.
TEST(SqlNames, BretonApostrophe)
{
    // The byte 0x92 of the Breton names reaches a UTF8 database as the apostrophe U+2019.
    expect_values({
        {"F_CDOWLONGLANG(timestamp '2010-01-06 00:00:00', 'b1')", "Dimerc\u2019her"},
        {"F_CDOWSHORTLANG(timestamp '2010-01-06 00:00:00', 'b1')", "Dime"},
        {"F_DATETOSTRLANG(timestamp '2010-01-06 00:00:00', '%A', 'b1')", "Dimerc\u2019her"},
        {"F_NUMINWORDS(6, 0, 'b1')", "***c\u2019hwec\u2019h***"},
        {"F_DATETOSTRLANG(timestamp '2010-01-06 00:00:00', '\u20ac %A', 'de')",
         "\u20ac Mittwoch"},  // literal text kept
    });
}

TEST(SqlNames, ProcessLanguage)
{
    // The expected names depend on the process's language, so no constant can be listed for them.
    const char* when = "timestamp '2010-06-06 00:00:00'";
    for (const char* name : {"CDOWLONG", "CDOWSHORT", "CMONTHLONG", "CMONTHSHORT"}) {
        const std::string plain = std::string("F_") + name + "(" + when + ")";
        const std::string lang = std::string("F_") + name + "LANG(" + when + ", F_OSLANGUAGE())";
        // On a mismatch the query returns the plain function's name instead of 'same', so the
        // failure shows what was given. A NULL on either side also fails, because the comparison
        // is then not true.
        expect_values({{"iif(" + plain + " = " + lang + ", 'same', " + plain + ")", "same"}});
    }
}

TEST(SqlNames, Formatting)
{
    // The longest result here is 254 characters: '%254a' gives 251 spaces and 'Tue', while '%255a'
    // gives an empty text. An unknown conversion such as '%Q' and a lone final percent sign are
    // kept as written.
    expect_values({
        {"F_DATETOSTR(timestamp '2010-01-05 14:03:09', '%d.%m.%Y %H:%M:%S %a')", "05.01.2010 14:03:09 Tue"},
        {"F_DATETOSTR(timestamp '2010-01-05 00:00:00', '')", ""},
        {"F_DATETOSTRLANG(timestamp '2010-01-05 00:00:00', '%A, %d. %B %Y', 'de')", "Dienstag, 05. Januar 2010"},
        {"F_DATETOSTRLANG(timestamp '2010-03-05 00:00:00', '%B: %e. März', 'de')", "März:  5. März"},
        {"F_DATETOSTRLANG(timestamp '2010-08-05 00:00:00', '%b', 'fr')", "Aoû"},
        {"F_DATETOSTRLANG(timestamp '2010-08-05 00:00:00', '%b', 'xx')", "???"},
        {"F_GFORMATD('dddd, d. mmmm yyyy', timestamp '2010-01-05 14:03:09')", "Dienstag, 5. Januar 2010"},
        {"F_GFORMATD('dd.mm.yy hh:nn:ss', timestamp '2009-03-05 07:03:09')", "05.03.09 07:03:09"},
        {"F_GFORMATD('mmm, Grüße', timestamp '2009-03-05 07:03:09')", "Mär, Grüße"},
        {"F_DATETOSTR(timestamp '2010-01-05 14:03:09', '%c|%x|%X|%G-W%V-%u|%j|%-d|%_5H|%^a|%Q|%')",
         "Tue Jan  5 14:03:09 2010|01/05/10|14:03:09|2010-W01-2|005|5|   14|TUE|%Q|%"},
        {"F_DATETOSTR(timestamp '2010-01-05 14:03:09', '%254a')", std::string(251, ' ') + "Tue"},
        {"F_DATETOSTR(timestamp '2010-01-05 14:03:09', '%255a')", ""},
    });
    testzone::Zone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    // The wall-clock time is read as CET, one hour ahead of UTC, so '%s' is 3600 less than the
    // same reading in UTC would give, although '%z' prints +0000. July 1850 is also counted at one
    // hour, without summer time.
    expect_values({
        {"F_DATETOSTR(timestamp '2010-01-05 14:03:09', '%s %Z %z %c')",
         "1262696589 CET +0000 Tue Jan  5 14:03:09 2010"},
        {"F_DATETOSTR(timestamp '1850-07-01 12:00:00', '%s %Z %z %c')",
         "-3771147600 CET +0000 Mon Jul  1 12:00:00 1850"},
    });
}
