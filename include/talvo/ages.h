// Ages and differences between two timestamps.
#pragma once

#include "talvo/frame.h"

#ifdef __cplusplus
extern "C" {
#endif

// Whole units from a to b; the NULL, threshold, threshold-NULL and between variants of each.
int* ageinyears(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b);
// Has the same parameters as ageinyears, so only the name selects the NULL variant. C linkage
// rules out overloads, which is why each variant has a name of its own.
int* ageinyearsnull(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b);
// The four bound arguments come in pairs, lower with lower_on and then upper with upper_on. All
// are const int*, so the compiler accepts them in any order and a swapped pair goes unnoticed.
int* ageinyearsthreshold(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b, const int* lower, const int* lower_on,
                         const int* upper, const int* upper_on);
int* ageinyearsthresholdnull(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b, const int* lower, const int* lower_on,
                             const int* upper, const int* upper_on);
// Takes no bounds, like ageinyears. The order of a and b matters to a caller here too, as both
// have the same type.
int* yearsbetween(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b);

// The months family repeats the five signatures of the years family one for one; a change to the
// parameters of one family has to be weighed for the others as well.
int* ageinmonths(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b);
int* ageinmonthsnull(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b);
int* ageinmonthsthreshold(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b, const int* lower, const int* lower_on,
                          const int* upper, const int* upper_on);
int* ageinmonthsthresholdnull(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b, const int* lower, const int* lower_on,
                              const int* upper, const int* upper_on);
int* monthsbetween(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b);

int* ageinweeks(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b);
int* ageinweeksnull(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b);
int* ageinweeksthreshold(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b, const int* lower, const int* lower_on,
                         const int* upper, const int* upper_on);
int* ageinweeksthresholdnull(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b, const int* lower, const int* lower_on,
                             const int* upper, const int* upper_on);
int* weeksbetween(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b);

// In this family iso ends the name, after null, threshold or thresholdnull: it is
// ageinweeksnulliso, not ageinweeksisonull. C linkage makes these spellings the exported symbols,
// so renaming one breaks whoever looks it up by name.
int* ageinweeksiso(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b);
int* ageinweeksnulliso(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b);
int* ageinweeksthresholdiso(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b, const int* lower, const int* lower_on,
                            const int* upper, const int* upper_on);
int* ageinweeksthresholdnulliso(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b, const int* lower, const int* lower_on,
                                const int* upper, const int* upper_on);
int* weeksbetweeniso(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b);

int* ageindays(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b);
int* ageindaysnull(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b);
int* ageindaysthreshold(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b, const int* lower, const int* lower_on,
                        const int* upper, const int* upper_on);
int* ageindaysthresholdnull(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b, const int* lower, const int* lower_on,
                            const int* upper, const int* upper_on);
int* daysbetween(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b);

// An ISC_TIMESTAMP holds a day number and a time of day in units of 1/10000 second, so an hour is
// 36,000,000 units and a day 864,000,000.
int* ageinhours(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b);
int* ageinhoursnull(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b);
int* ageinhoursthreshold(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b, const int* lower, const int* lower_on,
                         const int* upper, const int* upper_on);
int* ageinhoursthresholdnull(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b, const int* lower, const int* lower_on,
                             const int* upper, const int* upper_on);
int* hoursbetween(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b);

// An int holds 2,147,483,647 minutes, which is 1,491,308 days or about 4,083 years. That is less
// than the distance from year 1 to year 9999.
int* ageinminutes(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b);
int* ageinminutesnull(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b);
int* ageinminutesthreshold(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b, const int* lower, const int* lower_on,
                           const int* upper, const int* upper_on);
int* ageinminutesthresholdnull(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b, const int* lower, const int* lower_on,
                               const int* upper, const int* upper_on);
int* minutesbetween(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b);

// Seconds have the tightest range of these units: an int reaches 24,855 days, a little over 68
// years.
int* ageinseconds(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b);
int* ageinsecondsnull(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b);
int* ageinsecondsthreshold(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b, const int* lower, const int* lower_on,
                           const int* upper, const int* upper_on);
int* ageinsecondsthresholdnull(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b, const int* lower, const int* lower_on,
                               const int* upper, const int* upper_on);
int* secondsbetween(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b);

// Takes code by pointer in last place. The block returned is released with std::free, as
// bench/dates_bench.cpp does. This family has no null variants.
int* ageinworkingdays(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b, const int* code);
// code follows the bounds, so lower to upper_on keep the positions they have in the other
// threshold functions.
int* ageinworkingdaysthreshold(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b, const int* lower, const int* lower_on,
                               const int* upper, const int* upper_on, const int* code);
int* workingdaysbetween(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b, const int* code);
// The signature equals that of ageinworkingdays, though the third argument is a weekday and not a
// code; the compiler can't tell a mixed-up call.
int* countweekdays(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b, const int* weekday);

// Returns a double, so a caller must read eight bytes where the functions above give a four-byte
// int. The unit is a string argument instead of a part of the name.
double* zeitdifferenz(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b, const char* unit);

#ifdef __cplusplus
}
#endif
