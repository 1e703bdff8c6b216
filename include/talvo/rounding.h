// Rounding and money formatting entry points, and the commercial rounding routine.
#pragma once

#include "talvo/frame.h"

#ifdef __cplusplus
extern "C" {
#endif

// C-level routine: rounds half away from zero at `places` decimals, with a small tolerance.
double intern_zahlrunden(double value, int places);

double* zahlrunden(const double* value, const int* places);
double* softround(const double* value, const int* places);
double* roundtoeven(const double* value, const int* places);
double* rappenrundung(const double* value);
double* roundfloat(const double* value, const double* step);
int* f_round(const double* value);
int* f_truncate(const double* value);
double* f_floor(const double* value);
double* f_ceiling(const double* value);
double* f_frac(const double* value);
double* prozente(const double* a, const double* b);
char* fixedpoint(const double* value, const int* places);
char* fixedpointlang(const double* value, const int* places, const char* decimal_separator,
                     const char* group_separator);
char* euroval(const double* value);
char* dollarval(const double* value);
char* inputval(const double* value, const char* unit);

#ifdef __cplusplus
}
#endif
