// Physical and mathematical constants.
#pragma once

#include "talvo/frame.h"

#ifdef __cplusplus
extern "C" {
#endif

// Declares argument-free functions returning pointers to constants, one an int and the rest
// doubles.
double* k(void);
double* g(void);
int* c(void);
double* epsilon(void);
double* euler(void);
double* pi(void);

#ifdef __cplusplus
}
#endif
