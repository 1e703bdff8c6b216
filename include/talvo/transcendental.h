// Transcendental and random-number entry points. `getrandom` here is the SQL
// function: do not include <sys/random.h> beside this header.
#pragma once

#include "talvo/frame.h"

#ifdef __cplusplus
extern "C" {
#endif

// Declares functions on doubles passed by pointer, from logarithms and powers to trigonometry,
// followed by random numbers. Trigonometric names end in _rad or _deg for the angle unit, and
// nothing in the types tells the two apart.
double* f_exp(const double* x);
double* f_power(const double* x, const double* y);
double* f_ln(const double* x);
double* f_log10(const double* x);
// The value comes first and the base second: 8 with base 2 gives 3.
double* f_log(const double* x, const double* base);
double* f_sqrt(const double* x);
double* sinhyp(const double* x);
double* coshyp(const double* x);
double* tanhyp(const double* x);
double* cothyp(const double* x);
double* arsinh(const double* x);
// Real results exist only from 1 upwards; for artanh only between -1 and 1, for arcoth only
// outside that range.
double* arcosh(const double* x);
double* artanh(const double* x);
double* arcoth(const double* x);
double* sin_rad(const double* x);
double* cos_rad(const double* x);
double* tan_rad(const double* x);
double* cot_rad(const double* x);
double* sin_deg(const double* x);
double* cos_deg(const double* x);
double* tan_deg(const double* x);
double* cot_deg(const double* x);
double* arcsin_rad(const double* x);
double* arccos_rad(const double* x);
double* arcsin_deg(const double* x);
double* arccos_deg(const double* x);
double* arctan_rad(const double* x);
double* arctan_deg(const double* x);
double* arccot_rad(const double* x);
double* arccot_deg(const double* x);
// Takes y before x, as C's atan2 does, so the signs of both can settle the quadrant.
double* arctan2_rad(const double* y, const double* x);

double* f_rand(void);
double* doublerandom(const int* low, const int* high);
int* getrandom(const int* n);
int* intrandom(const int* low, const int* high);

#ifdef __cplusplus
}
#endif
