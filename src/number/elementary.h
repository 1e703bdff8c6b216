// talvo's own elementary functions of doubles. Each result is the exactly rounded value
// (to nearest even) but for arguments whose value lies closer to a rounding boundary
// than the working precision can tell, and it is computed from IEEE double operations
// alone, so it is the same bits on every platform whatever its C library. Special
// arguments (zeros, infinities, NaNs, overflow and underflow) give what C99's Annex F
// prescribes, as the C library's functions do.
#pragma once

namespace talvo::elementary {

double exp(double x);
double log(double x);
double log10(double x);
double pow(double x, double y);
double sinh(double x);
double cosh(double x);
double tanh(double x);

double sin(double x);
double cos(double x);
double tan(double x);
double asin(double x);
double acos(double x);
double atan(double x);
double atan2(double y, double x);

}  // namespace talvo::elementary
