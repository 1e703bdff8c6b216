/*
 * Checks the weekday and month names, long and short, that belong to a timestamp. One table drives
 * the four functions that take a language code through a shared pointer type; a second test then
 * ties the variants without a code to the language of the process.
 */
#include "talvo/codes.h"
#include "talvo/functions.h"

#include "support.h"

#include <gtest/gtest.h>

#include <string>

using unit::take;
using unit::ts;

namespace {

using NameFunction = char* (*)(const ISC_TIMESTAMP*, const char*);

// The function is stored with its name so that a failure can say which of the four was called.
struct NameCase {
    NameFunction function;
    const char* function_name;
    ISC_TIMESTAMP when;
    const char* lang;
    const char* expected;  // ISO 8859-1 bytes
};

// Fills the first two fields of `NameCase` from one word, so pointer and printed name cannot drift
// apart. It relies on those fields staying first and in this order.
#define NAME_FN(f) f, #f

}  // namespace

TEST(Names, InAGivenLanguage)
{
    const ISC_TIMESTAMP sunday = ts(2010, 1, 3), monday = ts(2010, 1, 4, 23, 59, 59), march = ts(2010, 3, 1),
                        june = ts(2010, 6, 15), july = ts(2010, 7, 1), august = ts(2010, 8, 1), may = ts(2010, 5, 9);
    const NameCase cases[] = {
        {NAME_FN(cdowlonglang), sunday, "de", "Sonntag"},
        {NAME_FN(cdowlonglang), sunday, "DE", "Sonntag"},
        {NAME_FN(cdowlonglang), sunday, "us", "Sunday"},
        {NAME_FN(cdowlonglang), monday, "fr", "Lundi"},
        {NAME_FN(cdowlonglang), sunday, "pt", "Domingo"},
        {NAME_FN(cdowlonglang), monday, "pt", "Segunda-feira"},
        {NAME_FN(cdowlonglang), monday, "hu", "H\xE9tf\xF5"},
        {NAME_FN(cdowlonglang), monday, "b1", "Dilun"},
        {NAME_FN(cdowlonglang), sunday, "xx", "???"},
        {NAME_FN(cdowlonglang), sunday, "d", "???"},
        {NAME_FN(cdowshortlang), sunday, "de", "So."},
        {NAME_FN(cdowshortlang), sunday, "nl", "Zond"},  // the long name, cut to four
        {NAME_FN(cdowshortlang), sunday, "pt", "Dom"},
        {NAME_FN(cdowshortlang), monday, "pt", "2\xAA"},
        {NAME_FN(cdowshortlang), monday, "es", "Lun"},
        {NAME_FN(cdowshortlang), sunday, "xx", "???"},
        {NAME_FN(cmonthlonglang), march, "de", "M\xE4rz"},
        {NAME_FN(cmonthlonglang), june, "it", "Giugno"},
        {NAME_FN(cmonthlonglang), july, "s2", "an t-Iuchar"},
        {NAME_FN(cmonthlonglang), may, "w2", "may"},
        {NAME_FN(cmonthlonglang), march, "zz", "???"},
        {NAME_FN(cmonthshortlang), june, "fr", "Jun"},
        {NAME_FN(cmonthshortlang), july, "fr", "Jul"},
        {NAME_FN(cmonthshortlang), june, "FR", "Jui"},
        {NAME_FN(cmonthshortlang), july, "fr_FR", "Jui"},  // only the exact code "fr" moves a letter
        {NAME_FN(cmonthshortlang), june, "de", "Jun"},
        {NAME_FN(cmonthshortlang), march, "de", "M\xE4r"},
        {NAME_FN(cmonthshortlang), august, "fr", "Ao\xFB"},
        {NAME_FN(cmonthshortlang), june, "xx", "???"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, take(c.function(&c.when, c.lang))) << c.function_name << " " << c.lang;
}

TEST(Names, InTheProcessLanguage)
{
    // No name is written out here, because the expected text depends on where the test runs. Each
    // variant without a code must equal its partner called with this one, which holds in whatever
    // language the process uses.
    const std::string lang = intern_getlang();
    const ISC_TIMESTAMP june = ts(2010, 6, 6);
    EXPECT_EQ(take(cdowlonglang(&june, lang.c_str())), take(cdowlong(&june)));
    EXPECT_EQ(take(cdowshortlang(&june, lang.c_str())), take(cdowshort(&june)));
    EXPECT_EQ(take(cmonthlonglang(&june, lang.c_str())), take(cmonthlong(&june)));
    EXPECT_EQ(take(cmonthshortlang(&june, lang.c_str())), take(cmonthshort(&june)));
}
