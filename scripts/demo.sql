set list on;

-- dates and times
select F_YEAR(timestamp '2010-06-15 12:00:00') as year_2010,
       F_KALENDERWOCHE(timestamp '2010-01-01 00:00:00') as iso_week,
       F_WOYISO(timestamp '2012-12-31 10:00:00') as iso_week_year,
       F_FIRSTDAYKW(1, 2009) as first_day_of_iso_week_1_2009,
       F_STRIPDATE(timestamp '2010-03-05 14:30:15') as time_only,
       F_AGEINYEARS(timestamp '1970-06-15 12:00:00', timestamp '2010-06-15 11:59:59') as age_in_years,
       F_AGEINWORKINGDAYS(timestamp '2010-01-01 00:00:00', timestamp '2010-12-31 00:00:00', 67) as working_days_2010,
       F_LASTDAYNEXTQUARTER(timestamp '2010-11-15 00:00:00') as last_day_next_quarter,
       F_ADDMONTH(timestamp '2010-01-31 00:00:00', 1) as one_month_later,
       F_KARFREITAG(2010) as good_friday_2010,
       F_PERIOD2SECONDS('-1:1:1:1') as period_seconds,
       F_DATETOSTRLANG(timestamp '2010-01-05 00:00:00', '%A, %d. %B %Y', 'de') as german_date,
       F_CMONTHLONGLANG(timestamp '2010-03-01 00:00:00', 'de') as month_name,
       F_DAYOFWEEK(null) as null_in_null_out
  from rdb$database;

-- numbers
select F_ZAHLRUNDEN(2.675, 2) as commercial,
       F_ROUNDTOEVEN(2.5, 0) as bankers,
       F_RAPPENRUNDUNG(1.025) as cash,
       F_FIXEDPOINTLANG(1234567.891, 2, ',', '.') as money_text,
       F_FACT(5) as factorial,
       F_NUMINWORDS(12.5, 1, 'de') as in_words
  from rdb$database;

-- strings
select F_UPPER('straße') as upper_latin1,
       F_PROPERCASE('ÉCOLE') as proper,
       F_RUPPER('ёлка') as upper_cyrillic,
       F_PADCENTER('x', 'ab', 6) as centred,
       F_STRSTUFF('abcdef', 3, 2, 'XY') as stuffed,
       F_SOUNDEX('Pfeiffer') as soundex,
       F_GSOUNDEX('Müller') as german_soundex
  from rdb$database;
