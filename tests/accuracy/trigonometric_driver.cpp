/*
 * Runs talvo's sine, cosine, tangent and their inverses beside the C library's on each line of
 * standard input, printing both results in hexadecimal. The first command-line argument picks the
 * function by a chain of comparisons whose last branch is atan2.
 */
#include "number/elementary.h"
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
namespace e = talvo::elementary;
int main(int, char** argv)
{
    std::string f = argv[1];
    char line[256];
    while (std::fgets(line, sizeof line, stdin)) {
        char* p = line;
        double x = std::strtod(p, &p);
        double y = 0;
        // Only atan2 takes a second number, and its first, held in x, is the ordinate.
        if (f == "atan2") y = std::strtod(p, &p);
        double a, b;
        if (f == "sin")
            a = e::sin(x), b = std::sin(x);
        else if (f == "cos")
            a = e::cos(x), b = std::cos(x);
        else if (f == "tan")
            a = e::tan(x), b = std::tan(x);
        else if (f == "asin")
            a = e::asin(x), b = std::asin(x);
        else if (f == "acos")
            a = e::acos(x), b = std::acos(x);
        else if (f == "atan")
            a = e::atan(x), b = std::atan(x);
        else
            a = e::atan2(x, y), b = std::atan2(x, y);
        std::printf("%a %a\n", a, b);
    }
}
