// NULL substitution, the conditional value and the module's identification.
#pragma once

#include "talvo/frame.h"

#ifdef __cplusplus
extern "C" {
#endif

// Here a null pointer is an input: these never answer SQL NULL. The first argument
// of the `2` forms counts only by being NULL or not.
double* dnvl(const double* a, const double* b);
int* invl(const int* a, const int* b);
char* snvl(const char* a, const char* b);
double* dnvl2(const char* x, const double* a, const double* b);
int* invl2(const char* x, const int* a, const int* b);
char* snvl2(const char* x, const char* a, const char* b);

// then_text if `a op b` holds, else else_text; op compares as strings ("=", "<>",
// "<", ">", "<=", ">=") or, with a leading 'n', as numbers ("n=", "n<>", …).
char* aif(const char* a, const char* op, const char* b, const char* then_text, const char* else_text);

char* version(void);
char* versionname(void);

#ifdef __cplusplus
}
#endif
