// Reads one argument a line (two for pow and atan2, y first for atan2) in hexadecimal and
// prints talvo's result and the C library's, for the function named on the command line.
#include "number/elementary.h"
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
namespace e = talvo::elementary;
namespace {
// Both pointers take two doubles so that one- and two-argument functions share a table; binary
// tells main whether to read a second number from the line.
struct Function {
    double (*ours)(double, double);
    double (*library)(double, double);
    bool binary;
};
// The name serves as map key and, pasted after e:: and std::, as both calls. The lambdas capture
// nothing, so they convert to plain function pointers; x being a double selects the double
// overload of std::f.
#define UNARY(f)                                                                                        \
    {                                                                                                   \
#f,                                                                                             \
        {                                                                                               \
            [](double x, double) { return e::f(x); }, [](double x, double) { return std::f(x); }, false \
        }                                                                                               \
    }
// Operands pass in the order read, so for atan2 the parameter x holds the ordinate.
#define BINARY(f)                                                                                                \
    {                                                                                                            \
#f,                                                                                                      \
        {                                                                                                        \
            [](double x, double y) { return e::f(x, y); }, [](double x, double y) { return std::f(x, y); }, true \
        }                                                                                                        \
    }
const std::map<std::string, Function> functions = {
    UNARY(exp), UNARY(log), UNARY(log10), BINARY(pow), UNARY(sinh), UNARY(cosh), UNARY(tanh),
    UNARY(sin), UNARY(cos), UNARY(tan),   UNARY(asin), UNARY(acos), UNARY(atan), BINARY(atan2),
};
}  // namespace
int main(int argc, char** argv)
{
    // argv[1] is read only when exactly one argument was given; a wrong count and an unknown name
    // both end at the usage message and exit status 2.
    auto found = argc == 2 ? functions.find(argv[1]) : functions.end();
    if (found == functions.end()) {
        std::fprintf(stderr, "usage: %s FUNCTION < arguments\n", argv[0]);
        return 2;
    }
    const Function& f = found->second;
    char line[256];
    while (std::fgets(line, sizeof line, stdin)) {
        char* p = line;
        // strtod leaves p behind the number it read, which is where the second read starts: for
        // pow, "0x1p+1 0x1.8p+1" gives x = 2, y = 3.
        double x = std::strtod(p, &p);
        double y = f.binary ? std::strtod(p, &p) : 0;
        // %a writes the doubles without decimal rounding, so a difference in the last bit stays
        // visible.
        std::printf("%a %a\n", f.ours(x, y), f.library(x, y));
    }
}
