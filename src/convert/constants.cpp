// Physical and mathematical constants.
#include "talvo/functions.h"

#include "convert/units.h"

using namespace talvo;

// The zero of the Kelvin scale in degrees Celsius.
TALVO_EXPORT double* k(void) { return result(-273.15); }
// Standard gravity in metres per second squared.
TALVO_EXPORT double* g(void) { return result(9.80665); }
// The speed of light in metres per second.
TALVO_EXPORT int* c(void) { return result(299792458); }
// One hundred machine epsilons: the tolerance of the commercial rounding.
TALVO_EXPORT double* epsilon(void) { return result(100 * 0x1p-52); }
TALVO_EXPORT double* euler(void) { return result(2.718281828459045); }
TALVO_EXPORT double* pi(void) { return result(kPi); }
