/* talvo: SQL declarations of the external functions, general texts CSTRING(32767).
   Run in a database whose server admits talvo.so (UdfAccess), e.g. isql-fb -i talvo.sql;
   scripts/declare declares only the missing ones, at any text width. */

-- Date parts, week numbers, comparison and stripping

-- The year of the timestamp.
-- example: F_YEAR(timestamp '2010-06-15 12:00:00') = 2010
-- example: F_YEAR(timestamp '0815-12-31 23:59:59') = 815
DECLARE EXTERNAL FUNCTION F_YEAR
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'year' MODULE_NAME 'talvo';

-- The month of the timestamp, 1 (January) to 12 (December).
-- example: F_MONTH(timestamp '2010-01-31 23:59:59') = 1
-- example: F_MONTH(timestamp '2010-12-01 00:00:00') = 12
DECLARE EXTERNAL FUNCTION F_MONTH
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'month' MODULE_NAME 'talvo';

-- The quarter of the year the timestamp lies in: 1 (January to March) to 4 (October to
-- December).
-- example: F_QUARTER(timestamp '2010-03-31 23:59:59') = 1
-- example: F_QUARTER(timestamp '2010-04-01 00:00:00') = 2
DECLARE EXTERNAL FUNCTION F_QUARTER
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'quarter' MODULE_NAME 'talvo';

-- The day of the month of the timestamp, 1 to 31.
-- example: F_DAYOFMONTH(timestamp '2010-03-05 14:30:15') = 5
DECLARE EXTERNAL FUNCTION F_DAYOFMONTH
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'dayofmonth' MODULE_NAME 'talvo';

-- The hour of the timestamp's time of day, 0 to 23.
-- example: F_HOUR(timestamp '2010-03-05 14:30:15') = 14
-- example: F_HOUR(timestamp '2010-03-05 00:59:59') = 0
DECLARE EXTERNAL FUNCTION F_HOUR
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'hour' MODULE_NAME 'talvo';

-- The minute of the timestamp's time of day, 0 to 59.
-- example: F_MINUTE(timestamp '2010-03-05 14:30:15') = 30
DECLARE EXTERNAL FUNCTION F_MINUTE
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'minute' MODULE_NAME 'talvo';

-- The whole seconds of the timestamp's time of day, 0 to 59; the fraction of the second is
-- not counted.
-- example: F_SECOND(timestamp '2010-03-05 14:30:15.9999') = 15
DECLARE EXTERNAL FUNCTION F_SECOND
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'second' MODULE_NAME 'talvo';

-- The fraction of the second of the timestamp in ten-thousandths of a second (Firebird's
-- precision), 0 to 9999: despite the name, not in thousandths.
-- example: F_MILLISECOND(timestamp '2010-03-05 14:30:15.4567') = 4567
-- example: F_MILLISECOND(timestamp '2010-03-05 14:30:15.5') = 5000
DECLARE EXTERNAL FUNCTION F_MILLISECOND
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'millisecond' MODULE_NAME 'talvo';

-- The weekday of the timestamp counted from Sunday: 1 = Sunday, 2 = Monday ... 7 = Saturday.
-- example: F_DAYOFWEEK(timestamp '2010-01-03 00:00:00') = 1
-- example: F_DAYOFWEEK(timestamp '2010-01-09 23:59:59') = 7
DECLARE EXTERNAL FUNCTION F_DAYOFWEEK
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'dayofweek' MODULE_NAME 'talvo';

-- The weekday of the timestamp counted from 0: 0 = Sunday, 1 = Monday ... 6 = Saturday.
-- example: F_R_WEEKDAY(timestamp '2010-01-03 00:00:00') = 0
-- example: F_R_WEEKDAY(timestamp '2010-01-04 00:00:00') = 1
DECLARE EXTERNAL FUNCTION F_R_WEEKDAY
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'r_weekday' MODULE_NAME 'talvo';

-- The ISO weekday of the timestamp: 1 = Monday ... 6 = Saturday, 7 = Sunday.
-- example: F_R_DOW(timestamp '2010-01-04 00:00:00') = 1
-- example: F_R_DOW(timestamp '2010-01-03 00:00:00') = 7
DECLARE EXTERNAL FUNCTION F_R_DOW
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'r_dow' MODULE_NAME 'talvo';

-- The day of the year of the timestamp, 1 (1 January) to 366.
-- example: F_DAYOFYEAR(timestamp '2010-02-01 00:00:00') = 32
-- example: F_DAYOFYEAR(timestamp '2008-12-31 00:00:00') = 366
DECLARE EXTERNAL FUNCTION F_DAYOFYEAR
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'dayofyear' MODULE_NAME 'talvo';

-- The day of the year of the timestamp counted from 0: 0 (1 January) to 365.
-- example: F_R_YEARDAY(timestamp '2010-01-01 12:00:00') = 0
-- example: F_R_YEARDAY(timestamp '2008-12-31 00:00:00') = 365
DECLARE EXTERNAL FUNCTION F_R_YEARDAY
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'r_yearday' MODULE_NAME 'talvo';

-- 1 when the year of the timestamp is a leap year of the Gregorian calendar (divisible by 4,
-- and not by 100 unless by 400), else 0.
-- example: F_ISLEAPYEAR(timestamp '2000-06-01 00:00:00') = 1
-- example: F_ISLEAPYEAR(timestamp '1900-06-01 00:00:00') = 0
DECLARE EXTERNAL FUNCTION F_ISLEAPYEAR
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'isleapyear' MODULE_NAME 'talvo';

-- 1 when the year number is a leap year of the Gregorian calendar (divisible by 4, and not by
-- 100 unless by 400), else 0.
-- example: F_R_ISLEAPYEAR(2000) = 1
-- example: F_R_ISLEAPYEAR(2100) = 0
-- example: F_R_ISLEAPYEAR(2012) = 1
DECLARE EXTERNAL FUNCTION F_R_ISLEAPYEAR
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'r_isleapyear' MODULE_NAME 'talvo';

-- The number of days of a month (1 to 12, the first argument) of a year (the second); any
-- other month number gives 31.
-- example: F_DAYSOFMONTH(2, 1900) = 28
-- example: F_DAYSOFMONTH(2, 2000) = 29
-- example: F_DAYSOFMONTH(13, 2010) = 31
DECLARE EXTERNAL FUNCTION F_DAYSOFMONTH
  INTEGER NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'daysofmonth' MODULE_NAME 'talvo';

-- The number of days, that is the last day, of a month: F_DAYSOFMONTH with the year first
-- and the month (1 to 12) second; any other month number gives 31.
-- example: F_LASTDAY(2000, 2) = 29
-- example: F_LASTDAY(2010, 4) = 30
DECLARE EXTERNAL FUNCTION F_LASTDAY
  INTEGER NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'lastday' MODULE_NAME 'talvo';

-- The number of days from 1 January 1900 (day 0) to the date of the timestamp, the time of day
-- ignored; for a date before 1900 it is the day's position within its own year, counted from 0.
-- example: F_DTIME(timestamp '1901-01-01 23:00:00') = 365
-- example: F_DTIME(timestamp '2010-01-01 00:00:00') = 40177
-- example: F_DTIME(timestamp '1899-12-31 00:00:00') = 364
DECLARE EXTERNAL FUNCTION F_DTIME
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'dtime' MODULE_NAME 'talvo';

-- The week number in plain Sunday-to-Saturday weeks: week 1 is the week that holds 1 January,
-- however few of its days lie in the year, so the result is 1 to 54.
-- example: F_WEEK(timestamp '2010-01-01 00:00:00') = 1
-- example: F_WEEK(timestamp '2010-01-03 00:00:00') = 2
-- example: F_WEEK(timestamp '2000-12-31 00:00:00') = 54
DECLARE EXTERNAL FUNCTION F_WEEK
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'week' MODULE_NAME 'talvo';

-- The week number, 1 to 53, in Sunday-to-Saturday weeks where week 1 is the week that holds
-- the year's first Wednesday; days before it belong to the last week of the year before
-- (F_YEAROFYEAR tells which year a week belongs to).
-- example: F_WEEKOFYEAR(timestamp '2010-01-01 00:00:00') = 52
-- example: F_WEEKOFYEAR(timestamp '2010-01-03 00:00:00') = 1
DECLARE EXTERNAL FUNCTION F_WEEKOFYEAR
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'weekofyear' MODULE_NAME 'talvo';

-- The year to which the week of F_WEEKOFYEAR belongs (Sunday-to-Saturday weeks, week 1 holds
-- the first Wednesday): the year before for the first days of some years, the year after for
-- the last days of others.
-- example: F_YEAROFYEAR(timestamp '2010-01-01 00:00:00') = 2009
-- example: F_YEAROFYEAR(timestamp '2010-01-03 00:00:00') = 2010
DECLARE EXTERNAL FUNCTION F_YEAROFYEAR
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'yearofyear' MODULE_NAME 'talvo';

-- The year and the week of F_YEAROFYEAR and F_WEEKOFYEAR as one text, the week in two digits
-- (Sunday-to-Saturday weeks, week 1 holds the first Wednesday).
-- example: F_WOY(timestamp '2010-01-01 00:00:00') = '200952'
-- example: F_WOY(timestamp '2010-01-03 00:00:00') = '201001'
DECLARE EXTERNAL FUNCTION F_WOY
  TIMESTAMP NULL
  RETURNS CSTRING(16) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'woy' MODULE_NAME 'talvo';

-- The ISO 8601 week number, 1 to 53: weeks run from Monday to Sunday and week 1 is the week
-- that holds the year's first Thursday; days before it belong to the last week of the year
-- before, days after the last week to week 1 of the next year.
-- example: F_KALENDERWOCHE(timestamp '2010-01-01 00:00:00') = 53
-- example: F_KALENDERWOCHE(timestamp '2010-01-04 00:00:00') = 1
-- example: F_KALENDERWOCHE(timestamp '2012-12-31 00:00:00') = 1
DECLARE EXTERNAL FUNCTION F_KALENDERWOCHE
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'kalenderwoche' MODULE_NAME 'talvo';

-- The ISO 8601 week-year and week as one text, four digits of the year and two of the week:
-- the year is the one the week belongs to, not always the year of the date.
-- example: F_WOYISO(timestamp '2010-01-01 00:00:00') = '200953'
-- example: F_WOYISO(timestamp '2012-12-31 10:00:00') = '201301'
-- example: F_WOYISO(timestamp '2010-06-15 00:00:00') = '201024'
DECLARE EXTERNAL FUNCTION F_WOYISO
  TIMESTAMP NULL
  RETURNS CSTRING(16) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'woyiso' MODULE_NAME 'talvo';

-- The Sunday, at 00:00:00, that begins a week (first argument) of a year (second) in the plain
-- Sunday-to-Saturday weeks of F_WEEK; week numbers outside the year count on into the
-- neighbouring years; NULL when the day would lie outside the years 1 to 9999.
-- example: F_FIRSTDAYWOY(1, 2010) = timestamp '2009-12-27 00:00:00'
-- example: F_FIRSTDAYWOY(2, 2010) = timestamp '2010-01-03 00:00:00'
DECLARE EXTERNAL FUNCTION F_FIRSTDAYWOY
  INTEGER NULL, INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'firstdaywoy' MODULE_NAME 'talvo';

-- The Saturday, at 00:00:00, that ends a week (first argument) of a year (second) in the
-- plain Sunday-to-Saturday weeks of F_WEEK; week numbers outside the year count on into the
-- neighbouring years; NULL when the day would lie outside the years 1 to 9999.
-- example: F_LASTDAYWOY(1, 2010) = timestamp '2010-01-02 00:00:00'
-- example: F_LASTDAYWOY(54, 2000) = timestamp '2001-01-06 00:00:00'
DECLARE EXTERNAL FUNCTION F_LASTDAYWOY
  INTEGER NULL, INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'lastdaywoy' MODULE_NAME 'talvo';

-- The Monday, at 00:00:00, that begins an ISO 8601 week (first argument) of a year (second);
-- week numbers outside the year count on into the neighbouring years; NULL when the day would
-- lie outside the years 1 to 9999.
-- example: F_FIRSTDAYKW(1, 2010) = timestamp '2010-01-04 00:00:00'
-- example: F_FIRSTDAYKW(1, 2009) = timestamp '2008-12-29 00:00:00'
-- example: F_FIRSTDAYKW(53, 2009) = timestamp '2009-12-28 00:00:00'
DECLARE EXTERNAL FUNCTION F_FIRSTDAYKW
  INTEGER NULL, INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'firstdaykw' MODULE_NAME 'talvo';

-- The Sunday, at 00:00:00, that ends an ISO 8601 week (first argument) of a year (second);
-- week numbers outside the year count on into the neighbouring years; NULL when the day would
-- lie outside the years 1 to 9999.
-- example: F_LASTDAYKW(1, 2010) = timestamp '2010-01-10 00:00:00'
-- example: F_LASTDAYKW(53, 2009) = timestamp '2010-01-03 00:00:00'
DECLARE EXTERNAL FUNCTION F_LASTDAYKW
  INTEGER NULL, INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'lastdaykw' MODULE_NAME 'talvo';

-- 1 when the two timestamps lie on the same day, whatever their times of day, else 0.
-- example: F_EQUALDATE(timestamp '2010-03-05 08:00:00', timestamp '2010-03-05 20:00:00') = 1
-- example: F_EQUALDATE(timestamp '2010-03-05 23:59:59', timestamp '2010-03-06 00:00:00') = 0
DECLARE EXTERNAL FUNCTION F_EQUALDATE
  TIMESTAMP NULL, TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'equaldate' MODULE_NAME 'talvo';

-- 1 when the two timestamps agree in date and time of day to the whole second, else 0; the
-- fractions of a second are not compared.
-- example: F_EQUALDATETIME(timestamp '2010-03-05 08:00:00', timestamp '2010-03-05 20:00:00') = 0
-- example: F_EQUALDATETIME(timestamp '2010-03-05 08:00:00.1', timestamp '2010-03-05 08:00:00.2') = 1
DECLARE EXTERNAL FUNCTION F_EQUALDATETIME
  TIMESTAMP NULL, TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'equaldatetime' MODULE_NAME 'talvo';

-- The earlier of two timestamps, returned unchanged with its fraction of a second.
-- example: F_MINDATE(timestamp '2010-03-06 00:00:00', timestamp '2010-03-05 23:59:59') = timestamp '2010-03-05 23:59:59'
-- example: F_MINDATE(timestamp '2010-03-05 08:00:00.1234', timestamp '2010-03-05 08:00:00.0099') = timestamp '2010-03-05 08:00:00.0099'
DECLARE EXTERNAL FUNCTION F_MINDATE
  TIMESTAMP NULL, TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'mindate' MODULE_NAME 'talvo';

-- The later of two timestamps, returned unchanged with its fraction of a second.
-- example: F_MAXDATE(timestamp '2010-03-06 00:00:00', timestamp '2010-03-05 23:59:59') = timestamp '2010-03-06 00:00:00'
-- example: F_MAXDATE(timestamp '2010-03-05 08:00:00.1234', timestamp '2010-03-05 08:00:00.0099') = timestamp '2010-03-05 08:00:00.1234'
DECLARE EXTERNAL FUNCTION F_MAXDATE
  TIMESTAMP NULL, TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'maxdate' MODULE_NAME 'talvo';

-- The date of the timestamp at 00:00:00.
-- example: F_STRIPTIME(timestamp '2010-03-05 14:30:15.1234') = timestamp '2010-03-05 00:00:00'
DECLARE EXTERNAL FUNCTION F_STRIPTIME
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'striptime' MODULE_NAME 'talvo';

-- The time of day of the timestamp, in whole seconds, on the fixed date 31 December 1899.
-- example: F_STRIPDATE(timestamp '2010-03-05 14:30:15.1234') = timestamp '1899-12-31 14:30:15'
DECLARE EXTERNAL FUNCTION F_STRIPDATE
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'stripdate' MODULE_NAME 'talvo';

-- Ages and differences

-- Whole years from the first timestamp to the second: a year counts once its anniversary
-- (date and time of day) is reached, a 29 February one on 1 March in other years; negative
-- when the second is earlier.
-- example: F_AGEINYEARS(timestamp '1970-05-01 00:00:00', timestamp '2010-01-01 00:00:00') = 39
-- example: F_AGEINYEARS(timestamp '2010-01-01 00:00:00', timestamp '1970-05-01 00:00:00') = -39
-- example: F_AGEINYEARS(timestamp '1970-06-15 12:00:00', timestamp '2010-06-15 11:59:59') = 39
-- example: F_AGEINYEARS(timestamp '2008-02-29 00:00:00', timestamp '2009-03-01 00:00:00') = 1
DECLARE EXTERNAL FUNCTION F_AGEINYEARS
  TIMESTAMP NULL, TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinyears' MODULE_NAME 'talvo';

-- Whole years from the first timestamp to the second as F_AGEINYEARS counts them, but NULL
-- when that count is negative.
-- example: F_AGEINYEARSNULL(timestamp '1970-05-01 00:00:00', timestamp '2010-01-01 00:00:00') = 39
-- example: F_AGEINYEARSNULL(timestamp '2010-06-15 00:00:00', timestamp '2000-03-01 00:00:00') = NULL
-- example: F_AGEINYEARSNULL(timestamp '2010-01-31 00:00:00', timestamp '2010-01-30 00:00:00') = 0
DECLARE EXTERNAL FUNCTION F_AGEINYEARSNULL
  TIMESTAMP NULL, TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinyearsnull' MODULE_NAME 'talvo';

-- F_AGEINYEARS of the first two arguments, bounded: when the fourth argument is 1, a count
-- below the third gives the third; otherwise, when the sixth is 1, a count above the fifth
-- gives the fifth. A flag other than 1 switches its bound off; NULL when any argument is NULL.
-- example: F_AGEINYEARSTHRESHOLD(timestamp '1970-05-01 00:00:00', timestamp '2010-01-01 00:00:00', 0, 1, 18, 1) = 18
-- example: F_AGEINYEARSTHRESHOLD(timestamp '2010-01-01 00:00:00', timestamp '1970-05-01 00:00:00', 0, 1, 18, 1) = 0
-- example: F_AGEINYEARSTHRESHOLD(timestamp '1970-05-01 00:00:00', timestamp '2010-01-01 00:00:00', 0, 2, 18, 2) = 39
DECLARE EXTERNAL FUNCTION F_AGEINYEARSTHRESHOLD
  TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinyearsthreshold' MODULE_NAME 'talvo';

-- F_AGEINYEARSTHRESHOLD (whole years, bounded by the lower bound and flag, then the upper
-- bound and flag), but NULL when the bounded count is negative.
-- example: F_AGEINYEARSTHRESHOLDNULL(timestamp '2010-01-01 00:00:00', timestamp '1970-05-01 00:00:00', 0, 0, 0, 0) = NULL
-- example: F_AGEINYEARSTHRESHOLDNULL(timestamp '2010-01-01 00:00:00', timestamp '1970-05-01 00:00:00', 0, 1, 0, 0) = 0
-- example: F_AGEINYEARSTHRESHOLDNULL(timestamp '1970-05-01 00:00:00', timestamp '2010-01-01 00:00:00', 0, 0, 30, 1) = 30
DECLARE EXTERNAL FUNCTION F_AGEINYEARSTHRESHOLDNULL
  TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinyearsthresholdnull' MODULE_NAME 'talvo';

-- The whole years between two timestamps in either order: the absolute value of
-- F_AGEINYEARS.
-- example: F_YEARSBETWEEN(timestamp '2010-06-15 00:00:00', timestamp '2000-03-01 00:00:00') = 10
-- example: F_YEARSBETWEEN(timestamp '2010-03-01 00:00:00', timestamp '2000-06-15 00:00:00') = 9
DECLARE EXTERNAL FUNCTION F_YEARSBETWEEN
  TIMESTAMP NULL, TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'yearsbetween' MODULE_NAME 'talvo';

-- Whole months from the first timestamp to the second: a month counts once the same day of
-- the month and time of day is reached, with no end-of-month rule (from 31 January the first
-- month is complete on 1 March); negative when the second is earlier.
-- example: F_AGEINMONTHS(timestamp '2010-01-31 00:00:00', timestamp '2010-02-28 00:00:00') = 0
-- example: F_AGEINMONTHS(timestamp '2010-01-31 00:00:00', timestamp '2010-03-31 00:00:00') = 2
-- example: F_AGEINMONTHS(timestamp '2010-03-15 00:00:00', timestamp '2010-02-10 00:00:00') = -1
DECLARE EXTERNAL FUNCTION F_AGEINMONTHS
  TIMESTAMP NULL, TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinmonths' MODULE_NAME 'talvo';

-- Whole months from the first timestamp to the second as F_AGEINMONTHS counts them, but NULL
-- when that count is negative.
-- example: F_AGEINMONTHSNULL(timestamp '2010-01-15 00:00:00', timestamp '2010-03-15 00:00:00') = 2
-- example: F_AGEINMONTHSNULL(timestamp '2010-03-15 00:00:00', timestamp '2010-02-10 00:00:00') = NULL
-- example: F_AGEINMONTHSNULL(timestamp '2010-03-15 00:00:00', timestamp '2010-03-10 00:00:00') = 0
DECLARE EXTERNAL FUNCTION F_AGEINMONTHSNULL
  TIMESTAMP NULL, TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinmonthsnull' MODULE_NAME 'talvo';

-- F_AGEINMONTHS of the first two arguments, bounded: when the fourth argument is 1, a count
-- below the third gives the third; otherwise, when the sixth is 1, a count above the fifth
-- gives the fifth. A flag other than 1 switches its bound off; NULL when any argument is NULL.
-- example: F_AGEINMONTHSTHRESHOLD(timestamp '2007-01-01 00:00:00', timestamp '2010-01-01 00:00:00', 0, 1, 24, 1) = 24
-- example: F_AGEINMONTHSTHRESHOLD(timestamp '2010-01-01 00:00:00', timestamp '2007-01-01 00:00:00', 0, 1, 24, 1) = 0
DECLARE EXTERNAL FUNCTION F_AGEINMONTHSTHRESHOLD
  TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinmonthsthreshold' MODULE_NAME 'talvo';

-- F_AGEINMONTHSTHRESHOLD (whole months, bounded by the lower bound and flag, then the upper
-- bound and flag), but NULL when the bounded count is negative.
-- example: F_AGEINMONTHSTHRESHOLDNULL(timestamp '2010-01-01 00:00:00', timestamp '2007-01-01 00:00:00', 0, 0, 24, 1) = NULL
-- example: F_AGEINMONTHSTHRESHOLDNULL(timestamp '2010-01-01 00:00:00', timestamp '2007-01-01 00:00:00', -12, 1, 24, 1) = NULL
-- example: F_AGEINMONTHSTHRESHOLDNULL(timestamp '2007-01-01 00:00:00', timestamp '2010-01-01 00:00:00', 0, 0, 24, 1) = 24
DECLARE EXTERNAL FUNCTION F_AGEINMONTHSTHRESHOLDNULL
  TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinmonthsthresholdnull' MODULE_NAME 'talvo';

-- The whole months between two timestamps in either order: the absolute value of
-- F_AGEINMONTHS.
-- example: F_MONTHSBETWEEN(timestamp '2010-03-15 00:00:00', timestamp '2010-02-10 00:00:00') = 1
-- example: F_MONTHSBETWEEN(timestamp '2010-02-10 00:00:00', timestamp '2010-03-15 00:00:00') = 1
DECLARE EXTERNAL FUNCTION F_MONTHSBETWEEN
  TIMESTAMP NULL, TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'monthsbetween' MODULE_NAME 'talvo';

-- Weeks from the first date to the second counted as the Sundays (starts of Sunday-to-Saturday
-- weeks) after the first date up to and including the second, the time of day ignored;
-- negative when the second is earlier. F_AGEINWEEKSISO counts whole spans of seven days.
-- example: F_AGEINWEEKS(timestamp '2010-01-02 00:00:00', timestamp '2010-01-03 00:00:00') = 1
-- example: F_AGEINWEEKS(timestamp '2010-01-04 00:00:00', timestamp '2010-01-09 00:00:00') = 0
-- example: F_AGEINWEEKS(timestamp '2010-01-04 00:00:00', timestamp '2010-01-10 00:00:00') = 1
DECLARE EXTERNAL FUNCTION F_AGEINWEEKS
  TIMESTAMP NULL, TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinweeks' MODULE_NAME 'talvo';

-- Weeks from the first date to the second as F_AGEINWEEKS counts them (Sundays passed), but
-- NULL when that count is negative.
-- example: F_AGEINWEEKSNULL(timestamp '2010-01-02 00:00:00', timestamp '2010-01-03 00:00:00') = 1
-- example: F_AGEINWEEKSNULL(timestamp '2010-01-03 00:00:00', timestamp '2010-01-02 00:00:00') = NULL
DECLARE EXTERNAL FUNCTION F_AGEINWEEKSNULL
  TIMESTAMP NULL, TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinweeksnull' MODULE_NAME 'talvo';

-- F_AGEINWEEKS (Sundays passed) of the first two arguments, bounded: when the fourth argument
-- is 1, a count below the third gives the third; otherwise, when the sixth is 1, a count above
-- the fifth gives the fifth. A flag other than 1 switches its bound off; NULL when any
-- argument is NULL.
-- example: F_AGEINWEEKSTHRESHOLD(timestamp '2007-01-01 00:00:00', timestamp '2010-01-01 00:00:00', 0, 1, 52, 1) = 52
-- example: F_AGEINWEEKSTHRESHOLD(timestamp '2007-01-01 00:00:00', timestamp '2010-01-01 00:00:00', 0, 1, 52, 0) = 156
DECLARE EXTERNAL FUNCTION F_AGEINWEEKSTHRESHOLD
  TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinweeksthreshold' MODULE_NAME 'talvo';

-- F_AGEINWEEKSTHRESHOLD (Sundays passed, bounded by the lower bound and flag, then the upper
-- bound and flag), but NULL when the bounded count is negative.
-- example: F_AGEINWEEKSTHRESHOLDNULL(timestamp '2010-01-03 00:00:00', timestamp '2010-01-02 00:00:00', 0, 0, 0, 0) = NULL
-- example: F_AGEINWEEKSTHRESHOLDNULL(timestamp '2010-01-03 00:00:00', timestamp '2010-01-02 00:00:00', 0, 1, 0, 0) = 0
DECLARE EXTERNAL FUNCTION F_AGEINWEEKSTHRESHOLDNULL
  TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinweeksthresholdnull' MODULE_NAME 'talvo';

-- The weeks between two dates in either order counted as Sundays passed: the absolute value
-- of F_AGEINWEEKS.
-- example: F_WEEKSBETWEEN(timestamp '2010-01-03 00:00:00', timestamp '2010-01-02 00:00:00') = 1
-- example: F_WEEKSBETWEEN(timestamp '2010-01-10 00:00:00', timestamp '2010-01-04 00:00:00') = 1
DECLARE EXTERNAL FUNCTION F_WEEKSBETWEEN
  TIMESTAMP NULL, TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'weeksbetween' MODULE_NAME 'talvo';

-- Whole spans of seven days from the first date to the second (the days divided by 7,
-- truncated toward zero), the time of day ignored; negative when the second is earlier.
-- F_AGEINWEEKS counts the Sundays passed instead.
-- example: F_AGEINWEEKSISO(timestamp '2010-01-02 00:00:00', timestamp '2010-01-03 00:00:00') = 0
-- example: F_AGEINWEEKSISO(timestamp '2010-01-04 00:00:00', timestamp '2010-01-10 00:00:00') = 0
-- example: F_AGEINWEEKSISO(timestamp '2010-01-04 00:00:00', timestamp '2010-01-11 00:00:00') = 1
DECLARE EXTERNAL FUNCTION F_AGEINWEEKSISO
  TIMESTAMP NULL, TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinweeksiso' MODULE_NAME 'talvo';

-- Whole spans of seven days from the first date to the second as F_AGEINWEEKSISO counts
-- them, but NULL when that count is negative.
-- example: F_AGEINWEEKSNULLISO(timestamp '2010-01-04 00:00:00', timestamp '2010-01-18 00:00:00') = 2
-- example: F_AGEINWEEKSNULLISO(timestamp '2010-01-18 00:00:00', timestamp '2010-01-04 00:00:00') = NULL
-- example: F_AGEINWEEKSNULLISO(timestamp '2010-01-10 00:00:00', timestamp '2010-01-04 00:00:00') = 0
DECLARE EXTERNAL FUNCTION F_AGEINWEEKSNULLISO
  TIMESTAMP NULL, TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinweeksnulliso' MODULE_NAME 'talvo';

-- F_AGEINWEEKSISO (whole spans of seven days) of the first two arguments, bounded: when the
-- fourth argument is 1, a count below the third gives the third; otherwise, when the sixth is
-- 1, a count above the fifth gives the fifth. A flag other than 1 switches its bound off;
-- NULL when any argument is NULL.
-- example: F_AGEINWEEKSTHRESHOLDISO(timestamp '2010-01-04 00:00:00', timestamp '2010-03-01 00:00:00', 0, 1, 4, 1) = 4
-- example: F_AGEINWEEKSTHRESHOLDISO(timestamp '2010-03-01 00:00:00', timestamp '2010-01-04 00:00:00', 0, 1, 4, 1) = 0
DECLARE EXTERNAL FUNCTION F_AGEINWEEKSTHRESHOLDISO
  TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinweeksthresholdiso' MODULE_NAME 'talvo';

-- F_AGEINWEEKSTHRESHOLDISO (whole spans of seven days, bounded by the lower bound and flag,
-- then the upper bound and flag), but NULL when the bounded count is negative.
-- example: F_AGEINWEEKSTHRESHOLDNULLISO(timestamp '2010-03-01 00:00:00', timestamp '2010-01-04 00:00:00', 0, 0, 4, 1) = NULL
-- example: F_AGEINWEEKSTHRESHOLDNULLISO(timestamp '2010-01-04 00:00:00', timestamp '2010-03-01 00:00:00', 0, 1, 4, 1) = 4
DECLARE EXTERNAL FUNCTION F_AGEINWEEKSTHRESHOLDNULLISO
  TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinweeksthresholdnulliso' MODULE_NAME 'talvo';

-- The whole spans of seven days between two dates in either order: the absolute value of
-- F_AGEINWEEKSISO.
-- example: F_WEEKSBETWEENISO(timestamp '2010-01-18 00:00:00', timestamp '2010-01-04 00:00:00') = 2
-- example: F_WEEKSBETWEENISO(timestamp '2010-01-17 00:00:00', timestamp '2010-01-04 00:00:00') = 1
DECLARE EXTERNAL FUNCTION F_WEEKSBETWEENISO
  TIMESTAMP NULL, TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'weeksbetweeniso' MODULE_NAME 'talvo';

-- Calendar days from the first date to the second, the time of day ignored; negative when the
-- second is earlier. The day count starts on 1 January 1900, so the result is exact only for
-- two dates from 1900 on.
-- example: F_AGEINDAYS(timestamp '2009-12-31 23:59:59', timestamp '2010-01-01 00:00:00') = 1
-- example: F_AGEINDAYS(timestamp '2010-03-01 00:00:00', timestamp '2010-02-01 00:00:00') = -28
-- example: F_AGEINDAYS(timestamp '1899-12-31 00:00:00', timestamp '1900-01-01 00:00:00') = -364
DECLARE EXTERNAL FUNCTION F_AGEINDAYS
  TIMESTAMP NULL, TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageindays' MODULE_NAME 'talvo';

-- Calendar days from the first date to the second as F_AGEINDAYS counts them, but NULL when
-- that count is negative.
-- example: F_AGEINDAYSNULL(timestamp '2010-02-01 00:00:00', timestamp '2010-03-01 00:00:00') = 28
-- example: F_AGEINDAYSNULL(timestamp '2010-03-01 00:00:00', timestamp '2010-02-01 00:00:00') = NULL
DECLARE EXTERNAL FUNCTION F_AGEINDAYSNULL
  TIMESTAMP NULL, TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageindaysnull' MODULE_NAME 'talvo';

-- F_AGEINDAYS of the first two arguments, bounded: when the fourth argument is 1, a count
-- below the third gives the third; otherwise, when the sixth is 1, a count above the fifth
-- gives the fifth. A flag other than 1 switches its bound off, and the lower bound wins when
-- it lies above the upper; NULL when any argument is NULL.
-- example: F_AGEINDAYSTHRESHOLD(timestamp '2010-01-04 00:00:00', timestamp '2010-01-01 00:00:00', 0, 1, 30, 1) = 0
-- example: F_AGEINDAYSTHRESHOLD(timestamp '2010-01-04 00:00:00', timestamp '2010-01-01 00:00:00', 0, 2, 30, 1) = -3
-- example: F_AGEINDAYSTHRESHOLD(timestamp '2010-01-01 00:00:00', timestamp '2010-02-20 00:00:00', 0, 1, 30, 1) = 30
-- example: F_AGEINDAYSTHRESHOLD(timestamp '2010-01-01 00:00:00', timestamp '2010-02-05 00:00:00', 40, 1, 30, 1) = 40
DECLARE EXTERNAL FUNCTION F_AGEINDAYSTHRESHOLD
  TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageindaysthreshold' MODULE_NAME 'talvo';

-- F_AGEINDAYSTHRESHOLD (calendar days, bounded by the lower bound and flag, then the upper
-- bound and flag), but NULL when the bounded count is negative.
-- example: F_AGEINDAYSTHRESHOLDNULL(timestamp '2010-01-04 00:00:00', timestamp '2010-01-01 00:00:00', 0, 0, 0, 0) = NULL
-- example: F_AGEINDAYSTHRESHOLDNULL(timestamp '2010-01-04 00:00:00', timestamp '2010-01-01 00:00:00', 0, 1, 0, 0) = 0
-- example: F_AGEINDAYSTHRESHOLDNULL(timestamp '2010-01-01 00:00:00', timestamp '2010-02-20 00:00:00', 0, 0, 30, 1) = 30
DECLARE EXTERNAL FUNCTION F_AGEINDAYSTHRESHOLDNULL
  TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageindaysthresholdnull' MODULE_NAME 'talvo';

-- The calendar days between two dates in either order: the absolute value of F_AGEINDAYS.
-- example: F_DAYSBETWEEN(timestamp '2010-03-01 00:00:00', timestamp '2010-02-01 23:00:00') = 28
-- example: F_DAYSBETWEEN(timestamp '2012-02-01 00:00:00', timestamp '2012-03-01 00:00:00') = 29
DECLARE EXTERNAL FUNCTION F_DAYSBETWEEN
  TIMESTAMP NULL, TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'daysbetween' MODULE_NAME 'talvo';

-- Whole hours from the first timestamp to the second, truncated toward zero; negative when
-- the second is earlier; fractions of a second are ignored. Exact for timestamps from 1900 on.
-- example: F_AGEINHOURS(timestamp '2010-01-01 00:00:00', timestamp '2010-01-02 12:00:00') = 36
-- example: F_AGEINHOURS(timestamp '2010-01-02 12:00:00', timestamp '2010-01-01 00:00:00') = -36
-- example: F_AGEINHOURS(timestamp '2010-01-01 12:00:00', timestamp '2010-01-01 12:59:59') = 0
DECLARE EXTERNAL FUNCTION F_AGEINHOURS
  TIMESTAMP NULL, TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinhours' MODULE_NAME 'talvo';

-- Whole hours from the first timestamp to the second as F_AGEINHOURS counts them, but NULL
-- when that count is negative (a second timestamp less than an hour earlier still gives 0).
-- example: F_AGEINHOURSNULL(timestamp '2010-01-01 12:00:00', timestamp '2010-01-01 11:00:01') = 0
-- example: F_AGEINHOURSNULL(timestamp '2010-01-01 12:00:00', timestamp '2010-01-01 11:00:00') = NULL
DECLARE EXTERNAL FUNCTION F_AGEINHOURSNULL
  TIMESTAMP NULL, TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinhoursnull' MODULE_NAME 'talvo';

-- F_AGEINHOURS of the first two arguments, bounded: when the fourth argument is 1, a count
-- below the third gives the third; otherwise, when the sixth is 1, a count above the fifth
-- gives the fifth. A flag other than 1 switches its bound off; NULL when any argument is NULL.
-- example: F_AGEINHOURSTHRESHOLD(timestamp '2010-01-01 00:00:00', timestamp '2010-01-02 12:00:00', 0, 1, 24, 1) = 24
-- example: F_AGEINHOURSTHRESHOLD(timestamp '2010-01-02 12:00:00', timestamp '2010-01-01 00:00:00', 0, 1, 24, 1) = 0
DECLARE EXTERNAL FUNCTION F_AGEINHOURSTHRESHOLD
  TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinhoursthreshold' MODULE_NAME 'talvo';

-- F_AGEINHOURSTHRESHOLD (whole hours, bounded by the lower bound and flag, then the upper
-- bound and flag), but NULL when the bounded count is negative.
-- example: F_AGEINHOURSTHRESHOLDNULL(timestamp '2010-01-02 12:00:00', timestamp '2010-01-01 00:00:00', 0, 0, 24, 1) = NULL
-- example: F_AGEINHOURSTHRESHOLDNULL(timestamp '2010-01-01 00:00:00', timestamp '2010-01-02 12:00:00', 0, 0, 24, 1) = 24
DECLARE EXTERNAL FUNCTION F_AGEINHOURSTHRESHOLDNULL
  TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinhoursthresholdnull' MODULE_NAME 'talvo';

-- The whole hours between two timestamps in either order: the absolute value of
-- F_AGEINHOURS.
-- example: F_HOURSBETWEEN(timestamp '2010-01-02 12:00:00', timestamp '2010-01-01 00:00:00') = 36
-- example: F_HOURSBETWEEN(timestamp '2010-01-01 00:00:00', timestamp '2010-01-02 12:59:59') = 36
DECLARE EXTERNAL FUNCTION F_HOURSBETWEEN
  TIMESTAMP NULL, TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'hoursbetween' MODULE_NAME 'talvo';

-- Whole minutes from the first timestamp to the second, truncated toward zero; negative when
-- the second is earlier; fractions of a second are ignored. A count beyond the 32-bit range
-- (about 4,000 years) gives -2147483648. Exact for timestamps from 1900 on.
-- example: F_AGEINMINUTES(timestamp '2010-01-01 00:00:00', timestamp '2010-01-02 12:00:00') = 2160
-- example: F_AGEINMINUTES(timestamp '2010-01-01 00:00:00', timestamp '2010-01-01 00:00:59.9') = 0
-- example: F_AGEINMINUTES(timestamp '2010-01-01 00:01:30', timestamp '2010-01-01 00:00:00') = -1
DECLARE EXTERNAL FUNCTION F_AGEINMINUTES
  TIMESTAMP NULL, TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinminutes' MODULE_NAME 'talvo';

-- Whole minutes from the first timestamp to the second as F_AGEINMINUTES counts them, but
-- NULL when that count is negative.
-- example: F_AGEINMINUTESNULL(timestamp '2010-01-01 00:00:00', timestamp '2010-01-01 01:30:00') = 90
-- example: F_AGEINMINUTESNULL(timestamp '2010-01-01 01:30:00', timestamp '2010-01-01 00:00:00') = NULL
DECLARE EXTERNAL FUNCTION F_AGEINMINUTESNULL
  TIMESTAMP NULL, TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinminutesnull' MODULE_NAME 'talvo';

-- F_AGEINMINUTES of the first two arguments, bounded: when the fourth argument is 1, a count
-- below the third gives the third; otherwise, when the sixth is 1, a count above the fifth
-- gives the fifth. A flag other than 1 switches its bound off; NULL when any argument is NULL.
-- example: F_AGEINMINUTESTHRESHOLD(timestamp '2010-01-01 00:00:00', timestamp '2010-01-01 01:30:00', 0, 1, 60, 1) = 60
-- example: F_AGEINMINUTESTHRESHOLD(timestamp '2010-01-01 00:00:00', timestamp '2010-01-01 00:10:00', 15, 1, 60, 1) = 15
DECLARE EXTERNAL FUNCTION F_AGEINMINUTESTHRESHOLD
  TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinminutesthreshold' MODULE_NAME 'talvo';

-- F_AGEINMINUTESTHRESHOLD (whole minutes, bounded by the lower bound and flag, then the upper
-- bound and flag), but NULL when the bounded count is negative.
-- example: F_AGEINMINUTESTHRESHOLDNULL(timestamp '2010-01-01 01:30:00', timestamp '2010-01-01 00:00:00', 0, 0, 60, 1) = NULL
-- example: F_AGEINMINUTESTHRESHOLDNULL(timestamp '2010-01-01 01:30:00', timestamp '2010-01-01 00:00:00', 0, 1, 60, 1) = 0
DECLARE EXTERNAL FUNCTION F_AGEINMINUTESTHRESHOLDNULL
  TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinminutesthresholdnull' MODULE_NAME 'talvo';

-- The whole minutes between two timestamps in either order: the absolute value of
-- F_AGEINMINUTES; a count beyond the 32-bit range stays -2147483648.
-- example: F_MINUTESBETWEEN(timestamp '2010-01-01 01:30:00', timestamp '2010-01-01 00:00:00') = 90
-- example: F_MINUTESBETWEEN(timestamp '9999-01-01 00:00:00', timestamp '1900-01-01 00:00:00') = -2147483648
DECLARE EXTERNAL FUNCTION F_MINUTESBETWEEN
  TIMESTAMP NULL, TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'minutesbetween' MODULE_NAME 'talvo';

-- Whole seconds from the first timestamp to the second; negative when the second is earlier;
-- fractions of a second are ignored. A count beyond the 32-bit range (about 68 years) gives
-- -2147483648. Exact for timestamps from 1900 on.
-- example: F_AGEINSECONDS(timestamp '2010-01-01 00:00:00', timestamp '2010-01-02 12:00:00') = 129600
-- example: F_AGEINSECONDS(timestamp '2010-01-01 00:00:00.9', timestamp '2010-01-01 00:00:01.1') = 1
-- example: F_AGEINSECONDS(timestamp '2000-01-01 00:00:00', timestamp '2068-01-19 03:14:08') = -2147483648
DECLARE EXTERNAL FUNCTION F_AGEINSECONDS
  TIMESTAMP NULL, TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinseconds' MODULE_NAME 'talvo';

-- Whole seconds from the first timestamp to the second as F_AGEINSECONDS counts them, but
-- NULL when that count is negative, and so also for a count beyond the 32-bit range.
-- example: F_AGEINSECONDSNULL(timestamp '2010-01-01 00:00:00', timestamp '2010-01-01 01:00:00') = 3600
-- example: F_AGEINSECONDSNULL(timestamp '2010-01-01 01:00:00', timestamp '2010-01-01 00:00:00') = NULL
-- example: F_AGEINSECONDSNULL(timestamp '2000-01-01 00:00:00', timestamp '2068-01-19 03:14:08') = NULL
DECLARE EXTERNAL FUNCTION F_AGEINSECONDSNULL
  TIMESTAMP NULL, TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinsecondsnull' MODULE_NAME 'talvo';

-- F_AGEINSECONDS of the first two arguments, bounded: when the fourth argument is 1, a count
-- below the third gives the third; otherwise, when the sixth is 1, a count above the fifth
-- gives the fifth. A flag other than 1 switches its bound off; NULL when any argument is NULL.
-- example: F_AGEINSECONDSTHRESHOLD(timestamp '2010-01-01 00:00:00', timestamp '2010-01-01 01:00:00', 0, 1, 600, 1) = 600
-- example: F_AGEINSECONDSTHRESHOLD(timestamp '2010-01-01 01:00:00', timestamp '2010-01-01 00:00:00', 0, 1, 600, 1) = 0
DECLARE EXTERNAL FUNCTION F_AGEINSECONDSTHRESHOLD
  TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinsecondsthreshold' MODULE_NAME 'talvo';

-- F_AGEINSECONDSTHRESHOLD (whole seconds, bounded by the lower bound and flag, then the upper
-- bound and flag), but NULL when the bounded count is negative.
-- example: F_AGEINSECONDSTHRESHOLDNULL(timestamp '2010-01-01 01:00:00', timestamp '2010-01-01 00:00:00', 0, 0, 600, 1) = NULL
-- example: F_AGEINSECONDSTHRESHOLDNULL(timestamp '2010-01-01 00:00:00', timestamp '2010-01-01 01:00:00', 0, 0, 600, 1) = 600
DECLARE EXTERNAL FUNCTION F_AGEINSECONDSTHRESHOLDNULL
  TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinsecondsthresholdnull' MODULE_NAME 'talvo';

-- The whole seconds between two timestamps in either order: the absolute value of
-- F_AGEINSECONDS; a count beyond the 32-bit range stays -2147483648.
-- example: F_SECONDSBETWEEN(timestamp '2010-01-01 01:00:00', timestamp '2010-01-01 00:00:00') = 3600
-- example: F_SECONDSBETWEEN(timestamp '2000-01-01 00:00:00', timestamp '2068-01-19 03:14:08') = -2147483648
DECLARE EXTERNAL FUNCTION F_SECONDSBETWEEN
  TIMESTAMP NULL, TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'secondsbetween' MODULE_NAME 'talvo';

-- Working days from the first date to the second: the days between them (F_AGEINDAYS) less
-- the days whose ISO weekday (1 = Monday ... 7 = Sunday) is a digit of the third argument, so
-- 67 leaves out weekends and 7 Sundays; a code of 0 or below leaves out nothing. From a
-- working day it is the number of working days after the first date up to and including the
-- second; spans that start on a left-out day can give other values (Saturday to Sunday, 1).
-- example: F_AGEINWORKINGDAYS(timestamp '2010-01-04 00:00:00', timestamp '2010-01-11 00:00:00', 67) = 5
-- example: F_AGEINWORKINGDAYS(timestamp '2010-01-01 00:00:00', timestamp '2010-12-31 00:00:00', 67) = 260
-- example: F_AGEINWORKINGDAYS(timestamp '2010-01-04 00:00:00', timestamp '2010-01-10 00:00:00', 67) = 4
-- example: F_AGEINWORKINGDAYS(timestamp '2010-01-09 00:00:00', timestamp '2010-01-10 00:00:00', 67) = 1
DECLARE EXTERNAL FUNCTION F_AGEINWORKINGDAYS
  TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinworkingdays' MODULE_NAME 'talvo';

-- F_AGEINWORKINGDAYS bounded; the arguments are the two dates, the lower bound, its flag, the
-- upper bound, its flag, and last the code of the left-out weekdays. When the lower flag is 1,
-- a count below the lower bound gives the bound; otherwise, when the upper flag is 1, a count
-- above the upper bound gives that bound. NULL when any argument is NULL.
-- example: F_AGEINWORKINGDAYSTHRESHOLD(timestamp '2010-01-11 00:00:00', timestamp '2010-01-04 00:00:00', 0, 1, 0, 0, 67) = 0
-- example: F_AGEINWORKINGDAYSTHRESHOLD(timestamp '2010-01-01 00:00:00', timestamp '2010-12-31 00:00:00', 0, 1, 250, 1, 67) = 250
DECLARE EXTERNAL FUNCTION F_AGEINWORKINGDAYSTHRESHOLD
  TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinworkingdaysthreshold' MODULE_NAME 'talvo';

-- The working days between two dates in either order: the absolute value of
-- F_AGEINWORKINGDAYS with the same code of left-out ISO weekdays (67 for weekends).
-- example: F_WORKINGDAYSBETWEEN(timestamp '2010-01-11 00:00:00', timestamp '2010-01-04 00:00:00', 67) = 5
-- example: F_WORKINGDAYSBETWEEN(timestamp '2010-01-04 00:00:00', timestamp '2010-01-11 00:00:00', 0) = 7
DECLARE EXTERNAL FUNCTION F_WORKINGDAYSBETWEEN
  TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'workingdaysbetween' MODULE_NAME 'talvo';

-- The number of days from the earlier to the later date, both included, whose ISO weekday
-- (1 = Monday ... 7 = Sunday) is the third argument; the order of the dates does not matter,
-- and a weekday outside 1 to 7 gives 0.
-- example: F_COUNTWEEKDAYS(timestamp '2010-01-04 00:00:00', timestamp '2010-01-11 00:00:00', 1) = 2
-- example: F_COUNTWEEKDAYS(timestamp '2010-01-11 00:00:00', timestamp '2010-01-04 00:00:00', 7) = 1
-- example: F_COUNTWEEKDAYS(timestamp '2010-01-04 00:00:00', timestamp '2010-01-11 00:00:00', 9) = 0
DECLARE EXTERNAL FUNCTION F_COUNTWEEKDAYS
  TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'countweekdays' MODULE_NAME 'talvo';

-- The first timestamp minus the second (positive when the first is later) as a real number
-- in the unit of the third argument: 't' days, 'h' hours, 'm' minutes, 's' seconds; any other
-- unit, capitals and longer texts included, gives 0. Fractions of a second are ignored.
-- example: F_ZEITDIFFERENZ(timestamp '2010-01-02 12:00:00', timestamp '2010-01-01 00:00:00', 't') = 1.5
-- example: F_ZEITDIFFERENZ(timestamp '2010-01-01 00:00:00', timestamp '2010-01-02 12:00:00', 'm') = -2160
-- example: F_ZEITDIFFERENZ(timestamp '2010-01-01 08:00:00', timestamp '2010-01-01 00:00:00', 't') = 0.3333333333333333
-- example: F_ZEITDIFFERENZ(timestamp '2010-01-02 12:00:00', timestamp '2010-01-01 00:00:00', 'H') = 0
DECLARE EXTERNAL FUNCTION F_ZEITDIFFERENZ
  TIMESTAMP NULL, TIMESTAMP NULL, CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'zeitdifferenz' MODULE_NAME 'talvo';

-- Period boundaries

-- The Sunday that begins the Sunday-to-Saturday week of the timestamp, at 00:00:00.
-- example: F_FIRSTDAYWEEK(timestamp '2010-01-06 14:30:00') = timestamp '2010-01-03 00:00:00'
-- example: F_FIRSTDAYWEEK(timestamp '2010-01-01 00:00:00') = timestamp '2009-12-27 00:00:00'
DECLARE EXTERNAL FUNCTION F_FIRSTDAYWEEK
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'firstdayweek' MODULE_NAME 'talvo';

-- The Saturday that ends the Sunday-to-Saturday week of the timestamp, at 00:00:00.
-- example: F_LASTDAYWEEK(timestamp '2010-01-06 14:30:00') = timestamp '2010-01-09 00:00:00'
-- example: F_LASTDAYWEEK(timestamp '2010-01-03 00:00:00') = timestamp '2010-01-09 00:00:00'
DECLARE EXTERNAL FUNCTION F_LASTDAYWEEK
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'lastdayweek' MODULE_NAME 'talvo';

-- The Monday that begins the Monday-to-Sunday week of the timestamp, at 00:00:00; a Sunday
-- counts into the week that begins the next day, so it gives the following Monday.
-- example: F_FIRSTDAYWEEKISO(timestamp '2010-01-06 14:30:00') = timestamp '2010-01-04 00:00:00'
-- example: F_FIRSTDAYWEEKISO(timestamp '2010-01-10 00:00:00') = timestamp '2010-01-11 00:00:00'
DECLARE EXTERNAL FUNCTION F_FIRSTDAYWEEKISO
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'firstdayweekiso' MODULE_NAME 'talvo';

-- The Sunday that ends the Monday-to-Sunday week of the timestamp, at 00:00:00; a Sunday
-- counts into the week that begins the next day, so it gives the Sunday a week later.
-- example: F_LASTDAYWEEKISO(timestamp '2010-01-06 14:30:00') = timestamp '2010-01-10 00:00:00'
-- example: F_LASTDAYWEEKISO(timestamp '2010-01-10 00:00:00') = timestamp '2010-01-17 00:00:00'
DECLARE EXTERNAL FUNCTION F_LASTDAYWEEKISO
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'lastdayweekiso' MODULE_NAME 'talvo';

-- The Sunday that begins the Sunday-to-Saturday week after the timestamp's, at 00:00:00.
-- example: F_FIRSTDAYNEXTWEEK(timestamp '2010-01-06 14:30:00') = timestamp '2010-01-10 00:00:00'
-- example: F_FIRSTDAYNEXTWEEK(timestamp '2009-12-31 00:00:00') = timestamp '2010-01-03 00:00:00'
DECLARE EXTERNAL FUNCTION F_FIRSTDAYNEXTWEEK
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'firstdaynextweek' MODULE_NAME 'talvo';

-- The Saturday that ends the Sunday-to-Saturday week after the timestamp's, at 00:00:00.
-- example: F_LASTDAYNEXTWEEK(timestamp '2010-01-06 14:30:00') = timestamp '2010-01-16 00:00:00'
DECLARE EXTERNAL FUNCTION F_LASTDAYNEXTWEEK
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'lastdaynextweek' MODULE_NAME 'talvo';

-- The Monday that begins the Monday-to-Sunday week after the timestamp's, at 00:00:00; a
-- Sunday counts into the week that begins the next day, so it gives the Monday 8 days later.
-- example: F_FIRSTDAYNEXTWEEKISO(timestamp '2010-01-06 14:30:00') = timestamp '2010-01-11 00:00:00'
-- example: F_FIRSTDAYNEXTWEEKISO(timestamp '2010-01-10 00:00:00') = timestamp '2010-01-18 00:00:00'
DECLARE EXTERNAL FUNCTION F_FIRSTDAYNEXTWEEKISO
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'firstdaynextweekiso' MODULE_NAME 'talvo';

-- The Sunday that ends the Monday-to-Sunday week after the timestamp's, at 00:00:00; a Sunday
-- counts into the week that begins the next day.
-- example: F_LASTDAYNEXTWEEKISO(timestamp '2010-01-06 14:30:00') = timestamp '2010-01-17 00:00:00'
-- example: F_LASTDAYNEXTWEEKISO(timestamp '2010-01-10 00:00:00') = timestamp '2010-01-24 00:00:00'
DECLARE EXTERNAL FUNCTION F_LASTDAYNEXTWEEKISO
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'lastdaynextweekiso' MODULE_NAME 'talvo';

-- The Sunday that begins the Sunday-to-Saturday week before the timestamp's, at 00:00:00;
-- NULL when it would lie before the year 1.
-- example: F_FIRSTDAYLASTWEEK(timestamp '2010-01-06 14:30:00') = timestamp '2009-12-27 00:00:00'
-- example: F_FIRSTDAYLASTWEEK(timestamp '0001-01-03 00:00:00') = NULL
DECLARE EXTERNAL FUNCTION F_FIRSTDAYLASTWEEK
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'firstdaylastweek' MODULE_NAME 'talvo';

-- The Saturday that ends the Sunday-to-Saturday week before the timestamp's, at 00:00:00.
-- example: F_LASTDAYLASTWEEK(timestamp '2010-01-06 14:30:00') = timestamp '2010-01-02 00:00:00'
DECLARE EXTERNAL FUNCTION F_LASTDAYLASTWEEK
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'lastdaylastweek' MODULE_NAME 'talvo';

-- The Monday that begins the Monday-to-Sunday week before the timestamp's, at 00:00:00; a
-- Sunday counts into the week that begins the next day, so it gives the Monday 6 days before.
-- example: F_FIRSTDAYLASTWEEKISO(timestamp '2010-01-06 14:30:00') = timestamp '2009-12-28 00:00:00'
-- example: F_FIRSTDAYLASTWEEKISO(timestamp '2010-01-10 00:00:00') = timestamp '2010-01-04 00:00:00'
DECLARE EXTERNAL FUNCTION F_FIRSTDAYLASTWEEKISO
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'firstdaylastweekiso' MODULE_NAME 'talvo';

-- The Sunday that ends the Monday-to-Sunday week before the timestamp's, at 00:00:00; a
-- Sunday counts into the week that begins the next day, so it gives that Sunday itself.
-- example: F_LASTDAYLASTWEEKISO(timestamp '2010-01-06 14:30:00') = timestamp '2010-01-03 00:00:00'
-- example: F_LASTDAYLASTWEEKISO(timestamp '2010-01-10 00:00:00') = timestamp '2010-01-10 00:00:00'
DECLARE EXTERNAL FUNCTION F_LASTDAYLASTWEEKISO
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'lastdaylastweekiso' MODULE_NAME 'talvo';

-- The first day of the timestamp's month, at 00:00:00.
-- example: F_FIRSTDAYMONTH(timestamp '2010-11-15 09:00:00') = timestamp '2010-11-01 00:00:00'
DECLARE EXTERNAL FUNCTION F_FIRSTDAYMONTH
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'firstdaymonth' MODULE_NAME 'talvo';

-- The last day of the timestamp's month, at 00:00:00.
-- example: F_LASTDAYMONTH(timestamp '2000-02-10 09:00:00') = timestamp '2000-02-29 00:00:00'
-- example: F_LASTDAYMONTH(timestamp '1900-02-10 00:00:00') = timestamp '1900-02-28 00:00:00'
DECLARE EXTERNAL FUNCTION F_LASTDAYMONTH
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'lastdaymonth' MODULE_NAME 'talvo';

-- The first day of the month before the timestamp's, at 00:00:00.
-- example: F_FIRSTDAYLASTMONTH(timestamp '2010-01-15 09:00:00') = timestamp '2009-12-01 00:00:00'
DECLARE EXTERNAL FUNCTION F_FIRSTDAYLASTMONTH
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'firstdaylastmonth' MODULE_NAME 'talvo';

-- The last day of the month before the timestamp's, at 00:00:00.
-- example: F_LASTDAYLASTMONTH(timestamp '2010-03-31 09:00:00') = timestamp '2010-02-28 00:00:00'
-- example: F_LASTDAYLASTMONTH(timestamp '2010-01-15 00:00:00') = timestamp '2009-12-31 00:00:00'
DECLARE EXTERNAL FUNCTION F_LASTDAYLASTMONTH
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'lastdaylastmonth' MODULE_NAME 'talvo';

-- The first day of the month after the timestamp's, at 00:00:00.
-- example: F_FIRSTDAYNEXTMONTH(timestamp '2010-12-31 23:59:59') = timestamp '2011-01-01 00:00:00'
DECLARE EXTERNAL FUNCTION F_FIRSTDAYNEXTMONTH
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'firstdaynextmonth' MODULE_NAME 'talvo';

-- The last day of the month after the timestamp's, at 00:00:00.
-- example: F_LASTDAYNEXTMONTH(timestamp '2012-01-15 09:00:00') = timestamp '2012-02-29 00:00:00'
-- example: F_LASTDAYNEXTMONTH(timestamp '2010-12-15 00:00:00') = timestamp '2011-01-31 00:00:00'
DECLARE EXTERNAL FUNCTION F_LASTDAYNEXTMONTH
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'lastdaynextmonth' MODULE_NAME 'talvo';

-- The first day of the timestamp's quarter (1 January, 1 April, 1 July or 1 October), at
-- 00:00:00.
-- example: F_FIRSTDAYQUARTER(timestamp '2010-11-15 09:00:00') = timestamp '2010-10-01 00:00:00'
-- example: F_FIRSTDAYQUARTER(timestamp '2010-03-31 00:00:00') = timestamp '2010-01-01 00:00:00'
DECLARE EXTERNAL FUNCTION F_FIRSTDAYQUARTER
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'firstdayquarter' MODULE_NAME 'talvo';

-- The last day of the timestamp's quarter (31 March, 30 June, 30 September or 31 December),
-- at 00:00:00.
-- example: F_LASTDAYQUARTER(timestamp '2010-04-01 09:00:00') = timestamp '2010-06-30 00:00:00'
DECLARE EXTERNAL FUNCTION F_LASTDAYQUARTER
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'lastdayquarter' MODULE_NAME 'talvo';

-- The first day of the quarter before the timestamp's, at 00:00:00.
-- example: F_FIRSTDAYLASTQUARTER(timestamp '2010-02-15 09:00:00') = timestamp '2009-10-01 00:00:00'
-- example: F_FIRSTDAYLASTQUARTER(timestamp '2010-11-15 00:00:00') = timestamp '2010-07-01 00:00:00'
DECLARE EXTERNAL FUNCTION F_FIRSTDAYLASTQUARTER
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'firstdaylastquarter' MODULE_NAME 'talvo';

-- The last day of the quarter before the timestamp's, at 00:00:00.
-- example: F_LASTDAYLASTQUARTER(timestamp '2010-11-15 09:00:00') = timestamp '2010-09-30 00:00:00'
-- example: F_LASTDAYLASTQUARTER(timestamp '2010-02-15 00:00:00') = timestamp '2009-12-31 00:00:00'
DECLARE EXTERNAL FUNCTION F_LASTDAYLASTQUARTER
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'lastdaylastquarter' MODULE_NAME 'talvo';

-- The first day of the quarter after the timestamp's, at 00:00:00.
-- example: F_FIRSTDAYNEXTQUARTER(timestamp '2010-11-15 09:00:00') = timestamp '2011-01-01 00:00:00'
DECLARE EXTERNAL FUNCTION F_FIRSTDAYNEXTQUARTER
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'firstdaynextquarter' MODULE_NAME 'talvo';

-- The last day of the quarter after the timestamp's, at 00:00:00; NULL when it would lie
-- after the year 9999.
-- example: F_LASTDAYNEXTQUARTER(timestamp '2010-11-15 09:00:00') = timestamp '2011-03-31 00:00:00'
-- example: F_LASTDAYNEXTQUARTER(timestamp '9999-11-15 00:00:00') = NULL
DECLARE EXTERNAL FUNCTION F_LASTDAYNEXTQUARTER
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'lastdaynextquarter' MODULE_NAME 'talvo';

-- Date arithmetic, encoding and conversion

-- The timestamp moved by a number of seconds (back for a negative number), in whole seconds:
-- the fraction of the second is dropped; NULL when the result would lie outside the years 1
-- to 9999.
-- example: F_ADDSECOND(timestamp '2009-12-31 23:59:59', 1) = timestamp '2010-01-01 00:00:00'
-- example: F_ADDSECOND(timestamp '2012-03-01 00:00:00', -86400) = timestamp '2012-02-29 00:00:00'
-- example: F_ADDSECOND(timestamp '2010-01-01 12:00:00.5', 0) = timestamp '2010-01-01 12:00:00'
DECLARE EXTERNAL FUNCTION F_ADDSECOND
  TIMESTAMP NULL, INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'addsecond' MODULE_NAME 'talvo';

-- The timestamp moved by a number of minutes (back for a negative number), in whole seconds:
-- the fraction of the second is dropped; NULL when the result would lie outside the years 1
-- to 9999.
-- example: F_ADDMINUTE(timestamp '2010-01-01 00:00:30', -1) = timestamp '2009-12-31 23:59:30'
-- example: F_ADDMINUTE(timestamp '2010-01-01 23:30:00', 90) = timestamp '2010-01-02 01:00:00'
DECLARE EXTERNAL FUNCTION F_ADDMINUTE
  TIMESTAMP NULL, INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'addminute' MODULE_NAME 'talvo';

-- The timestamp moved by a number of hours (back for a negative number), in whole seconds:
-- the fraction of the second is dropped; NULL when the result would lie outside the years 1
-- to 9999.
-- example: F_ADDHOUR(timestamp '2010-01-01 23:30:00', 1) = timestamp '2010-01-02 00:30:00'
-- example: F_ADDHOUR(timestamp '2000-01-01 00:00:00', 1000000) = timestamp '2114-01-29 16:00:00'
DECLARE EXTERNAL FUNCTION F_ADDHOUR
  TIMESTAMP NULL, INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'addhour' MODULE_NAME 'talvo';

-- The timestamp moved by a number of days (back for a negative number), keeping the time of
-- day in whole seconds; NULL when the result would lie outside the years 1 to 9999.
-- example: F_ADDDAY(timestamp '2010-01-01 13:14:15.1234', -1) = timestamp '2009-12-31 13:14:15'
-- example: F_ADDDAY(timestamp '2000-01-01 00:00:00', 100000) = timestamp '2273-10-16 00:00:00'
-- example: F_ADDDAY(timestamp '9999-12-31 00:00:00', 1) = NULL
DECLARE EXTERNAL FUNCTION F_ADDDAY
  TIMESTAMP NULL, INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'addday' MODULE_NAME 'talvo';

-- The timestamp moved by a number of weeks of seven days (back for a negative number),
-- keeping the time of day in whole seconds; NULL outside the years 1 to 9999.
-- example: F_ADDWEEK(timestamp '2010-01-04 08:00:00', 52) = timestamp '2011-01-03 08:00:00'
-- example: F_ADDWEEK(timestamp '2010-01-04 00:00:00', -1) = timestamp '2009-12-28 00:00:00'
DECLARE EXTERNAL FUNCTION F_ADDWEEK
  TIMESTAMP NULL, INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'addweek' MODULE_NAME 'talvo';

-- The timestamp moved by a number of calendar months (back for a negative number), the day
-- cut to the last day of the resulting month, the time of day kept in whole seconds; NULL
-- outside the years 1 to 9999.
-- example: F_ADDMONTH(timestamp '2010-01-31 00:00:00', 1) = timestamp '2010-02-28 00:00:00'
-- example: F_ADDMONTH(timestamp '2012-01-31 10:20:30', 1) = timestamp '2012-02-29 10:20:30'
-- example: F_ADDMONTH(timestamp '2010-08-15 00:00:00', -20) = timestamp '2008-12-15 00:00:00'
DECLARE EXTERNAL FUNCTION F_ADDMONTH
  TIMESTAMP NULL, INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'addmonth' MODULE_NAME 'talvo';

-- The timestamp moved by a number of years (back for a negative number), the time of day
-- kept in whole seconds; 29 February into a year without that day gives 1 March (F_ADDMONTH
-- by 12 months gives 28 February); NULL outside the years 1 to 9999.
-- example: F_ADDYEAR(timestamp '2012-02-29 00:00:00', 1) = timestamp '2013-03-01 00:00:00'
-- example: F_ADDYEAR(timestamp '2012-02-29 00:00:00', 4) = timestamp '2016-02-29 00:00:00'
-- example: F_ADDYEAR(timestamp '2010-06-15 12:00:00', -10) = timestamp '2000-06-15 12:00:00'
DECLARE EXTERNAL FUNCTION F_ADDYEAR
  TIMESTAMP NULL, INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'addyear' MODULE_NAME 'talvo';

-- The timestamp moved by days, months and years (the second, third and fourth arguments, each
-- may be negative): first the months and years, the day cut to the last day of the resulting
-- month (29 February into a year without it gives 28 February), then the days; the time of
-- day kept in whole seconds; NULL outside the years 1 to 9999.
-- example: F_INCDATE(timestamp '2010-01-31 00:00:00', 0, 1, 0) = timestamp '2010-02-28 00:00:00'
-- example: F_INCDATE(timestamp '2010-01-31 00:00:00', 1, 1, 0) = timestamp '2010-03-01 00:00:00'
-- example: F_INCDATE(timestamp '2012-02-29 00:00:00', 0, 0, 1) = timestamp '2013-02-28 00:00:00'
DECLARE EXTERNAL FUNCTION F_INCDATE
  TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'incdate' MODULE_NAME 'talvo';

-- The timestamp moved as F_INCDATE moves it (days, months, years), then by hours, minutes and
-- seconds (the fifth to seventh arguments, each may be negative); in whole seconds; NULL
-- outside the years 1 to 9999.
-- example: F_INCDATETIME(timestamp '2010-12-31 23:00:00', 0, 0, 0, 1, 30, 0) = timestamp '2011-01-01 00:30:00'
-- example: F_INCDATETIME(timestamp '2010-01-31 12:00:00', 0, 1, 0, 12, 0, 0) = timestamp '2010-03-01 00:00:00'
DECLARE EXTERNAL FUNCTION F_INCDATETIME
  TIMESTAMP NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'incdatetime' MODULE_NAME 'talvo';

-- The date of a year, month and day (in this order); a day past the end of the month carries
-- into the next month (31 April is 1 May); NULL for a month outside 1 to 12, a day outside 1
-- to 31 or a date outside the years 1 to 9999.
-- example: F_ENCODEDATE(2010, 3, 5) = date '2010-03-05'
-- example: F_ENCODEDATE(2010, 4, 31) = date '2010-05-01'
-- example: F_ENCODEDATE(2010, 13, 1) = NULL
DECLARE EXTERNAL FUNCTION F_ENCODEDATE
  INTEGER NULL, INTEGER NULL, INTEGER NULL
  RETURNS DATE FREE_IT
  ENTRY_POINT 'encodedate' MODULE_NAME 'talvo';

-- The date of a year, month and day (in this order), as F_ENCODEDATE, but NULL also for a
-- day that the month does not have.
-- example: F_ENCODEDATENULL(2012, 2, 29) = date '2012-02-29'
-- example: F_ENCODEDATENULL(2010, 2, 29) = NULL
-- example: F_ENCODEDATENULL(2010, 4, 31) = NULL
DECLARE EXTERNAL FUNCTION F_ENCODEDATENULL
  INTEGER NULL, INTEGER NULL, INTEGER NULL
  RETURNS DATE FREE_IT
  ENTRY_POINT 'encodedatenull' MODULE_NAME 'talvo';

-- The timestamp at 00:00:00 of a day, month and year (in this order); a day past the end of
-- the month carries into the next month; NULL for a month outside 1 to 12, a day outside 1 to
-- 31 or a date outside the years 1 to 9999.
-- example: F_R_ENCODEDATE(5, 3, 2010) = timestamp '2010-03-05 00:00:00'
-- example: F_R_ENCODEDATE(31, 4, 2010) = timestamp '2010-05-01 00:00:00'
-- example: F_R_ENCODEDATE(32, 1, 2010) = NULL
DECLARE EXTERNAL FUNCTION F_R_ENCODEDATE
  INTEGER NULL, INTEGER NULL, INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'r_encodedate' MODULE_NAME 'talvo';

-- The timestamp of a year, month, day, hour, minute and second (in this order); a day past
-- the end of the month carries into the next month; NULL for a month outside 1 to 12, a day
-- outside 1 to 31, an hour outside 0 to 23, a minute or second outside 0 to 59.
-- example: F_ENCODETIMESTAMP(2010, 1, 1, 12, 30, 0) = timestamp '2010-01-01 12:30:00'
-- example: F_ENCODETIMESTAMP(2010, 1, 1, 24, 0, 0) = NULL
DECLARE EXTERNAL FUNCTION F_ENCODETIMESTAMP
  INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'encodetimestamp' MODULE_NAME 'talvo';

-- The timestamp of a day, month, year, hour, minute and second (in this order); a day past
-- the end of the month carries into the next month; NULL for a month outside 1 to 12, a day
-- outside 1 to 31, an hour outside 0 to 23, a minute or second outside 0 to 59.
-- example: F_R_ENCODEDATETIME(1, 1, 2010, 12, 30, 0) = timestamp '2010-01-01 12:30:00'
-- example: F_R_ENCODEDATETIME(1, 1, 2010, 12, 30, 60) = NULL
DECLARE EXTERNAL FUNCTION F_R_ENCODEDATETIME
  INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL, INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'r_encodedatetime' MODULE_NAME 'talvo';

-- The time of day of an hour, minute and second; NULL for an hour outside 0 to 23 or a
-- minute or second outside 0 to 59.
-- example: F_ENCODETIME(23, 59, 59) = time '23:59:59'
-- example: F_ENCODETIME(24, 0, 0) = NULL
-- example: F_ENCODETIME(12, 60, 0) = NULL
DECLARE EXTERNAL FUNCTION F_ENCODETIME
  INTEGER NULL, INTEGER NULL, INTEGER NULL
  RETURNS TIME FREE_IT
  ENTRY_POINT 'encodetime' MODULE_NAME 'talvo';

-- The time of day of an hour, minute and second, the same as F_ENCODETIME: NULL for an hour
-- outside 0 to 23 or a minute or second outside 0 to 59.
-- example: F_ENCODETIMENULL(0, 0, 1) = time '00:00:01'
-- example: F_ENCODETIMENULL(12, 0, 60) = NULL
DECLARE EXTERNAL FUNCTION F_ENCODETIMENULL
  INTEGER NULL, INTEGER NULL, INTEGER NULL
  RETURNS TIME FREE_IT
  ENTRY_POINT 'encodetimenull' MODULE_NAME 'talvo';

-- The timestamp as a real number of days: the day number counted from 17 November 1858
-- (day 0, the Modified Julian Day) plus the time of day as a fraction of a day.
-- example: F_DATETODOUBLE(timestamp '2010-01-01 12:00:00') = 55197.5
-- example: F_DATETODOUBLE(timestamp '1858-11-17 06:00:00') = 0.25
DECLARE EXTERNAL FUNCTION F_DATETODOUBLE
  TIMESTAMP NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'datetodouble' MODULE_NAME 'talvo';

-- The time of day of the timestamp as a fraction of a day, 0 to below 1; the date is ignored.
-- example: F_TIMETODOUBLE(timestamp '2010-01-01 18:00:00') = 0.75
-- example: F_TIMETODOUBLE(timestamp '1999-12-31 00:00:00') = 0
DECLARE EXTERNAL FUNCTION F_TIMETODOUBLE
  TIMESTAMP NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'timetodouble' MODULE_NAME 'talvo';

-- The timestamp of a real number of days counted from 17 November 1858 (the inverse of
-- F_DATETODOUBLE), to the ten-thousandth of a second; negative numbers count back from that
-- day; NULL for NaN, infinities and days outside the years 1 to 9999.
-- example: F_DOUBLETODATE(55197.5) = timestamp '2010-01-01 12:00:00'
-- example: F_DOUBLETODATE(-0.75) = timestamp '1858-11-16 06:00:00'
-- example: F_DOUBLETODATE(1e9) = NULL
DECLARE EXTERNAL FUNCTION F_DOUBLETODATE
  DOUBLE PRECISION NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'doubletodate' MODULE_NAME 'talvo';

-- The time of day of a real number of days (its fraction of a day), to the ten-thousandth of
-- a second, as a timestamp on the day 0 of that count, 17 November 1858; the whole days are
-- dropped.
-- example: F_DOUBLETOTIME(55197.5) = timestamp '1858-11-17 12:00:00'
-- example: F_DOUBLETOTIME(0.75) = timestamp '1858-11-17 18:00:00'
DECLARE EXTERNAL FUNCTION F_DOUBLETOTIME
  DOUBLE PRECISION NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'doubletotime' MODULE_NAME 'talvo';

-- The hours to add to the server's local standard time to reach UTC, from the server's time
-- zone: positive west of Greenwich, -1 for Central European Time, 0 for UTC; daylight saving
-- time is not included.
-- example: iif(F_TZVALUE_TO_UTC() between -14 and 12, 1e0, 0e0) = 1
DECLARE EXTERNAL FUNCTION F_TZVALUE_TO_UTC
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'tzvalue_to_utc' MODULE_NAME 'talvo';

-- The timestamp read as UTC, converted to the server's local time (its time zone, daylight
-- saving time applied as the zone's rules say: 12:00 UTC on 1 July 2010 is 14:00 in Berlin),
-- in whole seconds; NULL outside the years 1 to 9999.
-- example: F_LOCAL2UTC(F_UTC2LOCAL(timestamp '2010-01-15 12:00:00')) = timestamp '2010-01-15 12:00:00'
-- example: F_LOCAL2UTC(F_UTC2LOCAL(timestamp '2010-07-15 12:00:00.5')) = timestamp '2010-07-15 12:00:00'
DECLARE EXTERNAL FUNCTION F_UTC2LOCAL
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'utc2local' MODULE_NAME 'talvo';

-- The timestamp read as the server's local time (its time zone, daylight saving time applied
-- as the zone's rules say: 14:00 on 1 July 2010 in Berlin is 12:00 UTC), converted to UTC, in
-- whole seconds; NULL outside the years 1 to 9999.
-- example: F_UTC2LOCAL(F_LOCAL2UTC(timestamp '2010-01-15 12:00:00')) = timestamp '2010-01-15 12:00:00'
-- example: F_UTC2LOCAL(F_LOCAL2UTC(timestamp '2010-07-15 12:00:00')) = timestamp '2010-07-15 12:00:00'
DECLARE EXTERNAL FUNCTION F_LOCAL2UTC
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'local2utc' MODULE_NAME 'talvo';

-- Movable feasts

-- Easter Sunday of a year (Gregorian calendar, continued backwards before 1583), at 00:00:00.
-- A year below 100 is taken as two digits: 81 to 99 are 1981 to 1999, every other (0 to 80,
-- and negative numbers) has 2000 added; NULL when the year so taken lies outside 1 to 9999.
-- example: F_OSTERDATUM(2010) = timestamp '2010-04-04 00:00:00'
-- example: F_OSTERDATUM(1954) = timestamp '1954-04-18 00:00:00'
-- example: F_OSTERDATUM(1499) = timestamp '1499-04-09 00:00:00'
-- example: F_OSTERDATUM(99) = timestamp '1999-04-04 00:00:00'
-- example: F_OSTERDATUM(10000) = NULL
DECLARE EXTERNAL FUNCTION F_OSTERDATUM
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'osterdatum' MODULE_NAME 'talvo';

-- Easter Monday of a year, the day after Easter Sunday (F_OSTERDATUM, with its two-digit
-- years), at 00:00:00.
-- example: F_OSTERMONTAG(2010) = timestamp '2010-04-05 00:00:00'
-- example: F_OSTERMONTAG(2011) = timestamp '2011-04-25 00:00:00'
DECLARE EXTERNAL FUNCTION F_OSTERMONTAG
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'ostermontag' MODULE_NAME 'talvo';

-- Holy Saturday of a year, the day before Easter Sunday (F_OSTERDATUM, with its two-digit
-- years), at 00:00:00.
-- example: F_OSTERSAMSTAG(2010) = timestamp '2010-04-03 00:00:00'
DECLARE EXTERNAL FUNCTION F_OSTERSAMSTAG
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'ostersamstag' MODULE_NAME 'talvo';

-- Good Friday of a year, two days before Easter Sunday (F_OSTERDATUM, with its two-digit
-- years), at 00:00:00.
-- example: F_KARFREITAG(2010) = timestamp '2010-04-02 00:00:00'
-- example: F_KARFREITAG(2008) = timestamp '2008-03-21 00:00:00'
DECLARE EXTERNAL FUNCTION F_KARFREITAG
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'karfreitag' MODULE_NAME 'talvo';

-- Maundy Thursday of a year, three days before Easter Sunday (F_OSTERDATUM, with its
-- two-digit years), at 00:00:00.
-- example: F_GRUENDONNERSTAG(2010) = timestamp '2010-04-01 00:00:00'
DECLARE EXTERNAL FUNCTION F_GRUENDONNERSTAG
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'gruendonnerstag' MODULE_NAME 'talvo';

-- Palm Sunday of a year, a week before Easter Sunday (F_OSTERDATUM, with its two-digit
-- years), at 00:00:00.
-- example: F_PALMSONNTAG(2010) = timestamp '2010-03-28 00:00:00'
DECLARE EXTERNAL FUNCTION F_PALMSONNTAG
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'palmsonntag' MODULE_NAME 'talvo';

-- Ash Wednesday of a year, 46 days before Easter Sunday (F_OSTERDATUM, with its two-digit
-- years), at 00:00:00.
-- example: F_ASCHERMITTWOCH(2010) = timestamp '2010-02-17 00:00:00'
-- example: F_ASCHERMITTWOCH(2008) = timestamp '2008-02-06 00:00:00'
DECLARE EXTERNAL FUNCTION F_ASCHERMITTWOCH
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'aschermittwoch' MODULE_NAME 'talvo';

-- Shrove Tuesday (the last day of carnival) of a year, 47 days before Easter Sunday
-- (F_OSTERDATUM, with its two-digit years), at 00:00:00.
-- example: F_KARNEVALSDIENSTAG(2010) = timestamp '2010-02-16 00:00:00'
DECLARE EXTERNAL FUNCTION F_KARNEVALSDIENSTAG
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'karnevalsdienstag' MODULE_NAME 'talvo';

-- Rose Monday (the Monday of carnival) of a year, 48 days before Easter Sunday
-- (F_OSTERDATUM, with its two-digit years), at 00:00:00.
-- example: F_ROSENMONTAG(2010) = timestamp '2010-02-15 00:00:00'
DECLARE EXTERNAL FUNCTION F_ROSENMONTAG
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'rosenmontag' MODULE_NAME 'talvo';

-- The Thursday of carnival of a year, 52 days before Easter Sunday (F_OSTERDATUM, with its
-- two-digit years), at 00:00:00.
-- example: F_WEIBERFASTNACHT(2010) = timestamp '2010-02-11 00:00:00'
DECLARE EXTERNAL FUNCTION F_WEIBERFASTNACHT
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'weiberfastnacht' MODULE_NAME 'talvo';

-- Ascension Day of a year, 39 days after Easter Sunday (F_OSTERDATUM, with its two-digit
-- years), at 00:00:00.
-- example: F_HIMMELFAHRT(2010) = timestamp '2010-05-13 00:00:00'
-- example: F_HIMMELFAHRT(2011) = timestamp '2011-06-02 00:00:00'
DECLARE EXTERNAL FUNCTION F_HIMMELFAHRT
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'himmelfahrt' MODULE_NAME 'talvo';

-- Whit Sunday (Pentecost) of a year, 49 days after Easter Sunday (F_OSTERDATUM, with its
-- two-digit years), at 00:00:00.
-- example: F_PFINGSTSONNTAG(2010) = timestamp '2010-05-23 00:00:00'
DECLARE EXTERNAL FUNCTION F_PFINGSTSONNTAG
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'pfingstsonntag' MODULE_NAME 'talvo';

-- Whit Monday of a year, 50 days after Easter Sunday (F_OSTERDATUM, with its two-digit
-- years), at 00:00:00.
-- example: F_PFINGSTMONTAG(2010) = timestamp '2010-05-24 00:00:00'
DECLARE EXTERNAL FUNCTION F_PFINGSTMONTAG
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'pfingstmontag' MODULE_NAME 'talvo';

-- Corpus Christi of a year, 60 days after Easter Sunday (F_OSTERDATUM, with its two-digit
-- years), at 00:00:00.
-- example: F_FRONLEICHNAM(2010) = timestamp '2010-06-03 00:00:00'
-- example: F_FRONLEICHNAM(2011) = timestamp '2011-06-23 00:00:00'
DECLARE EXTERNAL FUNCTION F_FRONLEICHNAM
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'fronleichnam' MODULE_NAME 'talvo';

-- Localised names and date formatting

-- The weekday name of the timestamp in a language given by its code: uk or us English, de
-- German, fr French, it Italian, es Spanish, pt Portuguese, nl Dutch, no Norwegian, se
-- Swedish, dk Danish, fi Finnish, hu Hungarian, ie Irish, ee Estonian, is Icelandic, al
-- Albanian, va and v1 Latin, c1 Catalan, s1 Scots, s2 Scottish Gaelic, w1 Welsh, b1 Breton,
-- b2 Basque, n1 Nynorsk, za Afrikaans, fo Faroese, lu Luxembourgish, w2 Walloon. Only the
-- first two letters count, in either case; an unknown code gives '???'.
-- example: F_CDOWLONGLANG(timestamp '2010-01-04 00:00:00', 'fr') = 'Lundi'
-- example: F_CDOWLONGLANG(timestamp '2010-01-03 00:00:00', 'DE') = 'Sonntag'
-- example: F_CDOWLONGLANG(timestamp '2010-01-06 00:00:00', 'b1') = 'Dimerc’her'
-- example: F_CDOWLONGLANG(timestamp '2010-01-03 00:00:00', 'xx') = '???'
DECLARE EXTERNAL FUNCTION F_CDOWLONGLANG
  TIMESTAMP NULL, CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS CSTRING(32) CHARACTER SET WIN1252 FREE_IT
  ENTRY_POINT 'cdowlonglang' MODULE_NAME 'talvo';

-- The short weekday name of the timestamp, at most four characters, in the language of the
-- code (as for F_CDOWLONGLANG); languages without short names of their own give the long name
-- cut to four characters; an unknown code gives '???'.
-- example: F_CDOWSHORTLANG(timestamp '2010-01-03 00:00:00', 'de') = 'So.'
-- example: F_CDOWSHORTLANG(timestamp '2010-01-04 00:00:00', 'pt') = '2ª'
-- example: F_CDOWSHORTLANG(timestamp '2010-01-03 00:00:00', 'nl') = 'Zond'
DECLARE EXTERNAL FUNCTION F_CDOWSHORTLANG
  TIMESTAMP NULL, CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS CSTRING(32) CHARACTER SET WIN1252 FREE_IT
  ENTRY_POINT 'cdowshortlang' MODULE_NAME 'talvo';

-- The month name of the timestamp in the language of the code (as for F_CDOWLONGLANG); an
-- unknown code gives '???'.
-- example: F_CMONTHLONGLANG(timestamp '2010-03-01 00:00:00', 'de') = 'März'
-- example: F_CMONTHLONGLANG(timestamp '2010-10-01 00:00:00', 'ie') = 'Deireadh Fómhair'
-- example: F_CMONTHLONGLANG(timestamp '2010-06-01 00:00:00', 'it') = 'Giugno'
DECLARE EXTERNAL FUNCTION F_CMONTHLONGLANG
  TIMESTAMP NULL, CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS CSTRING(32) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'cmonthlonglang' MODULE_NAME 'talvo';

-- The first three letters of the month name of the timestamp in the language of the code (as
-- for F_CDOWLONGLANG); with the code 'fr' written exactly so, June and July give 'Jun' and
-- 'Jul' (with any other spelling of the French code both give 'Jui'); an unknown code gives
-- '???'.
-- example: F_CMONTHSHORTLANG(timestamp '2010-03-15 00:00:00', 'de') = 'Mär'
-- example: F_CMONTHSHORTLANG(timestamp '2010-06-15 00:00:00', 'fr') = 'Jun'
-- example: F_CMONTHSHORTLANG(timestamp '2010-06-15 00:00:00', 'FR') = 'Jui'
DECLARE EXTERNAL FUNCTION F_CMONTHSHORTLANG
  TIMESTAMP NULL, CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS CSTRING(32) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'cmonthshortlang' MODULE_NAME 'talvo';

-- The weekday name of the timestamp in the server process's language (F_OSLANGUAGE): the
-- same as F_CDOWLONGLANG with that code.
-- volatile
-- example: iif(F_CDOWLONG(timestamp '2010-06-06 00:00:00') = F_CDOWLONGLANG(timestamp '2010-06-06 00:00:00', F_OSLANGUAGE()), 'same', F_CDOWLONG(timestamp '2010-06-06 00:00:00')) = 'same'
DECLARE EXTERNAL FUNCTION F_CDOWLONG
  TIMESTAMP NULL
  RETURNS CSTRING(32) CHARACTER SET WIN1252 FREE_IT
  ENTRY_POINT 'cdowlong' MODULE_NAME 'talvo';

-- The short weekday name of the timestamp in the server process's language (F_OSLANGUAGE):
-- the same as F_CDOWSHORTLANG with that code.
-- volatile
-- example: iif(F_CDOWSHORT(timestamp '2010-06-06 00:00:00') = F_CDOWSHORTLANG(timestamp '2010-06-06 00:00:00', F_OSLANGUAGE()), 'same', F_CDOWSHORT(timestamp '2010-06-06 00:00:00')) = 'same'
DECLARE EXTERNAL FUNCTION F_CDOWSHORT
  TIMESTAMP NULL
  RETURNS CSTRING(32) CHARACTER SET WIN1252 FREE_IT
  ENTRY_POINT 'cdowshort' MODULE_NAME 'talvo';

-- The month name of the timestamp in the server process's language (F_OSLANGUAGE): the same
-- as F_CMONTHLONGLANG with that code.
-- volatile
-- example: iif(F_CMONTHLONG(timestamp '2010-06-06 00:00:00') = F_CMONTHLONGLANG(timestamp '2010-06-06 00:00:00', F_OSLANGUAGE()), 'same', F_CMONTHLONG(timestamp '2010-06-06 00:00:00')) = 'same'
DECLARE EXTERNAL FUNCTION F_CMONTHLONG
  TIMESTAMP NULL
  RETURNS CSTRING(32) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'cmonthlong' MODULE_NAME 'talvo';

-- The first three letters of the month name of the timestamp in the server process's
-- language (F_OSLANGUAGE): the same as F_CMONTHSHORTLANG with that code.
-- volatile
-- example: iif(F_CMONTHSHORT(timestamp '2010-07-06 00:00:00') = F_CMONTHSHORTLANG(timestamp '2010-07-06 00:00:00', F_OSLANGUAGE()), 'same', F_CMONTHSHORT(timestamp '2010-07-06 00:00:00')) = 'same'
DECLARE EXTERNAL FUNCTION F_CMONTHSHORT
  TIMESTAMP NULL
  RETURNS CSTRING(32) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'cmonthshort' MODULE_NAME 'talvo';

-- The timestamp formatted by the strftime codes of the format text (%d day, %m month, %Y
-- year, %H:%M:%S time, %A and %a weekday, %B and %b month, in English, ...); other text is
-- copied; the empty text when the result would be longer than 254 characters.
-- example: F_DATETOSTR(timestamp '2010-01-05 14:03:09', '%d.%m.%Y %H:%M:%S %a') = '05.01.2010 14:03:09 Tue'
-- example: F_DATETOSTR(timestamp '2010-01-05 14:03:09', '%A, %d. %B %Y') = 'Tuesday, 05. January 2010'
DECLARE EXTERNAL FUNCTION F_DATETOSTR
  TIMESTAMP NULL, CSTRING(1024) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(255) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'datetostr' MODULE_NAME 'talvo';

-- The timestamp formatted as F_DATETOSTR formats it, then every English weekday and month
-- name, long and short, replaced by that of the language of the third argument (a code as
-- for F_CDOWLONGLANG), literal words of the format included; an unknown code gives '???'.
-- example: F_DATETOSTRLANG(timestamp '2010-01-05 00:00:00', '%A, %d. %B %Y', 'de') = 'Dienstag, 05. Januar 2010'
-- example: F_DATETOSTRLANG(timestamp '2010-01-05 00:00:00', '%a %d %b', 'de') = 'Di. 05 Jan'
-- example: F_DATETOSTRLANG(timestamp '2010-12-01 00:00:00', '%b, Dec', 'de') = 'Dez, Dez'
DECLARE EXTERNAL FUNCTION F_DATETOSTRLANG
  TIMESTAMP NULL, CSTRING(1024) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS CSTRING(255) CHARACTER SET WIN1252 FREE_IT
  ENTRY_POINT 'datetostrlang' MODULE_NAME 'talvo';

-- The timestamp (second argument) formatted by a pattern (first argument) with German names:
-- d and dd the day, ddd and dddd the weekday name cut to three letters and in full, m, mm,
-- mmm and mmmm the month likewise, yy and yyyy the year, h and hh the hour, n and nn the
-- minute, s and ss the second (one letter without, two with a leading zero); a run of one of
-- these letters of another length gives nothing, every other character is copied.
-- example: F_GFORMATD('dd.mm.yyyy hh:nn:ss', timestamp '2010-01-05 14:03:09') = '05.01.2010 14:03:09'
-- example: F_GFORMATD('dddd, d. mmmm yyyy', timestamp '2010-01-05 14:03:09') = 'Dienstag, 5. Januar 2010'
-- example: F_GFORMATD('ddd, mmm yy|yyy', timestamp '2009-03-05 07:03:09') = 'Don, Mär 09|'
DECLARE EXTERNAL FUNCTION F_GFORMATD
  CSTRING(1024) CHARACTER SET ISO8859_1 NULL, TIMESTAMP NULL
  RETURNS CSTRING(4096) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'gformatd' MODULE_NAME 'talvo';

-- Periods, time strings and industrial minutes

-- A signed number of seconds as a period text: hh:mm:ss, or dd:hh:mm:ss when it holds whole
-- days, each field at least two digits, with '-' in front of a negative period.
-- example: F_SECONDS2PERIOD(3725) = '01:02:05'
-- example: F_SECONDS2PERIOD(-90061) = '-01:01:01:01'
-- example: F_SECONDS2PERIOD(8640000) = '100:00:00:00'
DECLARE EXTERNAL FUNCTION F_SECONDS2PERIOD
  INTEGER NULL
  RETURNS CSTRING(32) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'seconds2period' MODULE_NAME 'talvo';

-- The seconds of a period text, [-]hh:mm:ss or [-]dd:hh:mm:ss, the fields not range-checked;
-- NULL for another number of fields, a field missing or negative, or a period beyond the
-- 32-bit range of seconds.
-- example: F_PERIOD2SECONDS('01:02:05') = 3725
-- example: F_PERIOD2SECONDS('-1:1:1:1') = -90061
-- example: F_PERIOD2SECONDS('0:90:00') = 5400
-- example: F_PERIOD2SECONDS('1:2') = NULL
DECLARE EXTERNAL FUNCTION F_PERIOD2SECONDS
  CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'period2seconds' MODULE_NAME 'talvo';

-- The sum of two period texts (as F_PERIOD2SECONDS reads them) as a period text (as
-- F_SECONDS2PERIOD writes it); NULL when either cannot be read or the sum is beyond the
-- 32-bit range of seconds.
-- example: F_ADDPERIOD('23:00:00', '02:00:00') = '01:01:00:00'
-- example: F_ADDPERIOD('01:00:00', '-00:30:00') = '00:30:00'
-- example: F_ADDPERIOD('01:00:00', '1:-2:3') = NULL
DECLARE EXTERNAL FUNCTION F_ADDPERIOD
  CSTRING(32767) CHARACTER SET NONE NULL, CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS CSTRING(32) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'addperiod' MODULE_NAME 'talvo';

-- The first period text minus the second (as F_PERIOD2SECONDS reads them) as a period text
-- (as F_SECONDS2PERIOD writes it); NULL when either cannot be read or the difference is
-- beyond the 32-bit range of seconds.
-- example: F_SUBPERIOD('01:00:00', '02:30:00') = '-01:30:00'
-- example: F_SUBPERIOD('01:00:00:00', '00:00:01') = '23:59:59'
DECLARE EXTERNAL FUNCTION F_SUBPERIOD
  CSTRING(32767) CHARACTER SET NONE NULL, CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS CSTRING(32) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'subperiod' MODULE_NAME 'talvo';

-- The time of day of a twelve-hour clock text h[:mm[:ss]]: a text ending in AM (capital
-- letters) or of at most one character is a morning time (12 AM is 00), every other text an
-- afternoon time (12 stays 12, 10:30 and 14:30 are read as 22:30 and 02:30); unreadable parts
-- count as 0, minutes and seconds carry as written, and the time wraps within the day.
-- example: F_STRTOTIME('10:30:15 AM') = time '10:30:15'
-- example: F_STRTOTIME('12:05 AM') = time '00:05:00'
-- example: F_STRTOTIME('10:30') = time '22:30:00'
-- example: F_STRTOTIME('14:30') = time '02:30:00'
DECLARE EXTERNAL FUNCTION F_STRTOTIME
  CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS TIME FREE_IT
  ENTRY_POINT 'strtotime' MODULE_NAME 'talvo';

-- The industrial minutes (hundredths of an hour) between two timestamps in either order:
-- the difference rounded to whole minutes (halves up), then to whole hundredths of an hour.
-- example: F_INDMINUTESBETWEEN(timestamp '2010-01-01 08:00:00', timestamp '2010-01-01 09:00:00') = 100
-- example: F_INDMINUTESBETWEEN(timestamp '2010-01-01 09:00:00', timestamp '2010-01-01 08:15:00') = 75
-- example: F_INDMINUTESBETWEEN(timestamp '2010-01-01 08:00:00', timestamp '2010-01-01 08:00:30') = 2
DECLARE EXTERNAL FUNCTION F_INDMINUTESBETWEEN
  TIMESTAMP NULL, TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'indminutesbetween' MODULE_NAME 'talvo';

-- F_INDMINUTESBETWEEN of two timestamps (in either order) after raising the earlier one's
-- time of day to the earliest time (third argument) when the fourth is 1, and lowering the
-- later one's to the latest time (fifth) when the sixth is 1, by hour and minute; the days
-- between count whole; NULL when any argument is NULL.
-- example: F_INDMINUTESBETWEENTHR(timestamp '2010-01-01 07:30:00', timestamp '2010-01-01 17:45:00', time '08:00:00', 1, time '17:00:00', 1) = 900
-- example: F_INDMINUTESBETWEENTHR(timestamp '2010-01-01 07:30:00', timestamp '2010-01-01 17:45:00', time '08:00:00', 0, time '17:00:00', 1) = 950
-- example: F_INDMINUTESBETWEENTHR(timestamp '2010-01-01 07:30:00', timestamp '2010-01-02 17:45:00', time '08:00:00', 1, time '17:00:00', 1) = 3300
DECLARE EXTERNAL FUNCTION F_INDMINUTESBETWEENTHR
  TIMESTAMP NULL, TIMESTAMP NULL, TIME NULL, INTEGER NULL, TIME NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'indminutesbetweenthr' MODULE_NAME 'talvo';

-- F_INDMINUTESBETWEENTHR with the earliest and latest times given as timestamps, of which
-- only the time of day counts; a NULL limit counts as 00:00 and a NULL flag as off, so the
-- result is NULL only when one of the two timestamps is.
-- null: value 3, 4, 5, 6
-- example: F_INDMINUTESBETWEENTHRIB(timestamp '2010-01-01 07:30:00', timestamp '2010-01-01 17:45:00', timestamp '2000-01-01 08:00:00', 1, timestamp '2000-01-01 17:00:00', 1) = 900
-- example: F_INDMINUTESBETWEENTHRIB(timestamp '2010-01-01 07:30:00', timestamp '2010-01-01 17:45:00', null, null, timestamp '2000-01-01 17:00:00', 1) = 950
DECLARE EXTERNAL FUNCTION F_INDMINUTESBETWEENTHRIB
  TIMESTAMP NULL, TIMESTAMP NULL, TIMESTAMP NULL, INTEGER NULL, TIMESTAMP NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'indminutesbetweenthrib' MODULE_NAME 'talvo';

-- Languages

-- The language code of the server process, read once from LC_ALL, LC_TIME or LANG (the first
-- that is set and not empty): its first two characters when they are exactly one of the codes
-- of F_CDOWLONGLANG ('de' for de_DE.UTF-8), otherwise 'us' (English), so always a known code.
-- volatile
-- example: iif(F_CDOWLONGLANG(timestamp '2010-01-03 00:00:00', F_OSLANGUAGE()) <> '???', 'ok', F_OSLANGUAGE()) = 'ok'
DECLARE EXTERNAL FUNCTION F_OSLANGUAGE
  RETURNS CSTRING(2) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'oslanguage' MODULE_NAME 'talvo';

-- The language code of the server process, the same as F_OSLANGUAGE.
-- volatile
-- example: iif(F_INTERN_GETLANG() = F_OSLANGUAGE(), 'ok', F_INTERN_GETLANG()) = 'ok'
DECLARE EXTERNAL FUNCTION F_INTERN_GETLANG
  RETURNS CSTRING(2) CHARACTER SET NONE
  ENTRY_POINT 'intern_getlang' MODULE_NAME 'talvo';

-- Rounding and money formatting

-- The value rounded commercially to the given number of decimal places: halves go away from
-- zero, with a tiny tolerance so that 2.675 (stored just below the half) still rounds up; a
-- negative number of places rounds to tens, hundreds and so on.
-- example: F_ZAHLRUNDEN(2.675, 2) = 2.68
-- example: F_ZAHLRUNDEN(-2.5, 0) = -3
-- example: F_ZAHLRUNDEN(1234.5678, -2) = 1200
DECLARE EXTERNAL FUNCTION F_ZAHLRUNDEN
  DOUBLE PRECISION NULL, INTEGER NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'zahlrunden' MODULE_NAME 'talvo';

-- The value rounded commercially (as F_ZAHLRUNDEN) to the given number of decimal places, but
-- only when it is at least one unit of the last place kept: smaller values, and every
-- negative value, come back unchanged.
-- example: F_SOFTROUND(5.678, 2) = 5.68
-- example: F_SOFTROUND(0.004, 2) = 0.004
-- example: F_SOFTROUND(-5.678, 2) = -5.678
DECLARE EXTERNAL FUNCTION F_SOFTROUND
  DOUBLE PRECISION NULL, INTEGER NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'softround' MODULE_NAME 'talvo';

-- The value rounded to the given number of decimal places by banker's rounding: a half goes
-- to the even neighbour. The half is looked for in the value scaled by the power of ten and
-- rounded to a double, not in the decimal text: 2.675, stored as 2.67499999999999982...,
-- scales to exactly 267.5 and goes to 268 (2.68), as 2.665 goes to 266 (2.66); 1.005, stored
-- as 1.00499999999999989..., scales to 100.49999999999999 and rounds down to 1.
-- example: F_ROUNDTOEVEN(2.5, 0) = 2
-- example: F_ROUNDTOEVEN(3.5, 0) = 4
-- example: F_ROUNDTOEVEN(0.125, 2) = 0.12
-- example: F_ROUNDTOEVEN(2.675, 2) = 2.68
-- example: F_ROUNDTOEVEN(2.665, 2) = 2.66
-- example: F_ROUNDTOEVEN(1.005, 2) = 1
DECLARE EXTERNAL FUNCTION F_ROUNDTOEVEN
  DOUBLE PRECISION NULL, INTEGER NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'roundtoeven' MODULE_NAME 'talvo';

-- The value rounded to the nearest multiple of 0.05 (cash rounding to five hundredths), halves
-- away from zero with the same tolerance as F_ZAHLRUNDEN.
-- example: F_RAPPENRUNDUNG(1.025) = 1.05
-- example: F_RAPPENRUNDUNG(1.02) = 1
-- example: F_RAPPENRUNDUNG(-1.025) = -1.05
DECLARE EXTERNAL FUNCTION F_RAPPENRUNDUNG
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'rappenrundung' MODULE_NAME 'talvo';

-- The value rounded to the nearest multiple of the step (second argument); a tie goes up,
-- toward positive infinity, also for negative values. A step of 0 gives 0.
-- example: F_ROUNDFLOAT(1.2345, 0.05) = 1.25
-- example: F_ROUNDFLOAT(-7.5, 5) = -5
-- example: F_ROUNDFLOAT(3, 0) = 0
DECLARE EXTERNAL FUNCTION F_ROUNDFLOAT
  DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'roundfloat' MODULE_NAME 'talvo';

-- The value rounded to the nearest integer, halves away from zero; a value outside the
-- INTEGER range gives -2147483648.
-- example: F_ROUND(2.5) = 3
-- example: F_ROUND(-2.5) = -3
-- example: F_ROUND(1e10) = -2147483648
DECLARE EXTERNAL FUNCTION F_ROUND
  DOUBLE PRECISION NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'f_round' MODULE_NAME 'talvo';

-- The integer part of the value, cut toward zero; a value outside the INTEGER range gives
-- -2147483648.
-- example: F_TRUNCATE(2.9) = 2
-- example: F_TRUNCATE(-2.9) = -2
DECLARE EXTERNAL FUNCTION F_TRUNCATE
  DOUBLE PRECISION NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'f_truncate' MODULE_NAME 'talvo';

-- The largest whole number not above the value (rounding toward minus infinity), as a double.
-- example: F_FLOOR(3.5) = 3
-- example: F_FLOOR(-3.5) = -4
DECLARE EXTERNAL FUNCTION F_FLOOR
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'f_floor' MODULE_NAME 'talvo';

-- The smallest whole number not below the value (rounding toward plus infinity), as a double.
-- example: F_CEILING(3.2) = 4
-- example: F_CEILING(-3.5) = -3
DECLARE EXTERNAL FUNCTION F_CEILING
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'f_ceiling' MODULE_NAME 'talvo';

-- The fractional part of the value, with the value's sign: the value minus its integer part
-- cut toward zero.
-- example: F_FRAC(3.75) = 0.75
-- example: F_FRAC(-3.75) = -0.75
DECLARE EXTERNAL FUNCTION F_FRAC
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'f_frac' MODULE_NAME 'talvo';

-- The change from the second value to the first in percent: 100 / b * a - 100. A second value
-- of 0 gives infinity or NaN, which Firebird refuses (the statement fails).
-- example: F_PROZENTE(110, 100) = 10
-- example: F_PROZENTE(90, 100) = -10
DECLARE EXTERNAL FUNCTION F_PROZENTE
  DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'prozente' MODULE_NAME 'talvo';

-- The value as text with the given number of decimals and a point, no grouping; the exact
-- binary value is rounded (so 2.675 prints as 2.67), a negative number of decimals gives six,
-- and more than 32767 decimals give NULL.
-- example: F_FIXEDPOINT(2.675, 2) = '2.67'
-- example: F_FIXEDPOINT(2.675, -1) = '2.675000'
DECLARE EXTERNAL FUNCTION F_FIXEDPOINT
  DOUBLE PRECISION NULL, INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'fixedpoint' MODULE_NAME 'talvo';

-- The value rounded commercially (as F_ZAHLRUNDEN) to the given places and written with the
-- decimal separator (third argument) and the group separator between each three integer
-- digits (fourth); a negative number of places rounds to tens, hundreds and prints no decimals.
-- example: F_FIXEDPOINTLANG(1234567.891, 2, ',', '.') = '1.234.567,89'
-- example: F_FIXEDPOINTLANG(2.675, 2, '.', '') = '2.68'
-- example: F_FIXEDPOINTLANG(1234.5678, -2, '.', '''') = '1''200'
DECLARE EXTERNAL FUNCTION F_FIXEDPOINTLANG
  DOUBLE PRECISION NULL, INTEGER NULL, CSTRING(255) CHARACTER SET NONE NULL, CSTRING(255) CHARACTER SET NONE NULL
  RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'fixedpointlang' MODULE_NAME 'talvo';

-- The value as a euro amount: two decimals with a point (the exact binary value rounded), a
-- blank and 'EUR'; no grouping.
-- example: F_EUROVAL(1234.5) = '1234.50 EUR'
-- example: F_EUROVAL(2.675) = '2.67 EUR'
DECLARE EXTERNAL FUNCTION F_EUROVAL
  DOUBLE PRECISION NULL
  RETURNS CSTRING(320) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'euroval' MODULE_NAME 'talvo';

-- The value as a dollar amount: '$' and the value with two decimals and a point (the exact
-- binary value rounded); a minus sign comes after the '$'.
-- example: F_DOLLARVAL(1234.567) = '$1234.57'
-- example: F_DOLLARVAL(-1234.5) = '$-1234.50'
DECLARE EXTERNAL FUNCTION F_DOLLARVAL
  DOUBLE PRECISION NULL
  RETURNS CSTRING(320) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'dollarval' MODULE_NAME 'talvo';

-- The value with two decimals, a blank and the unit text (second argument), cut after the
-- 33rd character.
-- example: F_INPUTVAL(12.5, 'kg') = '12.50 kg'
-- example: F_INPUTVAL(1234567.5, 'square metres of garden land') = '1234567.50 square metres of garde'
DECLARE EXTERNAL FUNCTION F_INPUTVAL
  DOUBLE PRECISION NULL, CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(33) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'inputval' MODULE_NAME 'talvo';

-- Numbers in words

-- The value spelled digit by digit in the words of a language (third argument, a two-letter
-- code such as 'de', 'uk' or 'fr'), joined by hyphens between '***' marks, with the given
-- number of decimals (clamped to 0 to 10) cut, not rounded. An unknown language gives '???';
-- negative values and values of 10^20 or more give NULL.
-- example: F_NUMINWORDS(12.5, 1, 'de') = '***eins-zwei-Komma-fünf***'
-- example: F_NUMINWORDS(2.675, 2, 'uk') = '***two-dot-six-seven***'
-- example: F_NUMINWORDS(12.5, 0, 'de') = '***eins-zwei***'
-- example: F_NUMINWORDS(1, 0, 'xx') = '???'
DECLARE EXTERNAL FUNCTION F_NUMINWORDS
  DOUBLE PRECISION NULL, INTEGER NULL, CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS CSTRING(512) CHARACTER SET WIN1252 FREE_IT
  ENTRY_POINT 'numinwords' MODULE_NAME 'talvo';

-- Integer, bit and comparison functions

-- The bitwise AND of two integers.
-- example: F_BIN_AND(12, 10) = 8
-- example: F_BIN_AND(-1, 255) = 255
DECLARE EXTERNAL FUNCTION F_BIN_AND
  INTEGER NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'f_bin_and' MODULE_NAME 'talvo';

-- The bitwise OR of two integers.
-- example: F_BIN_OR(12, 10) = 14
DECLARE EXTERNAL FUNCTION F_BIN_OR
  INTEGER NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'f_bin_or' MODULE_NAME 'talvo';

-- The bitwise exclusive OR of two integers.
-- example: F_BIN_XOR(12, 10) = 6
DECLARE EXTERNAL FUNCTION F_BIN_XOR
  INTEGER NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'f_bin_xor' MODULE_NAME 'talvo';

-- The integer with all 32 bits inverted (that is, -value - 1).
-- example: F_BIN_NOT(0) = -1
-- example: F_BIN_NOT(5) = -6
DECLARE EXTERNAL FUNCTION F_BIN_NOT
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'f_bin_not' MODULE_NAME 'talvo';

-- The first integer shifted left by the second number of bits; only the count's lowest five
-- bits are used (count mod 32), and bits shifted past bit 31 are lost.
-- example: F_BIN_SHL(1, 4) = 16
-- example: F_BIN_SHL(1, 33) = 2
-- example: F_BIN_SHL(1, 31) = -2147483648
DECLARE EXTERNAL FUNCTION F_BIN_SHL
  INTEGER NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'f_bin_shl' MODULE_NAME 'talvo';

-- The first integer shifted right by the second number of bits, the sign bit copied in (so a
-- negative value stays negative); only the count's lowest five bits are used.
-- example: F_BIN_SHR(16, 2) = 4
-- example: F_BIN_SHR(-8, 1) = -4
DECLARE EXTERNAL FUNCTION F_BIN_SHR
  INTEGER NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'f_bin_shr' MODULE_NAME 'talvo';

-- The integer with one bit (second argument, 0 = lowest, 31 = sign) set when the state (third)
-- is 1 or cleared when it is 0; a bit outside 0 to 31 or another state leaves it unchanged.
-- example: F_R_SETBIT(5, 1, 1) = 7
-- example: F_R_SETBIT(5, 0, 0) = 4
-- example: F_R_SETBIT(5, 32, 1) = 5
DECLARE EXTERNAL FUNCTION F_R_SETBIT
  INTEGER NULL, INTEGER NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'r_setbit' MODULE_NAME 'talvo';

-- Bit number n (second argument, 0 = lowest) of the integer: 0 or 1; -1 for a bit number
-- outside 0 to 31.
-- example: F_R_GETBIT(5, 2) = 1
-- example: F_R_GETBIT(5, 1) = 0
-- example: F_R_GETBIT(5, 32) = -1
DECLARE EXTERNAL FUNCTION F_R_GETBIT
  INTEGER NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'r_getbit' MODULE_NAME 'talvo';

-- The sign of the value: 1 if positive, -1 if negative, 0 for zero.
-- example: F_SIGN(-0.5) = -1
-- example: F_SIGN(0) = 0
DECLARE EXTERNAL FUNCTION F_SIGN
  DOUBLE PRECISION NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'f_sign' MODULE_NAME 'talvo';

-- 1 if the two integers are equal, else 0.
-- example: F_EQUALINTEGER(3, 3) = 1
-- example: F_EQUALINTEGER(3, -3) = 0
DECLARE EXTERNAL FUNCTION F_EQUALINTEGER
  INTEGER NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'equalinteger' MODULE_NAME 'talvo';

-- 1 if the two doubles are exactly equal, else 0; no tolerance is allowed.
-- example: F_EQUALFLOAT(0.5, 0.5) = 1
-- example: F_EQUALFLOAT(0.1e0 + 0.2e0, 0.3) = 0
DECLARE EXTERNAL FUNCTION F_EQUALFLOAT
  DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'equalfloat' MODULE_NAME 'talvo';

-- The factorial n! as a double, for n from 1 to 100; any other n (0 included) gives 0.
-- example: F_FACT(5) = 120
-- example: F_FACT(0) = 0
-- example: F_FACT(101) = 0
DECLARE EXTERNAL FUNCTION F_FACT
  INTEGER NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'fact' MODULE_NAME 'talvo';

-- 1 if the integer is even, 0 if it is odd.
-- example: F_EVENODD(4) = 1
-- example: F_EVENODD(-3) = 0
DECLARE EXTERNAL FUNCTION F_EVENODD
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'evenodd' MODULE_NAME 'talvo';

-- 1 if the first integer is divisible by the second without remainder, else 0; a divisor of
-- 0 gives 0.
-- example: F_ISDIVISIBLEBY(12, 4) = 1
-- example: F_ISDIVISIBLEBY(12, 5) = 0
-- example: F_ISDIVISIBLEBY(9, 0) = 0
DECLARE EXTERNAL FUNCTION F_ISDIVISIBLEBY
  INTEGER NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'isdivisibleby' MODULE_NAME 'talvo';

-- The remainder of the first integer divided by the second, with the sign of the first
-- (truncating division); a divisor of 0 gives 0.
-- example: F_MODULO(7, 3) = 1
-- example: F_MODULO(-7, 3) = -1
-- example: F_MODULO(7, 0) = 0
DECLARE EXTERNAL FUNCTION F_MODULO
  INTEGER NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'modulo' MODULE_NAME 'talvo';

-- The integer quotient of the first integer by the second, cut toward zero; a divisor of 0
-- gives 0, and -2147483648 divided by -1 (no INTEGER result) gives NULL.
-- example: F_R_DIV(7, 2) = 3
-- example: F_R_DIV(-7, 2) = -3
-- example: F_R_DIV(7, 0) = 0
DECLARE EXTERNAL FUNCTION F_R_DIV
  INTEGER NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'r_div' MODULE_NAME 'talvo';

-- The first value divided by the second; when the second is zero, the fallback value (third
-- argument) instead.
-- example: F_R_DIVIDEZERO(1, 4, 42) = 0.25
-- example: F_R_DIVIDEZERO(1, 0, 42) = 42
DECLARE EXTERNAL FUNCTION F_R_DIVIDEZERO
  DOUBLE PRECISION NULL, DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'r_dividezero' MODULE_NAME 'talvo';

-- The value unchanged, as a double.
-- example: F_R_Z(-2.5) = -2.5
DECLARE EXTERNAL FUNCTION F_R_Z
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'r_z' MODULE_NAME 'talvo';

-- The smaller of two values.
-- example: F_MINNUM(1, 2) = 1
-- example: F_MINNUM(-1.5, -2) = -2
DECLARE EXTERNAL FUNCTION F_MINNUM
  DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'minnum' MODULE_NAME 'talvo';

-- The larger of two values.
-- example: F_MAXNUM(1, 2) = 2
-- example: F_MAXNUM(-1.5, -2) = -1.5
DECLARE EXTERNAL FUNCTION F_MAXNUM
  DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'maxnum' MODULE_NAME 'talvo';

-- The absolute value of an integer; -2147483648, which has none in the INTEGER range, comes
-- back unchanged.
-- example: F_INTEGERABS(-5) = 5
-- example: F_INTEGERABS(-2147483648) = -2147483648
DECLARE EXTERNAL FUNCTION F_INTEGERABS
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'integerabs' MODULE_NAME 'talvo';

-- The absolute value of a double.
-- example: F_DOUBLEABS(-2.5) = 2.5
-- example: F_DOUBLEABS(2.5) = 2.5
DECLARE EXTERNAL FUNCTION F_DOUBLEABS
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'doubleabs' MODULE_NAME 'talvo';

-- Transcendental functions and random numbers

-- e raised to the value.
-- example: F_EXP(0) = 1
-- example: F_EXP(1) = 2.718281828459045
DECLARE EXTERNAL FUNCTION F_EXP
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'f_exp' MODULE_NAME 'talvo';

-- The first value raised to the power of the second.
-- example: F_POWER(2, 10) = 1024
-- example: F_POWER(2, -1) = 0.5
-- example: F_POWER(2, 0.5) = 1.4142135623730951
DECLARE EXTERNAL FUNCTION F_POWER
  DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'f_power' MODULE_NAME 'talvo';

-- The natural logarithm of the value. Zero and negative values give infinity or NaN, which
-- Firebird refuses (the statement fails).
-- example: F_LN(1) = 0
-- example: F_LN(10) = 2.302585092994046
DECLARE EXTERNAL FUNCTION F_LN
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'f_ln' MODULE_NAME 'talvo';

-- The decimal (base 10) logarithm of the value. Zero and negative values make the statement
-- fail, as for F_LN.
-- example: F_LOG10(1000) = 3
-- example: F_LOG10(2) = 0.3010299956639812
DECLARE EXTERNAL FUNCTION F_LOG10
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'f_log10' MODULE_NAME 'talvo';

-- The logarithm of the first value to the base given as the second.
-- example: F_LOG(8, 2) = 3
-- example: F_LOG(100, 10) = 2
DECLARE EXTERNAL FUNCTION F_LOG
  DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'f_log' MODULE_NAME 'talvo';

-- The square root of the value. A negative value gives NaN, which Firebird refuses (the
-- statement fails).
-- example: F_SQRT(2.25) = 1.5
-- example: F_SQRT(2) = 1.4142135623730951
DECLARE EXTERNAL FUNCTION F_SQRT
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'f_sqrt' MODULE_NAME 'talvo';

-- The hyperbolic sine of the value.
-- example: F_SINHYP(0) = 0
-- example: F_SINHYP(1) = 1.1752011936438014
DECLARE EXTERNAL FUNCTION F_SINHYP
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'sinhyp' MODULE_NAME 'talvo';

-- The hyperbolic cosine of the value.
-- example: F_COSHYP(0) = 1
-- example: F_COSHYP(2) = 3.7621956910836314
DECLARE EXTERNAL FUNCTION F_COSHYP
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'coshyp' MODULE_NAME 'talvo';

-- The hyperbolic tangent of the value.
-- example: F_TANHYP(0) = 0
-- example: F_TANHYP(1) = 0.7615941559557649
DECLARE EXTERNAL FUNCTION F_TANHYP
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'tanhyp' MODULE_NAME 'talvo';

-- The hyperbolic cotangent of the value (1 / tanh); 0 gives NULL.
-- example: F_COTHYP(0.5) = 2.163953413738653
-- example: F_COTHYP(0) = NULL
DECLARE EXTERNAL FUNCTION F_COTHYP
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'cothyp' MODULE_NAME 'talvo';

-- The inverse hyperbolic sine (area sine) of the value.
-- example: F_ARSINH(0) = 0
-- example: F_ARSINH(1) = 0.8813735870195429
DECLARE EXTERNAL FUNCTION F_ARSINH
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'arsinh' MODULE_NAME 'talvo';

-- The inverse hyperbolic cosine (area cosine) of the value; values below 1 give NULL.
-- example: F_ARCOSH(1) = 0
-- example: F_ARCOSH(2) = 1.3169578969248166
-- example: F_ARCOSH(0.5) = NULL
DECLARE EXTERNAL FUNCTION F_ARCOSH
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'arcosh' MODULE_NAME 'talvo';

-- The inverse hyperbolic tangent (area tangent) of the value; values outside -1 < x < 1
-- give NULL.
-- example: F_ARTANH(0.5) = 0.5493061443340549
-- example: F_ARTANH(1) = NULL
DECLARE EXTERNAL FUNCTION F_ARTANH
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'artanh' MODULE_NAME 'talvo';

-- The inverse hyperbolic cotangent (area cotangent) of the value; values from -1 to 1
-- give NULL.
-- example: F_ARCOTH(2) = 0.5493061443340549
-- example: F_ARCOTH(1) = NULL
DECLARE EXTERNAL FUNCTION F_ARCOTH
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'arcoth' MODULE_NAME 'talvo';

-- The sine of an angle in radians.
-- example: F_SIN_RAD(0) = 0
-- example: F_SIN_RAD(1) = 0.8414709848078965
DECLARE EXTERNAL FUNCTION F_SIN_RAD
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'sin_rad' MODULE_NAME 'talvo';

-- The cosine of an angle in radians.
-- example: F_COS_RAD(0) = 1
-- example: F_COS_RAD(1) = 0.5403023058681398
DECLARE EXTERNAL FUNCTION F_COS_RAD
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'cos_rad' MODULE_NAME 'talvo';

-- The tangent of an angle in radians.
-- example: F_TAN_RAD(0) = 0
-- example: F_TAN_RAD(1) = 1.5574077246549023
DECLARE EXTERNAL FUNCTION F_TAN_RAD
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'tan_rad' MODULE_NAME 'talvo';

-- The cotangent (1 / tan, divided in double precision as Firebird's COT divides) of an
-- angle in radians; 0 gives infinity, which Firebird refuses (the statement fails).
-- example: F_COT_RAD(1) = 0.6420926159343306
-- example: F_COT_RAD(0.7853981633974483) = 1.0000000000000002
DECLARE EXTERNAL FUNCTION F_COT_RAD
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'cot_rad' MODULE_NAME 'talvo';

-- The sine of an angle in degrees; the conversion to radians leaves the last digit of some
-- results off by one unit.
-- example: F_SIN_DEG(90) = 1
-- example: F_SIN_DEG(30) = 0.49999999999999994
DECLARE EXTERNAL FUNCTION F_SIN_DEG
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'sin_deg' MODULE_NAME 'talvo';

-- The cosine of an angle in degrees; the conversion to radians leaves the last digit of some
-- results off by one unit (90 degrees gives a tiny value, not 0).
-- example: F_COS_DEG(0) = 1
-- example: F_COS_DEG(60) = 0.5000000000000001
-- example: F_COS_DEG(90) = 6.123233995736766e-17
DECLARE EXTERNAL FUNCTION F_COS_DEG
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'cos_deg' MODULE_NAME 'talvo';

-- The tangent of an angle in degrees; the conversion to radians leaves the last digit of some
-- results off by one unit.
-- example: F_TAN_DEG(0) = 0
-- example: F_TAN_DEG(30) = 0.5773502691896257
-- example: F_TAN_DEG(135) = -1.0000000000000002
DECLARE EXTERNAL FUNCTION F_TAN_DEG
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'tan_deg' MODULE_NAME 'talvo';

-- The cotangent (1 / tan) of an angle in degrees; 0 gives infinity, which Firebird refuses
-- (the statement fails).
-- example: F_COT_DEG(45) = 1.0000000000000002
DECLARE EXTERNAL FUNCTION F_COT_DEG
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'cot_deg' MODULE_NAME 'talvo';

-- The arc sine of the value, in radians (-pi/2 to pi/2); values outside -1 to 1 give NULL.
-- example: F_ARCSIN_RAD(1) = 1.5707963267948966
-- example: F_ARCSIN_RAD(-2) = NULL
DECLARE EXTERNAL FUNCTION F_ARCSIN_RAD
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'arcsin_rad' MODULE_NAME 'talvo';

-- The arc cosine of the value, in radians (0 to pi); values outside -1 to 1 give NULL.
-- example: F_ARCCOS_RAD(-1) = 3.141592653589793
-- example: F_ARCCOS_RAD(1) = 0
-- example: F_ARCCOS_RAD(2) = NULL
DECLARE EXTERNAL FUNCTION F_ARCCOS_RAD
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'arccos_rad' MODULE_NAME 'talvo';

-- The arc sine of the value, in degrees (-90 to 90); values outside -1 to 1 give NULL.
-- example: F_ARCSIN_DEG(1) = 90
-- example: F_ARCSIN_DEG(0.5) = 30.000000000000004
-- example: F_ARCSIN_DEG(1.5) = NULL
DECLARE EXTERNAL FUNCTION F_ARCSIN_DEG
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'arcsin_deg' MODULE_NAME 'talvo';

-- The arc cosine of the value, in degrees (0 to 180); values outside -1 to 1 give NULL.
-- example: F_ARCCOS_DEG(-1) = 180
-- example: F_ARCCOS_DEG(0.5) = 60.00000000000001
-- example: F_ARCCOS_DEG(1.5) = NULL
DECLARE EXTERNAL FUNCTION F_ARCCOS_DEG
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'arccos_deg' MODULE_NAME 'talvo';

-- The arc tangent of the value, in radians (-pi/2 to pi/2).
-- example: F_ARCTAN_RAD(0) = 0
-- example: F_ARCTAN_RAD(1) = 0.7853981633974483
DECLARE EXTERNAL FUNCTION F_ARCTAN_RAD
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'arctan_rad' MODULE_NAME 'talvo';

-- The arc tangent of the value, in degrees (-90 to 90).
-- example: F_ARCTAN_DEG(1) = 45
-- example: F_ARCTAN_DEG(-1) = -45
DECLARE EXTERNAL FUNCTION F_ARCTAN_DEG
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'arctan_deg' MODULE_NAME 'talvo';

-- The reciprocal of the arc tangent, 1 / atan(x), in radians (not the arc cotangent
-- pi/2 - atan(x)).
-- example: F_ARCCOT_RAD(1) = 1.2732395447351628
DECLARE EXTERNAL FUNCTION F_ARCCOT_RAD
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'arccot_rad' MODULE_NAME 'talvo';

-- The reciprocal of the arc tangent, 1 / atan(x), taken as radians and converted to degrees
-- (not the arc cotangent).
-- example: F_ARCCOT_DEG(1) = 72.9512522224832
DECLARE EXTERNAL FUNCTION F_ARCCOT_DEG
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'arccot_deg' MODULE_NAME 'talvo';

-- The angle in radians (-pi to pi) of the point (x, y), taking y first and x second, the
-- quadrant set by both signs.
-- example: F_ARCTAN2_RAD(1, 1) = 0.7853981633974483
-- example: F_ARCTAN2_RAD(1, -1) = 2.356194490192345
-- example: F_ARCTAN2_RAD(0, -1) = 3.141592653589793
DECLARE EXTERNAL FUNCTION F_ARCTAN2_RAD
  DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'arctan2_rad' MODULE_NAME 'talvo';

-- A random number from 0 to 1 (both included), from the C library's generator, which is
-- seeded from the clock on the first call.
-- volatile
-- example: iif(F_RAND() between 0 and 1, 1, 0) = 1
DECLARE EXTERNAL FUNCTION F_RAND
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'f_rand' MODULE_NAME 'talvo';

-- A random double from low (first argument, included) to high + 1 (second, excluded).
-- volatile
-- example: F_FLOOR(F_DOUBLERANDOM(3, 3)) = 3
-- example: iif(F_DOUBLERANDOM(1, 6) >= 1 and F_DOUBLERANDOM(1, 6) < 7, 1, 0) = 1
DECLARE EXTERNAL FUNCTION F_DOUBLERANDOM
  INTEGER NULL, INTEGER NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'doublerandom' MODULE_NAME 'talvo';

-- A random integer from 0 to n (both included).
-- volatile
-- example: F_GETRANDOM(0) = 0
-- example: iif(F_GETRANDOM(9) between 0 and 9, 1, 0) = 1
DECLARE EXTERNAL FUNCTION F_GETRANDOM
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'getrandom' MODULE_NAME 'talvo';

-- A random integer from low to high (both included).
-- volatile
-- example: F_INTRANDOM(5, 5) = 5
-- example: iif(F_INTRANDOM(1, 6) between 1 and 6, 1, 0) = 1
DECLARE EXTERNAL FUNCTION F_INTRANDOM
  INTEGER NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'intrandom' MODULE_NAME 'talvo';

-- Character tables and case mapping

-- The text in capitals through talvo's Latin-1 table: a to z and the accented letters à to þ;
-- ß, ÿ and ð have no capital there and stay as they are.
-- example: F_UPPER('straße') = 'STRAßE'
-- example: F_UPPER('é ü ÿ ð') = 'É Ü ÿ ð'
DECLARE EXTERNAL FUNCTION F_UPPER
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'upper' MODULE_NAME 'talvo';

-- The text in small letters through talvo's Latin-1 table: A to Z and the accented capitals À
-- to Þ; Ð stays as it is.
-- example: F_LOWER('ÉCOLE Ü') = 'école ü'
-- example: F_LOWER('ÀÐ') = 'àÐ'
DECLARE EXTERNAL FUNCTION F_LOWER
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'lower' MODULE_NAME 'talvo';

-- The Cyrillic (Windows-1251) text in capitals: the Russian alphabet, ё, і, є, ї and a to z;
-- other letters of the code page, such as ў, stay as they are.
-- example: F_RUPPER('ёлка і є ї') = 'ЁЛКА І Є Ї'
-- example: F_RUPPER('ў') = 'ў'
DECLARE EXTERNAL FUNCTION F_RUPPER
  CSTRING(32767) CHARACTER SET WIN1251 NULL
  RETURNS CSTRING(32767) CHARACTER SET WIN1251 FREE_IT
  ENTRY_POINT 'rupper' MODULE_NAME 'talvo';

-- The Cyrillic (Windows-1251) text in small letters: the Russian alphabet, Ё, І, Є, Ї and A
-- to Z.
-- example: F_RLOWER('ЁЛКА Hello') = 'ёлка hello'
DECLARE EXTERNAL FUNCTION F_RLOWER
  CSTRING(32767) CHARACTER SET WIN1251 NULL
  RETURNS CSTRING(32767) CHARACTER SET WIN1251 FREE_IT
  ENTRY_POINT 'rlower' MODULE_NAME 'talvo';

-- The Cyrillic (Windows-1251) text with the Russian letters and Ё, Є, І, Ї replaced by one
-- Latin letter each, of the same case (Щ gives S, Ч gives C, Ж gives J); the hard and soft
-- signs become '_'.
-- example: F_RLATIN('Москва') = 'Moskva'
-- example: F_RLATIN('Щука') = 'Suka'
-- example: F_RLATIN('объём') = 'ob_em'
DECLARE EXTERNAL FUNCTION F_RLATIN
  CSTRING(32767) CHARACTER SET WIN1251 NULL
  RETURNS CSTRING(32767) CHARACTER SET WIN1251 FREE_IT
  ENTRY_POINT 'rlatin' MODULE_NAME 'talvo';

-- The text with the first letter of each word in capitals and the other letters small (Latin-1
-- table); a word is a run of letters and digits, so hyphens and apostrophes start a new word.
-- example: F_PROPERCASE('hELLO wORLD jean-luc 3RD') = 'Hello World Jean-Luc 3rd'
-- example: F_PROPERCASE('ÉCOLE') = 'École'
-- example: F_PROPERCASE('o''neil') = 'O''Neil'
DECLARE EXTERNAL FUNCTION F_PROPERCASE
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'propercase' MODULE_NAME 'talvo';

-- A search key of at most n characters (second argument): the letters in capitals without
-- accents, and the digits; everything else is dropped, and Æ, Ø and ß give two letters.
-- example: F_KEYUP('Ærø Straße', 20) = 'AEROESTRASSE'
-- example: F_KEYUP('Ærø Straße', 5) = 'AEROE'
-- example: F_KEYUP('Dr. Jürgen Groß-Öhler 3', 30) = 'DRJURGENGROSSOHLER3'
DECLARE EXTERNAL FUNCTION F_KEYUP
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'keyup' MODULE_NAME 'talvo';

-- The text with every accented Latin-1 letter of either case replaced by its base letter in
-- capitals; all other characters (plain letters keep their case, Æ, Ø, ß) stay as they are.
-- example: F_COLLATEBR('Ação São Paulo') = 'ACAo SAo Paulo'
-- example: F_COLLATEBR('Ærø ÿ') = 'Ærø Y'
DECLARE EXTERNAL FUNCTION F_COLLATEBR
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'collatebr' MODULE_NAME 'talvo';

-- The text with the letters a to z and A to Z rotated by 13 places within their case (applied
-- twice it gives the text back); other characters stay.
-- example: F_ROT13('Hello, World!') = 'Uryyb, Jbeyq!'
-- example: F_ROT13('Uryyb, Jbeyq!') = 'Hello, World!'
DECLARE EXTERNAL FUNCTION F_ROT13
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'rot13' MODULE_NAME 'talvo';

-- Extraction, padding and trimming

-- The first n characters of the text (second argument); n of 0 or below gives the empty
-- string, an n beyond the length the whole text.
-- example: F_LEFT('abcdef', 3) = 'abc'
-- example: F_LEFT('abc', 5) = 'abc'
DECLARE EXTERNAL FUNCTION F_LEFT
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'left' MODULE_NAME 'talvo';

-- The last n characters of the text (second argument); n of 0 or below gives the empty
-- string, an n beyond the length the whole text.
-- example: F_RIGHT('abcdef', 2) = 'ef'
-- example: F_RIGHT('abç', 9) = 'abç'
DECLARE EXTERNAL FUNCTION F_RIGHT
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'right' MODULE_NAME 'talvo';

-- Up to count characters (third argument) of the text from position start (second), counting
-- positions from 0; a start before 0 or past the end gives the empty string.
-- example: F_MID('abcdef', 2, 3) = 'cde'
-- example: F_MID('abc', 1, 10) = 'bc'
-- example: F_MID('abc', -1, 2) = ''
DECLARE EXTERNAL FUNCTION F_MID
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, INTEGER NULL, INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'mid' MODULE_NAME 'talvo';

-- Up to count characters (third argument) of the text from position start (second), counting
-- positions from 0: the same as F_MID.
-- example: F_STRCOPY('abcdef', 2, 3) = 'cde'
DECLARE EXTERNAL FUNCTION F_STRCOPY
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, INTEGER NULL, INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'strcopy' MODULE_NAME 'talvo';

-- Up to count characters (third argument) of the text from position start (second), counting
-- positions from 1 (F_MID counts from 0); a start of 0 or below gives the empty string.
-- example: F_MID1('abcdef', 2, 3) = 'bcd'
-- example: F_MID1('abc', 0, 2) = ''
DECLARE EXTERNAL FUNCTION F_MID1
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, INTEGER NULL, INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'mid1' MODULE_NAME 'talvo';

-- The text with count characters (third argument) removed at position pos (second, counting
-- from 1) and the insert text (fourth) put in their place; a pos past the end appends, a
-- count of 0 only inserts, and a negative count repeats that many characters from before pos
-- after the insert.
-- example: F_STRSTUFF('abcdef', 3, 2, 'XY') = 'abXYef'
-- example: F_STRSTUFF('abc', 2, 0, 'X') = 'aXbc'
-- example: F_STRSTUFF('abc', 10, 1, 'X') = 'abcX'
-- example: F_STRSTUFF('abcdef', 4, -2, 'XY') = 'abcXYbcdef'
DECLARE EXTERNAL FUNCTION F_STRSTUFF
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, INTEGER NULL, INTEGER NULL, CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'strstuff' MODULE_NAME 'talvo';

-- The text without the character at position pos (second argument, counting from 0); a pos
-- outside the text leaves it whole, and the empty text gives NULL.
-- example: F_STRRM('abc', 1) = 'ac'
-- example: F_STRRM('abc', 3) = 'abc'
-- example: F_STRRM('', 0) = NULL
DECLARE EXTERNAL FUNCTION F_STRRM
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'strrm' MODULE_NAME 'talvo';

-- The text with its characters in reverse order.
-- example: F_REVERSE('aéz') = 'zéa'
DECLARE EXTERNAL FUNCTION F_REVERSE
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'reverse' MODULE_NAME 'talvo';

-- The number of characters in the text, trailing blanks included.
-- example: F_STRINGLENGTH('straße') = 6
-- example: F_STRINGLENGTH('ab  ') = 4
-- example: F_STRINGLENGTH('') = 0
DECLARE EXTERNAL FUNCTION F_STRINGLENGTH
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'stringlength' MODULE_NAME 'talvo';

-- The text written n times in a row (second argument); n of 0 or below gives the empty
-- string, and a result longer than 32767 characters gives NULL.
-- example: F_STRREPEAT('ab', 3) = 'ababab'
-- example: F_STRREPEAT('ab', 0) = ''
-- example: F_STRREPEAT('ab', 20000) = NULL
DECLARE EXTERNAL FUNCTION F_STRREPEAT
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'strrepeat' MODULE_NAME 'talvo';

-- n copies (second argument) of the first character of the text; n of 0 or below gives the
-- empty string, more than 32767 gives NULL.
-- example: F_STROFCHAR('xyz', 3) = 'xxx'
DECLARE EXTERNAL FUNCTION F_STROFCHAR
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'strofchar' MODULE_NAME 'talvo';

-- A string of n blanks; n of 0 or below gives the empty string, more than 32767 gives NULL.
-- example: F_SPACE(3) || '|' = '   |'
-- example: F_SPACE(0) = ''
DECLARE EXTERNAL FUNCTION F_SPACE
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'space' MODULE_NAME 'talvo';

-- The text right-aligned in width characters (third argument), filled on the left with the
-- fill text (second), whose last character stands next to the text; a text already as wide is
-- never cut, and an empty fill leaves it unchanged.
-- example: F_PADLEFT('7', '0', 3) = '007'
-- example: F_PADLEFT('x', 'ab', 4) = 'babx'
-- example: F_PADLEFT('abcdef', '0', 3) = 'abcdef'
DECLARE EXTERNAL FUNCTION F_PADLEFT
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, CSTRING(32767) CHARACTER SET ISO8859_1 NULL, INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'padleft' MODULE_NAME 'talvo';

-- F_PADLEFT with the width before the fill: the text right-aligned in width characters
-- (second argument), filled on the left with the fill text (third).
-- example: F_R_PADLEFT('7', 3, '0') = '007'
DECLARE EXTERNAL FUNCTION F_R_PADLEFT
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, INTEGER NULL, CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'r_padleft' MODULE_NAME 'talvo';

-- The text left-aligned in width characters (third argument), filled on the right with the
-- fill text (second) repeated from its first character; a text already as wide is never cut.
-- example: F_PADRIGHT('x', 'ab', 4) = 'xaba'
-- example: F_PADRIGHT('abc', '.', 2) = 'abc'
DECLARE EXTERNAL FUNCTION F_PADRIGHT
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, CSTRING(32767) CHARACTER SET ISO8859_1 NULL, INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'padright' MODULE_NAME 'talvo';

-- F_PADRIGHT with the width before the fill: the text left-aligned in width characters
-- (second argument), filled on the right with the fill text (third).
-- example: F_R_PADRIGHT('é', 3, 'ü') = 'éüü'
DECLARE EXTERNAL FUNCTION F_R_PADRIGHT
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, INTEGER NULL, CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'r_padright' MODULE_NAME 'talvo';

-- The text centred in width characters (third argument) with the fill text (second) on both
-- sides, each side filled from the fill's first character; an odd padding puts the extra
-- character on the left.
-- example: F_PADCENTER('ab', '*', 5) = '**ab*'
-- example: F_PADCENTER('x', 'ab', 6) = 'abaxab'
DECLARE EXTERNAL FUNCTION F_PADCENTER
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, CSTRING(32767) CHARACTER SET ISO8859_1 NULL, INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'padcenter' MODULE_NAME 'talvo';

-- The text without its leading white space (blank, tab, line feed, vertical tab, form feed,
-- carriage return; not the no-break space).
-- example: F_LTRIM('  a ') || '|' = 'a |'
DECLARE EXTERNAL FUNCTION F_LTRIM
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'ltrim' MODULE_NAME 'talvo';

-- The text without its trailing white space (blank, tab, line feed, vertical tab, form feed,
-- carriage return; not the no-break space).
-- example: F_RTRIM('  a ') || '|' = '  a|'
DECLARE EXTERNAL FUNCTION F_RTRIM
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'rtrim' MODULE_NAME 'talvo';

-- The text without leading and trailing white space (blank, tab, line feed, vertical tab, form
-- feed, carriage return; not the no-break space).
-- example: F_LRTRIM('  a b ') || '|' = 'a b|'
-- example: F_LRTRIM('   ') = ''
DECLARE EXTERNAL FUNCTION F_LRTRIM
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'lrtrim' MODULE_NAME 'talvo';

-- The text with every run of one character (the first character of the second argument)
-- shortened to a single occurrence; a NULL or empty second argument leaves the text unchanged.
-- null: value 2
-- example: F_REPEATTRIM('a,,b,,,c', ',') = 'a,b,c'
-- example: F_REPEATTRIM('abc', NULL) = 'abc'
DECLARE EXTERNAL FUNCTION F_REPEATTRIM
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'repeattrim' MODULE_NAME 'talvo';

-- The Latin-1 character with the given code; only the code's lowest byte counts (code mod
-- 256), and 0 gives the empty string.
-- example: F_CHARACTER(65) = 'A'
-- example: F_CHARACTER(233) = 'é'
-- example: F_CHARACTER(321) = 'A'
DECLARE EXTERNAL FUNCTION F_CHARACTER
  INTEGER NULL
  RETURNS CSTRING(1) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'character' MODULE_NAME 'talvo';

-- The Latin-1 code (0 to 255) of the first character of the text; the empty text gives 0.
-- example: F_ORD('Abc') = 65
-- example: F_ORD('é') = 233
-- example: F_ORD('') = 0
DECLARE EXTERNAL FUNCTION F_ORD
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS SMALLINT FREE_IT
  ENTRY_POINT 'ord' MODULE_NAME 'talvo';

-- The character n places (second argument) after the first character of the text, counting
-- round within the 256 Latin-1 codes; landing on code 0 gives the empty string.
-- example: F_SUCCESSOR('a', 1) = 'b'
-- example: F_SUCCESSOR('a', 257) = 'b'
-- example: F_SUCCESSOR('ÿ', 1) = ''
DECLARE EXTERNAL FUNCTION F_SUCCESSOR
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, INTEGER NULL
  RETURNS CSTRING(1) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'successor' MODULE_NAME 'talvo';

-- The character n places (second argument) before the first character of the text, counting
-- round within the 256 Latin-1 codes; landing on code 0 gives the empty string.
-- example: F_PREDECESSOR('b', 1) = 'a'
-- example: F_PREDECESSOR('a', -1) = 'b'
DECLARE EXTERNAL FUNCTION F_PREDECESSOR
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, INTEGER NULL
  RETURNS CSTRING(1) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'predecessor' MODULE_NAME 'talvo';

-- Two apostrophes, for building SQL text.
-- example: F_DSQM() = ''''''
DECLARE EXTERNAL FUNCTION F_DSQM
  RETURNS CSTRING(2) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'dsqm' MODULE_NAME 'talvo';

-- One apostrophe (single quotation mark).
-- example: F_SQM() = ''''
DECLARE EXTERNAL FUNCTION F_SQM
  RETURNS CSTRING(1) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'sqm' MODULE_NAME 'talvo';

-- One double quotation mark.
-- example: F_DQM() = '"'
DECLARE EXTERNAL FUNCTION F_DQM
  RETURNS CSTRING(1) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'dqm' MODULE_NAME 'talvo';

-- One no-break space (Latin-1 code 160).
-- example: F_NBSP() = _ISO8859_1 x'A0'
DECLARE EXTERNAL FUNCTION F_NBSP
  RETURNS CSTRING(1) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'nbsp' MODULE_NAME 'talvo';

-- One horizontal tab (code 9).
-- example: F_TAB() = _ISO8859_1 x'09'
DECLARE EXTERNAL FUNCTION F_TAB
  RETURNS CSTRING(1) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'tab' MODULE_NAME 'talvo';

-- One line feed (code 10).
-- example: F_LF() = _ISO8859_1 x'0A'
DECLARE EXTERNAL FUNCTION F_LF
  RETURNS CSTRING(1) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'lf' MODULE_NAME 'talvo';

-- A carriage return and a line feed (codes 13 and 10).
-- example: F_CRLF() = _ISO8859_1 x'0D0A'
DECLARE EXTERNAL FUNCTION F_CRLF
  RETURNS CSTRING(2) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'crlf' MODULE_NAME 'talvo';

-- The text unchanged.
-- example: F_R_C('abcé') = 'abcé'
DECLARE EXTERNAL FUNCTION F_R_C
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1
  ENTRY_POINT 'r_c' MODULE_NAME 'talvo';

-- Search and words

-- The position of the first occurrence of the pattern (second argument) in the text (first),
-- counting from 0; -1 when it does not occur. The search is case-sensitive.
-- example: F_SUBSTR('hello', 'l') = 2
-- example: F_SUBSTR('hello', 'x') = -1
-- example: F_SUBSTR('Grüße', 'ß') = 3
DECLARE EXTERNAL FUNCTION F_SUBSTR
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'substr' MODULE_NAME 'talvo';

-- The position of the first occurrence of the pattern (second argument) in the text (first),
-- counting from 0; NULL when it does not occur.
-- example: F_SUBSTRNULL('hello', 'l') = 2
-- example: F_SUBSTRNULL('hello', 'x') = NULL
DECLARE EXTERNAL FUNCTION F_SUBSTRNULL
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'substrnull' MODULE_NAME 'talvo';

-- F_SUBSTR with the pattern first: the position of the pattern (first argument) in the text
-- (second), counting from 0; -1 when it does not occur.
-- example: F_STRSUB('l', 'hello') = 2
-- example: F_STRSUB('x', 'hello') = -1
DECLARE EXTERNAL FUNCTION F_STRSUB
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'strsub' MODULE_NAME 'talvo';

-- F_SUBSTRNULL with the pattern first: the position of the pattern (first argument) in the
-- text (second), counting from 0; NULL when it does not occur.
-- example: F_STRSUBNULL('h', 'hello') = 0
-- example: F_STRSUBNULL('x', 'hello') = NULL
DECLARE EXTERNAL FUNCTION F_STRSUBNULL
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'strsubnull' MODULE_NAME 'talvo';

-- The position of the pattern (first argument) in the text (second), counting from 1; 0 when
-- it does not occur.
-- example: F_STRPOS('l', 'hello') = 3
-- example: F_STRPOS('x', 'hello') = 0
DECLARE EXTERNAL FUNCTION F_STRPOS
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'strpos' MODULE_NAME 'talvo';

-- How many times the pattern (second argument) occurs in the text (first), without overlaps;
-- an empty text or pattern gives NULL.
-- example: F_STRINGCOUNT('aaaa', 'aa') = 2
-- example: F_STRINGCOUNT('äöä', 'ä') = 2
-- example: F_STRINGCOUNT('', 'a') = NULL
DECLARE EXTERNAL FUNCTION F_STRINGCOUNT
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'stringcount' MODULE_NAME 'talvo';

-- F_STRINGCOUNT with the pattern first: how many times the pattern (first argument) occurs in
-- the text (second), without overlaps; an empty text or pattern gives NULL.
-- example: F_R_STRINGCOUNT('aa', 'aaaa') = 2
DECLARE EXTERNAL FUNCTION F_R_STRINGCOUNT
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'r_stringcount' MODULE_NAME 'talvo';

-- 1 if the two texts are equal character for character, else 0; case and trailing blanks
-- count (unlike SQL's =).
-- example: F_EQUALSTRING('é', 'é') = 1
-- example: F_EQUALSTRING('a', 'A') = 0
-- example: F_EQUALSTRING('a', 'a ') = 0
DECLARE EXTERNAL FUNCTION F_EQUALSTRING
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'equalstring' MODULE_NAME 'talvo';

-- The order of two texts by their Latin-1 codes: a negative number if the first sorts before
-- the second, 0 if they are equal, a positive number if it sorts after. The number is the
-- code of the first byte that differs minus the other text's byte there (an end counts as
-- 0), the same on every platform.
-- example: F_R_STRCMP('abc', 'abc') = 0
-- example: F_R_STRCMP('a', '') = 97
-- example: sign(F_R_STRCMP('a', 'b')) = -1
-- example: sign(F_R_STRCMP('é', 'z')) = 1
DECLARE EXTERNAL FUNCTION F_R_STRCMP
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'r_strcmp' MODULE_NAME 'talvo';

-- The number of words in the text, a word being a run of characters between white space
-- (blank, tab, line feed, vertical tab, form feed, carriage return).
-- example: F_WORDCOUNT('one two  three') = 3
-- example: F_WORDCOUNT('') = 0
DECLARE EXTERNAL FUNCTION F_WORDCOUNT
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'wordcount' MODULE_NAME 'talvo';

-- The number of words, or of fields, in the text, split at any of the separator characters
-- (second argument): with a third argument of 0, words (runs of separators count as one);
-- otherwise fields (one more than the number of separators, empty fields included).
-- example: F_R_WORDCOUNT('a,,b', ',', 0) = 2
-- example: F_R_WORDCOUNT('a,,b', ',', 1) = 3
-- example: F_R_WORDCOUNT('', ',', 1) = 1
DECLARE EXTERNAL FUNCTION F_R_WORDCOUNT
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, CSTRING(32767) CHARACTER SET ISO8859_1 NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'r_wordcount' MODULE_NAME 'talvo';

-- The n-th word (second argument, counting from 1) of the text, split at any of the separator
-- characters (third): with a fourth argument of 0 runs of separators count as one, otherwise
-- each separator ends a field, so fields can be empty. No such word gives the empty string.
-- example: F_WORDNUM('a,,b', 2, ',', 0) = 'b'
-- example: F_WORDNUM('a,,b', 2, ',', 1) = ''
-- example: F_WORDNUM('a,,b', 3, ',', 1) = 'b'
DECLARE EXTERNAL FUNCTION F_WORDNUM
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, INTEGER NULL, CSTRING(32767) CHARACTER SET ISO8859_1 NULL, INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'wordnum' MODULE_NAME 'talvo';

-- The word with index n (second argument, counting from 0) of the text, words being separated
-- by blanks only (a tab belongs to a word); NULL when there is no such word.
-- example: F_FINDNTHWORD('  one two', 0) = 'one'
-- example: F_FINDNTHWORD('  one two', 1) = 'two'
-- example: F_FINDNTHWORD('  one two', 2) = NULL
DECLARE EXTERNAL FUNCTION F_FINDNTHWORD
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'findnthword' MODULE_NAME 'talvo';

-- The word at or after position start (second argument, counting from 0): blanks there are
-- skipped, and the characters up to the next blank returned (a start inside a word gives its
-- rest); a start before 0 or past the end gives NULL.
-- example: F_FINDWORD('one two', 3) = 'two'
-- example: F_FINDWORD('one two', 1) = 'ne'
-- example: F_FINDWORD('one', 3) = NULL
DECLARE EXTERNAL FUNCTION F_FINDWORD
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'findword' MODULE_NAME 'talvo';

-- The position (counting from 0) of the first letter or digit at or after start (second
-- argument; an apostrophe after a character other than white space counts as well); -1 when
-- there is none. A negative start searches from 0.
-- example: F_FINDWORDINDEX('  ab', 0) = 2
-- example: F_FINDWORDINDEX('ab cd', 1) = 1
-- example: F_FINDWORDINDEX('---', 0) = -1
DECLARE EXTERNAL FUNCTION F_FINDWORDINDEX
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'findwordindex' MODULE_NAME 'talvo';

-- As F_FINDWORDINDEX: the position (counting from 0) of the first letter or digit at or after
-- start (second argument), but NULL when there is none.
-- example: F_FINDWORDINDEXNULL('  ab', 1) = 2
-- example: F_FINDWORDINDEXNULL('---', 0) = NULL
DECLARE EXTERNAL FUNCTION F_FINDWORDINDEXNULL
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'findwordindexnull' MODULE_NAME 'talvo';

-- The next line of at most width characters (third argument) from position start (second,
-- counting from 0), broken after the last white space that fits (the line keeps it), or cut
-- hard when there is none; call it again with start plus the line's length for the next line.
-- example: F_LINEWRAP('abc def ghi', 0, 6) || '|' = 'abc |'
-- example: F_LINEWRAP('abc def ghi', 4, 6) || '|' = 'def |'
-- example: F_LINEWRAP('abcdefgh', 0, 3) = 'abc'
DECLARE EXTERNAL FUNCTION F_LINEWRAP
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, INTEGER NULL, INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'linewrap' MODULE_NAME 'talvo';

-- The item key=value for the key (second argument) from a list of items in double quotes,
-- such as "a=1","b=2"; the key must match exactly, and a key not in the list gives NULL.
-- example: F_STRINGLISTITEM('"a=1","b=2"', 'b') = 'b=2'
-- example: F_STRINGLISTITEM('"a=1","b=2"', 'c') = NULL
DECLARE EXTERNAL FUNCTION F_STRINGLISTITEM
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'stringlistitem' MODULE_NAME 'talvo';

-- The domain of an e-mail address: everything after the first @, without trailing white
-- space; the empty string when there is no @.
-- example: F_DOMAINFROMEMAIL('info@example.com') = 'example.com'
-- example: F_DOMAINFROMEMAIL('abc') = ''
DECLARE EXTERNAL FUNCTION F_DOMAINFROMEMAIL
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'domainfromemail' MODULE_NAME 'talvo';

-- Phonetic codes

-- The Soundex code of a name: its first character in capitals, then the digit codes of the
-- following consonants (a code equal to the last one written is dropped, even across vowels),
-- four digits in all, filled with 0.
-- example: F_SOUNDEX('Schultz') = 'S2432'
-- example: F_SOUNDEX('Pfeiffer') = 'P1600'
-- example: F_SOUNDEX('') = ' 0000'
DECLARE EXTERNAL FUNCTION F_SOUNDEX
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(5) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'soundex' MODULE_NAME 'talvo';

-- A phonetic key for German names, so that spelling variants get the same key. The name is
-- upper-cased and only A to Z, Ä, Ö and Ü are kept (ß, digits, blanks and other accented
-- letters are dropped). Letter pairs are rewritten from left to right, each on the text as
-- the pairs before left it: sc, sz, cz, tz, ts and ds as C (so sch gives C), ks as X, qu as
-- CV, pf and ph as V, ue as Y, ae as E, oe as Ö, ei and ey as AY, eu as OY, au as AU, ou as
-- U. Then single letters: z, k, g and q as C; ä as E; ü, i and j as Y; f and w as V; p as B;
-- t as D. Only A B C D L M N O R S U V X Y Ö stay, so E and H are dropped (and with E every ä
-- and ae), and a letter repeated in a row counts once.
-- example: F_GSOUNDEX('Müller') = 'MYLR'
-- example: F_GSOUNDEX('Mueller') = 'MYLR'
-- example: F_GSOUNDEX('Meier') = 'MAYR'
-- example: F_GSOUNDEX('Schmidt') = 'CMYD'
-- example: F_GSOUNDEX('Fischer') = 'VYCR'
-- example: F_GSOUNDEX('Ähre') = 'R'
-- example: F_GSOUNDEX('Strauß') = 'SDRAU'
DECLARE EXTERNAL FUNCTION F_GSOUNDEX
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'gsoundex' MODULE_NAME 'talvo';

-- Numbers into strings

-- The integer formatted with a C printf format (second argument): literal text, %% and at most
-- one conversion of the letters d, i, o, u, x, X with flags, width and precision in digits
-- (at most 32767); any other format (%s, %n, two conversions, a length modifier, *) gives NULL.
-- example: F_INTTOSTR(42, '%05d') = '00042'
-- example: F_INTTOSTR(255, 'hex %X') = 'hex FF'
-- example: F_INTTOSTR(1, '%s') = NULL
DECLARE EXTERNAL FUNCTION F_INTTOSTR
  INTEGER NULL, CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'inttostr' MODULE_NAME 'talvo';

-- The double formatted with a C printf format (second argument): literal text, %% and at most
-- one conversion of e, E, f, F, g, G, a, A, or of d, i, o, u, x, X, for which the value is
-- first rounded to an integer (halves to even); any other format gives NULL, as in F_INTTOSTR.
-- example: F_FLOATTOSTR(1.5, '%.2f') = '1.50'
-- example: F_FLOATTOSTR(2.5, '%d') = '2'
-- example: F_FLOATTOSTR(1.5, '100%% of %g') = '100% of 1.5'
-- example: F_FLOATTOSTR(1.5, '%n') = NULL
DECLARE EXTERNAL FUNCTION F_FLOATTOSTR
  DOUBLE PRECISION NULL, CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'floattostr' MODULE_NAME 'talvo';

-- Replacement, filtering and quoting

-- The text with every occurrence of the search text (second argument) replaced by the
-- replacement (third), case-sensitive, left to right and without overlaps; an empty search
-- text leaves the text unchanged.
-- example: F_REPLACE('aaa', 'aa', 'b') = 'ba'
-- example: F_REPLACE('Abc', 'a', 'x') = 'Abc'
-- example: F_REPLACE('abc', '', 'x') = 'abc'
DECLARE EXTERNAL FUNCTION F_REPLACE
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, CSTRING(32767) CHARACTER SET ISO8859_1 NULL, CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'replace' MODULE_NAME 'talvo';

-- The text with the search text (second argument) replaced by the replacement (third): every
-- occurrence when the fourth argument is not 0, else only the first; without regard to case
-- (Latin-1 letters) when the fifth is not 0. An empty search text gives the empty string.
-- example: F_REPLACESTRING('abcABC', 'b', 'x', 1, 0) = 'axcABC'
-- example: F_REPLACESTRING('abcABC', 'b', 'x', 1, 1) = 'axcAxC'
-- example: F_REPLACESTRING('abcABC', 'b', 'x', 0, 1) = 'axcABC'
-- example: F_REPLACESTRING('abc', '', 'x', 1, 0) = ''
DECLARE EXTERNAL FUNCTION F_REPLACESTRING
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, CSTRING(32767) CHARACTER SET ISO8859_1 NULL, CSTRING(32767) CHARACTER SET ISO8859_1 NULL, INTEGER NULL, INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'replacestring' MODULE_NAME 'talvo';

-- The text with each character that occurs in the second argument replaced by the character at
-- the same place in the third (the first occurrence decides); NULL when the second argument is
-- longer than the third.
-- example: F_CONVERTSYMBOLS('hello', 'lo', 'LO') = 'heLLO'
-- example: F_CONVERTSYMBOLS('Müller', 'ü', 'u') = 'Muller'
-- example: F_CONVERTSYMBOLS('abc', 'abc', 'x') = NULL
DECLARE EXTERNAL FUNCTION F_CONVERTSYMBOLS
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, CSTRING(32767) CHARACTER SET ISO8859_1 NULL, CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'convertsymbols' MODULE_NAME 'talvo';

-- The text without the characters that occur in the second argument.
-- example: F_STRIPSTRING('a-b-c', '-') = 'abc'
-- example: F_STRIPSTRING('éaèb', 'éè') = 'ab'
DECLARE EXTERNAL FUNCTION F_STRIPSTRING
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'stripstring' MODULE_NAME 'talvo';

-- Only the characters of the text that occur in the second argument, in their order.
-- example: F_STRIPSTRINGHOLD('+49 (711) 123', '0123456789') = '49711123'
-- example: F_STRIPSTRINGHOLD('a-b-c', '-') = '--'
DECLARE EXTERNAL FUNCTION F_STRIPSTRINGHOLD
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'stripstringhold' MODULE_NAME 'talvo';

-- Only the digits 0 to 9 of the text, in their order.
-- example: F_DIGITS('Tel. 0711/123') = '0711123'
DECLARE EXTERNAL FUNCTION F_DIGITS
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'digits' MODULE_NAME 'talvo';

-- The digits of a telephone number, a leading + kept, with the last n places (second
-- argument) shown as '*'; 0 or a negative n masks nothing, and an n above the number of digits
-- gives n asterisks.
-- example: F_TELEFONNR('+49 (711) 123-456', 3) = '+49711123***'
-- example: F_TELEFONNR('0711 12 34 56', 0) = '0711123456'
-- example: F_TELEFONNR('12', 4) = '****'
DECLARE EXTERNAL FUNCTION F_TELEFONNR
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'telefonnr' MODULE_NAME 'talvo';

-- The text as a spreadsheet (CSV) field: enclosed in double quotes, double quotes inside
-- doubled, carriage returns removed (line feeds stay); the content is cut at 31997 characters.
-- example: F_EXCELSTRING('say "hi"') = '"say ""hi"""'
-- example: F_EXCELSTRING('') = '""'
DECLARE EXTERNAL FUNCTION F_EXCELSTRING
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32000) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'excelstring' MODULE_NAME 'talvo';

-- Blob access and concatenation

-- The number of segments the blob is stored in, NULL for a NULL blob. An empty blob can hold
-- one empty segment (as cast('' as blob sub_type text) does); a blob that a talvo function
-- writes has one segment for each piece it was written in.
-- example: F_BLOBSEGMENTCOUNT(cast('abc' as blob sub_type text)) = 1
-- example: F_BLOBSEGMENTCOUNT(F_BLOBCAT(cast('abc' as blob sub_type text), cast('de' as blob sub_type text))) = 3
-- example: F_BLOBSEGMENTCOUNT(cast('' as blob sub_type text)) = 1
DECLARE EXTERNAL FUNCTION F_BLOBSEGMENTCOUNT
  BLOB NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'blobsegmentcount' MODULE_NAME 'talvo';

-- The length in bytes of the blob's longest segment; 0 for an empty blob, NULL for a NULL
-- blob.
-- example: F_BLOBMAXSEGMENTLENGTH(cast('abc' as blob sub_type text)) = 3
-- example: F_BLOBMAXSEGMENTLENGTH(F_BLOBCAT(cast('abc' as blob sub_type text), cast('de' as blob sub_type text))) = 3
DECLARE EXTERNAL FUNCTION F_BLOBMAXSEGMENTLENGTH
  BLOB NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'blobmaxsegmentlength' MODULE_NAME 'talvo';

-- The blob's total length in bytes, trailing white space included (a character of UTF-8
-- text counts its bytes); 0 for an empty blob, NULL for a NULL blob.
-- example: F_BLOBSIZE(cast('abc  ' as blob sub_type text)) = 5
-- example: F_BLOBSIZE(cast('Straße' as blob sub_type text)) = 7
-- example: F_BLOBSIZE(NULL) = NULL
DECLARE EXTERNAL FUNCTION F_BLOBSIZE
  BLOB NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'blobsize' MODULE_NAME 'talvo';

-- The whole text of the blob as a string, without its trailing white space (blanks, tabs,
-- line ends); NULL for a NULL blob and for a text longer than 32,767 bytes.
-- example: F_BLOBASPCHAR(cast('abc  ' || ascii_char(13) || ascii_char(10) as blob sub_type text)) = 'abc'
-- example: F_BLOBASPCHAR(cast('   ' as blob sub_type text)) = ''
-- example: F_BLOBASPCHAR(NULL) = NULL
DECLARE EXTERNAL FUNCTION F_BLOBASPCHAR
  BLOB NULL
  RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'blobaspchar' MODULE_NAME 'talvo';

-- A new blob: the first blob, a line break (carriage return and line feed), then the second
-- blob, both copied byte for byte (trailing white space kept). A NULL blob counts as empty,
-- so the result is never NULL and always holds the line break.
-- example: replace(F_BLOBCAT(cast('a  ' as blob sub_type text), cast('b' as blob sub_type text)), ascii_char(13) || ascii_char(10), '<CRLF>') = 'a  <CRLF>b'
-- example: replace(F_BLOBCAT(NULL, NULL), ascii_char(13) || ascii_char(10), '<CRLF>') = '<CRLF>'
DECLARE EXTERNAL FUNCTION F_BLOBCAT
  BLOB NULL, BLOB NULL, BLOB NULL
  RETURNS PARAMETER 3
  ENTRY_POINT 'blobcat' MODULE_NAME 'talvo';

-- A new blob: the blob (copied byte for byte), a line break (carriage return and line feed),
-- then the string without its trailing white space. A NULL blob counts as empty and a NULL
-- string adds nothing, so the result is never NULL and always holds the line break.
-- example: replace(F_BLOBCATSTR(cast('a' as blob sub_type text), 'b  '), ascii_char(13) || ascii_char(10), '<CRLF>') = 'a<CRLF>b'
-- example: replace(F_BLOBCATSTR(NULL, 'b'), ascii_char(13) || ascii_char(10), '<CRLF>') = '<CRLF>b'
DECLARE EXTERNAL FUNCTION F_BLOBCATSTR
  BLOB NULL, CSTRING(32767) CHARACTER SET NONE NULL, BLOB NULL
  RETURNS PARAMETER 3
  ENTRY_POINT 'blobcatstr' MODULE_NAME 'talvo';

-- The string as a new blob, without its trailing white space; a NULL string gives an empty
-- blob (the result is never NULL).
-- example: F_STRBLOB('x  ') = 'x'
-- example: F_STRBLOB(NULL) = ''
DECLARE EXTERNAL FUNCTION F_STRBLOB
  CSTRING(32767) CHARACTER SET NONE NULL, BLOB NULL
  RETURNS PARAMETER 2
  ENTRY_POINT 'strblob' MODULE_NAME 'talvo';

-- Blob text functions

-- The position of the pattern (first argument) in the blob's text (second), counting bytes
-- from 1, without regard to case (the ASCII letters in a UTF8 database); 0 when it does not
-- occur, NULL for a NULL blob.
-- example: F_B_TEXTPOS('WORLD', cast('Hello World' as blob sub_type text)) = 7
-- example: F_B_TEXTPOS('x', cast('Hello World' as blob sub_type text)) = 0
DECLARE EXTERNAL FUNCTION F_B_TEXTPOS
  CSTRING(32767) CHARACTER SET NONE NULL, BLOB NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'b_textpos' MODULE_NAME 'talvo';

-- The position of the pattern (first argument) in the blob's text (second), counting bytes
-- from 1; the search is case-sensitive. 0 when it does not occur, NULL for a NULL blob.
-- example: F_B_STRPOS('World', cast('Hello World' as blob sub_type text)) = 7
-- example: F_B_STRPOS('WORLD', cast('Hello World' as blob sub_type text)) = 0
-- example: F_B_STRPOS('é', cast('Straße é' as blob sub_type text)) = 9
DECLARE EXTERNAL FUNCTION F_B_STRPOS
  CSTRING(32767) CHARACTER SET NONE NULL, BLOB NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'b_strpos' MODULE_NAME 'talvo';

-- The position of the pattern (second argument) in the blob's text (first), counting bytes
-- from 0; the search is case-sensitive. -1 when it does not occur, NULL for a NULL blob.
-- example: F_BLOBSUBSTR(cast('Hello World' as blob sub_type text), 'World') = 6
-- example: F_BLOBSUBSTR(cast('Hello World' as blob sub_type text), 'world') = -1
DECLARE EXTERNAL FUNCTION F_BLOBSUBSTR
  BLOB NULL, CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'blobsubstr' MODULE_NAME 'talvo';

-- The number of words in the blob's text, a word being a run of bytes between blanks, tabs
-- and line feeds (a carriage return alone counts as a word); NULL for a NULL blob.
-- example: F_BLOBWORDCOUNT(cast('one  two' || ascii_char(13) || ascii_char(10) || 'three' as blob sub_type text)) = 3
-- example: F_BLOBWORDCOUNT(cast('a ' || ascii_char(13) || ' b' as blob sub_type text)) = 3
-- example: F_BLOBWORDCOUNT(cast('' as blob sub_type text)) = 0
DECLARE EXTERNAL FUNCTION F_BLOBWORDCOUNT
  BLOB NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'blobwordcount' MODULE_NAME 'talvo';

-- The number of lines in the blob's text: its line feeds, plus one for a last line without
-- one. Trailing white space, empty last lines included, does not count; an empty blob has
-- 0 lines, a NULL blob gives NULL.
-- example: F_BLOBLINECOUNT(cast('a' || ascii_char(10) || ascii_char(10) || 'b' as blob sub_type text)) = 3
-- example: F_BLOBLINECOUNT(cast('a' || ascii_char(13) || ascii_char(10) || 'b' || ascii_char(13) || ascii_char(10) as blob sub_type text)) = 2
-- example: F_BLOBLINECOUNT(cast('' as blob sub_type text)) = 0
DECLARE EXTERNAL FUNCTION F_BLOBLINECOUNT
  BLOB NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'bloblinecount' MODULE_NAME 'talvo';

-- Compares the texts of two blobs byte by byte, trailing white space ignored: positive when
-- the first sorts before the second, negative when after, 0 when equal: the second text's
-- first differing byte minus the first's, as F_R_STRCMP of the second with the first;
-- NULL when either blob is NULL.
-- example: F_B_STRCMP(cast('a' as blob sub_type text), cast('b' as blob sub_type text)) = 1
-- example: sign(F_B_STRCMP(cast('abc' as blob sub_type text), cast('ab' as blob sub_type text))) = -1
-- example: F_B_STRCMP(cast('x' as blob sub_type text), cast('x  ' as blob sub_type text)) = 0
DECLARE EXTERNAL FUNCTION F_B_STRCMP
  BLOB NULL, BLOB NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'b_strcmp' MODULE_NAME 'talvo';

-- 1 if the texts of the two blobs are equal (case counts, trailing white space is ignored),
-- else 0; NULL when either blob is NULL.
-- example: F_BLOBCOMPARE(cast('x' as blob sub_type text), cast('x ' as blob sub_type text)) = 1
-- example: F_BLOBCOMPARE(cast('x' as blob sub_type text), cast('X' as blob sub_type text)) = 0
DECLARE EXTERNAL FUNCTION F_BLOBCOMPARE
  BLOB NULL, BLOB NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'blobcompare' MODULE_NAME 'talvo';

-- Line n (second argument, counting from 1; 0 or less gives the first line) of the blob's
-- text, without its line feed or carriage return and line feed; the empty string past the
-- last line. NULL for a NULL blob and for a line longer than 32,767 bytes.
-- example: F_BLOBLINE(cast('one' || ascii_char(13) || ascii_char(10) || 'two' as blob sub_type text), 2) = 'two'
-- example: F_BLOBLINE(cast('one' || ascii_char(13) || ascii_char(10) || 'two' as blob sub_type text), 1) = 'one'
-- example: F_BLOBLINE(cast('one' || ascii_char(13) || ascii_char(10) || 'two' as blob sub_type text), 3) = ''
DECLARE EXTERNAL FUNCTION F_BLOBLINE
  BLOB NULL, INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'blobline' MODULE_NAME 'talvo';

-- Up to count bytes (third argument) of the blob from position start (second), counting from
-- 0 (F_R_BLOBMID counts from 1); a negative start counts as 0, and the piece ends at the end
-- of the text, though a start within the blob's trailing white space returns that white
-- space. NULL for a NULL blob and for a piece longer than 32,767 bytes.
-- example: F_BLOBMID(cast('abcde' as blob sub_type text), 1, 3) = 'bcd'
-- example: F_BLOBMID(cast('abcde' as blob sub_type text), -2, 2) = 'ab'
-- example: F_BLOBMID(cast('abcde' as blob sub_type text), 3, 10) = 'de'
DECLARE EXTERNAL FUNCTION F_BLOBMID
  BLOB NULL, INTEGER NULL, INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'blobmid' MODULE_NAME 'talvo';

-- Up to count bytes (third argument) of the blob from position start (second), counting from
-- 1: F_BLOBMID with start - 1, a start of 0 or less counting as 1. NULL for a NULL blob and
-- for a piece longer than 32,767 bytes.
-- example: F_R_BLOBMID(cast('abcde' as blob sub_type text), 1, 3) = 'abc'
-- example: F_R_BLOBMID(cast('abcde' as blob sub_type text), 4, 10) = 'de'
-- example: F_R_BLOBMID(cast('abcde' as blob sub_type text), 0, 2) = 'ab'
DECLARE EXTERNAL FUNCTION F_R_BLOBMID
  BLOB NULL, INTEGER NULL, INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'r_blobmid' MODULE_NAME 'talvo';

-- The first n bytes (second argument) of the blob's text, the whole text when it is shorter;
-- NULL for a NULL blob and for a piece longer than 32,767 bytes.
-- example: F_BLOBLEFT(cast('abcde' as blob sub_type text), 2) = 'ab'
-- example: F_BLOBLEFT(cast('abcde' as blob sub_type text), 9) = 'abcde'
DECLARE EXTERNAL FUNCTION F_BLOBLEFT
  BLOB NULL, INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'blobleft' MODULE_NAME 'talvo';

-- The last n bytes (second argument) of the blob, cut at the end of its text: the blob's
-- trailing white space counts among the n bytes but is not returned. NULL for a NULL blob
-- and for a piece longer than 32,767 bytes.
-- example: F_BLOBRIGHT(cast('abcde' as blob sub_type text), 2) = 'de'
-- example: F_BLOBRIGHT(cast('abcde' as blob sub_type text), 9) = 'abcde'
-- example: F_BLOBRIGHT(cast('abc  ' as blob sub_type text), 3) = 'c'
DECLARE EXTERNAL FUNCTION F_BLOBRIGHT
  BLOB NULL, INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'blobright' MODULE_NAME 'talvo';

-- The blob's text, without its trailing white space, as a spreadsheet (CSV) field as
-- F_EXCELSTRING makes it: enclosed in double quotes, double quotes inside doubled, carriage
-- returns removed (line feeds stay); the content is cut at 31997 bytes. NULL for a NULL blob.
-- example: F_EXCELBLOB(cast('say "hi"' as blob sub_type text)) = '"say ""hi"""'
-- example: F_EXCELBLOB(cast('' as blob sub_type text)) = '""'
DECLARE EXTERNAL FUNCTION F_EXCELBLOB
  BLOB NULL
  RETURNS CSTRING(32000) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'excelblob' MODULE_NAME 'talvo';

-- A new blob: the blob's text with the search text (second argument) replaced by the
-- replacement (third), every occurrence when the fourth argument is not 0, else only the
-- first; without regard to case (the ASCII letters in a UTF8 database) when the fifth is not
-- 0. Trailing white space is removed. The result is never NULL: a NULL blob, a NULL among the
-- other arguments and an empty search text give an empty blob.
-- example: F_BLOBREPLACESTRING(cast('aXa' as blob sub_type text), 'a', 'b', 1, 0) = 'bXb'
-- example: F_BLOBREPLACESTRING(cast('aXa' as blob sub_type text), 'a', 'b', 0, 0) = 'bXa'
-- example: F_BLOBREPLACESTRING(cast('AXa' as blob sub_type text), 'a', 'b', 1, 1) = 'bXb'
-- example: F_BLOBREPLACESTRING(NULL, 'a', 'b', 1, 0) = ''
DECLARE EXTERNAL FUNCTION F_BLOBREPLACESTRING
  BLOB NULL, CSTRING(32767) CHARACTER SET NONE NULL, CSTRING(32767) CHARACTER SET NONE NULL, INTEGER NULL, INTEGER NULL, BLOB NULL
  RETURNS PARAMETER 6
  ENTRY_POINT 'blobreplacestring' MODULE_NAME 'talvo';

-- MD5 digest

-- The MD5 digest of the text's bytes, as 32 lowercase hexadecimal digits. In a UTF8 database
-- the UTF-8 bytes are hashed ('ä' is the two bytes C3 A4); cast the text to ISO8859_1 first
-- to hash its Latin-1 bytes.
-- example: F_ENCRYPTMD5('') = 'd41d8cd98f00b204e9800998ecf8427e'
-- example: F_ENCRYPTMD5('abc') = '900150983cd24fb0d6963f7d28e17f72'
-- example: F_ENCRYPTMD5('ä') = '8419b71c87a225a2c70b50486fbee545'
-- example: F_ENCRYPTMD5(cast('ä' as varchar(10) character set iso8859_1)) = 'c15bcc5577f9fade4b4a3256190a59b0'
DECLARE EXTERNAL FUNCTION F_ENCRYPTMD5
  CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS CSTRING(32) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'encryptmd5' MODULE_NAME 'talvo';

-- UUID text forms and compression

-- A new random UUID (version 4) in the 36-character form: lowercase hexadecimal digits and
-- hyphens; the random bits come from the kernel's random source.
-- volatile
-- example: F_UUIDVERSION(F_UUID4()) = 'V4'
-- example: char_length(F_UUID4()) = 36
DECLARE EXTERNAL FUNCTION F_UUID4
  RETURNS CSTRING(36) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'uuid4' MODULE_NAME 'talvo';

-- A new random UUID (version 4) in the 22-character compressed form (see F_COMPRESSUUID).
-- volatile
-- example: char_length(F_UUID4COMPR()) = 22
-- example: F_UUIDVERSION(F_EXPANDUUIDCOMPR(F_UUID4COMPR())) = 'V4'
DECLARE EXTERNAL FUNCTION F_UUID4COMPR
  RETURNS CSTRING(22) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'uuid4compr' MODULE_NAME 'talvo';

-- A new time-based UUID (version 1) in the 36-character form: the current time, a clock
-- sequence and, as node, the hardware address of the network interface eth0 (without one,
-- the random node of F_UUID1RAND). Times strictly increase within a server process; each
-- process (and each face) takes a clock sequence of its own for the hardware address from the
-- file uuid.state in the directory TMP (else TEMP) names, else in /tmp.
-- volatile
-- example: substring(F_UUID1MAC() from 15 for 1) = '1'
-- example: trim(iif(abs(datediff(second from F_UUID1TIMESTAMP(F_UUID1MAC()) to current_timestamp)) < 5, 'yes', 'no')) = 'yes'
DECLARE EXTERNAL FUNCTION F_UUID1MAC
  RETURNS CSTRING(36) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'uuid1mac' MODULE_NAME 'talvo';

-- A new time-based UUID with the hardware node, as F_UUID1MAC makes it, in the 22-character
-- compressed form.
-- volatile
-- example: char_length(F_UUID1MACCOMPR()) = 22
-- example: substring(F_EXPANDUUIDCOMPR(F_UUID1MACCOMPR()) from 15 for 1) = '1'
DECLARE EXTERNAL FUNCTION F_UUID1MACCOMPR
  RETURNS CSTRING(22) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'uuid1maccompr' MODULE_NAME 'talvo';

-- A new time-based UUID (version 1), as F_UUID1MAC makes it but with a random node (one per
-- server process, its first byte with the top bit set, the mark of a random node) instead of
-- the hardware address, in the 36-character form.
-- volatile
-- example: F_UUIDVERSION(F_UUID1RAND()) = 'V1b'
DECLARE EXTERNAL FUNCTION F_UUID1RAND
  RETURNS CSTRING(36) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'uuid1rand' MODULE_NAME 'talvo';

-- A new time-based UUID with the random node, as F_UUID1RAND makes it, in the 22-character
-- compressed form.
-- volatile
-- example: char_length(F_UUID1RANDCOMPR()) = 22
-- example: F_UUIDVERSION(F_EXPANDUUIDCOMPR(F_UUID1RANDCOMPR())) = 'V1b'
DECLARE EXTERNAL FUNCTION F_UUID1RANDCOMPR
  RETURNS CSTRING(22) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'uuid1randcompr' MODULE_NAME 'talvo';

-- The UUID given in the 36-character form (hexadecimal digits of either case) in the
-- 22-character compressed form: its 128 bits, node first and time last, in base 64 over the
-- digits ! * 0-9 A-Z a-z. 'Input not RFC4122 UUID' when the text does not begin with a run of
-- exactly 36 hexadecimal digits and hyphens (what follows such a run is ignored).
-- example: F_COMPRESSUUID('6ba7b810-9dad-11d1-80b4-00c04fd430c8') = '!!k2zIAAWoU*5FbOpfdvUE'
-- example: F_COMPRESSUUID('00000000-0000-0000-0000-000000000000') = '!!!!!!!!!!!!!!!!!!!!!!'
-- example: F_COMPRESSUUID('6ba7b810-9dad-11d1-80b4-00c04fd430c') = 'Input not RFC4122 UUID'
DECLARE EXTERNAL FUNCTION F_COMPRESSUUID
  CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS CSTRING(22) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'compressuuid' MODULE_NAME 'talvo';

-- The UUID given in the 22-character compressed form in the 36-character form, with
-- lowercase digits: the inverse of F_COMPRESSUUID. 'Input not compressed UUID' when the text
-- does not begin with a run of exactly 22 of the digits ! * 0-9 A-Z a-z.
-- example: F_EXPANDUUIDCOMPR('!!k2zIAAWoU*5FbOpfdvUE') = '6ba7b810-9dad-11d1-80b4-00c04fd430c8'
-- example: F_EXPANDUUIDCOMPR(F_COMPRESSUUID('6BA7B810-9DAD-11D1-80B4-00C04FD430C8')) = '6ba7b810-9dad-11d1-80b4-00c04fd430c8'
-- example: F_EXPANDUUIDCOMPR('!!k2zIAAWoU-5FbOpfdvUE') = 'Input not compressed UUID'
DECLARE EXTERNAL FUNCTION F_EXPANDUUIDCOMPR
  CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS CSTRING(36) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'expanduuidcompr' MODULE_NAME 'talvo';

-- The version of a UUID in the 36-character form, from its version digit (the 15th
-- character): 'V1a' for a time-based UUID with a hardware node, 'V1b' for one with a random
-- node, else 'V' and that character ('V4' for a random UUID). 'no RFC4122 UUID' when the text
-- is not 36 characters long or the character is above '5' (versions 6 to 8 too); the other
-- characters are not checked.
-- example: F_UUIDVERSION('6ba7b810-9dad-11d1-80b4-00c04fd430c8') = 'V1a'
-- example: F_UUIDVERSION('6ba7b810-9dad-11d1-80b4-80c04fd430c8') = 'V1b'
-- example: F_UUIDVERSION('6ba7b810-9dad-41d1-80b4-00c04fd430c8') = 'V4'
-- example: F_UUIDVERSION('6ba7b810-9dad-71d1-80b4-00c04fd430c8') = 'no RFC4122 UUID'
DECLARE EXTERNAL FUNCTION F_UUIDVERSION
  CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS CSTRING(15) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'uuidversion' MODULE_NAME 'talvo';

-- The hardware address (node) of a time-based UUID in the 36-character form, as six
-- lowercase hexadecimal pairs joined by colons; NULL when the text is not a UUID or not
-- version 1, or when its node is a random one.
-- example: F_UUID1MACMAC('6ba7b810-9dad-11d1-80b4-00c04fd430c8') = '00:c0:4f:d4:30:c8'
-- example: F_UUID1MACMAC('6ba7b810-9dad-41d1-80b4-00c04fd430c8') = NULL
-- example: F_UUID1MACMAC(F_UUID1RAND()) = NULL
DECLARE EXTERNAL FUNCTION F_UUID1MACMAC
  CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS CSTRING(17) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'uuid1macmac' MODULE_NAME 'talvo';

-- The hardware address of a time-based UUID in the compressed form, written as
-- F_UUID1MACMAC writes it; NULL when the text is not a compressed UUID, when its node is a
-- random one, or when its version number is even (odd versions such as 3 are taken as 1).
-- example: F_UUID1MACCOMPRMAC('!!k2zIAAWoU*5FbOpfdvUE') = '00:c0:4f:d4:30:c8'
-- example: F_UUID1MACCOMPRMAC(F_UUID1RANDCOMPR()) = NULL
-- example: F_UUID1MACCOMPRMAC(F_UUID4COMPR()) = NULL
DECLARE EXTERNAL FUNCTION F_UUID1MACCOMPRMAC
  CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS CSTRING(17) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'uuid1maccomprmac' MODULE_NAME 'talvo';

-- The time at which a time-based UUID in the 36-character form was made, in the server's
-- local time (F_LOCAL2UTC gives UTC) and whole seconds, for the years 1582 to 5236; NULL when
-- the text is not a version 1 UUID.
-- example: F_LOCAL2UTC(F_UUID1TIMESTAMP('6ba7b810-9dad-11d1-80b4-00c04fd430c8')) = timestamp '1998-02-04 22:13:53'
-- example: F_LOCAL2UTC(F_UUID1TIMESTAMP('00000000-0000-1300-8000-000000000000')) = timestamp '2267-10-23 23:30:11'
-- example: F_UUID1TIMESTAMP('6ba7b810-9dad-41d1-80b4-00c04fd430c8') = NULL
DECLARE EXTERNAL FUNCTION F_UUID1TIMESTAMP
  CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'uuid1timestamp' MODULE_NAME 'talvo';

-- The time of a time-based UUID in the compressed form, as F_UUID1TIMESTAMP gives it; NULL
-- when the text is not a compressed UUID or its version number is even. Only the version 1
-- bit is checked and the other version bits count as time, so a version 3 UUID gives a year
-- after 8800 (NULL past 9999) and higher odd versions give NULL.
-- example: F_LOCAL2UTC(F_UUID1COMPRTIMESTAMP('!!k2zIAAWoU*5FbOpfdvUE')) = timestamp '1998-02-04 22:13:53'
-- example: F_UUID1COMPRTIMESTAMP(F_UUID4COMPR()) = NULL
DECLARE EXTERNAL FUNCTION F_UUID1COMPRTIMESTAMP
  CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'uuid1comprtimestamp' MODULE_NAME 'talvo';

-- Constants

-- The zero of the Kelvin scale in degrees Celsius, -273.15; never NULL.
-- example: F_K() = -273.15
-- example: F_K() + 273.15 = 0
DECLARE EXTERNAL FUNCTION F_K
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'k' MODULE_NAME 'talvo';

-- Standard gravity in metres per second squared, 9.80665; never NULL.
-- example: F_G() = 9.80665
DECLARE EXTERNAL FUNCTION F_G
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'g' MODULE_NAME 'talvo';

-- The speed of light in metres per second, 299792458, as an INTEGER (not a double); never
-- NULL.
-- example: F_C() = 299792458
-- example: F_C() + 1 = 299792459
DECLARE EXTERNAL FUNCTION F_C
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'c' MODULE_NAME 'talvo';

-- One hundred machine epsilons of a double (100 × 2^-52), the tolerance of the commercial
-- rounding; not the machine epsilon itself. Never NULL.
-- example: F_EPSILON() = 2.220446049250313e-14
-- example: F_EPSILON() / 100 = 2.220446049250313e-16
DECLARE EXTERNAL FUNCTION F_EPSILON
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'epsilon' MODULE_NAME 'talvo';

-- Euler's number e as the nearest double, 2.718281828459045; never NULL.
-- example: F_EULER() = 2.718281828459045
DECLARE EXTERNAL FUNCTION F_EULER
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'euler' MODULE_NAME 'talvo';

-- The number π as the nearest double, 3.141592653589793; never NULL.
-- example: F_PI() = 3.141592653589793
DECLARE EXTERNAL FUNCTION F_PI
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'pi' MODULE_NAME 'talvo';

-- Unit conversions: fuel consumption

-- Litres per 100 km to miles per litre: the value divided by 62.13711922; talvo's table scales
-- the value instead of inverting it, so 62.13711922 gives 1.
-- example: F_LP100KM2MPL(62.13711922) = 1
-- example: F_LP100KM2MPL(124.27423844) = 2
DECLARE EXTERNAL FUNCTION F_LP100KM2MPL
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'lp100km2mpl' MODULE_NAME 'talvo';

-- Miles per litre to litres per 100 km: the value times 62.13711922; talvo's table scales the
-- value instead of inverting it.
-- example: F_MPL2LP100KM(1) = 62.13711922
-- example: F_MPL2LP100KM(2) = 124.27423844
DECLARE EXTERNAL FUNCTION F_MPL2LP100KM
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'mpl2lp100km' MODULE_NAME 'talvo';

-- Litres per 100 km to kilometres per litre: the value divided by 100; talvo's table scales
-- the value instead of inverting it, so 5 gives 0.05.
-- example: F_LP100KM2KMPL(100) = 1
-- example: F_LP100KM2KMPL(5) = 0.05
DECLARE EXTERNAL FUNCTION F_LP100KM2KMPL
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'lp100km2kmpl' MODULE_NAME 'talvo';

-- Kilometres per litre to litres per 100 km: the value times 100; talvo's table scales the
-- value instead of inverting it, so 0.05 gives 5.
-- example: F_KMPL2LP100KM(1) = 100
-- example: F_KMPL2LP100KM(0.05) = 5
DECLARE EXTERNAL FUNCTION F_KMPL2LP100KM
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'kmpl2lp100km' MODULE_NAME 'talvo';

-- Miles per imperial gallon to litres per 100 km: 282.4809363 divided by the value; 0 gives
-- infinity, which Firebird refuses.
-- example: F_MPGBGAL2LP100KM(40) = 7.0620234075
DECLARE EXTERNAL FUNCTION F_MPGBGAL2LP100KM
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'mpgbgal2lp100km' MODULE_NAME 'talvo';

-- Miles per US gallon to litres per 100 km: 235.2145968 divided by the value; 0 gives
-- infinity, which Firebird refuses.
-- example: F_MPUSGAL2LP100KM(30) = 7.84048656
DECLARE EXTERNAL FUNCTION F_MPUSGAL2LP100KM
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'mpusgal2lp100km' MODULE_NAME 'talvo';

-- Unit conversions: length

-- Millimetres to typographic points of 0.376065 mm: the value divided by 0.376065.
-- example: F_MM2P(0.376065) = 1
-- example: F_MM2P(10) = 26.591147806895087
DECLARE EXTERNAL FUNCTION F_MM2P
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'mm2p' MODULE_NAME 'talvo';

-- Typographic points of 0.376065 mm to millimetres: the value times 0.376065.
-- example: F_P2MM(1) = 0.376065
-- example: F_P2MM(12) = 4.512779999999999
DECLARE EXTERNAL FUNCTION F_P2MM
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'p2mm' MODULE_NAME 'talvo';

-- Metres to nautical miles of 1,853.184 m: the value divided by 1853.184; F_KM2SM uses 1.852
-- km.
-- example: F_M2NM(1853.184) = 1
-- example: F_M2NM(10000) = 5.3961182483768475
DECLARE EXTERNAL FUNCTION F_M2NM
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'm2nm' MODULE_NAME 'talvo';

-- Nautical miles of 1,853.184 m to metres: the value times 1853.184; F_SM2KM uses 1.852 km.
-- example: F_NM2M(1) = 1853.184
-- example: F_NM2M(2.5) = 4632.96
DECLARE EXTERNAL FUNCTION F_NM2M
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'nm2m' MODULE_NAME 'talvo';

-- Metres to nautical leagues of 5,559.552 m (three nautical miles of 1,853.184 m): the value
-- divided by 5559.552.
-- example: F_M2NL(5559.552) = 1
-- example: F_M2NL(10000) = 1.7987060827922827
DECLARE EXTERNAL FUNCTION F_M2NL
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'm2nl' MODULE_NAME 'talvo';

-- Nautical leagues of 5,559.552 m to metres: the value times 5559.552.
-- example: F_NL2M(1) = 5559.552
-- example: F_NL2M(2) = 11119.104
DECLARE EXTERNAL FUNCTION F_NL2M
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'nl2m' MODULE_NAME 'talvo';

-- Metres to cables of 185.3184 m (a tenth of a nautical mile of 1,853.184 m): the value
-- divided by 185.3184.
-- example: F_M2CBL(185.3184) = 1
-- example: F_M2CBL(1000) = 5.3961182483768475
DECLARE EXTERNAL FUNCTION F_M2CBL
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'm2cbl' MODULE_NAME 'talvo';

-- Cables of 185.3184 m to metres: the value times 185.3184.
-- example: F_CBL2M(1) = 185.3184
-- example: F_CBL2M(3) = 555.9552
DECLARE EXTERNAL FUNCTION F_CBL2M
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'cbl2m' MODULE_NAME 'talvo';

-- Metres to shots of cable of 27.432 m: the value divided by 27.432.
-- example: F_M2SHOT(27.432) = 1
-- example: F_M2SHOT(100) = 3.6453776611256927
DECLARE EXTERNAL FUNCTION F_M2SHOT
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'm2shot' MODULE_NAME 'talvo';

-- Shots of cable of 27.432 m to metres: the value times 27.432.
-- example: F_SHOT2M(1) = 27.432
-- example: F_SHOT2M(4) = 109.728
DECLARE EXTERNAL FUNCTION F_SHOT2M
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'shot2m' MODULE_NAME 'talvo';

-- Kilometres to sea miles of 1.852 km: the value divided by 1.852; F_M2NM uses 1,853.184 m.
-- example: F_KM2SM(1.852) = 1
-- example: F_KM2SM(100) = 53.99568034557235
DECLARE EXTERNAL FUNCTION F_KM2SM
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'km2sm' MODULE_NAME 'talvo';

-- Sea miles of 1.852 km to kilometres: the value times 1.852; F_NM2M uses 1,853.184 m.
-- example: F_SM2KM(1) = 1.852
-- example: F_SM2KM(10) = 18.52
DECLARE EXTERNAL FUNCTION F_SM2KM
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'sm2km' MODULE_NAME 'talvo';

-- Kilometres to leagues of 4.828032 km: the value divided by 4.828032.
-- example: F_KM2LEA(4.828032) = 1
-- example: F_KM2LEA(3) = 0.621371192237334
DECLARE EXTERNAL FUNCTION F_KM2LEA
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'km2lea' MODULE_NAME 'talvo';

-- Leagues of 4.828032 km to kilometres: the value times 4.828032.
-- example: F_LEA2KM(1) = 4.828032
-- example: F_LEA2KM(5) = 24.14016
DECLARE EXTERNAL FUNCTION F_LEA2KM
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'lea2km' MODULE_NAME 'talvo';

-- Metres to links of 0.201168 m: the value divided by 0.201168.
-- example: F_M2LI(0.201168) = 1
-- example: F_M2LI(100) = 497.09695378986714
DECLARE EXTERNAL FUNCTION F_M2LI
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'm2li' MODULE_NAME 'talvo';

-- Links of 0.201168 m to metres: the value times 0.201168.
-- example: F_LI2M(1) = 0.201168
-- example: F_LI2M(25) = 5.0292
DECLARE EXTERNAL FUNCTION F_LI2M
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'li2m' MODULE_NAME 'talvo';

-- Metres to rods of 5.0292 m: the value divided by 5.0292.
-- example: F_M2RD(5.0292) = 1
-- example: F_M2RD(100) = 19.883878151594686
DECLARE EXTERNAL FUNCTION F_M2RD
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'm2rd' MODULE_NAME 'talvo';

-- Rods of 5.0292 m to metres: the value times 5.0292.
-- example: F_RD2M(1) = 5.0292
-- example: F_RD2M(4) = 20.1168
DECLARE EXTERNAL FUNCTION F_RD2M
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'rd2m' MODULE_NAME 'talvo';

-- Metres to chains of 20.1168 m: the value divided by 20.1168.
-- example: F_M2CH(20.1168) = 1
-- example: F_M2CH(70) = 3.47967867652907
DECLARE EXTERNAL FUNCTION F_M2CH
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'm2ch' MODULE_NAME 'talvo';

-- Chains of 20.1168 m to metres: the value times 20.1168.
-- example: F_CH2M(1) = 20.1168
-- example: F_CH2M(80) = 1609.344
DECLARE EXTERNAL FUNCTION F_CH2M
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'ch2m' MODULE_NAME 'talvo';

-- Metres to furlongs of 201.168 m: the value divided by 201.168.
-- example: F_M2FUR(201.168) = 1
-- example: F_M2FUR(1000) = 4.970969537898672
DECLARE EXTERNAL FUNCTION F_M2FUR
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'm2fur' MODULE_NAME 'talvo';

-- Furlongs of 201.168 m to metres: the value times 201.168.
-- example: F_FUR2M(1) = 201.168
-- example: F_FUR2M(8) = 1609.344
DECLARE EXTERNAL FUNCTION F_FUR2M
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'fur2m' MODULE_NAME 'talvo';

-- Metres to fathoms of 1.829 m: the value divided by 1.829; the factor is talvo's rounded
-- 1.829 m, not 1.8288 m.
-- example: F_M2FM(1.829) = 1
-- example: F_M2FM(100) = 54.67468562055768
DECLARE EXTERNAL FUNCTION F_M2FM
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'm2fm' MODULE_NAME 'talvo';

-- Fathoms of 1.829 m to metres: the value times 1.829; the factor is talvo's rounded 1.829 m,
-- not 1.8288 m.
-- example: F_FM2M(1) = 1.829
-- example: F_FM2M(6) = 10.974
DECLARE EXTERNAL FUNCTION F_FM2M
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'fm2m' MODULE_NAME 'talvo';

-- Kilometres to miles of 1.609344 km: the value divided by 1.609344.
-- example: F_KM2MILE(1.609344) = 1
-- example: F_KM2MILE(42.195) = 26.218757456454306
DECLARE EXTERNAL FUNCTION F_KM2MILE
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'km2mile' MODULE_NAME 'talvo';

-- Miles of 1.609344 km to kilometres: the value times 1.609344.
-- example: F_MILE2KM(1) = 1.609344
-- example: F_MILE2KM(26.2) = 42.1648128
DECLARE EXTERNAL FUNCTION F_MILE2KM
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'mile2km' MODULE_NAME 'talvo';

-- Metres to yards of 0.9144 m: the value divided by 0.9144.
-- example: F_M2YD(0.9144) = 1
-- example: F_M2YD(100) = 109.36132983377078
DECLARE EXTERNAL FUNCTION F_M2YD
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'm2yd' MODULE_NAME 'talvo';

-- Yards of 0.9144 m to metres: the value times 0.9144.
-- example: F_YD2M(1) = 0.9144
-- example: F_YD2M(100) = 91.44
DECLARE EXTERNAL FUNCTION F_YD2M
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'yd2m' MODULE_NAME 'talvo';

-- Metres to feet of 0.3048 m: the value divided by 0.3048.
-- example: F_M2FT(0.3048) = 1
-- example: F_M2FT(1) = 3.280839895013123
DECLARE EXTERNAL FUNCTION F_M2FT
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'm2ft' MODULE_NAME 'talvo';

-- Feet of 0.3048 m to metres: the value times 0.3048.
-- example: F_FT2M(1) = 0.3048
-- example: F_FT2M(5) = 1.524
DECLARE EXTERNAL FUNCTION F_FT2M
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'ft2m' MODULE_NAME 'talvo';

-- Metres to inches: the value divided by 2.54, times 100.
-- example: F_M2IN(1) = 39.37007874015748
DECLARE EXTERNAL FUNCTION F_M2IN
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'm2in' MODULE_NAME 'talvo';

-- Inches to metres: 2.54 times the value, divided by 100.
-- example: F_IN2M(12) = 0.3048
DECLARE EXTERNAL FUNCTION F_IN2M
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'in2m' MODULE_NAME 'talvo';

-- Unit conversions: area

-- Square metres to square yards of 0.8361 m²: the value divided by 0.8361; the factor is
-- talvo's rounded 0.8361 m², not 0.83612736 m².
-- example: F_SQM2SQYD(0.8361) = 1
-- example: F_SQM2SQYD(100) = 119.6029183112068
DECLARE EXTERNAL FUNCTION F_SQM2SQYD
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'sqm2sqyd' MODULE_NAME 'talvo';

-- Square yards of 0.8361 m² to square metres: the value times 0.8361; the factor is talvo's
-- rounded 0.8361 m², not 0.83612736 m².
-- example: F_SQYD2SQM(1) = 0.8361
-- example: F_SQYD2SQM(100) = 83.61
DECLARE EXTERNAL FUNCTION F_SQYD2SQM
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'sqyd2sqm' MODULE_NAME 'talvo';

-- Square metres to acres of 4,046.856 m²: the value divided by 4046.856.
-- example: F_SQM2AC(4046.856) = 1
-- example: F_SQM2AC(10000) = 2.471054072593638
DECLARE EXTERNAL FUNCTION F_SQM2AC
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'sqm2ac' MODULE_NAME 'talvo';

-- Acres of 4,046.856 m² to square metres: the value times 4046.856.
-- example: F_AC2SQM(1) = 4046.856
-- example: F_AC2SQM(2) = 8093.712
DECLARE EXTERNAL FUNCTION F_AC2SQM
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'ac2sqm' MODULE_NAME 'talvo';

-- Square metres to square feet of 0.09290306 m²: the value divided by 0.09290306.
-- example: F_SQM2SQFT(0.09290306) = 1
-- example: F_SQM2SQFT(100) = 1076.3908099474872
DECLARE EXTERNAL FUNCTION F_SQM2SQFT
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'sqm2sqft' MODULE_NAME 'talvo';

-- Square feet of 0.09290306 m² to square metres: the value times 0.09290306.
-- example: F_SQFT2SQM(1) = 0.09290306
-- example: F_SQFT2SQM(1000) = 92.90306
DECLARE EXTERNAL FUNCTION F_SQFT2SQM
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'sqft2sqm' MODULE_NAME 'talvo';

-- Square metres to Morgen of 2,500 m²: the value divided by 2500.
-- example: F_SQM2MORGEN(2500) = 1
-- example: F_SQM2MORGEN(10000) = 4
DECLARE EXTERNAL FUNCTION F_SQM2MORGEN
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'sqm2morgen' MODULE_NAME 'talvo';

-- Morgen of 2,500 m² to square metres: the value times 2500.
-- example: F_MORGEN2SQM(1) = 2500
-- example: F_MORGEN2SQM(1.5) = 3750
DECLARE EXTERNAL FUNCTION F_MORGEN2SQM
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'morgen2sqm' MODULE_NAME 'talvo';

-- Square metres to hectares: the value divided by 10000.
-- example: F_SQM2HA(10000) = 1
-- example: F_SQM2HA(25000) = 2.5
DECLARE EXTERNAL FUNCTION F_SQM2HA
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'sqm2ha' MODULE_NAME 'talvo';

-- Hectares to square metres: the value times 10000.
-- example: F_HA2SQM(1) = 10000
-- example: F_HA2SQM(2.5) = 25000
DECLARE EXTERNAL FUNCTION F_HA2SQM
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'ha2sqm' MODULE_NAME 'talvo';

-- Square metres to ares: the value divided by 100.
-- example: F_SQM2AR(100) = 1
-- example: F_SQM2AR(250) = 2.5
DECLARE EXTERNAL FUNCTION F_SQM2AR
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'sqm2ar' MODULE_NAME 'talvo';

-- Ares to square metres: the value times 100.
-- example: F_AR2SQM(1) = 100
-- example: F_AR2SQM(2.5) = 250
DECLARE EXTERNAL FUNCTION F_AR2SQM
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'ar2sqm' MODULE_NAME 'talvo';

-- Unit conversions: volume

-- Litres to US bushels of 35.239 l: the value divided by 35.239.
-- example: F_L2USBU(35.239) = 1
-- example: F_L2USBU(100) = 2.837764976304663
DECLARE EXTERNAL FUNCTION F_L2USBU
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'l2usbu' MODULE_NAME 'talvo';

-- US bushels of 35.239 l to litres: the value times 35.239.
-- example: F_USBU2L(1) = 35.239
-- example: F_USBU2L(2) = 70.478
DECLARE EXTERNAL FUNCTION F_USBU2L
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'usbu2l' MODULE_NAME 'talvo';

-- Litres to imperial bushels of 36.349 l: the value divided by 36.349.
-- example: F_L2GBBU(36.349) = 1
-- example: F_L2GBBU(100) = 2.7511073206965806
DECLARE EXTERNAL FUNCTION F_L2GBBU
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'l2gbbu' MODULE_NAME 'talvo';

-- Imperial bushels of 36.349 l to litres: the value times 36.349.
-- example: F_GBBU2L(1) = 36.349
-- example: F_GBBU2L(2) = 72.698
DECLARE EXTERNAL FUNCTION F_GBBU2L
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'gbbu2l' MODULE_NAME 'talvo';

-- Cubic metres to register tons of 2.83168 m³: the value divided by 2.83168.
-- example: F_CBM2RT(2.83168) = 1
-- example: F_CBM2RT(1000) = 353.14724827664145
DECLARE EXTERNAL FUNCTION F_CBM2RT
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'cbm2rt' MODULE_NAME 'talvo';

-- Register tons of 2.83168 m³ to cubic metres: the value times 2.83168.
-- example: F_RT2CBM(1) = 2.83168
-- example: F_RT2CBM(1000) = 2831.68
DECLARE EXTERNAL FUNCTION F_RT2CBM
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'rt2cbm' MODULE_NAME 'talvo';

-- Millilitres to cups of 236.56 ml: the value divided by 236.56.
-- example: F_ML2CUP(236.56) = 1
-- example: F_ML2CUP(1000) = 4.227257355427798
DECLARE EXTERNAL FUNCTION F_ML2CUP
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'ml2cup' MODULE_NAME 'talvo';

-- Cups of 236.56 ml to millilitres: the value times 236.56.
-- example: F_CUP2ML(1) = 236.56
-- example: F_CUP2ML(2) = 473.12
DECLARE EXTERNAL FUNCTION F_CUP2ML
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'cup2ml' MODULE_NAME 'talvo';

-- Cubic metres to cubic yards of 0.764554857984 m³: the value divided by 0.764554857984.
-- example: F_CUM2CUYD(0.764554857984) = 1
-- example: F_CUM2CUYD(10) = 13.079506193143922
DECLARE EXTERNAL FUNCTION F_CUM2CUYD
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'cum2cuyd' MODULE_NAME 'talvo';

-- Cubic yards of 0.764554857984 m³ to cubic metres: the value times 0.764554857984.
-- example: F_CUYD2CUM(1) = 0.764554857984
-- example: F_CUYD2CUM(10) = 7.64554857984
DECLARE EXTERNAL FUNCTION F_CUYD2CUM
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'cuyd2cum' MODULE_NAME 'talvo';

-- Cubic metres to cubic feet of 0.028316846592 m³: the value divided by 0.028316846592.
-- example: F_CUM2CUFT(0.028316846592) = 1
-- example: F_CUM2CUFT(10) = 353.1466672148859
DECLARE EXTERNAL FUNCTION F_CUM2CUFT
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'cum2cuft' MODULE_NAME 'talvo';

-- Cubic feet of 0.028316846592 m³ to cubic metres: the value times 0.028316846592.
-- example: F_CUFT2CUM(1) = 0.028316846592
-- example: F_CUFT2CUM(100) = 2.8316846592
DECLARE EXTERNAL FUNCTION F_CUFT2CUM
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'cuft2cum' MODULE_NAME 'talvo';

-- Cubic metres to cubic inches of 0.000016387064 m³: the value divided by 0.000016387064.
-- example: F_CUM2CUIN(0.000016387064) = 1
-- example: F_CUM2CUIN(0.001) = 61.02374409473229
DECLARE EXTERNAL FUNCTION F_CUM2CUIN
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'cum2cuin' MODULE_NAME 'talvo';

-- Cubic inches of 0.000016387064 m³ to cubic metres: the value times 0.000016387064.
-- example: F_CUIN2CUM(1) = 1.6387064e-05
-- example: F_CUIN2CUM(1000) = 0.016387064
DECLARE EXTERNAL FUNCTION F_CUIN2CUM
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'cuin2cum' MODULE_NAME 'talvo';

-- Litres to US gallons of 3.785411 l: the value divided by 3.785411.
-- example: F_L2USGAL(3.785411) = 1
-- example: F_L2USGAL(100) = 26.41721070710684
DECLARE EXTERNAL FUNCTION F_L2USGAL
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'l2usgal' MODULE_NAME 'talvo';

-- US gallons of 3.785411 l to litres: the value times 3.785411.
-- example: F_USGAL2L(1) = 3.785411
-- example: F_USGAL2L(10) = 37.85411
DECLARE EXTERNAL FUNCTION F_USGAL2L
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'usgal2l' MODULE_NAME 'talvo';

-- Litres to imperial gallons of 4.546091 l: the value divided by 4.546091.
-- example: F_L2GBGAL(4.546091) = 1
-- example: F_L2GBGAL(100) = 21.996919991262825
DECLARE EXTERNAL FUNCTION F_L2GBGAL
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'l2gbgal' MODULE_NAME 'talvo';

-- Imperial gallons of 4.546091 l to litres: the value times 4.546091.
-- example: F_GBGAL2L(1) = 4.546091
-- example: F_GBGAL2L(10) = 45.46091
DECLARE EXTERNAL FUNCTION F_GBGAL2L
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'gbgal2l' MODULE_NAME 'talvo';

-- Litres to US quarts of 0.9463531 l: the value divided by 0.9463531.
-- example: F_L2USQT(0.9463531) = 1
-- example: F_L2USQT(10) = 10.56688037477766
DECLARE EXTERNAL FUNCTION F_L2USQT
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'l2usqt' MODULE_NAME 'talvo';

-- US quarts of 0.9463531 l to litres: the value times 0.9463531.
-- example: F_USQT2L(1) = 0.9463531
-- example: F_USQT2L(4) = 3.7854124
DECLARE EXTERNAL FUNCTION F_USQT2L
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'usqt2l' MODULE_NAME 'talvo';

-- Litres to imperial quarts of 1.136521 l: the value divided by 1.136521.
-- example: F_L2GBQT(1.136521) = 1
-- example: F_L2GBQT(10) = 8.798781544731687
DECLARE EXTERNAL FUNCTION F_L2GBQT
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'l2gbqt' MODULE_NAME 'talvo';

-- Imperial quarts of 1.136521 l to litres: the value times 1.136521.
-- example: F_GBQT2L(1) = 1.136521
-- example: F_GBQT2L(4) = 4.546084
DECLARE EXTERNAL FUNCTION F_GBQT2L
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'gbqt2l' MODULE_NAME 'talvo';

-- Litres to US pints of 0.473176 l: the value divided by 0.473176.
-- example: F_L2USPT(0.473176) = 1
-- example: F_L2USPT(10) = 21.13378531455526
DECLARE EXTERNAL FUNCTION F_L2USPT
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'l2uspt' MODULE_NAME 'talvo';

-- US pints of 0.473176 l to litres: the value times 0.473176.
-- example: F_USPT2L(1) = 0.473176
-- example: F_USPT2L(8) = 3.785408
DECLARE EXTERNAL FUNCTION F_USPT2L
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'uspt2l' MODULE_NAME 'talvo';

-- Litres to imperial pints of 0.568262 l: the value divided by 0.568262.
-- example: F_L2GBPT(0.568262) = 1
-- example: F_L2GBPT(10) = 17.59751663845198
DECLARE EXTERNAL FUNCTION F_L2GBPT
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'l2gbpt' MODULE_NAME 'talvo';

-- Imperial pints of 0.568262 l to litres: the value times 0.568262.
-- example: F_GBPT2L(1) = 0.568262
-- example: F_GBPT2L(8) = 4.546096
DECLARE EXTERNAL FUNCTION F_GBPT2L
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'gbpt2l' MODULE_NAME 'talvo';

-- Millilitres to US fluid ounces of 29.5735 ml: the value divided by 29.5735.
-- example: F_ML2USFLOZ(29.5735) = 1
-- example: F_ML2USFLOZ(330) = 11.158638646085178
DECLARE EXTERNAL FUNCTION F_ML2USFLOZ
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'ml2usfloz' MODULE_NAME 'talvo';

-- US fluid ounces of 29.5735 ml to millilitres: the value times 29.5735.
-- example: F_USFLOZ2ML(1) = 29.5735
-- example: F_USFLOZ2ML(12) = 354.882
DECLARE EXTERNAL FUNCTION F_USFLOZ2ML
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'usfloz2ml' MODULE_NAME 'talvo';

-- Millilitres to imperial fluid ounces of 28.4131 ml: the value divided by 28.4131.
-- example: F_ML2GBFLOZ(28.4131) = 1
-- example: F_ML2GBFLOZ(330) = 11.614360981378308
DECLARE EXTERNAL FUNCTION F_ML2GBFLOZ
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'ml2gbfloz' MODULE_NAME 'talvo';

-- Imperial fluid ounces of 28.4131 ml to millilitres: the value times 28.4131.
-- example: F_GBFLOZ2ML(1) = 28.4131
-- example: F_GBFLOZ2ML(20) = 568.262
DECLARE EXTERNAL FUNCTION F_GBFLOZ2ML
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'gbfloz2ml' MODULE_NAME 'talvo';

-- Litres to barrels of 158.988 l: the value divided by 158.988.
-- example: F_L2BBL(158.988) = 1
-- example: F_L2BBL(1000) = 6.289782876695097
DECLARE EXTERNAL FUNCTION F_L2BBL
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'l2bbl' MODULE_NAME 'talvo';

-- Barrels of 158.988 l to litres: the value times 158.988.
-- example: F_BBL2L(1) = 158.988
-- example: F_BBL2L(100) = 15898.8
DECLARE EXTERNAL FUNCTION F_BBL2L
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'bbl2l' MODULE_NAME 'talvo';

-- Unit conversions: mass

-- Grams to dra of 4.4 g: the value divided by 4.4.
-- example: F_G2DRA(4.4) = 1
-- example: F_G2DRA(100) = 22.727272727272727
DECLARE EXTERNAL FUNCTION F_G2DRA
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'g2dra' MODULE_NAME 'talvo';

-- Dra of 4.4 g to grams: the value times 4.4.
-- example: F_DRA2G(1) = 4.4
-- example: F_DRA2G(10) = 44
DECLARE EXTERNAL FUNCTION F_DRA2G
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'dra2g' MODULE_NAME 'talvo';

-- Grams to obu of 0.72 g: the value divided by 0.72.
-- example: F_G2OBU(0.72) = 1
-- example: F_G2OBU(100) = 138.88888888888889
DECLARE EXTERNAL FUNCTION F_G2OBU
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'g2obu' MODULE_NAME 'talvo';

-- Obu of 0.72 g to grams: the value times 0.72.
-- example: F_OBU2G(1) = 0.72
-- example: F_OBU2G(10) = 7.199999999999999
DECLARE EXTERNAL FUNCTION F_OBU2G
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'obu2g' MODULE_NAME 'talvo';

-- Tonnes to grams with talvo's factor of 10,000 g per tonne: the value times 10000; a tonne is
-- 1,000,000 g, but stored results may depend on the table's factor.
-- example: F_T2G(1) = 10000
-- example: F_T2G(2.5) = 25000
DECLARE EXTERNAL FUNCTION F_T2G
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 't2g' MODULE_NAME 'talvo';

-- Grams to tonnes with talvo's factor of 10,000 g per tonne: the value divided by 10000; a
-- tonne is 1,000,000 g, but stored results may depend on the table's factor.
-- example: F_G2T(10000) = 1
-- example: F_G2T(1000000) = 100
DECLARE EXTERNAL FUNCTION F_G2T
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'g2t' MODULE_NAME 'talvo';

-- Grams to hundredweights with talvo's factor of 5,359.237 g: the value divided by 5359.237; a
-- hundredweight is 45,359.237 g or 50,802.345 g, but stored results may depend on the table's
-- factor.
-- example: F_G2CWT(5359.237) = 1
-- example: F_G2CWT(100000) = 18.65937259352404
DECLARE EXTERNAL FUNCTION F_G2CWT
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'g2cwt' MODULE_NAME 'talvo';

-- Hundredweights to grams with talvo's factor of 5,359.237 g: the value times 5359.237; a
-- hundredweight is 45,359.237 g or 50,802.345 g, but stored results may depend on the table's
-- factor.
-- example: F_CWT2G(1) = 5359.237
-- example: F_CWT2G(2) = 10718.474
DECLARE EXTERNAL FUNCTION F_CWT2G
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'cwt2g' MODULE_NAME 'talvo';

-- Grams to stones of 6,350.29318 g: the value divided by 6350.29318.
-- example: F_G2ST(6350.29318) = 1
-- example: F_G2ST(70000) = 11.02311310924388
DECLARE EXTERNAL FUNCTION F_G2ST
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'g2st' MODULE_NAME 'talvo';

-- Stones of 6,350.29318 g to grams: the value times 6350.29318.
-- example: F_ST2G(1) = 6350.29318
-- example: F_ST2G(11) = 69853.22498
DECLARE EXTERNAL FUNCTION F_ST2G
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'st2g' MODULE_NAME 'talvo';

-- Kilograms to pounds of 0.45359237 kg: the value divided by 0.45359237.
-- example: F_KG2LB(0.45359237) = 1
-- example: F_KG2LB(75) = 165.3466966386582
DECLARE EXTERNAL FUNCTION F_KG2LB
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'kg2lb' MODULE_NAME 'talvo';

-- Pounds of 0.45359237 kg to kilograms: the value times 0.45359237.
-- example: F_LB2KG(1) = 0.45359237
-- example: F_LB2KG(150) = 68.0388555
DECLARE EXTERNAL FUNCTION F_LB2KG
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'lb2kg' MODULE_NAME 'talvo';

-- Grams to troy ounces of 31.1 g: the value divided by 31.1; the factor is talvo's rounded
-- 31.1 g, not 31.1034768 g.
-- example: F_G2OZTR(31.1) = 1
-- example: F_G2OZTR(1000) = 32.154340836012864
DECLARE EXTERNAL FUNCTION F_G2OZTR
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'g2oztr' MODULE_NAME 'talvo';

-- Troy ounces of 31.1 g to grams: the value times 31.1; the factor is talvo's rounded 31.1 g,
-- not 31.1034768 g.
-- example: F_OZTR2G(1) = 31.1
-- example: F_OZTR2G(10) = 311
DECLARE EXTERNAL FUNCTION F_OZTR2G
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'oztr2g' MODULE_NAME 'talvo';

-- Grams to ounces of 28.3495 g: the value divided by 28.3495.
-- example: F_G2OZ(28.3495) = 1
-- example: F_G2OZ(500) = 17.63699536147022
DECLARE EXTERNAL FUNCTION F_G2OZ
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'g2oz' MODULE_NAME 'talvo';

-- Ounces of 28.3495 g to grams: the value times 28.3495.
-- example: F_OZ2G(1) = 28.3495
-- example: F_OZ2G(16) = 453.592
DECLARE EXTERNAL FUNCTION F_OZ2G
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'oz2g' MODULE_NAME 'talvo';

-- Grams to carats of 0.2 g: the value divided by 0.2.
-- example: F_G2CT(0.2) = 1
-- example: F_G2CT(1.5) = 7.5
DECLARE EXTERNAL FUNCTION F_G2CT
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'g2ct' MODULE_NAME 'talvo';

-- Carats of 0.2 g to grams: the value times 0.2.
-- example: F_CT2G(1) = 0.2
-- example: F_CT2G(1.5) = 0.30000000000000004
DECLARE EXTERNAL FUNCTION F_CT2G
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'ct2g' MODULE_NAME 'talvo';

-- Unit conversions: speed

-- Kilometres per hour to knots (sea miles of 1.852 km per hour): the value divided by 1.852.
-- example: F_KMPH2SMPH(1.852) = 1
-- example: F_KMPH2SMPH(100) = 53.99568034557235
DECLARE EXTERNAL FUNCTION F_KMPH2SMPH
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'kmph2smph' MODULE_NAME 'talvo';

-- Knots (sea miles of 1.852 km per hour) to kilometres per hour: the value times 1.852.
-- example: F_SMPH2KMPH(1) = 1.852
-- example: F_SMPH2KMPH(20) = 37.04
DECLARE EXTERNAL FUNCTION F_SMPH2KMPH
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'smph2kmph' MODULE_NAME 'talvo';

-- Metres per second to feet per second: the value divided by 0.3048.
-- example: F_MPS2FPS(0.3048) = 1
-- example: F_MPS2FPS(10) = 32.808398950131235
DECLARE EXTERNAL FUNCTION F_MPS2FPS
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'mps2fps' MODULE_NAME 'talvo';

-- Feet per second to metres per second: the value times 0.3048.
-- example: F_FPS2MPS(1) = 0.3048
-- example: F_FPS2MPS(100) = 30.48
DECLARE EXTERNAL FUNCTION F_FPS2MPS
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'fps2mps' MODULE_NAME 'talvo';

-- Kilometres per hour to miles per hour: the value divided by 1.609344.
-- example: F_KMPH2MPH(1.609344) = 1
-- example: F_KMPH2MPH(100) = 62.13711922373339
DECLARE EXTERNAL FUNCTION F_KMPH2MPH
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'kmph2mph' MODULE_NAME 'talvo';

-- Miles per hour to kilometres per hour: the value times 1.609344.
-- example: F_MPH2KMPH(1) = 1.609344
-- example: F_MPH2KMPH(100) = 160.9344
DECLARE EXTERNAL FUNCTION F_MPH2KMPH
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'mph2kmph' MODULE_NAME 'talvo';

-- Unit conversions: power, torque and energy

-- Kilowatts to brake horsepower of 0.745699 kW: the value divided by 0.745699.
-- example: F_KW2BHP(0.745699) = 1
-- example: F_KW2BHP(100) = 134.1023656998333
DECLARE EXTERNAL FUNCTION F_KW2BHP
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'kw2bhp' MODULE_NAME 'talvo';

-- Brake horsepower of 0.745699 kW to kilowatts: the value times 0.745699.
-- example: F_BHP2KW(1) = 0.745699
-- example: F_BHP2KW(100) = 74.5699
DECLARE EXTERNAL FUNCTION F_BHP2KW
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'bhp2kw' MODULE_NAME 'talvo';

-- Kilowatts to metric horsepower (PS) of 0.73549875 kW: the value divided by 0.73549875.
-- example: F_KW2PS(0.73549875) = 1
-- example: F_KW2PS(100) = 135.96216173039045
DECLARE EXTERNAL FUNCTION F_KW2PS
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'kw2ps' MODULE_NAME 'talvo';

-- Metric horsepower (PS) of 0.73549875 kW to kilowatts: the value times 0.73549875.
-- example: F_PS2KW(1) = 0.73549875
-- example: F_PS2KW(100) = 73.549875
DECLARE EXTERNAL FUNCTION F_PS2KW
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'ps2kw' MODULE_NAME 'talvo';

-- Newton metres to pound-force feet of 1.3562811 N·m: the value divided by 1.3562811.
-- example: F_NM2LBFT(1.3562811) = 1
-- example: F_NM2LBFT(100) = 73.731028176976
DECLARE EXTERNAL FUNCTION F_NM2LBFT
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'nm2lbft' MODULE_NAME 'talvo';

-- Pound-force feet of 1.3562811 N·m to newton metres: the value times 1.3562811.
-- example: F_LBFT2NM(1) = 1.3562811
-- example: F_LBFT2NM(100) = 135.62811
DECLARE EXTERNAL FUNCTION F_LBFT2NM
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'lbft2nm' MODULE_NAME 'talvo';

-- Joules to calories of 4.1868 J: the value divided by 4.1868.
-- example: F_J2CAL(4.1868) = 1
-- example: F_J2CAL(1000) = 238.84589662749596
DECLARE EXTERNAL FUNCTION F_J2CAL
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'j2cal' MODULE_NAME 'talvo';

-- Calories of 4.1868 J to joules: the value times 4.1868.
-- example: F_CAL2J(1) = 4.1868
-- example: F_CAL2J(1000) = 4186.8
DECLARE EXTERNAL FUNCTION F_CAL2J
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'cal2j' MODULE_NAME 'talvo';

-- Unit conversions: pressure

-- Pascals to torr of 133.322 Pa: the value divided by 133.322.
-- example: F_PA2TORR(133.322) = 1
-- example: F_PA2TORR(101325) = 760.0021001785152
DECLARE EXTERNAL FUNCTION F_PA2TORR
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'pa2torr' MODULE_NAME 'talvo';

-- Torr of 133.322 Pa to pascals: the value times 133.322.
-- example: F_TORR2PA(1) = 133.322
-- example: F_TORR2PA(760) = 101324.72
DECLARE EXTERNAL FUNCTION F_TORR2PA
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'torr2pa' MODULE_NAME 'talvo';

-- Pascals to pounds per square inch of 6,894.757 Pa: the value divided by 6894.757.
-- example: F_PA2PSI(6894.757) = 1
-- example: F_PA2PSI(101325) = 14.695949400392212
DECLARE EXTERNAL FUNCTION F_PA2PSI
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'pa2psi' MODULE_NAME 'talvo';

-- Pounds per square inch of 6,894.757 Pa to pascals: the value times 6894.757.
-- example: F_PSI2PA(1) = 6894.757
-- example: F_PSI2PA(30) = 206842.71
DECLARE EXTERNAL FUNCTION F_PSI2PA
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'psi2pa' MODULE_NAME 'talvo';

-- Pascals to bar: the value divided by 100000.
-- example: F_PA2BAR(100000) = 1
-- example: F_PA2BAR(101325) = 1.01325
DECLARE EXTERNAL FUNCTION F_PA2BAR
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'pa2bar' MODULE_NAME 'talvo';

-- Bar to pascals: the value times 100000.
-- example: F_BAR2PA(1) = 100000
-- example: F_BAR2PA(2.5) = 250000
DECLARE EXTERNAL FUNCTION F_BAR2PA
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'bar2pa' MODULE_NAME 'talvo';

-- Torr to bar, with 750.0638 torr to the bar: the value divided by 750.0638.
-- example: F_TORR2BAR(750.0638) = 1
-- example: F_TORR2BAR(760) = 1.013247139776643
DECLARE EXTERNAL FUNCTION F_TORR2BAR
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'torr2bar' MODULE_NAME 'talvo';

-- Bar to torr, with 750.0638 torr to the bar: the value times 750.0638.
-- example: F_BAR2TORR(1) = 750.0638
-- example: F_BAR2TORR(2) = 1500.1276
DECLARE EXTERNAL FUNCTION F_BAR2TORR
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'bar2torr' MODULE_NAME 'talvo';

-- Unit conversions: temperature

-- Degrees Fahrenheit to degrees Celsius: the value less 32, divided by 1.8.
-- example: F_F2C(212) = 100
DECLARE EXTERNAL FUNCTION F_F2C
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'f2c' MODULE_NAME 'talvo';

-- Degrees Celsius to degrees Fahrenheit: 1.8 times the value, plus 32.
-- example: F_C2F(-40) = -40
DECLARE EXTERNAL FUNCTION F_C2F
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'c2f' MODULE_NAME 'talvo';

-- Unit conversions: angle

-- Radians to degrees: the value divided by π (3.141592653589793), times 180.
-- example: F_RADTODEG(1) = 57.29577951308232
DECLARE EXTERNAL FUNCTION F_RADTODEG
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'radtodeg' MODULE_NAME 'talvo';

-- Degrees to radians: the value divided by 180, times π (3.141592653589793).
-- example: F_DEGTORAD(180) = 3.141592653589793
DECLARE EXTERNAL FUNCTION F_DEGTORAD
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'degtorad' MODULE_NAME 'talvo';

-- Number systems and time notations

-- The first argument written in the base of the second (2 to 60), digit d being the (d+1)-th
-- character of the alphabet, the third argument. NULL for a negative value, a base outside 2
-- to 60 or an alphabet shorter than the base; 0 gives the alphabet's first character.
-- example: F_CONVERTTOBASE(255, 16, '0123456789ABCDEF') = 'FF'
-- example: F_CONVERTTOBASE(228, 2, 'oä') = 'äääooäoo'
-- example: F_CONVERTTOBASE(0, 2, '01') = '0'
-- example: F_CONVERTTOBASE(255, 16, '0123456789') = NULL
DECLARE EXTERNAL FUNCTION F_CONVERTTOBASE
  INTEGER NULL, INTEGER NULL, CSTRING(255) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'converttobase' MODULE_NAME 'talvo';

-- The integer that the text (first argument) writes in the base of the second, each
-- character's digit being its first position in the alphabet (third argument, from 0). A
-- character missing from the alphabet counts as the alphabet's length, digits are not checked
-- against the base, and the arithmetic wraps at 32 bits; an empty text gives 0.
-- example: F_CONVERTFROMBASE('FF', 16, '0123456789ABCDEF') = 255
-- example: F_CONVERTFROMBASE('äääooäoo', 2, 'oä') = 228
-- example: F_CONVERTFROMBASE('4294967297', 10, '0123456789') = 1
DECLARE EXTERNAL FUNCTION F_CONVERTFROMBASE
  CSTRING(255) CHARACTER SET ISO8859_1 NULL, INTEGER NULL, CSTRING(255) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'convertfrombase' MODULE_NAME 'talvo';

-- The value written in base 33 over the digits '123456789ABCDEFGHIJKLMNPQRSTUVWXY' (no 0 and
-- no O: '1' is 0, 'Y' is 32); NULL for a negative value.
-- example: F_CONVERTTO33(0) = '1'
-- example: F_CONVERTTO33(33) = '21'
-- example: F_CONVERTTO33(1000) = 'WB'
-- example: F_CONVERTTO33(2147483647) = '2MUSVM2'
-- example: F_CONVERTTO33(-1) = NULL
DECLARE EXTERNAL FUNCTION F_CONVERTTO33
  INTEGER NULL
  RETURNS CSTRING(8) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'convertto33' MODULE_NAME 'talvo';

-- The integer that a base-33 text of F_CONVERTTO33 writes. 'Z' reads as 33, and a character
-- that is not a base-33 digit (such as '0' or a small letter) as 34; the arithmetic wraps at
-- 32 bits.
-- example: F_CONVERTFROM33('WB') = 1000
-- example: F_CONVERTFROM33('2MUSVM2') = 2147483647
-- example: F_CONVERTFROM33('Z') = 33
-- example: F_CONVERTFROM33('a') = 34
DECLARE EXTERNAL FUNCTION F_CONVERTFROM33
  CSTRING(255) CHARACTER SET NONE NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'convertfrom33' MODULE_NAME 'talvo';

-- The value in Roman numerals, thousands written as repeated M (4000 is 'MMMM'); the empty
-- string below 1 or above 200,000.
-- example: F_ARABIC2ROMAN(1994) = 'MCMXCIV'
-- example: F_ARABIC2ROMAN(3999) = 'MMMCMXCIX'
-- example: F_ARABIC2ROMAN(4000) = 'MMMM'
-- example: F_ARABIC2ROMAN(0) = ''
DECLARE EXTERNAL FUNCTION F_ARABIC2ROMAN
  INTEGER NULL
  RETURNS CSTRING(255) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'arabic2roman' MODULE_NAME 'talvo';

-- The value of a Roman numeral in either case: each letter is subtracted when the next is
-- larger and added otherwise, with no other rule checked ('IIII' is 4, 'IM' 999). The empty
-- string gives 0, a character that is not a Roman letter -1.
-- example: F_ROMAN2ARABIC('MCMXCIV') = 1994
-- example: F_ROMAN2ARABIC('mcmxciv') = 1994
-- example: F_ROMAN2ARABIC('IM') = 999
-- example: F_ROMAN2ARABIC('ABC') = -1
-- example: F_ROMAN2ARABIC('') = 0
DECLARE EXTERNAL FUNCTION F_ROMAN2ARABIC
  CSTRING(255) CHARACTER SET NONE NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'roman2arabic' MODULE_NAME 'talvo';

-- The integer that a hexadecimal text writes, in either case. No prefix or sign is understood:
-- every character takes one hexadecimal place (a letter G to Z counts 16 to 35, any other
-- character 0) and only the last eight places are kept, so 'ffffffff' is -1.
-- example: F_HEXTOINT('ff') = 255
-- example: F_HEXTOINT('FF') = 255
-- example: F_HEXTOINT('ffffffff') = -1
-- example: F_HEXTOINT('0x1F') = 8479
-- example: F_HEXTOINT('123456789') = 591751049
DECLARE EXTERNAL FUNCTION F_HEXTOINT
  CSTRING(255) CHARACTER SET NONE NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'hextoint' MODULE_NAME 'talvo';

-- The value in small hexadecimal digits (a negative value as its 32-bit two's complement),
-- padded with '0' on the left to the width of the second argument; a negative width pads on
-- the right. NULL for a width beyond 32,767 either way.
-- example: F_INTTOHEX(255, 4) = '00ff'
-- example: F_INTTOHEX(4096, 2) = '1000'
-- example: F_INTTOHEX(255, -4) = 'ff00'
-- example: F_INTTOHEX(-1, 0) = 'ffffffff'
-- example: F_INTTOHEX(1, 32768) = NULL
DECLARE EXTERNAL FUNCTION F_INTTOHEX
  INTEGER NULL, INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'inttohex' MODULE_NAME 'talvo';

-- The time of day of the timestamp in decimal hours (12:30 is 12.5); the date is ignored.
-- example: F_TIME2DECTIME(timestamp '2010-01-01 12:30:36') = 12.51
-- example: F_TIME2DECTIME(timestamp '1900-06-01 06:30:00') = 6.5
DECLARE EXTERNAL FUNCTION F_TIME2DECTIME
  TIMESTAMP NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'time2dectime' MODULE_NAME 'talvo';

-- The time of day that decimal hours give, to the nearest second. NULL outside 0 ≤ hours < 24
-- and for a value that rounds up to 24:00:00.
-- example: F_DECTIME2TIME(12.51) = time '12:30:36'
-- example: F_DECTIME2TIME(12.5) = time '12:30:00'
-- example: F_DECTIME2TIME(12.9999) = time '13:00:00'
-- example: F_DECTIME2TIME(23.9999) = NULL
-- example: F_DECTIME2TIME(24) = NULL
DECLARE EXTERNAL FUNCTION F_DECTIME2TIME
  DOUBLE PRECISION NULL
  RETURNS TIME FREE_IT
  ENTRY_POINT 'dectime2time' MODULE_NAME 'talvo';

-- The time of day of the timestamp in industrial hours: hours plus hundredths of an hour, to
-- the nearest minute (30 seconds round up) and two decimals; the date is ignored, and 23:59:30
-- gives 24.
-- example: F_TIME2INDTIME(timestamp '2010-01-01 12:01:00') = 12.01
-- example: F_TIME2INDTIME(timestamp '2010-01-01 08:15:29') = 8.25
-- example: F_TIME2INDTIME(timestamp '2010-01-01 08:15:30') = 8.26
-- example: F_TIME2INDTIME(timestamp '2010-01-01 23:59:30') = 24
DECLARE EXTERNAL FUNCTION F_TIME2INDTIME
  TIMESTAMP NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'time2indtime' MODULE_NAME 'talvo';

-- The time of day that industrial hours (hours plus hundredths of an hour) give, to the
-- nearest minute. NULL outside 0 ≤ hours < 24 and for a value that rounds up to 24:00.
-- example: F_INDTIME2TIME(12.03) = time '12:02:00'
-- example: F_INDTIME2TIME(12.5) = time '12:30:00'
-- example: F_INDTIME2TIME(F_TIME2INDTIME(timestamp '2010-01-01 17:47:00')) = time '17:47:00'
-- example: F_INDTIME2TIME(23.995) = NULL
DECLARE EXTERNAL FUNCTION F_INDTIME2TIME
  DOUBLE PRECISION NULL
  RETURNS TIME FREE_IT
  ENTRY_POINT 'indtime2time' MODULE_NAME 'talvo';

-- NULL substitution, conditional value and identification

-- The first argument if it is not NULL, else the second, else 0; never NULL.
-- null: value
-- example: F_DNVL(1.5, 2.5) = 1.5
-- example: F_DNVL(NULL, 2.5) = 2.5
-- example: F_DNVL(NULL, NULL) = 0
DECLARE EXTERNAL FUNCTION F_DNVL
  DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'dnvl' MODULE_NAME 'talvo';

-- The first argument if it is not NULL, else the second, else 0; never NULL.
-- null: value
-- example: F_INVL(3, 4) = 3
-- example: F_INVL(NULL, 4) = 4
-- example: F_INVL(NULL, NULL) = 0
DECLARE EXTERNAL FUNCTION F_INVL
  INTEGER NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'invl' MODULE_NAME 'talvo';

-- The first text if it is not NULL, else the second, else the empty string; never NULL. Texts
-- pass as bytes (CHARACTER SET NONE), so every character comes back as it went in.
-- null: value
-- example: F_SNVL('a', 'b') = 'a'
-- example: F_SNVL(NULL, 'äöü €') = 'äöü €'
-- example: F_SNVL(NULL, NULL) = ''
DECLARE EXTERNAL FUNCTION F_SNVL
  CSTRING(32767) CHARACTER SET NONE NULL, CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'snvl' MODULE_NAME 'talvo';

-- The second argument when the first is not NULL, the third when it is (0 for a NULL choice);
-- never NULL. The first argument may be of any type: only whether it is NULL counts.
-- null: value
-- example: F_DNVL2('x', 1.5, 2.5) = 1.5
-- example: F_DNVL2(NULL, 1.5, 2.5) = 2.5
-- example: F_DNVL2(NULL, 1.5, NULL) = 0
DECLARE EXTERNAL FUNCTION F_DNVL2
  CSTRING(32767) CHARACTER SET NONE NULL, DOUBLE PRECISION NULL, DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'dnvl2' MODULE_NAME 'talvo';

-- The second argument when the first is not NULL, the third when it is (0 for a NULL choice);
-- never NULL. The first argument may be of any type: only whether it is NULL counts.
-- null: value
-- example: F_INVL2(42, 1, 2) = 1
-- example: F_INVL2(current_date, 1, 2) = 1
-- example: F_INVL2(NULL, 1, 2) = 2
-- example: F_INVL2('x', NULL, 2) = 0
DECLARE EXTERNAL FUNCTION F_INVL2
  CSTRING(32767) CHARACTER SET NONE NULL, INTEGER NULL, INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'invl2' MODULE_NAME 'talvo';

-- The second text when the first argument is not NULL, the third when it is (the empty string
-- for a NULL choice); never NULL. The first argument may be of any type: only whether it is
-- NULL counts; texts pass as bytes.
-- null: value
-- example: F_SNVL2('x', 'a', 'b') = 'a'
-- example: F_SNVL2(NULL, 'a', 'b') = 'b'
-- example: F_SNVL2('x', NULL, 'b') = ''
DECLARE EXTERNAL FUNCTION F_SNVL2
  CSTRING(32767) CHARACTER SET NONE NULL, CSTRING(32767) CHARACTER SET NONE NULL, CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'snvl2' MODULE_NAME 'talvo';

-- The fourth argument if the first compares with the third as the operator (second) says, else
-- the fifth. Operators =, <>, <, >, <=, >= compare the texts byte by byte; with an n in front
-- (n=, n<, …) they compare them as numbers rounded to single precision, a text that is no
-- number counting as 0. An unknown operator gives the fifth argument; any NULL gives NULL.
-- example: F_AIF('abc', '<', 'abd', 'yes', 'no') = 'yes'
-- example: F_AIF('10', '<', '9', 'yes', 'no') = 'yes'
-- example: F_AIF('10', 'n<', '9', 'yes', 'no') = 'no'
-- example: F_AIF('1.00000001', 'n=', '1', 'yes', 'no') = 'yes'
-- example: F_AIF('abc', 'n=', '0', 'yes', 'no') = 'yes'
-- example: F_AIF('a', '==', 'a', 'yes', 'no') = 'no'
-- example: F_AIF(NULL, '=', 'a', 'yes', 'no') = NULL
DECLARE EXTERNAL FUNCTION F_AIF
  CSTRING(32767) CHARACTER SET NONE NULL, CSTRING(255) CHARACTER SET NONE NULL, CSTRING(32767) CHARACTER SET NONE NULL, CSTRING(32767) CHARACTER SET NONE NULL, CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'aif' MODULE_NAME 'talvo';

-- The library's name and version; never NULL.
-- example: F_VERSION() = 'talvo 20101206'
DECLARE EXTERNAL FUNCTION F_VERSION
  RETURNS CSTRING(32) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'version' MODULE_NAME 'talvo';

-- The name of the library's edition; never NULL.
-- example: F_VERSIONNAME() = 'Lantern edition'
DECLARE EXTERNAL FUNCTION F_VERSIONNAME
  RETURNS CSTRING(32) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'versionname' MODULE_NAME 'talvo';

-- Cross sums and check digits

-- The sum of the decimal digits of the integer; 0 for 0 and every negative value.
-- example: F_CROSSSUM(1234) = 10
-- example: F_CROSSSUM(2147483647) = 46
-- example: F_CROSSSUM(-5) = 0
DECLARE EXTERNAL FUNCTION F_CROSSSUM
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'crosssum' MODULE_NAME 'talvo';

-- The digit sum taken again and again until one digit is left (the digital root, 1 to 9); 0
-- for 0 and every negative value.
-- example: F_ITERATECROSSSUM(9875) = 2
-- example: F_ITERATECROSSSUM(9) = 9
-- example: F_ITERATECROSSSUM(-5) = 0
DECLARE EXTERNAL FUNCTION F_ITERATECROSSSUM
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'iteratecrosssum' MODULE_NAME 'talvo';

-- The weighted digit sum: each decimal digit times its place counted from the right (units 1,
-- tens 2, …); 0 for 0 and every negative value.
-- example: F_WEIGHTCROSSSUM(1234) = 20
-- example: F_WEIGHTCROSSSUM(2147483647) = 219
-- example: F_WEIGHTCROSSSUM(-5) = 0
DECLARE EXTERNAL FUNCTION F_WEIGHTCROSSSUM
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'weightcrosssum' MODULE_NAME 'talvo';

-- The alternating digit sum from the right: units added, tens subtracted, hundreds added, …; 0
-- for 0 and every negative value.
-- example: F_CROSSDIFF(1234) = 2
-- example: F_CROSSDIFF(10) = -1
-- example: F_CROSSDIFF(-5) = 0
DECLARE EXTERNAL FUNCTION F_CROSSDIFF
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'crossdiff' MODULE_NAME 'talvo';

-- The check digit (0 to 9; modulo 10, weights 3 and 1 from the right) of a GTIN-8 (EAN-8) from
-- the first 7 digits of the text; other characters are skipped, further digits ignored, a text
-- without digits gives 0.
-- example: F_GTIN8CHECK('9638507') = 4
-- example: F_GTIN8CHECK('9638-5074') = 4
DECLARE EXTERNAL FUNCTION F_GTIN8CHECK
  CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'gtin8check' MODULE_NAME 'talvo';

-- The check digit (0 to 9; modulo 10, weights 3 and 1 from the right) of a GTIN-13 (EAN-13)
-- from the first 12 digits of the text; other characters are skipped, so the number may be
-- given with separators and with its check digit. A text without digits gives 0.
-- example: F_GTIN13CHECK('400638133393') = 1
-- example: F_GTIN13CHECK('4-006381-33393') = 1
-- example: F_GTIN13CHECK('4006381333931') = 1
-- example: F_GTIN13CHECK('abc') = 0
DECLARE EXTERNAL FUNCTION F_GTIN13CHECK
  CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'gtin13check' MODULE_NAME 'talvo';

-- The check digit (0 to 9; modulo 10, weights 3 and 1 from the right) of a GTIN-14 from the
-- first 13 digits of the text; other characters are skipped, a text without digits gives 0.
-- example: F_GTIN14CHECK('1001234567890') = 2
DECLARE EXTERNAL FUNCTION F_GTIN14CHECK
  CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'gtin14check' MODULE_NAME 'talvo';

-- The check digit (0 to 9; modulo 10, weights 3 and 1 from the right) of a UPC-A number from
-- the first 11 digits of the text; other characters are skipped, a text without digits gives
-- 0.
-- example: F_UPC12CHECK('03600029145') = 2
-- example: F_UPC12CHECK('0 36000 29145 2') = 2
DECLARE EXTERNAL FUNCTION F_UPC12CHECK
  CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'upc12check' MODULE_NAME 'talvo';

-- The check digit (0 to 9; modulo 10, weights 3 and 1 from the right) of an 18-digit serial
-- shipping container code (NVE, SSCC) from the first 17 digits of the text; other characters
-- are skipped, a text without digits gives 0.
-- example: F_NVE18CHECK('00106141411234567') = 2
DECLARE EXTERNAL FUNCTION F_NVE18CHECK
  CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'nve18check' MODULE_NAME 'talvo';

-- The check digit (0 to 9; modulo 10, weights 3 and 1 from the right) of an ISBN-13 from the
-- first 12 digits of the text; hyphens and other characters are skipped, a text without digits
-- gives 0.
-- example: F_ISBN13CHECK('978030640615') = 7
-- example: F_ISBN13CHECK('978-0-306-40615-7') = 7
DECLARE EXTERNAL FUNCTION F_ISBN13CHECK
  CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'isbn13check' MODULE_NAME 'talvo';

-- The check digit (0 to 9; modulo 10, weights 3 and 1 from the right) of an interleaved 2 of 5
-- code over every digit of the text; other characters are skipped, a text without digits gives
-- 0.
-- example: F_TWOOFFIVECHECK('1234567') = 0
-- example: F_TWOOFFIVECHECK('12345678') = 4
DECLARE EXTERNAL FUNCTION F_TWOOFFIVECHECK
  CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'twooffivecheck' MODULE_NAME 'talvo';

-- The check value (0 to 10, modulo 11; 10 stands for the check character X) of an ISBN-10 from
-- the first 9 digits of the text; other characters are skipped, a text without digits gives 0.
-- example: F_ISBN10CHECK('030640615') = 2
-- example: F_ISBN10CHECK('0-8044-2957-X') = 10
-- example: F_ISBN10CHECK('960425059') = 0
-- example: F_ISBN10CHECK('abc') = 0
DECLARE EXTERNAL FUNCTION F_ISBN10CHECK
  CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'isbn10check' MODULE_NAME 'talvo';

-- The check value (0 to 10, modulo 11; 10 stands for the check character X) of an ISSN from
-- the first 7 digits of the text; other characters are skipped, a text without digits gives 0.
-- example: F_ISSN8CHECK('0317847') = 1
-- example: F_ISSN8CHECK('0028-0836') = 6
DECLARE EXTERNAL FUNCTION F_ISSN8CHECK
  CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'issn8check' MODULE_NAME 'talvo';

-- The Code 39 check character (modulo 43) of the text's Code 39 characters (digits, capital
-- letters, - . blank $ / + %); other characters, small letters among them, are skipped, and a
-- text without any gives '0'.
-- example: F_CODE39CHECK('CODE39') = 'W'
-- example: F_CODE39CHECK('Z9') = '1'
-- example: F_CODE39CHECK('abc') = '0'
DECLARE EXTERNAL FUNCTION F_CODE39CHECK
  CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS CSTRING(1) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'code39check' MODULE_NAME 'talvo';

-- The check digit (0 to 9) of a UPS tracking number from up to 15 digits and capital letters
-- after an optional leading 1Z; blanks and other characters are skipped, an empty rest gives
-- 0.
-- example: F_UPSTNCHECK('1Z999AA1012345678') = 4
-- example: F_UPSTNCHECK('1Z 999 AA1 01 2345 678') = 4
-- example: F_UPSTNCHECK('999AA1012345678') = 4
DECLARE EXTERNAL FUNCTION F_UPSTNCHECK
  CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'upstncheck' MODULE_NAME 'talvo';

-- Article and shipping numbers

-- The complete GTIN-8: the first 7 digits of the text followed by their check digit. Other
-- characters are skipped, further digits ignored; fewer digits give a shorter text (no leading
-- zeros are added).
-- example: F_GTIN8('9638507') = '96385074'
-- example: F_GTIN8('9638-507') = '96385074'
DECLARE EXTERNAL FUNCTION F_GTIN8
  CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS CSTRING(8) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'gtin8' MODULE_NAME 'talvo';

-- The complete GTIN-13 (EAN-13): the first 12 digits of the text followed by their check
-- digit. Other characters are skipped and a 13th digit is ignored, so a full number comes back
-- with its correct check digit; fewer digits give a shorter text.
-- example: F_GTIN13('400638133393') = '4006381333931'
-- example: F_GTIN13('4006381333939') = '4006381333931'
-- example: F_GTIN13('') = '0'
DECLARE EXTERNAL FUNCTION F_GTIN13
  CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS CSTRING(13) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'gtin13' MODULE_NAME 'talvo';

-- The complete GTIN-14: the first 13 digits of the text followed by their check digit; other
-- characters are skipped, fewer digits give a shorter text.
-- example: F_GTIN14('1001234567890') = '10012345678902'
DECLARE EXTERNAL FUNCTION F_GTIN14
  CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS CSTRING(14) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'gtin14' MODULE_NAME 'talvo';

-- The complete UPC-A number: the first 11 digits of the text followed by their check digit;
-- other characters are skipped, fewer digits give a shorter text.
-- example: F_UPC12('03600029145') = '036000291452'
DECLARE EXTERNAL FUNCTION F_UPC12
  CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS CSTRING(12) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'upc12' MODULE_NAME 'talvo';

-- The complete 18-digit serial shipping container code (NVE, SSCC): the first 17 digits of the
-- text followed by their check digit; other characters are skipped, fewer digits give a
-- shorter text.
-- example: F_NVE18('00106141411234567') = '001061414112345672'
DECLARE EXTERNAL FUNCTION F_NVE18
  CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS CSTRING(18) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'nve18' MODULE_NAME 'talvo';

-- The interleaved 2 of 5 code: every digit of the text followed by their check digit; other
-- characters are skipped. A result longer than 32,767 bytes is NULL.
-- example: F_TWOOFFIVE('1234567') = '12345670'
-- example: F_TWOOFFIVE('12-34') = '12348'
DECLARE EXTERNAL FUNCTION F_TWOOFFIVE
  CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'twooffive' MODULE_NAME 'talvo';

-- The ISBN-13 written with hyphens (ddd-d-ddddd-ddd-check) from the first 12 digits of the
-- text and their check digit; other characters are skipped. With fewer digits the pattern
-- stops at the first missing digit.
-- example: F_ISBN13('978030640615') = '978-0-30640-615-7'
-- example: F_ISBN13('9780306406157') = '978-0-30640-615-7'
DECLARE EXTERNAL FUNCTION F_ISBN13
  CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS CSTRING(17) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'isbn13' MODULE_NAME 'talvo';

-- The ISBN-10 written with hyphens (d-ddddd-ddd-check, check value 10 as X) from the first 9
-- digits of the text; other characters are skipped. With fewer digits the pattern stops at the
-- first missing digit ('' gives '-0').
-- example: F_ISBN10('030640615') = '0-30640-615-2'
-- example: F_ISBN10('0-8044-2957') = '0-80442-957-X'
-- example: F_ISBN10('1234') = '1-234-3'
-- example: F_ISBN10('') = '-0'
DECLARE EXTERNAL FUNCTION F_ISBN10
  CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS CSTRING(13) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'isbn10' MODULE_NAME 'talvo';

-- The ISSN written as dddd-ddd followed by its check value (10 as X) from the first 7 digits
-- of the text; other characters are skipped.
-- example: F_ISSN8('0317847') = '0317-8471'
-- example: F_ISSN8('0028-083') = '0028-0836'
DECLARE EXTERNAL FUNCTION F_ISSN8
  CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS CSTRING(9) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'issn8' MODULE_NAME 'talvo';

-- The text's Code 39 characters (digits, capital letters, - . blank $ / + %) in order,
-- followed by their modulo-43 check character; other characters, small letters among them, are
-- dropped. A result longer than 32,767 bytes is NULL.
-- example: F_CODE39('CODE39') = 'CODE39W'
-- example: F_CODE39('code 39') = ' 397'
-- example: F_CODE39('') = '0'
DECLARE EXTERNAL FUNCTION F_CODE39
  CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'code39' MODULE_NAME 'talvo';

-- The UPS tracking number written as '1Z ' and up to 15 digits and capital letters in the
-- pattern dddddd dd ddddddd, followed by the check digit; a leading 1Z of the text and other
-- characters are skipped.
-- example: F_UPSTN('1Z999AA1012345678') = '1Z 999AA1 01 23456784'
-- example: F_UPSTN('999 AA1 01 2345 678') = '1Z 999AA1 01 23456784'
-- example: F_UPSTN('') = '1Z 0'
DECLARE EXTERNAL FUNCTION F_UPSTN
  CSTRING(32767) CHARACTER SET NONE NULL
  RETURNS CSTRING(21) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'upstn' MODULE_NAME 'talvo';
