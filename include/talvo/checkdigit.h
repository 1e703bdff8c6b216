// Cross sums, check digits, and article and shipping numbers with their check digits.
#pragma once

#include "talvo/frame.h"

#ifdef __cplusplus
extern "C" {
#endif

// Declares digit arithmetic on integers and check digit routines on text. Numbers with check
// digits travel as strings because 13 or more digits overflow a 32-bit int, and leading zeros
// would be lost.
int* crosssum(const int* n);
int* iteratecrosssum(const int* n);
int* weightcrosssum(const int* n);
int* crossdiff(const int* n);

int* gtin8check(const char* number);
int* gtin13check(const char* number);
int* gtin14check(const char* number);
int* upc12check(const char* number);
int* nve18check(const char* number);
int* isbn13check(const char* number);
int* twooffivecheck(const char* number);
// ISBN-10 check values run from 0 to 10, and 10 is written as X in the number itself.
int* isbn10check(const char* number);
int* issn8check(const char* number);
// Returns text, unlike its int neighbours, because a Code 39 check character can be a letter or a
// sign.
char* code39check(const char* text);
int* upstncheck(const char* number);

char* gtin8(const char* number);
char* gtin13(const char* number);
char* gtin14(const char* number);
char* upc12(const char* number);
char* nve18(const char* number);
char* twooffive(const char* number);
char* isbn13(const char* number);
char* isbn10(const char* number);
char* issn8(const char* number);
char* code39(const char* text);
char* upstn(const char* number);

#ifdef __cplusplus
}
#endif
