// Integer, bit and comparison entry points.
#pragma once

#include "talvo/frame.h"

#ifdef __cplusplus
extern "C" {
#endif

// Declares integer, bit and comparison functions that read their operands through const pointers
// and return a pointer to the answer, so no operand is changed in place.
int* f_bin_and(const int* a, const int* b);
int* f_bin_or(const int* a, const int* b);
int* f_bin_xor(const int* a, const int* b);
int* f_bin_not(const int* a);
int* f_bin_shl(const int* a, const int* n);
int* f_bin_shr(const int* a, const int* n);
// The changed number is the return value; *value keeps its old bits.
int* r_setbit(const int* value, const int* bit, const int* state);
int* r_getbit(const int* value, const int* bit);
int* f_sign(const double* x);
int* equalinteger(const int* a, const int* b);
int* equalfloat(const double* a, const double* b);
// Returns a double because factorials soon outgrow a 32-bit int: 13! is 6,227,020,800.
double* fact(const int* n);
int* evenodd(const int* n);
int* isdivisibleby(const int* a, const int* b);
int* modulo(const int* a, const int* b);
int* r_div(const int* a, const int* b);
double* r_dividezero(const double* a, const double* b, const double* fallback);
double* r_z(const double* x);
double* minnum(const double* a, const double* b);
double* maxnum(const double* a, const double* b);
int* integerabs(const int* a);
double* doubleabs(const double* x);

#ifdef __cplusplus
}
#endif
