// The exponential, logarithms, power and hyperbolic functions of talvo::elementary.
//
// Each function first tries a fast evaluation in doubles carrying about 64 bits, whose
// error bound decides whether its rounding is certain; when it is not, an evaluation in
// double-double arithmetic (relative error below about 2^-100) gives the result. pow's
// is exp(y log(x)) with log(x) to about 2^-104 relative, so its error grows with
// |y log(x)| to about 2^-94 near overflow and underflow; its exact results and exact ties
// (3^34, 81^8.5, 2^-1075) are found and rounded apart. The
// tables below were printed once by mpmath at 300 bits (2^(j/64), and for each of 256
// intervals of the mantissa a point c near its reciprocal with -log(c)).
#include "number/elementary.h"

#include "number/double_double.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace talvo::elementary {
namespace {

using dd::Double2;
using dd::fast_two_sum;
using dd::two_product;
using dd::two_sum;

std::uint64_t bits_of(double x)
{
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}
double from_bits(std::uint64_t b)
{
    double x;
    std::memcpy(&x, &b, sizeof x);
    return x;
}
// 2^k for -1022 <= k <= 1023.
double power_of_two(int k) { return from_bits(static_cast<std::uint64_t>(k + 1023) << 52); }
// The exponent of a normal x: 2^e <= |x| < 2^(e+1).
int exponent_of(double x) { return static_cast<int>((bits_of(x) >> 52) & 0x7ff) - 1023; }

// x as hi + lo exactly, hi with at most 26 significant bits and lo with at most 27.
Double2 split(double x)
{
    const double hi = from_bits(bits_of(x) & ~((std::uint64_t{1} << 27) - 1));
    return {hi, x - hi};
}

// a * b as hi + lo, not normalised: hi exact, lo within 2^-105 of a * b (the halves'
// products are exact but for the two low halves'). For the fast paths: cheaper than
// two_product.
Double2 product_parts(double a, double b)
{
    const Double2 x = split(a);
    const Double2 y = split(b);
    return {x.hi * y.hi, x.hi * y.lo + x.lo * y.hi + x.lo * y.lo};
}

// x rounded to the nearest integer (ties to even), for |x| < 2^51.
double nearest_integer(double x)
{
    constexpr double kShifter = 0x1.8p52;
    return (x + kShifter) - kShifter;
}

// v * 2^scale rounded once to the nearest double, also when that is subnormal, zero or
// infinite. v is near 1 in magnitude (within a factor 4) with |v.lo| small against v.hi.
double scale_round(Double2 v, int scale)
{
    v = fast_two_sum(v.hi, v.lo);
    const int e = exponent_of(v.hi) + scale;
    if (e >= -1022) {
        const int half = scale / 2;
        return (v.hi + v.lo) * power_of_two(half) * power_of_two(scale - half);
    }
    if (e < -1076) return std::copysign(0.0, v.hi);
    // Round the leading part to the subnormal grid, then let the remainder decide whether
    // that rounding went to the right neighbour.
    const double to_grid = power_of_two(scale + 1000);
    const double from_grid = power_of_two(-scale - 1000);
    double rounded = v.hi * to_grid * 0x1p-1000;
    const double back = rounded * 0x1p1000 * from_grid;
    const Double2 rest = two_sum(v.hi - back, v.lo);
    const double half_step = power_of_two(-1075 - scale);
    const double r = std::fabs(rest.hi);
    const bool odd = (bits_of(rounded) & 1) != 0;
    if (r > half_step || (r == half_step && (rest.lo == 0 ? odd : std::signbit(rest.lo) == std::signbit(rest.hi))))
        rounded += std::copysign(0x1p-1074, rest.hi);
    return rounded;
}

// 1 + s rounded once, for |s| < 2^-20 given as hi + lo: where 1 + s.hi alone is halfway
// between two doubles, s.lo decides (the sum of the two parts would lose it).
double one_plus(Double2 s)
{
    const Double2 sum = fast_two_sum(1, s.hi);
    double rest = sum.lo + s.lo;
    if (rest == sum.lo && s.lo != 0) rest = sum.lo + std::copysign(std::fabs(sum.lo) * 0x1p-52, s.lo);
    return sum.hi + rest;
}

// Is the rounding of hi + lo certain when the value is known only to within err?
bool rounds_surely(double hi, double lo, double err) { return hi + (lo + err) == hi + (lo - err); }

// 2^(j/64) as hi + lo.
constexpr Double2 kExp2Table[64] = {
    {0x1.0000000000000p+0, 0.0},
    {0x1.02c9a3e778061p+0, -0x1.19083535b085dp-56},
    {0x1.059b0d3158574p+0, 0x1.d73e2a475b465p-55},
    {0x1.0874518759bc8p+0, 0x1.186be4bb284ffp-57},
    {0x1.0b5586cf9890fp+0, 0x1.8a62e4adc610bp-54},
    {0x1.0e3ec32d3d1a2p+0, 0x1.03a1727c57b53p-59},
    {0x1.11301d0125b51p+0, -0x1.6c51039449b3ap-54},
    {0x1.1429aaea92de0p+0, -0x1.32fbf9af1369ep-54},
    {0x1.172b83c7d517bp+0, -0x1.19041b9d78a76p-55},
    {0x1.1a35beb6fcb75p+0, 0x1.e5b4c7b4968e4p-55},
    {0x1.1d4873168b9aap+0, 0x1.e016e00a2643cp-54},
    {0x1.2063b88628cd6p+0, 0x1.dc775814a8495p-55},
    {0x1.2387a6e756238p+0, 0x1.9b07eb6c70573p-54},
    {0x1.26b4565e27cddp+0, 0x1.2bd339940e9d9p-55},
    {0x1.29e9df51fdee1p+0, 0x1.612e8afad1255p-55},
    {0x1.2d285a6e4030bp+0, 0x1.0024754db41d5p-54},
    {0x1.306fe0a31b715p+0, 0x1.6f46ad23182e4p-55},
    {0x1.33c08b26416ffp+0, 0x1.32721843659a6p-54},
    {0x1.371a7373aa9cbp+0, -0x1.63aeabf42eae2p-54},
    {0x1.3a7db34e59ff7p+0, -0x1.5e436d661f5e3p-56},
    {0x1.3dea64c123422p+0, 0x1.ada0911f09ebcp-55},
    {0x1.4160a21f72e2ap+0, -0x1.ef3691c309278p-58},
    {0x1.44e086061892dp+0, 0x1.89b7a04ef80d0p-59},
    {0x1.486a2b5c13cd0p+0, 0x1.3c1a3b69062f0p-56},
    {0x1.4bfdad5362a27p+0, 0x1.d4397afec42e2p-56},
    {0x1.4f9b2769d2ca7p+0, -0x1.4b309d25957e3p-54},
    {0x1.5342b569d4f82p+0, -0x1.07abe1db13cadp-55},
    {0x1.56f4736b527dap+0, 0x1.9bb2c011d93adp-54},
    {0x1.5ab07dd485429p+0, 0x1.6324c054647adp-54},
    {0x1.5e76f15ad2148p+0, 0x1.ba6f93080e65ep-54},
    {0x1.6247eb03a5585p+0, -0x1.383c17e40b497p-54},
    {0x1.6623882552225p+0, -0x1.bb60987591c34p-54},
    {0x1.6a09e667f3bcdp+0, -0x1.bdd3413b26456p-54},
    {0x1.6dfb23c651a2fp+0, -0x1.bbe3a683c88abp-57},
    {0x1.71f75e8ec5f74p+0, -0x1.16e4786887a99p-55},
    {0x1.75feb564267c9p+0, -0x1.0245957316dd3p-54},
    {0x1.7a11473eb0187p+0, -0x1.41577ee04992fp-55},
    {0x1.7e2f336cf4e62p+0, 0x1.05d02ba15797ep-56},
    {0x1.82589994cce13p+0, -0x1.d4c1dd41532d8p-54},
    {0x1.868d99b4492edp+0, -0x1.fc6f89bd4f6bap-54},
    {0x1.8ace5422aa0dbp+0, 0x1.6e9f156864b27p-54},
    {0x1.8f1ae99157736p+0, 0x1.5cc13a2e3976cp-55},
    {0x1.93737b0cdc5e5p+0, -0x1.75fc781b57ebcp-57},
    {0x1.97d829fde4e50p+0, -0x1.d185b7c1b85d1p-54},
    {0x1.9c49182a3f090p+0, 0x1.c7c46b071f2bep-56},
    {0x1.a0c667b5de565p+0, -0x1.359495d1cd533p-54},
    {0x1.a5503b23e255dp+0, -0x1.d2f6edb8d41e1p-54},
    {0x1.a9e6b5579fdbfp+0, 0x1.0fac90ef7fd31p-54},
    {0x1.ae89f995ad3adp+0, 0x1.7a1cd345dcc81p-54},
    {0x1.b33a2b84f15fbp+0, -0x1.2805e3084d708p-57},
    {0x1.b7f76f2fb5e47p+0, -0x1.5584f7e54ac3bp-56},
    {0x1.bcc1e904bc1d2p+0, 0x1.23dd07a2d9e84p-55},
    {0x1.c199bdd85529cp+0, 0x1.11065895048ddp-55},
    {0x1.c67f12e57d14bp+0, 0x1.2884dff483cadp-54},
    {0x1.cb720dcef9069p+0, 0x1.503cbd1e949dbp-56},
    {0x1.d072d4a07897cp+0, -0x1.cbc3743797a9cp-54},
    {0x1.d5818dcfba487p+0, 0x1.2ed02d75b3707p-55},
    {0x1.da9e603db3285p+0, 0x1.c2300696db532p-54},
    {0x1.dfc97337b9b5fp+0, -0x1.1a5cd4f184b5cp-54},
    {0x1.e502ee78b3ff6p+0, 0x1.39e8980a9cc8fp-55},
    {0x1.ea4afa2a490dap+0, -0x1.e9c23179c2893p-54},
    {0x1.efa1bee615a27p+0, 0x1.dc7f486a4b6b0p-54},
    {0x1.f50765b6e4540p+0, 0x1.9d3e12dd8a18bp-54},
    {0x1.fa7c1819e90d8p+0, 0x1.74853f3a5931ep-55},
};
// For each interval of 2^-8 of the mantissa in [1, 2) (halved from i = 106 on, past
// sqrt(2)): c, the reciprocal of its centre to 20 bits (so that c times a 27-bit part of
// the mantissa is exact), and -log(c) as hi + lo. c is 1 for the two intervals next to 1,
// where log(x) = log1p(x - 1) keeps its full relative precision.
struct LogEntry {
    double c;
    double hi;
    double lo;
};
constexpr LogEntry kLogTable[256] = {
    {0x1.0000000000000p+0, 0.0, 0.0},
    {0x1.fd04800000000p-1, 0x1.7eddbebd889b4p-8, -0x1.651d8e27a9e81p-62},
    {0x1.fb0c600000000p-1, 0x1.3e72d9d25a8fap-7, -0x1.ff100a698ec3bp-65},
    {0x1.f918200000000p-1, 0x1.bcf9f6c74bdfdp-7, -0x1.e669ff6dcddebp-62},
    {0x1.f727c00000000p-1, 0x1.1d8122b9f4209p-6, -0x1.c859400338055p-61},
    {0x1.f53b400000000p-1, 0x1.5c44e91b8e4cbp-6, -0x1.b1929be842f0ep-60},
    {0x1.f352600000000p-1, 0x1.9acf8751ce9bdp-6, -0x1.94a774cbd2df8p-61},
    {0x1.f16d400000000p-1, 0x1.d91bfac548c76p-6, -0x1.be58397ed59f0p-62},
    {0x1.ef8be00000000p-1, 0x1.0b94a8c19678fp-5, -0x1.25e42843162e7p-59},
    {0x1.edae000000000p-1, 0x1.2a7f7221506b3p-5, 0x1.8f45948761990p-61},
    {0x1.ebd3c00000000p-1, 0x1.494bd634dd635p-5, 0x1.e89169991470dp-59},
    {0x1.e9fd200000000p-1, 0x1.67f960094bde0p-5, 0x1.f9f458d1606a2p-59},
    {0x1.e82a000000000p-1, 0x1.8689b3084210fp-5, -0x1.dc0bab5221142p-61},
    {0x1.e65a400000000p-1, 0x1.a4fe79fa3d39ep-5, -0x1.2833c39e6bef8p-62},
    {0x1.e48e000000000p-1, 0x1.c3552d0923d6dp-5, -0x1.9ea1592ac7500p-60},
    {0x1.e2c5200000000p-1, 0x1.e18f79c279baap-5, -0x1.e5be083b1db5ap-63},
    {0x1.e0ff800000000p-1, 0x1.ffaf1519ba407p-5, 0x1.bb896e2f2264bp-60},
    {0x1.df3d400000000p-1, 0x1.0ed8bab55477fp-4, -0x1.cefa57de4d68cp-58},
    {0x1.dd7e600000000p-1, 0x1.1dcb16bdb19bcp-4, 0x1.bd7943d35ba85p-58},
    {0x1.dbc2a00000000p-1, 0x1.2cb08ebf5f2a4p-4, 0x1.910455389907ep-63},
    {0x1.da0a200000000p-1, 0x1.3b87dd0b1d8b4p-4, 0x1.5eeb74240b737p-60},
    {0x1.d854e00000000p-1, 0x1.4a50cd2a1b055p-4, 0x1.7b3dac6b220e9p-59},
    {0x1.d6a2c00000000p-1, 0x1.590c40df03439p-4, -0x1.88c14d10985dbp-59},
    {0x1.d4f3a00000000p-1, 0x1.67bb1da6ec1f9p-4, -0x1.368f0cdcd9d5ap-58},
    {0x1.d347a00000000p-1, 0x1.765c1bba6c170p-4, 0x1.9009d314282acp-58},
    {0x1.d19ec00000000p-1, 0x1.84ef088e848abp-4, -0x1.374c708ea1ed3p-58},
    {0x1.cff8c00000000p-1, 0x1.9375e65595edep-4, 0x1.0dce0322e68c6p-58},
    {0x1.ce55c00000000p-1, 0x1.a1ef6c8062905p-4, -0x1.a1a79b792bf7ep-58},
    {0x1.ccb5c00000000p-1, 0x1.b05b6abee461fp-4, -0x1.d3cfa2357d7bfp-59},
    {0x1.cb18a00000000p-1, 0x1.bebace01472d3p-4, -0x1.6249c0634f7a8p-58},
    {0x1.c97e600000000p-1, 0x1.cd0d6878c3a6fp-4, 0x1.ba5b0ce19b7ebp-58},
    {0x1.c7e7200000000p-1, 0x1.db51ec987faeep-4, -0x1.a1897dcb0574bp-58},
    {0x1.c652800000000p-1, 0x1.e98b8a9671a19p-4, 0x1.d25a563adc589p-58},
    {0x1.c4c0c00000000p-1, 0x1.f7b7d6ec383c7p-4, 0x1.3c41dc9f6039ep-58},
    {0x1.c331c00000000p-1, 0x1.02ebe2abf45bdp-3, 0x1.06a8f5b618d9bp-58},
    {0x1.c1a5800000000p-1, 0x1.09f594ee723ecp-3, 0x1.f676c26324609p-58},
    {0x1.c01c000000000p-1, 0x1.10f8ec22539f1p-3, 0x1.8f7ae28f480d3p-58},
    {0x1.be95200000000p-1, 0x1.17f664cfca9e2p-3, -0x1.c507afb004e30p-57},
    {0x1.bd11000000000p-1, 0x1.1eed56e2dcfe7p-3, -0x1.4f45c19da840fp-57},
    {0x1.bb8f600000000p-1, 0x1.25ded36bc6ad9p-3, 0x1.4a9e35b73c1f9p-57},
    {0x1.ba10600000000p-1, 0x1.2cca329f5f72bp-3, 0x1.7456a0e9f5ddbp-59},
    {0x1.b894000000000p-1, 0x1.33af5f5770e8fp-3, 0x1.9946a78ff4495p-57},
    {0x1.b71a200000000p-1, 0x1.3a8ed9931a954p-3, -0x1.e3f58e28234c3p-57},
    {0x1.b5a2e00000000p-1, 0x1.4167f7b72866ap-3, -0x1.f07705ee5c57ep-63},
    {0x1.b42e000000000p-1, 0x1.483bd0ce6e3edp-3, 0x1.293935070a0f8p-57},
    {0x1.b2bba00000000p-1, 0x1.4f09bb8a233d0p-3, 0x1.689d76e2aac5fp-59},
    {0x1.b14bc00000000p-1, 0x1.55d1a3c232dc9p-3, 0x1.4dd1762930909p-60},
    {0x1.afde400000000p-1, 0x1.5c940cf597355p-3, 0x1.d6e8e6a46a8bcp-57},
    {0x1.ae73200000000p-1, 0x1.6350e44aab83bp-3, -0x1.fbc4c6e97aba4p-58},
    {0x1.ad0a800000000p-1, 0x1.6a077e0f7ae93p-3, -0x1.f3b6055f3b1b5p-62},
    {0x1.aba4200000000p-1, 0x1.70b8f83a1aa77p-3, -0x1.ec255bdd9a57dp-58},
    {0x1.aa40200000000p-1, 0x1.7764a768f23bep-3, 0x1.63f6e32fd4a2ap-57},
    {0x1.a8de600000000p-1, 0x1.7e0b12a30c437p-3, 0x1.7e1b4619881dep-57},
    {0x1.a77f000000000p-1, 0x1.84ab8d586581dp-3, 0x1.53c1d753b1147p-58},
    {0x1.a621c00000000p-1, 0x1.8b473aa2373a1p-3, 0x1.fa87017fe2808p-57},
    {0x1.a4c6e00000000p-1, 0x1.91dcd28340c3dp-3, 0x1.157cf2f28ca68p-57},
    {0x1.a36e200000000p-1, 0x1.986d79e8194e6p-3, -0x1.4d5543b2c8d2bp-59},
    {0x1.a217a00000000p-1, 0x1.9ef883676ad7bp-3, -0x1.d7c23c2edfc58p-59},
    {0x1.a0c3600000000p-1, 0x1.a57ddcc244fa6p-3, -0x1.73c953f36f3c1p-60},
    {0x1.9f71400000000p-1, 0x1.abfe116462766p-3, -0x1.d8ef82729d0bcp-58},
    {0x1.9e21200000000p-1, 0x1.b279aea463af4p-3, -0x1.a9262e005913ap-58},
    {0x1.9cd3400000000p-1, 0x1.b8ef678420c3bp-3, -0x1.3337a1c72a7bbp-58},
    {0x1.9b87600000000p-1, 0x1.bf6067f0e5b98p-3, -0x1.1476fe6081a25p-57},
    {0x1.9a3dc00000000p-1, 0x1.c5cb60c3af679p-3, -0x1.8ed73d5764f52p-59},
    {0x1.98f6000000000p-1, 0x1.cc32200176692p-3, 0x1.03a4cfe251db0p-57},
    {0x1.97b0600000000p-1, 0x1.d29355db6b3ecp-3, -0x1.404a32417ac74p-58},
    {0x1.966cc00000000p-1, 0x1.d8ef922f31d5ep-3, 0x1.a03c9b4dd1ca3p-58},
    {0x1.952b200000000p-1, 0x1.df46c50722d41p-3, 0x1.456188b71ce35p-57},
    {0x1.93eb800000000p-1, 0x1.e598de5a87f10p-3, -0x1.a5f0594c44098p-58},
    {0x1.92ade00000000p-1, 0x1.ebe5ce0dd94d4p-3, 0x1.ea1499f925ef3p-57},
    {0x1.9172200000000p-1, 0x1.f22e2732f1c4ap-3, -0x1.7c0f2729dea59p-59},
    {0x1.9038400000000p-1, 0x1.f871db09556adp-3, 0x1.0581da834d207p-57},
    {0x1.8f00600000000p-1, 0x1.feb0367e6093fp-3, -0x1.470f8141f628fp-59},
    {0x1.8dca600000000p-1, 0x1.0274e6f6c241cp-2, -0x1.d755a2162236ap-57},
    {0x1.8c96400000000p-1, 0x1.058f49303ed0bp-2, 0x1.94df9596c5db3p-60},
    {0x1.8b64000000000p-1, 0x1.08a73a67c57cfp-2, 0x1.d411af87e7c1cp-60},
    {0x1.8a33a00000000p-1, 0x1.0bbcb310d2a47p-2, -0x1.b395efce19e49p-56},
    {0x1.8905000000000p-1, 0x1.0ecffef657e06p-2, 0x1.c56a0956ab858p-56},
    {0x1.87d8400000000p-1, 0x1.11e0c39ada458p-2, 0x1.06324eec37103p-57},
    {0x1.86ad400000000p-1, 0x1.14ef4d3886df1p-2, 0x1.b27ca35f6b589p-57},
    {0x1.8584000000000p-1, 0x1.17fb94e15097dp-2, 0x1.7458608426948p-56},
    {0x1.845c800000000p-1, 0x1.1b05939f080c5p-2, 0x1.73e64ef213d20p-57},
    {0x1.8336e00000000p-1, 0x1.1e0cedd371df4p-2, -0x1.ede8461a20bcap-56},
    {0x1.8212e00000000p-1, 0x1.2112457861814p-2, -0x1.675bad04fa4abp-56},
    {0x1.80f0a00000000p-1, 0x1.24153f1fd1925p-2, 0x1.1eda85c5a7835p-56},
    {0x1.7fd0000000000p-1, 0x1.27162913f873dp-2, 0x1.e416d57492163p-57},
    {0x1.7eb1200000000p-1, 0x1.2a14a75762d2fp-2, -0x1.3e8afae6cf2f3p-57},
    {0x1.7d93e00000000p-1, 0x1.2d1108a509336p-2, 0x1.06eaf25cc6f65p-57},
    {0x1.7c78600000000p-1, 0x1.300af0706354bp-2, 0x1.da318d2ab2a8bp-58},
    {0x1.7b5e800000000p-1, 0x1.3302ade586881p-2, -0x1.04c7f53dd0563p-57},
    {0x1.7a46400000000p-1, 0x1.35f83a89337dbp-2, 0x1.4018029ac8bd3p-57},
    {0x1.792f800000000p-1, 0x1.38ebe6b8ed429p-2, 0x1.82f654f76d31cp-57},
    {0x1.781a800000000p-1, 0x1.3bdcfe6b156ffp-2, -0x1.b5c0473bcd241p-56},
    {0x1.7707000000000p-1, 0x1.3ecc290ef65e2p-2, -0x1.450ffb37e789dp-58},
    {0x1.75f5000000000p-1, 0x1.41b960cce1370p-2, 0x1.7087451912a50p-56},
    {0x1.74e4c00000000p-1, 0x1.44a3f0063d319p-2, -0x1.58b1e0173f7bep-56},
    {0x1.73d5e00000000p-1, 0x1.478cd7b59b3e2p-2, 0x1.b7e1c4ce851e3p-58},
    {0x1.72c8a00000000p-1, 0x1.4a7361eecfc16p-2, 0x1.eaf64d8cc51afp-56},
    {0x1.71bce00000000p-1, 0x1.4d57e09efe723p-2, 0x1.b2f47aa38cecdp-56},
    {0x1.70b2a00000000p-1, 0x1.503a4dccb2222p-2, 0x1.764f71aeff01ap-57},
    {0x1.6fa9e00000000p-1, 0x1.531aa377eeff0p-2, -0x1.a53b7a75dfc46p-56},
    {0x1.6ea2800000000p-1, 0x1.55f934fa4494ap-2, 0x1.bc7c317b5d5a1p-58},
    {0x1.6d9cc00000000p-1, 0x1.58d549c6e0334p-2, 0x1.79843f2e60c1dp-56},
    {0x1.6c98600000000p-1, 0x1.5baf8ecaa1bf1p-2, -0x1.c8f2a2f2e0324p-56},
    {0x1.6b95800000000p-1, 0x1.5e87a48c296b6p-2, 0x1.d182a6b91a772p-56},
    {0x1.6a94000000000p-1, 0x1.615ddf4bec15cp-2, 0x1.f2a4845682037p-56},
    {0x1.6994000000000p+0, -0x1.619680db021ffp-2, 0x1.56f478aabdb68p-58},
    {0x1.6895400000000p+0, -0x1.5ec40c95c29a5p-2, 0x1.6728c4fce41f4p-56},
    {0x1.6798000000000p+0, -0x1.5bf3deb543132p-2, 0x1.34309ab274d8bp-60},
    {0x1.669c400000000p+0, -0x1.5925fd7111c12p-2, 0x1.d042e9afc5175p-58},
    {0x1.65a1c00000000p+0, -0x1.5659b7c6947ddp-2, -0x1.002579d1a233bp-56},
    {0x1.64a8a00000000p+0, -0x1.538f6e58f6937p-2, 0x1.1da7457567cd2p-56},
    {0x1.63b0c00000000p+0, -0x1.50c6ca911ad73p-2, -0x1.13468eb570e23p-56},
    {0x1.62ba600000000p+0, -0x1.4e0089fd8bab7p-2, 0x1.6543772dbb54ap-57},
    {0x1.61c5400000000p+0, -0x1.4b3bf9b267d20p-2, -0x1.5ca4691f40260p-57},
    {0x1.60d1800000000p+0, -0x1.48797b6958694p-2, 0x1.1ece6e36b2497p-58},
    {0x1.5fdf000000000p+0, -0x1.45b8b7a17de71p-2, -0x1.dbdf39eaef39cp-56},
    {0x1.5eede00000000p+0, -0x1.42fa109f61fdbp-2, 0x1.b6ecb2cd2174cp-57},
    {0x1.5dfe000000000p+0, -0x1.403d2e6ce9c54p-2, 0x1.096decea4166cp-56},
    {0x1.5d0f600000000p+0, -0x1.3d8215f946831p-2, 0x1.5db300ffbc88ap-56},
    {0x1.5c22000000000p+0, -0x1.3ac8cc38e5c57p-2, 0x1.f7ddf6b47a984p-56},
    {0x1.5b35e00000000p+0, -0x1.3811562564667p-2, -0x1.ed3f329e1c0a1p-56},
    {0x1.5a4b200000000p+0, -0x1.355c175d8217cp-2, 0x1.ecaf48876e6d9p-56},
    {0x1.5961800000000p+0, -0x1.32a857e511dfbp-2, -0x1.25236d88f30c0p-56},
    {0x1.5879200000000p+0, -0x1.2ff67b24ea7ccp-2, -0x1.0dc1b7e78fc34p-56},
    {0x1.5792000000000p+0, -0x1.2d46862adc1a6p-2, -0x1.7a2f6001eb87dp-56},
    {0x1.56ac000000000p+0, -0x1.2a981e69a3d9fp-2, -0x1.38d4f167c2fafp-56},
    {0x1.55c7400000000p+0, -0x1.27eba818d8c34p-2, 0x1.4402567980c21p-56},
    {0x1.54e3c00000000p+0, -0x1.25412854e4ccbp-2, -0x1.f75dd0d8c3a90p-57},
    {0x1.5401600000000p+0, -0x1.229843def6f49p-2, 0x1.01ac2d1ab94d6p-58},
    {0x1.5320200000000p+0, -0x1.1ff0ff1cf47a7p-2, 0x1.c4aebfbbe965bp-56},
    {0x1.5240200000000p+0, -0x1.1d4bbf596b9d4p-2, 0x1.d811a204d1cdap-57},
    {0x1.5161400000000p+0, -0x1.1aa828a38c4a2p-2, 0x1.790f9776de597p-56},
    {0x1.5083800000000p+0, -0x1.18063f6f17f4bp-2, 0x1.fd3e68d7e3495p-57},
    {0x1.4fa6e00000000p+0, -0x1.1566083455abbp-2, -0x1.32e53d9fef4c1p-56},
    {0x1.4ecb600000000p+0, -0x1.12c7877007059p-2, -0x1.8528c3c68409dp-56},
    {0x1.4df1000000000p+0, -0x1.102ac1a35cc1ap-2, -0x1.08808b509133ep-59},
    {0x1.4d17c00000000p+0, -0x1.0d8fbb53eb1d9p-2, -0x1.b22202c3e27c2p-56},
    {0x1.4c3fa00000000p+0, -0x1.0af6790b9ddedp-2, 0x1.ede250a4da1d5p-59},
    {0x1.4b68800000000p+0, -0x1.085e9c78ae13fp-2, 0x1.5e72970813644p-57},
    {0x1.4a92800000000p+0, -0x1.05c88c8d95036p-2, 0x1.8993f6313ad1dp-56},
    {0x1.49bda00000000p+0, -0x1.03344de105852p-2, -0x1.dedde9b43059bp-56},
    {0x1.48e9e00000000p+0, -0x1.00a1e50dd9d3ep-2, -0x1.b7ea0a3361610p-58},
    {0x1.4817200000000p+0, -0x1.fc21e5a61eae7p-3, 0x1.e6e8e3260d047p-58},
    {0x1.4745600000000p+0, -0x1.f702f62777938p-3, -0x1.eb56dff3240efp-58},
    {0x1.4674a00000000p+0, -0x1.f1e7036df7aa0p-3, -0x1.90dbf3320a9efp-57},
    {0x1.45a5000000000p+0, -0x1.eccede8fe7a46p-3, 0x1.93636d7c4e782p-58},
    {0x1.44d6800000000p+0, -0x1.e7ba90eb75dd1p-3, -0x1.21315f9c40d21p-59},
    {0x1.4408e00000000p+0, -0x1.e2a88f66b29dep-3, 0x1.3cff807148cd9p-57},
    {0x1.433c400000000p+0, -0x1.dd99ab2f6c6a2p-3, -0x1.71ad86be2bca7p-57},
    {0x1.4270c00000000p+0, -0x1.d88eb77b2ef64p-3, -0x1.606baeebe2fa7p-58},
    {0x1.41a6200000000p+0, -0x1.d38626471e445p-3, 0x1.c580d78885e59p-58},
    {0x1.40dca00000000p+0, -0x1.ce819697f0e74p-3, -0x1.152291a315c3ap-57},
    {0x1.4014000000000p+0, -0x1.c97f7879d44acp-3, -0x1.61a81c3c19c3dp-57},
    {0x1.3f4c600000000p+0, -0x1.c4809fc05c8c1p-3, -0x1.d30037e0d134ep-58},
    {0x1.3e85c00000000p+0, -0x1.bf85148675527p-3, 0x1.1c989d4959735p-57},
    {0x1.3dc0200000000p+0, -0x1.ba8cdeee4952ep-3, -0x1.9258663528dc0p-57},
    {0x1.3cfb600000000p+0, -0x1.b59738613a947p-3, -0x1.dd2b6004ac259p-57},
    {0x1.3c37a00000000p+0, -0x1.b0a4f6cfc0a21p-3, -0x1.283cc6fe71c79p-58},
    {0x1.3b74c00000000p+0, -0x1.abb552b169353p-3, 0x1.b59700645bff0p-57},
    {0x1.3ab2e00000000p+0, -0x1.a6c92304b6e75p-3, -0x1.40b3d94965698p-59},
    {0x1.39f1e00000000p+0, -0x1.a1df9f4f1b2aap-3, -0x1.a1bec12c1fc78p-57},
    {0x1.3931e00000000p+0, -0x1.9cf99f9ce0a0cp-3, 0x1.e1a7d43d95cb0p-57},
    {0x1.3872c00000000p+0, -0x1.98165a811a4abp-3, -0x1.770edd801a9afp-58},
    {0x1.37b4800000000p+0, -0x1.9335d6d5948a8p-3, 0x1.478eea7052f97p-57},
    {0x1.36f7400000000p+0, -0x1.8e58ee3ac0a1ep-3, -0x1.bdc471f02bb73p-57},
    {0x1.363ac00000000p+0, -0x1.897e0297b133dp-3, 0x1.bc7460ff3150fp-60},
    {0x1.357f400000000p+0, -0x1.84a6c0d9f50d4p-3, -0x1.ffab5ebe97b85p-57},
    {0x1.34c4a00000000p+0, -0x1.7fd25d359954fp-3, 0x1.ac0c3e649998bp-60},
    {0x1.340ae00000000p+0, -0x1.7b00dea513b3dp-3, 0x1.fa7b98a3532fap-58},
    {0x1.3351e00000000p+0, -0x1.763176e933595p-3, 0x1.c2755cc532517p-57},
    {0x1.3299e00000000p+0, -0x1.7165d70913985p-3, -0x1.70f90d2365fabp-57},
    {0x1.31e2c00000000p+0, -0x1.6c9d31520390dp-3, 0x1.3ef5b8cb061a5p-58},
    {0x1.312c600000000p+0, -0x1.67d6b61784cfbp-3, 0x1.5115c2a511793p-57},
    {0x1.3076e00000000p+0, -0x1.6313423333885p-3, 0x1.3f5527c687d25p-57},
    {0x1.2fc2400000000p+0, -0x1.5e52dcc4bfb35p-3, 0x1.1af90244cf2c4p-57},
    {0x1.2f0e800000000p+0, -0x1.59958cf1d52e8p-3, -0x1.f4d1236bf5a5fp-57},
    {0x1.2e5b800000000p+0, -0x1.54da81260f839p-3, 0x1.0225a2df99a76p-57},
    {0x1.2da9600000000p+0, -0x1.50229852f6794p-3, 0x1.a0c9003c182a3p-60},
    {0x1.2cf8200000000p+0, -0x1.4b6dd9afdf6f5p-3, -0x1.3c7e91f5069fap-57},
    {0x1.2c47800000000p+0, -0x1.46ba97f9f3ec6p-3, 0x1.d4336c1545846p-58},
    {0x1.2b97e00000000p+0, -0x1.420b67b40f2c0p-3, -0x1.fd81b8cfa15f3p-59},
    {0x1.2ae9000000000p+0, -0x1.3d5e9b26b969bp-3, -0x1.9dd151cf47c9fp-57},
    {0x1.2a3ae00000000p+0, -0x1.38b4382025c8dp-3, -0x1.e1c7259f82c51p-57},
    {0x1.298d800000000p+0, -0x1.340c447411275p-3, -0x1.1810f5636dc6ep-59},
    {0x1.28e1000000000p+0, -0x1.2f67a2bbc04f2p-3, 0x1.9f75cb6e39304p-57},
    {0x1.2835400000000p+0, -0x1.2ac57d15f549dp-3, -0x1.9a14b49e45857p-58},
    {0x1.278a400000000p+0, -0x1.2625d966ddf1ep-3, -0x1.d3a278d84f5fcp-57},
    {0x1.26e0000000000p+0, -0x1.2188bd9806263p-3, 0x1.f29fb75abd153p-60},
    {0x1.2636a00000000p+0, -0x1.1cef0e585286dp-3, 0x1.dcfe734e2d596p-59},
    {0x1.258de00000000p+0, -0x1.1857149bec4f1p-3, -0x1.1f70d307c8a34p-59},
    {0x1.24e6000000000p+0, -0x1.13c2945c38e33p-3, 0x1.fd223a132feb1p-57},
    {0x1.243ec00000000p+0, -0x1.0f2fd497cdfb5p-3, 0x1.a8091e861d8c4p-59},
    {0x1.2398600000000p+0, -0x1.0aa09b5266bf8p-3, -0x1.8cf73086a422cp-57},
    {0x1.22f2a00000000p+0, -0x1.06132d94d4587p-3, -0x1.3029704e15831p-59},
    {0x1.224da00000000p+0, -0x1.018871acf3c4ep-3, -0x1.499a9162e4028p-61},
    {0x1.21a9800000000p+0, -0x1.fa029fdb52370p-4, 0x1.9c86ed7b448b2p-58},
    {0x1.2105e00000000p+0, -0x1.f0f64f5d94cc0p-4, 0x1.5ed1c9e20da0bp-63},
    {0x1.2063200000000p+0, -0x1.e7f14b9a32b8bp-4, -0x1.a6221acae28fap-60},
    {0x1.1fc1000000000p+0, -0x1.def014d4622b1p-4, 0x1.4a97c0171e173p-58},
    {0x1.1f1fa00000000p+0, -0x1.d5f47cd91b47dp-4, -0x1.686c3c1107998p-60},
    {0x1.1e7f000000000p+0, -0x1.ccfe8ffee0860p-4, -0x1.18616de4085eep-59},
    {0x1.1ddf000000000p+0, -0x1.c40c9025a04e9p-4, -0x1.e2b64d030a547p-61},
    {0x1.1d3fc00000000p+0, -0x1.bb205236d3cecp-4, 0x1.4a6bae45134a5p-59},
    {0x1.1ca1400000000p+0, -0x1.b239e2a52e07cp-4, 0x1.8ec2f423e38dep-59},
    {0x1.1c03600000000p+0, -0x1.a957806caa445p-4, -0x1.6bb6ecf5f6af7p-58},
    {0x1.1b66200000000p+0, -0x1.a079351277c97p-4, -0x1.0c9b4039cb001p-58},
    {0x1.1ac9a00000000p+0, -0x1.97a0d9a4ca8b7p-4, -0x1.4485d51952ff5p-60},
    {0x1.1a2dc00000000p+0, -0x1.8eccaa3aeb5e0p-4, 0x1.cde36812ba12cp-60},
    {0x1.1992800000000p+0, -0x1.85fcb07500686p-4, 0x1.bc4fa08516cdep-60},
    {0x1.18f8000000000p+0, -0x1.7d32c87c261c9p-4, 0x1.d43b93e04c5dep-58},
    {0x1.185e200000000p+0, -0x1.746d2b82208dfp-4, -0x1.58df349c73df8p-61},
    {0x1.17c5000000000p+0, -0x1.6badb7c187e6ep-4, 0x1.85c7d85f0de99p-60},
    {0x1.172c800000000p+0, -0x1.62f2a47d70ff1p-4, -0x1.c8f5df1685448p-59},
    {0x1.1694800000000p+0, -0x1.5a3a2501ab233p-4, -0x1.ce2f09ca32e77p-58},
    {0x1.15fd400000000p+0, -0x1.5187ef225f07ep-4, 0x1.8ca53efb05a80p-58},
    {0x1.1566a00000000p+0, -0x1.48da373c2d54dp-4, -0x1.cbbc27d9af470p-59},
    {0x1.14d0c00000000p+0, -0x1.4032e0b40ef86p-4, -0x1.16534840aad16p-58},
    {0x1.143b600000000p+0, -0x1.378e437748082p-4, 0x1.ce3e9afbc2194p-61},
    {0x1.13a6a00000000p+0, -0x1.2eee41fb40298p-4, 0x1.c24908a498ad9p-60},
    {0x1.1312800000000p+0, -0x1.2652e63d8a057p-4, -0x1.d2f5816fef0ecp-58},
    {0x1.127f000000000p+0, -0x1.1dbc3a43cac43p-4, -0x1.055e475d7f782p-59},
    {0x1.11ec400000000p+0, -0x1.152c269bb0254p-4, -0x1.c847cac4c8a1cp-60},
    {0x1.115a000000000p+0, -0x1.0c9ef95ac20f7p-4, 0x1.56ebd78474341p-59},
    {0x1.10c8600000000p+0, -0x1.04169a1e6fb23p-4, -0x1.49935dcbc3c32p-58},
    {0x1.1037400000000p+0, -0x1.f7226317f5592p-5, 0x1.933125127e5e3p-59},
    {0x1.0fa6e00000000p+0, -0x1.e62517a0b5761p-5, -0x1.c8b4d0609ac81p-63},
    {0x1.0f17000000000p+0, -0x1.d52dde4059c5fp-5, -0x1.11d5675a72deap-59},
    {0x1.0e87c00000000p+0, -0x1.c4408e6f6bb0dp-5, -0x1.dc0b67b983105p-60},
    {0x1.0df9200000000p+0, -0x1.b35d3cb58a29bp-5, 0x1.5a84741d6a178p-59},
    {0x1.0d6b200000000p+0, -0x1.a283fda92fa4ap-5, -0x1.a4e5e1ceab6eep-59},
    {0x1.0cdda00000000p+0, -0x1.91b116efd5922p-5, 0x1.123cfb6a30ee2p-60},
    {0x1.0c50c00000000p+0, -0x1.80e8683d84f9cp-5, 0x1.fce3549f33e82p-59},
    {0x1.0bc4600000000p+0, -0x1.702633550e5fbp-5, 0x1.f133250e84da8p-61},
    {0x1.0b38a00000000p+0, -0x1.5f6e5c078ef33p-5, -0x1.95feb96026b13p-59},
    {0x1.0aad800000000p+0, -0x1.4ec0f734928cbp-5, 0x1.2983ff55b5300p-59},
    {0x1.0a22e00000000p+0, -0x1.3e1a40ca01f52p-5, 0x1.842876e934bc7p-59},
    {0x1.0998c00000000p+0, -0x1.2d7a47c3c434dp-5, 0x1.cb6dea62b793bp-59},
    {0x1.090f400000000p+0, -0x1.1ce4f82bc17a9p-5, 0x1.c54046ba0fba2p-59},
    {0x1.0886600000000p+0, -0x1.0c5a6719d788fp-5, -0x1.3e1c971d5a67bp-59},
    {0x1.07fe000000000p+0, -0x1.f7ad9167647d6p-6, 0x1.d264f338f9be1p-61},
    {0x1.0776200000000p+0, -0x1.d6b45859724aep-6, 0x1.abedac977b591p-60},
    {0x1.06eec00000000p+0, -0x1.b5c9418b60d84p-6, -0x1.357381ed80fa7p-63},
    {0x1.0668000000000p+0, -0x1.94f4399a17c75p-6, -0x1.dac1798dbc074p-60},
    {0x1.05e1e00000000p+0, -0x1.74356b3cea95ap-6, -0x1.325d7e14cd1d7p-61},
    {0x1.055c200000000p+0, -0x1.537d5545f1aa8p-6, -0x1.9b24235f9d091p-61},
    {0x1.04d7000000000p+0, -0x1.32dbbea131f02p-6, 0x1.a6f8d0a65c38ap-60},
    {0x1.0452600000000p+0, -0x1.1248f4550782bp-6, -0x1.8048f30e77d0bp-62},
    {0x1.03ce400000000p+0, -0x1.e38a2b032bac8p-7, 0x1.1b2e1f1e8f7cap-61},
    {0x1.034ac00000000p+0, -0x1.a2b04ec1459dep-7, -0x1.a661427282f11p-62},
    {0x1.02c7a00000000p+0, -0x1.61e5028b4dd05p-7, -0x1.d84654e8a555bp-65},
    {0x1.0245200000000p+0, -0x1.21482539ea208p-7, 0x1.b52f7ee1d5393p-61},
    {0x1.01c3200000000p+0, -0x1.c19453b0ab0b9p-8, 0x1.c681f85c5e247p-63},
    {0x1.0141a00000000p+0, -0x1.40d69f4725fe0p-8, -0x1.13f13476a1d15p-70},
    {0x1.00c0a00000000p+0, -0x1.80af5827a723dp-9, -0x1.611ec44616b91p-67},
    {0x1.0000000000000p+0, 0.0, 0.0},
};

// ln2 / 64 in three parts, the first two with 36 significant bits so that k times them
// is exact for |k| < 2^17, and the rest of it after the first part as one double.
constexpr double kLn2By64[3] = {0x1.62e42fefa0000p-7, 0x1.cf79abc9e0000p-46, 0x1.d9cc01f97b57ap-85};
constexpr double kLn2By64Rest = 0x1.cf79abc9e3b3ap-46;
constexpr double kInvLn2x64 = 0x1.71547652b82fep+6;
// ln2 in three parts, the first two with 42 significant bits (exact times any exponent),
// and the rest after the first part as one double.
constexpr double kLn2[3] = {0x1.62e42fefa3800p-1, 0x1.ef35793c76000p-45, 0x1.cc01f97b57a08p-87};
constexpr double kLn2Rest = 0x1.ef35793c76730p-45;
constexpr Double2 kInvLn10 = {0x1.bcb7b1526e50ep-2, 0x1.95355baaafad3p-57};

// 1/n! for n = 3, 4, 5, 7, 9 as hi + lo, and for the higher terms as doubles.
constexpr Double2 kInvFactorial3 = {0x1.5555555555555p-3, 0x1.5555555555555p-57};
constexpr Double2 kInvFactorial4 = {0x1.5555555555555p-5, 0x1.5555555555555p-59};
constexpr Double2 kInvFactorial5 = {0x1.1111111111111p-7, 0x1.1111111111111p-63};
constexpr Double2 kInvFactorial7 = {0x1.a01a01a01a01ap-13, 0x1.a01a01a01a01ap-73};
constexpr Double2 kInvFactorial9 = {0x1.71de3a556c734p-19, -0x1.c154f8ddc6c00p-73};
constexpr double kInvFactorial6 = 0x1.6c16c16c16c17p-10;
constexpr double kInvFactorial8 = 0x1.a01a01a01a01ap-16;
constexpr double kInvFactorial10 = 0x1.27e4fb7789f5cp-22;
constexpr double kInvFactorial11 = 0x1.ae64567f544e4p-26;
constexpr double kInvFactorial13 = 0x1.6124613a86d09p-33;
constexpr double kInvFactorial15 = 0x1.ae7f3e733b81fp-41;
constexpr double kInvFactorial17 = 0x1.952c77030ad4ap-49;
constexpr double kInvFactorial19 = 0x1.2f49b46814157p-57;

// 1/n for n = 3..7 as hi + lo (1/4 is exact).
constexpr Double2 kThird = {0x1.5555555555555p-2, 0x1.5555555555555p-56};
constexpr Double2 kFifth = {0x1.999999999999ap-3, -0x1.999999999999ap-57};
constexpr Double2 kSixth = {0x1.5555555555555p-3, 0x1.5555555555555p-57};
constexpr Double2 kSeventh = {0x1.2492492492492p-3, 0x1.2492492492492p-57};

// The error bound of the fast exponential, relative, with a margin of 2^3.5 over the
// largest error measured against the double-double evaluation over 10^7 arguments.
constexpr double kExpFastError = 0x1p-63;

// exp(z) = result * 2^scale, |z| < 1400, the result in [1, 2) up to rounding.
Double2 exp_core(Double2 z, int& scale)
{
    const double kd = nearest_integer(z.hi * kInvLn2x64);
    const int k = static_cast<int>(kd);
    const int j = k & 63;
    scale = (k - j) / 64;
    // z - k ln2/64: the first difference is exact (the two are within a factor 2).
    Double2 r = two_sum(z.hi - kd * kLn2By64[0], -kd * kLn2By64[1]);
    r = r - two_product(kd, kLn2By64[2]);
    r = r + z.lo;
    // expm1(r) = r + r^2 (1/2 + r/3! + r^2/4! + ...), |r| <= ln2/128 + |z.lo|
    double q = kInvFactorial11;
    q = q * r.hi + kInvFactorial10;
    q = q * r.hi + kInvFactorial9.hi;
    q = q * r.hi + kInvFactorial8;
    q = q * r.hi + kInvFactorial7.hi;
    q = q * r.hi + kInvFactorial6;
    Double2 s = r * q + kInvFactorial5;
    s = r * s + kInvFactorial4;
    s = r * s + kInvFactorial3;
    s = r * s + 0.5;
    const Double2 expm1 = r + (r * r) * s;
    const Double2 t = kExp2Table[j];
    return t + t * expm1;
}

// exp(z + z_lo) = result * 2^scale to about 2^-66 relative (kExpFastError with its
// margin), |z| < 1400 and |z_lo| <= ulp(z) / 2; the result in [1, 2) up to rounding.
Double2 exp_fast(double z, double z_lo, int& scale)
{
    const double kd = nearest_integer(z * kInvLn2x64);
    const int k = static_cast<int>(kd);
    const int j = k & 63;
    scale = (k - j) / 64;
    Double2 r = two_sum(z - kd * kLn2By64[0], -kd * kLn2By64Rest);
    if (z_lo != 0) r = two_sum(r.hi, r.lo + z_lo);
    const double rh = r.hi;
    // expm1(r) = r + r^2 (1/2 + r/3! + ... + r^5/7!) + the low part of r
    const double poly =
        rh * rh *
        (0.5 +
         rh * (kInvFactorial3.hi +
               rh * (kInvFactorial4.hi + rh * (kInvFactorial5.hi + rh * (kInvFactorial6 + rh * kInvFactorial7.hi)))));
    const Double2 t = kExp2Table[j];
    const Double2 p = product_parts(t.hi, rh);
    const Double2 s = fast_two_sum(t.hi, p.hi);
    return fast_two_sum(s.hi, s.lo + (p.lo + (t.lo + t.hi * (r.lo + poly) + t.lo * rh)));
}

// exp(x) for |x| <= 44 as hi + lo, the scale applied (exactly).
Double2 exp_small(double x)
{
    int scale;
    const Double2 e = exp_core({x, 0}, scale);
    const double p = power_of_two(scale);
    return {e.hi * p, e.lo * p};
}

// x = 2^e * (1 + r) / c, with c from the table for x's mantissa and r exact as hi + lo.
struct LogReduction {
    int e;
    Double2 r;
    const LogEntry* entry;
};

LogReduction reduce_for_log(double x)  // x positive and finite
{
    std::uint64_t b = bits_of(x);
    int e = 0;
    if (b < (std::uint64_t{1} << 52)) {
        b = bits_of(x * 0x1p54);
        e = -54;
    }
    e += static_cast<int>(b >> 52) - 1023;
    const int i = static_cast<int>((b >> 44) & 255);
    std::uint64_t mantissa = (b & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{0x3ff} << 52);
    if (i >= 106) {  // mantissa >= sqrt(2): take half of it
        mantissa -= std::uint64_t{1} << 52;
        ++e;
    }
    const LogEntry& entry = kLogTable[i];
    // m c - 1 = (m_hi c - 1) + m_lo c, each part exact
    const Double2 m = split(from_bits(mantissa));
    return {e, two_sum(m.hi * entry.c - 1, m.lo * entry.c), &entry};
}

// 2^e's log, -log(c) and log1p(r) summed in doubles. Its error (the powers of r in
// doubles, the tables' and ln2's last parts) is below log_fast_error.
Double2 log_fast(const LogReduction& x)
{
    const double rh = x.r.hi;
    const double rl = x.r.lo;
    const Double2 square = product_parts(rh, rh);
    // log1p(r) = r - r^2/2 + r^3 (1/3 - r/4 + r^2/5 - ...)
    const double cubic =
        rh * rh * rh *
        (kThird.hi -
         rh * (0.25 - rh * (kFifth.hi - rh * (kSixth.hi - rh * (kSeventh.hi - rh * (0.125 - rh * (0x1.c71c71c71c71cp-4 -
                                                                                                  rh * 0.1)))))));
    const double e = x.e;
    const Double2 a = fast_two_sum(e * kLn2[0], x.entry->hi);
    const Double2 b = two_sum(a.hi, rh);
    const Double2 c = two_sum(b.hi, -0.5 * square.hi);
    const double lo = a.lo + b.lo + c.lo + (e * kLn2Rest + x.entry->lo + rl - 0.5 * square.lo - rl * rh + cubic);
    return fast_two_sum(c.hi, lo);
}

// A bound on log_fast's absolute error, with a margin of 2^3 over the largest error
// measured against log_accurate over 10^7 arguments.
double log_fast_error(const LogReduction& x, double log)
{
    return std::fabs(x.r.hi) * 0x1p-65 + std::fabs(log) * 0x1p-88;
}

// The same in double-double: about 2^-104 relative.
Double2 log_accurate(const LogReduction& x)
{
    const Double2 r = x.r;
    // log1p(r) = r - r^2 (1/2 - r/3 + r^2/4 - ... + r^13/15)
    double q = 0x1.1111111111111p-4;
    q = 0x1.2492492492492p-4 - r.hi * q;
    q = 0x1.3b13b13b13b14p-4 - r.hi * q;
    q = 0x1.5555555555555p-4 - r.hi * q;
    q = 0x1.745d1745d1746p-4 - r.hi * q;
    q = 0x1.999999999999ap-4 - r.hi * q;
    q = 0x1.c71c71c71c71cp-4 - r.hi * q;
    q = 0.125 - r.hi * q;
    Double2 s = kSeventh - r * q;
    s = kSixth - r * s;
    s = kFifth - r * s;
    s = Double2{0.25, 0} - r * s;
    s = kThird - r * s;
    s = Double2{0.5, 0} - r * s;
    const Double2 log1p = r - (r * r) * s;
    const double e = x.e;
    const Double2 powers = fast_two_sum(e * kLn2[0], e * kLn2[1]) + e * kLn2[2];
    return (powers + Double2{x.entry->hi, x.entry->lo}) + log1p;
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// sinh(a) = a + a^3/3! + ... + a^19/19! for 0 <= a < 1/8.
Double2 sinh_series(double a)
{
    const Double2 t = two_product(a, a);
    double q = kInvFactorial19;
    q = q * t.hi + kInvFactorial17;
    q = q * t.hi + kInvFactorial15;
    q = q * t.hi + kInvFactorial13;
    q = q * t.hi + kInvFactorial11;
    Double2 s = t * q + kInvFactorial9;
    s = t * s + kInvFactorial7;
    s = t * s + kInvFactorial5;
    s = t * s + kInvFactorial3;
    return (t * a) * s + a;
}

// Is y an integer, and an odd one?
bool is_integer(double y) { return std::floor(y) == y; }
bool is_odd_integer(double y)
{
    if (!(std::fabs(y) < 0x1p53) || !is_integer(y)) return false;
    return (static_cast<std::int64_t>(y) & 1) != 0;
}

// x^y for x > 0 when the power is exactly a double or exactly halfway between two
// (which no approximation can round): x an integer power of two, or an odd mantissa
// whose integer power has at most 54 bits, after taking square roots while y is not
// an integer and x a perfect square.
bool exact_power(double x, double y, double& result)
{
    for (int roots = 0; !is_integer(y); ++roots) {
        if (roots == 6) return false;
        // scaled by 2^600 where the exact square's low part would fall below the normal range
        const bool tiny = x < 0x1p-900;
        const double scaled = tiny ? x * 0x1p600 : x;
        const double root = std::sqrt(scaled);
        const Double2 square = two_product(root, root);
        if (square.hi != scaled || square.lo != 0) return false;
        x = tiny ? root * 0x1p-300 : root;
        y *= 2;
    }
    std::uint64_t b = bits_of(x);
    int e = 0;
    if (b < (std::uint64_t{1} << 52)) {
        b = bits_of(x * 0x1p54);
        e = -54;
    }
    std::uint64_t mantissa = (b & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    e += static_cast<int>(b >> 52) - 1075;
    while ((mantissa & 1) == 0) {
        mantissa >>= 1;
        ++e;
    }
    if (mantissa == 1) {  // 2^(e y)
        const double p = e * y;
        if (p >= 1024)
            result = kInfinity;
        else if (p <= -1075)
            result = 0;  // 2^-1075 is a tie and goes to even, zero
        else
            result = scale_round({1, 0}, static_cast<int>(p));
        return true;
    }
    if (!(y > 0 && y <= 34)) return false;  // 3^35 has more than 54 bits
    std::uint64_t power = 1;
    for (int i = 0; i < static_cast<int>(y); ++i) {
        if (power > (std::uint64_t{1} << 54) / mantissa) return false;
        power *= mantissa;
    }
    const int scale = e * static_cast<int>(y);
    if (scale > 1100 || scale < -1200) return false;
    // power < 2^54 exactly as hi + lo, then one rounding with the scale
    const double hi = static_cast<double>(static_cast<std::int64_t>(power >> 1)) * 2;
    const Double2 v = fast_two_sum(hi, static_cast<double>(power & 1));
    const int shift = exponent_of(v.hi);
    result = scale_round({v.hi * power_of_two(-shift), v.lo * power_of_two(-shift)}, scale + shift);
    return true;
}

// x^y for x positive and finite, y finite and not 0; negative when the sign says so.
double positive_power(double x, double y, bool negative)
{
    const double overflow = negative ? -kInfinity : kInfinity;
    const double underflow = negative ? -0.0 : 0.0;
    if (x == 1) return negative ? -1.0 : 1.0;
    if (std::fabs(y) > 0x1p900) return (x < 1) == (y > 0) ? underflow : overflow;
    const LogReduction reduced = reduce_for_log(x);
    Double2 l = log_fast(reduced);
    const double product = y * l.hi;
    if (product > 1500) return overflow;
    if (product < -1500) return underflow;
    if (std::fabs(product) < 0x1p-60) return negative ? -1.0 : 1.0;
    // y log(x) as hi + lo, to 2^-104 relative
    Double2 p = product_parts(y, l.hi);
    Double2 z = fast_two_sum(p.hi, p.lo + y * l.lo);
    if (z.hi > 710) return overflow;
    if (z.hi < -746) return underflow;
    int scale;
    Double2 v = exp_fast(z.hi, z.lo, scale);
    // the logarithm's error times y is an absolute one of z, so a relative one of v
    const double err =
        v.hi * (kExpFastError + std::fabs(y) * log_fast_error(reduced, l.hi) + std::fabs(z.hi) * 0x1p-100);
    if (negative) v = -v;
    if (scale >= -1021 && rounds_surely(v.hi, v.lo, err)) return scale_round(v, scale);
    double exact;
    if (exact_power(x, y, exact)) return negative ? -exact : exact;
    l = log_accurate(reduced);
    p = two_product(y, l.hi);
    z = fast_two_sum(p.hi, p.lo + y * l.lo);
    v = exp_core(z, scale);
    if (negative) v = -v;
    return scale_round(v, scale);
}

// 1/v as hi + lo, to about 2^-100 relative.
Double2 reciprocal(Double2 v)
{
    const double q = 1 / v.hi;
    const Double2 p = two_product(v.hi, q);
    return fast_two_sum(q, (((1 - p.hi) - p.lo) - v.lo * q) * q);
}

Double2 half(Double2 v) { return {0.5 * v.hi, 0.5 * v.lo}; }

// sinh, cosh and tanh from e = e^a and its reciprocal (e2 = e^2a for tanh).
Double2 sinh_of_exp(Double2 e, Double2 reciprocal) { return half(e - reciprocal); }
Double2 cosh_of_exp(Double2 e, Double2 reciprocal) { return half(e + reciprocal); }
Double2 tanh_of_exp(Double2 e2)
{
    const Double2 q = reciprocal(e2 + 1.0);
    return Double2{1, 0} - Double2{2 * q.hi, 2 * q.lo};  // 1 - 2 / (e^2a + 1)
}

// e^a / 2 for a > 40, where e^-a / 2 lies below its last place.
double half_exp(double a)
{
    int scale;
    Double2 e = exp_fast(a, 0, scale);
    if (!rounds_surely(e.hi, e.lo, e.hi * kExpFastError)) e = exp_core({a, 0}, scale);
    return scale_round(e, scale - 1);
}

// exp(a) as hi + lo for |a| <= 44, to about 2^-66 relative (kExpFastError).
Double2 exp_fast_scaled(double a)
{
    int scale;
    const Double2 e = exp_fast(a, 0, scale);
    const double f = power_of_two(scale);
    return {e.hi * f, e.lo * f};
}

// a + a^3 (c + tail) for |a| < 1/8 and t = a^2 exactly, to about 2^-70 relative.
Double2 add_cubic(double a, Double2 t, Double2 c, double tail)
{
    const Double2 cube = two_product(a, t.hi);
    const Double2 p = two_product(cube.hi, c.hi);
    const Double2 s = fast_two_sum(a, p.hi);
    return fast_two_sum(s.hi, s.lo + (p.lo + cube.hi * (c.lo + tail) + (cube.lo + a * t.lo) * c.hi));
}

// Coefficients of tanh(a) = a + a^3 (c0 + c1 a^2 + c2 a^4 + ...), from mpmath's series.
constexpr Double2 kTanh0 = {-0x1.5555555555555p-2, -0x1.5555555555555p-56};
constexpr double kTanh[9] = {0x1.1111111111111p-3,  -0x1.ba1ba1ba1ba1cp-5,  0x1.664f4882c10fap-6,
                             -0x1.226e355e6c23dp-7, 0x1.d6d3d0e157de0p-9,   -0x1.7da36452b75e3p-10,
                             0x1.3558248036744p-11, -0x1.f57d7734d1664p-13, 0x1.967e18afcafadp-14};

// The relative error bound of the fast series for sinh and tanh below 1/8.
constexpr double kSeriesFastError = 0x1p-64;

}  // namespace

double exp(double x)
{
    if (std::isnan(x)) return x + x;
    if (x > 710) return kInfinity;
    if (x < -746) return 0;
    if (std::fabs(x) < 0x1p-27) return one_plus({x, x * x * (0.5 + x * kInvFactorial3.hi)});
    int scale;
    const Double2 v = exp_fast(x, 0, scale);
    if (scale >= -1021 && rounds_surely(v.hi, v.lo, v.hi * kExpFastError)) return scale_round(v, scale);
    const Double2 accurate = exp_core({x, 0}, scale);
    return scale_round(accurate, scale);
}

double log(double x)
{
    if (std::isnan(x)) return x + x;
    if (x == 0) return -kInfinity;
    if (x < 0) return kNaN;
    if (x == kInfinity) return x;
    const LogReduction reduced = reduce_for_log(x);
    const Double2 v = log_fast(reduced);
    if (rounds_surely(v.hi, v.lo, log_fast_error(reduced, v.hi))) return v.hi + v.lo;
    return dd::to_double(log_accurate(reduced));
}

double log10(double x)
{
    if (std::isnan(x)) return x + x;
    if (x == 0) return -kInfinity;
    if (x < 0) return kNaN;
    if (x == kInfinity) return x;
    const LogReduction reduced = reduce_for_log(x);
    const Double2 l = log_fast(reduced);
    const Double2 v = l * kInvLn10;
    if (rounds_surely(v.hi, v.lo, log_fast_error(reduced, l.hi) * 0.5 + std::fabs(v.hi) * 0x1p-100)) return v.hi + v.lo;
    return dd::to_double(log_accurate(reduced) * kInvLn10);
}

double pow(double x, double y)
{
    if (y == 0 || x == 1) return 1;
    if (std::isnan(x) || std::isnan(y)) return x + y;
    const bool odd = is_odd_integer(y);
    if (std::isinf(y)) {
        const double a = std::fabs(x);
        if (a == 1) return 1;
        return (a < 1) == (y > 0) ? 0 : kInfinity;
    }
    if (x == 0) {
        if (y < 0) return odd ? std::copysign(kInfinity, x) : kInfinity;
        return odd ? x : 0;
    }
    if (std::isinf(x)) {
        if (x > 0) return y < 0 ? 0 : kInfinity;
        if (y < 0) return odd ? -0.0 : 0;
        return odd ? -kInfinity : kInfinity;
    }
    if (x < 0) {
        if (!is_integer(y)) return kNaN;
        return positive_power(-x, y, odd);
    }
    return positive_power(x, y, false);
}

double sinh(double x)
{
    const double a = std::fabs(x);
    if (std::isnan(x)) return x + x;
    if (!(a < 711)) return std::copysign(kInfinity, x);  // as from 710.48 on
    if (a < 0x1p-26) return x;
    if (a > 40) return std::copysign(half_exp(a), x);
    if (a < 0.125) {
        const Double2 t = two_product(a, a);
        const double tail =
            t.hi * (kInvFactorial5.hi +
                    t.hi * (kInvFactorial7.hi +
                            t.hi * (kInvFactorial9.hi + t.hi * (kInvFactorial11 + t.hi * kInvFactorial13))));
        const Double2 s = add_cubic(a, t, kInvFactorial3, tail);
        if (rounds_surely(s.hi, s.lo, s.hi * kSeriesFastError)) return std::copysign(s.hi + s.lo, x);
        return std::copysign(dd::to_double(sinh_series(a)), x);
    }
    // e^a's and e^-a's relative errors d give (e^a + e^-a) d / 2 < (sinh(a) + 1) d
    const Double2 s = sinh_of_exp(exp_fast_scaled(a), exp_fast_scaled(-a));
    if (rounds_surely(s.hi, s.lo, (s.hi + 1) * kExpFastError)) return std::copysign(s.hi + s.lo, x);
    const Double2 e = exp_small(a);
    return std::copysign(dd::to_double(sinh_of_exp(e, reciprocal(e))), x);
}

double cosh(double x)
{
    const double a = std::fabs(x);
    if (std::isnan(x)) return x + x;
    if (!(a < 711)) return kInfinity;
    if (a < 0x1p-20) {  // 1 + a^2/2 + a^4/24
        const Double2 square = two_product(a, a);
        return one_plus({0.5 * square.hi, 0.5 * square.lo + square.hi * square.hi * kInvFactorial4.hi});
    }
    if (a > 40) return half_exp(a);
    const Double2 c = cosh_of_exp(exp_fast_scaled(a), exp_fast_scaled(-a));
    if (rounds_surely(c.hi, c.lo, c.hi * kExpFastError)) return c.hi + c.lo;
    const Double2 e = exp_small(a);
    return dd::to_double(cosh_of_exp(e, reciprocal(e)));
}

double tanh(double x)
{
    const double a = std::fabs(x);
    if (std::isnan(x)) return x + x;
    if (a > 22) return std::copysign(1.0, x);
    if (a < 0x1p-27) return x;
    if (a < 0.125) {
        const Double2 t = two_product(a, a);
        double tail = kTanh[8];
        for (int i = 7; i >= 0; --i) tail = tail * t.hi + kTanh[i];
        const Double2 s = add_cubic(a, t, kTanh0, tail * t.hi);
        if (rounds_surely(s.hi, s.lo, s.hi * kSeriesFastError)) return std::copysign(s.hi + s.lo, x);
        const Double2 series = sinh_series(a);
        return std::copysign(dd::to_double(series / (exp_small(a) - series)), x);
    }
    // e^2a's relative error d gives below 2 d / (e^2a + 1) = (1 - tanh(a)) d
    const Double2 t = tanh_of_exp(exp_fast_scaled(2 * a));
    if (rounds_surely(t.hi, t.lo, (1 - t.hi) * kExpFastError + t.hi * 0x1p-100)) return std::copysign(t.hi + t.lo, x);
    return std::copysign(dd::to_double(tanh_of_exp(exp_small(2 * a))), x);
}

}  // namespace talvo::elementary
