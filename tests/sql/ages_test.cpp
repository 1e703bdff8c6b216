/*
 * Runs SQL calls that measure the gap between two timestamps in units from years down to seconds,
 * and compares each result with an expected text or with NULL. The first test holds hand-picked
 * edge cases: partial units, reversed arguments, 32-bit overflow and unknown unit letters. The
 * second builds its SQL from a table of function names and two fixed dates, so the same rules for
 * sign, limits and NULL are checked for each unit in the table. It collects the calls first and
 * hands them to the helpers after the loop.
 */
#include "db.h"

#include <gtest/gtest.h>

#include <string>

using sqltest::expect_null;
using sqltest::expect_values;

namespace {

// Both dates are midnight on 1 January, so the gap is a whole number of years, months, days,
// hours, minutes and seconds.
const std::string early = "timestamp '2007-01-01 00:00:00'";
const std::string late = "timestamp '2010-01-01 00:00:00'";

std::string call(const std::string& f, const std::string& args) { return f + "(" + args + ")"; }

TEST(SqlAges, StatedValues)
{
    // The F_AGEIN functions count from the first argument to the second, so swapped dates give a
    // negative result; F_ZEITDIFFERENZ subtracts the second from the first and keeps fractions.
    // Years count only when complete: one second before the birthday is still 39. Weeks count the
    // week starts crossed: Saturday 2 to Sunday 3 January 2010 is 1 where weeks begin on Sunday,
    // and 0 under ISO, where they begin on Monday. F_COUNTWEEKDAYS includes both ends, so two
    // Mondays a week apart give 2. The gap of 2147483648 seconds is one more than a signed 32-bit
    // integer holds, hence the negative value.
    expect_values({
        {"F_AGEINYEARS(timestamp '1970-06-15 12:00:00', timestamp '2010-06-15 11:59:59')", "39"},
        {"F_AGEINYEARS(timestamp '1970-06-15 12:00:00', timestamp '2010-06-15 12:00:00')", "40"},
        {"F_AGEINYEARS(timestamp '2008-02-29 00:00:00', timestamp '2009-03-01 00:00:00')", "1"},
        {"F_YEARSBETWEEN(timestamp '2010-06-15 00:00:00', timestamp '2000-03-01 00:00:00')", "10"},
        {"F_AGEINMONTHS(timestamp '2010-01-31 00:00:00', timestamp '2010-03-31 00:00:00')", "2"},
        {"F_AGEINWEEKS(timestamp '2010-01-02 00:00:00', timestamp '2010-01-03 00:00:00')", "1"},
        {"F_AGEINWEEKSISO(timestamp '2010-01-02 00:00:00', timestamp '2010-01-03 00:00:00')", "0"},
        {"F_AGEINDAYS(timestamp '1899-12-31 00:00:00', timestamp '1900-01-01 00:00:00')", "-364"},
        {"F_AGEINHOURS(timestamp '2010-01-02 12:00:00', timestamp '2010-01-01 00:00:00')", "-36"},
        {"F_AGEINSECONDS(timestamp '2000-01-01 00:00:00', timestamp '2068-01-19 03:14:08')", "-2147483648"},
        {"F_AGEINWORKINGDAYS(timestamp '2010-01-01 00:00:00', timestamp '2010-12-31 00:00:00', 67)", "260"},
        {"F_AGEINWORKINGDAYS(timestamp '2010-01-10 00:00:00', timestamp '2010-01-09 00:00:00', 67)", "1"},
        {"F_AGEINWORKINGDAYS(timestamp '2010-01-11 00:00:00', timestamp '2010-01-04 00:00:00', 67)", "-5"},
        {"F_WORKINGDAYSBETWEEN(timestamp '2010-01-11 00:00:00', timestamp '2010-01-04 00:00:00', 67)", "5"},
        {"F_AGEINWORKINGDAYSTHRESHOLD(timestamp '2010-01-11 00:00:00', timestamp '2010-01-04 00:00:00', "
         "0, 1, 0, 0, 67)",
         "0"},
        {"F_COUNTWEEKDAYS(timestamp '2010-01-11 00:00:00', timestamp '2010-01-04 00:00:00', 1)", "2"},
        {"F_COUNTWEEKDAYS(timestamp '2010-01-04 00:00:00', timestamp '2010-01-11 00:00:00', 9)", "0"},
        {"F_ZEITDIFFERENZ(timestamp '2010-01-02 12:00:00', timestamp '2010-01-01 00:00:00', 't')", "1.5"},
        {"F_ZEITDIFFERENZ(timestamp '2010-01-02 12:00:00', timestamp '2010-01-01 00:00:00', 'h')", "36"},
        {"F_ZEITDIFFERENZ(timestamp '2010-01-01 00:00:00', timestamp '2010-01-02 12:00:00', 'm')", "-2160"},
        {"F_ZEITDIFFERENZ(timestamp '2010-01-02 12:00:00', timestamp '2010-01-01 00:00:00', 's')", "129600"},
        {"F_ZEITDIFFERENZ(timestamp '2010-01-02 12:00:00', timestamp '2010-01-01 00:00:00', 'hh')", "0"},
        // A unit of any length that is not one of the letters gives 0, not an error.
        {"F_ZEITDIFFERENZ(timestamp '2010-01-02 12:00:00', timestamp '2010-01-01 00:00:00', "
         "'hours and minutes and seconds')",
         "0"},
        {"F_ZEITDIFFERENZ(timestamp '2010-01-01 08:00:00', timestamp '2010-01-01 00:00:00', 't')",
         "0.3333333333333333"},
    });
    // The NULL variant answers a negative age, here minus ten years, with NULL instead of a
    // number.
    expect_null({"F_AGEINYEARSNULL(timestamp '2010-06-15 00:00:00', timestamp '2000-03-01 00:00:00')"});
}

// Every unit through all five of its entry points, three years apart.
TEST(SqlAges, EveryFamilyAndPolicy)
{
    const struct {
        const char* plain;
        const char* null;
        const char* threshold;
        const char* thresholdnull;
        const char* between;
        // The expected text for early to late. The span includes 29 February 2008, so it is 1096
        // days, which times 24 is 26304 hours, and times 60 twice more is 1578240 minutes and
        // 94694400 seconds. Both week rules give 156.
        const char* forward;
    } units[] = {
        {"F_AGEINYEARS", "F_AGEINYEARSNULL", "F_AGEINYEARSTHRESHOLD", "F_AGEINYEARSTHRESHOLDNULL", "F_YEARSBETWEEN",
         "3"},
        {"F_AGEINMONTHS", "F_AGEINMONTHSNULL", "F_AGEINMONTHSTHRESHOLD", "F_AGEINMONTHSTHRESHOLDNULL",
         "F_MONTHSBETWEEN", "36"},
        {"F_AGEINWEEKS", "F_AGEINWEEKSNULL", "F_AGEINWEEKSTHRESHOLD", "F_AGEINWEEKSTHRESHOLDNULL", "F_WEEKSBETWEEN",
         "156"},
        {"F_AGEINWEEKSISO", "F_AGEINWEEKSNULLISO", "F_AGEINWEEKSTHRESHOLDISO", "F_AGEINWEEKSTHRESHOLDNULLISO",
         "F_WEEKSBETWEENISO", "156"},
        {"F_AGEINDAYS", "F_AGEINDAYSNULL", "F_AGEINDAYSTHRESHOLD", "F_AGEINDAYSTHRESHOLDNULL", "F_DAYSBETWEEN", "1096"},
        {"F_AGEINHOURS", "F_AGEINHOURSNULL", "F_AGEINHOURSTHRESHOLD", "F_AGEINHOURSTHRESHOLDNULL", "F_HOURSBETWEEN",
         "26304"},
        {"F_AGEINMINUTES", "F_AGEINMINUTESNULL", "F_AGEINMINUTESTHRESHOLD", "F_AGEINMINUTESTHRESHOLDNULL",
         "F_MINUTESBETWEEN", "1578240"},
        {"F_AGEINSECONDS", "F_AGEINSECONDSNULL", "F_AGEINSECONDSTHRESHOLD", "F_AGEINSECONDSTHRESHOLDNULL",
         "F_SECONDSBETWEEN", "94694400"},
    };
    const std::string forward = early + ", " + late;
    const std::string back = late + ", " + early;
    sqltest::Cases cases;
    std::vector<std::string> nulls;
    for (const auto& u : units) {
        // Must be a std::string: "-" + f below would not compile with two C strings.
        const std::string f = u.forward;
        cases.push_back({call(u.plain, forward), f});
        cases.push_back({call(u.plain, back), "-" + f});
        cases.push_back({call(u.null, forward), f});
        // The dates are reversed but the expected value has no sign, because the BETWEEN form
        // gives the size of the gap.
        cases.push_back({call(u.between, back), f});
        // The four extra arguments are a minimum, its switch, a maximum and its switch. With the
        // minimum 0 switched on, a negative age is raised to 0.
        cases.push_back({call(u.threshold, back + ", 0, 1, 0, 0"), "0"});
        // A switch of 2 does not turn the minimum on, so the negative age comes through unchanged.
        cases.push_back({call(u.threshold, back + ", 0, 2, 0, 0"), "-" + f});
        // The maximum of 2 lies below the smallest forward value in the table, 3 years, so the cap
        // takes effect for each unit.
        cases.push_back({call(u.threshold, forward + ", 0, 0, 2, 1"), "2"});
        cases.push_back({call(u.thresholdnull, back + ", 0, 1, 0, 0"), "0"});
        cases.push_back({call(u.thresholdnull, forward + ", 0, 0, 2, 1"), "2"});
        nulls.push_back(call(u.null, back));
        // With both switches off, no minimum lifts the negative age, and this variant returns
        // NULL; with the minimum on, the same dates gave 0 above.
        nulls.push_back(call(u.thresholdnull, back + ", 0, 0, 0, 0"));
    }
    expect_values(cases);
    expect_null(nulls);
}

}  // namespace
