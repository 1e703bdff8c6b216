set list on;
select F_YEAR(timestamp '2010-06-15 12:00:00') as year_2010,
       F_KALENDERWOCHE(timestamp '2010-01-01 00:00:00') as iso_week,
       F_WOYISO(timestamp '2012-12-31 10:00:00') as iso_week_year,
       F_FIRSTDAYKW(1, 2009) as first_day_of_iso_week_1_2009,
       F_STRIPDATE(timestamp '2010-03-05 14:30:15') as time_only,
       F_DAYOFWEEK(null) as null_in_null_out
  from rdb$database;
