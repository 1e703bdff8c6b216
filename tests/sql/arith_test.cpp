/*
 * Checks date arithmetic, date and time encoders, day numbers, zone conversions and church feasts
 * by running them as SQL expressions in the engine. Expected results are the texts that db.h's
 * value form gives, so a date, a timestamp and a time of day differ visibly in the tables. Results
 * outside the supported range go to expect_null instead. The cases use literals only and need no
 * table, so the tests can run in any order; the zone test alone depends on state, the time zone
 * set around its queries.
 */
#include "db.h"
#include "../zone.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using sqltest::expect_null;
using sqltest::expect_values;
using sqltest::value;

TEST(SqlArith, ShiftsMonthsAndYears)
{
    // Month steps keep to the month's last day, while F_ADDYEAR lets 29 February run over into 1
    // March; F_INCDATE, given one year, stops at 28 February instead. F_ADDDAY drops the fraction
    // .1234. The large counts guard against narrow arithmetic: 1,000,000 hours are 41,666 days and
    // 16 hours, hence the 16:00:00.
    expect_values({
        {"F_ADDSECOND(timestamp '2009-12-31 23:59:59', 1)", "2010-01-01 00:00:00"},
        {"F_ADDMINUTE(timestamp '2010-01-01 00:00:30', -1)", "2009-12-31 23:59:30"},
        {"F_ADDHOUR(timestamp '2000-01-01 00:00:00', 1000000)", "2114-01-29 16:00:00"},
        {"F_ADDDAY(timestamp '2010-01-01 13:14:15.1234', -1)", "2009-12-31 13:14:15"},
        {"F_ADDDAY(timestamp '2000-01-01 00:00:00', 100000)", "2273-10-16 00:00:00"},
        {"F_ADDWEEK(timestamp '2010-01-04 00:00:00', 52)", "2011-01-03 00:00:00"},
        {"F_ADDWEEK(timestamp '2000-01-01 00:00:00', 5000)", "2095-10-29 00:00:00"},
        {"F_ADDMONTH(timestamp '2010-01-31 00:00:00', 1)", "2010-02-28 00:00:00"},
        {"F_ADDMONTH(timestamp '2012-01-31 10:20:30', 1)", "2012-02-29 10:20:30"},
        {"F_ADDMONTH(timestamp '2010-08-15 00:00:00', -20)", "2008-12-15 00:00:00"},
        {"F_ADDMONTH(timestamp '1900-01-31 00:00:00', -1)", "1899-12-31 00:00:00"},
        {"F_ADDYEAR(timestamp '2012-02-29 00:00:00', 1)", "2013-03-01 00:00:00"},
        {"F_ADDYEAR(timestamp '2012-02-29 00:00:00', 4)", "2016-02-29 00:00:00"},
        {"F_INCDATE(timestamp '2012-02-29 00:00:00', 0, 0, 1)", "2013-02-28 00:00:00"},
        {"F_INCDATE(timestamp '2010-01-31 00:00:00', 1, 1, 0)", "2010-03-01 00:00:00"},
        {"F_INCDATETIME(timestamp '2010-12-31 23:00:00', 0, 0, 0, 1, 30, 0)", "2011-01-01 00:30:00"},
        // The results are timestamps SQL computes with.
        {"datediff(day from timestamp '2010-01-01 00:00:00' to F_ADDDAY(timestamp '2010-01-01 00:00:00', 1))", "1"},
    });
    // Leaving the years 1 to 9999 gives NULL, at either end, and so does a month count at the top
    // of the 32-bit range.
    expect_null({"F_ADDDAY(timestamp '9999-12-31 00:00:00', 1)",
                 "F_ADDMONTH(timestamp '2010-01-01 00:00:00', 2147483647)",
                 "F_ADDYEAR(timestamp '0001-06-01 00:00:00', -1)"});
}

TEST(SqlArith, Encoders)
{
    // F_ENCODEDATE carries surplus days into the next month: 30 February 2010 is two days past the
    // 28th, so 2 March. The F_R_ forms take the year after day and month, and F_R_ENCODEDATE gives
    // a timestamp at midnight where F_ENCODEDATE gives a plain date.
    expect_values({
        {"F_ENCODEDATE(2010, 4, 31)", "2010-05-01"},
        {"F_ENCODEDATE(2010, 2, 30)", "2010-03-02"},
        {"F_ENCODEDATENULL(2012, 2, 29)", "2012-02-29"},
        {"F_R_ENCODEDATE(1, 1, 2010)", "2010-01-01 00:00:00"},
        {"F_ENCODETIMESTAMP(2010, 1, 1, 12, 30, 0)", "2010-01-01 12:30:00"},
        {"F_R_ENCODEDATETIME(1, 1, 2010, 12, 30, 0)", "2010-01-01 12:30:00"},
        {"F_ENCODETIME(23, 59, 59)", "23:59:59"},
        {"F_ENCODETIMENULL(0, 0, 1)", "00:00:01"},
    });
    // The carry covers only days up to 31: month 13, day 0 and year 10000 give NULL even from
    // F_ENCODEDATE. The forms ending in NULL refuse 29 February 2010 and 31 April as well.
    expect_null({"F_ENCODEDATENULL(2010, 2, 29)", "F_ENCODEDATENULL(2010, 4, 31)", "F_ENCODEDATE(2010, 13, 1)",
                 "F_ENCODEDATE(2010, 1, 0)", "F_ENCODEDATE(10000, 1, 1)", "F_ENCODETIME(24, 0, 0)",
                 "F_ENCODETIME(12, 60, 0)", "F_ENCODETIMENULL(12, 0, 60)", "F_ENCODETIMESTAMP(2010, 1, 1, 24, 0, 0)",
                 "F_R_ENCODEDATE(32, 1, 2010)"});
}

TEST(SqlArith, RealNumbersOfDays)
{
    // Day 0 is 1858-11-17, and the fraction counts forward from midnight: -0.75 is day -1 plus
    // 0.25, so 06:00 on the 16th. 55197.99999999999 lies about a microsecond before midnight,
    // finer than the engine's ten-thousandths of a second, and must round into the next day, not
    // to an invalid 24:00. F_DOUBLETOTIME keeps only the fraction and puts it on day 0.
    expect_values({
        {"F_DATETODOUBLE(timestamp '2010-01-01 12:00:00')", "55197.5"},
        {"F_TIMETODOUBLE(timestamp '2010-01-01 18:00:00')", "0.75"},
        {"F_DOUBLETODATE(55197.5)", "2010-01-01 12:00:00"},
        {"F_DOUBLETODATE(-0.75)", "1858-11-16 06:00:00"},
        {"F_DOUBLETODATE(55197.99999999999)", "2010-01-02 00:00:00"},
        {"F_DOUBLETOTIME(55197.5)", "1858-11-17 12:00:00"},
        {"F_DOUBLETODATE(F_DATETODOUBLE(timestamp '2010-06-15 08:09:10.1234'))", "2010-06-15 08:09:10.1234"},
    });
    expect_null({"F_DOUBLETODATE(1e9)"});
}

TEST(SqlArith, UtcAndLocalTimeFollowTheZone)
{
    {
        // Each Zone has a block of its own, so one is destroyed before the next is made.
        testzone::Zone zone("Europe/Berlin");
        // F_TZVALUE_TO_UTC is what must be added to local time to reach UTC, hence negative east
        // of Greenwich. It takes no date and is expected to be -1 in summer too, so it is the
        // standard offset; the conversions use the offset of their own date, one hour in January
        // and two in July.
        expect_values({
            {"F_TZVALUE_TO_UTC()", "-1"},
            {"F_UTC2LOCAL(timestamp '2010-01-15 12:00:00')", "2010-01-15 13:00:00"},
            {"F_UTC2LOCAL(timestamp '2010-07-01 12:00:00')", "2010-07-01 14:00:00"},
            {"F_LOCAL2UTC(timestamp '2010-01-15 13:00:00')", "2010-01-15 12:00:00"},
            {"F_LOCAL2UTC(timestamp '2010-07-01 14:00:00')", "2010-07-01 12:00:00"},
        });
    }
    {
        testzone::Zone zone("UTC");
        expect_values({
            {"F_TZVALUE_TO_UTC()", "0"},
            {"F_UTC2LOCAL(timestamp '2010-07-01 12:00:00')", "2010-07-01 12:00:00"},
            {"F_LOCAL2UTC(timestamp '2010-07-01 12:00:00')", "2010-07-01 12:00:00"},
        });
    }
    {
        // A rule of the POSIX form holds in every year; a skipped time is read with the
        // offset before the change.
        testzone::Zone zone("CET-1CEST,M3.5.0,M10.5.0/3");
        // On 2010-03-28 clocks jump from 02:00 to 03:00, so 02:30 does not exist; read at the
        // earlier offset of one hour it becomes 01:30 UTC.
        expect_values({
            {"F_TZVALUE_TO_UTC()", "-1"},
            {"F_UTC2LOCAL(timestamp '1950-07-01 12:00:00')", "1950-07-01 14:00:00"},
            {"F_UTC2LOCAL(timestamp '0001-01-01 12:00:00')", "0001-01-01 13:00:00"},
            {"F_LOCAL2UTC(timestamp '2010-03-28 02:30:00')", "2010-03-28 01:30:00"},
        });
    }
}

TEST(SqlFeasts, EasterAndTheMovableFeasts)
{
    // Years 10 and 99 are read as 2010 and 1999, while 325 stands as written. The feasts of 2010
    // are fixed distances from Easter, 4 April: Ash Wednesday 46 days before, Ascension 39 after,
    // Whit Monday 50 and Corpus Christi 60.
    expect_values({
        {"F_OSTERDATUM(1954)", "1954-04-18 00:00:00"},
        {"F_OSTERDATUM(1981)", "1981-04-19 00:00:00"},
        {"F_OSTERDATUM(10)", "2010-04-04 00:00:00"},
        {"F_OSTERDATUM(99)", "1999-04-04 00:00:00"},
        {"F_OSTERDATUM(2300)", "2300-04-08 00:00:00"},
        {"F_OSTERDATUM(1499)", "1499-04-09 00:00:00"},  // before 1583: still a Sunday
        {"F_OSTERDATUM(325)", "0325-04-19 00:00:00"},
        {"F_PFINGSTMONTAG(1400)", "1400-06-09 00:00:00"},
        {"F_OSTERMONTAG(2010)", "2010-04-05 00:00:00"},
        {"F_OSTERSAMSTAG(2010)", "2010-04-03 00:00:00"},
        {"F_KARFREITAG(2010)", "2010-04-02 00:00:00"},
        {"F_GRUENDONNERSTAG(2010)", "2010-04-01 00:00:00"},
        {"F_PALMSONNTAG(2010)", "2010-03-28 00:00:00"},
        {"F_ASCHERMITTWOCH(2010)", "2010-02-17 00:00:00"},
        {"F_KARNEVALSDIENSTAG(2010)", "2010-02-16 00:00:00"},
        {"F_ROSENMONTAG(2010)", "2010-02-15 00:00:00"},
        {"F_WEIBERFASTNACHT(2010)", "2010-02-11 00:00:00"},
        {"F_HIMMELFAHRT(2010)", "2010-05-13 00:00:00"},
        {"F_PFINGSTSONNTAG(2010)", "2010-05-23 00:00:00"},
        {"F_PFINGSTMONTAG(2010)", "2010-05-24 00:00:00"},
        {"F_FRONLEICHNAM(2010)", "2010-06-03 00:00:00"},
    });
    expect_null({"F_OSTERDATUM(10000)"});
}
