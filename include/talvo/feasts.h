// Easter Sunday and the movable feasts that hang on it.
#pragma once

#include "talvo/frame.h"

#ifdef __cplusplus
extern "C" {
#endif

// Declares functions that take a year and return the timestamp of Easter Sunday or of a feast at a
// fixed distance from it.
ISC_TIMESTAMP* osterdatum(const int* year);
ISC_TIMESTAMP* ostermontag(const int* year);
ISC_TIMESTAMP* ostersamstag(const int* year);
ISC_TIMESTAMP* karfreitag(const int* year);
ISC_TIMESTAMP* gruendonnerstag(const int* year);
ISC_TIMESTAMP* palmsonntag(const int* year);
// Lies 46 days before Easter, so the count runs back through February and depends on leap years:
// Easter on 31 March 2024 gives 14 February.
ISC_TIMESTAMP* aschermittwoch(const int* year);
ISC_TIMESTAMP* karnevalsdienstag(const int* year);
ISC_TIMESTAMP* rosenmontag(const int* year);
ISC_TIMESTAMP* weiberfastnacht(const int* year);
ISC_TIMESTAMP* himmelfahrt(const int* year);
ISC_TIMESTAMP* pfingstsonntag(const int* year);
ISC_TIMESTAMP* pfingstmontag(const int* year);
ISC_TIMESTAMP* fronleichnam(const int* year);

#ifdef __cplusplus
}
#endif
