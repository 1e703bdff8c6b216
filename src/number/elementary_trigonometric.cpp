// Sine, cosine, tangent and their inverses of doubles from IEEE double operations alone.
//
// The trigonometric functions reduce their argument to r = x - k pi/2, |r| <= pi/4, then
// write r = j/64 + t and take sin and cos of j/64 from a table and of t from Taylor
// polynomials. The inverse functions reduce to the arc tangent of a quotient n/d in
// [0, 1]: atan(n/d) = atan(a) + atan((n - a d) / (d + a n)), a = j/64 from a table (the
// arc sine and cosine to atan(s/c), c = sqrt(1 - s^2); their quick way instead takes
// a + asin(s cos a - c sin a)).
//
// Each result is computed twice at most. The quick way keeps the leading terms exact
// (Dekker's products, exact sums) and the small ones in double, so that its error stays
// below 2^-63 of the result (the rounding of the small terms' sum, up to 2^-14 of the
// result, dominates); the result is kept when every value within 2^-61 of it rounds to
// the same double. Otherwise (about one argument in 200) the exact way computes it again
// in double-double throughout, to about 2^-100, and rounds that. Its reduction is exact
// integer arithmetic on the bits of x and of 2/pi: the fraction of x 2/pi is known to at
// least 128 bits past its leading one, where the doubles nearest multiples of pi/2 have
// at most about 62 leading zero bits. The quick reduction, for x below 2^20, uses pi/2 in
// three parts and leaves the rest (r below 2^-25) to the exact one.
//
// The tables were made with mpmath at 2000 bits: the 32-bit words of the binary
// fraction of 2/pi, and sin, cos and atan of j/64 rounded to double-double (the double
// nearest, then the double nearest the rest).
#include "number/elementary.h"

#include "number/double_double.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace talvo::elementary {

namespace {

using dd::Double2;

// 2/pi = sum of kTwoOverPi[i] 2^(-32 (i + 1)).
constexpr std::uint32_t kTwoOverPi[] = {
    0xa2f9836e, 0x4e441529, 0xfc2757d1, 0xf534ddc0, 0xdb629599, 0x3c439041, 0xfe5163ab, 0xdebbc561,
    0xb7246e3a, 0x424dd2e0, 0x06492eea, 0x09d1921c, 0xfe1deb1c, 0xb129a73e, 0xe88235f5, 0x2ebb4484,
    0xe99c7026, 0xb45f7e41, 0x3991d639, 0x835339f4, 0x9c845f8b, 0xbdf9283b, 0x1ff897ff, 0xde05980f,
    0xef2f118b, 0x5a0a6d1f, 0x6d367ecf, 0x27cb09b7, 0x4f463f66, 0x9e5fea2d, 0x7527bac7, 0xebe5f17b,
    0x3d0739f7, 0x8a5292ea, 0x6bfb5fb1, 0x1f8d5d08, 0x56033046, 0xfc7b6bab, 0xf0cfbc20, 0x9af4361d,
};

struct SinCos {
    Double2 sin;
    Double2 cos;
};
// sin and cos of j/64, j = 0 .. 50.
constexpr SinCos kSinCosTable[] = {
    {{0x0.0p+0, 0x0.0p+0}, {0x1.0000000000000p+0, 0x0.0p+0}},
    {{0x1.fffaaaaeeeed5p-7, -0x1.2ab639a9f0776p-63}, {0x1.fff000155549fp-1, 0x1.28a28a03a5ef3p-55}},
    {{0x1.ffeaaaeeee86fp-6, -0x1.cd406fb224ae2p-60}, {0x1.ffc00155527d3p-1, -0x1.3b54492d89b5bp-55}},
    {{0x1.7fdc01032fba9p-5, -0x1.599bdf46e997ap-59}, {0x1.ff7006bfdf99fp-1, -0x1.8b3b560648d5fp-56}},
    {{0x1.ffaaaeeed4edbp-5, -0x1.2d16d32684b69p-59}, {0x1.ff0015549f4d3p-1, 0x1.328387b99426fp-55}},
    {{0x1.3facb12d1755bp-4, -0x1.921915299468bp-58}, {0x1.fe7034129ef6fp-1, -0x1.cbf4337c96f97p-57}},
    {{0x1.7f701032550e4p-4, 0x1.afc2d1800501ap-60}, {0x1.fdc06bf7e6b9bp-1, 0x1.31902b535f8dbp-55}},
    {{0x1.bf1b78568391dp-4, 0x1.e91841dea4cc8p-58}, {0x1.fcf0c800e99b1p-1, 0x1.ea3d786d186acp-57}},
    {{0x1.feaaeee86ee36p-4, -0x1.afcb2bcc6f03bp-59}, {0x1.fc015527d5bd3p-1, 0x1.b68f35094efb8p-55}},
    {{0x1.1f0d3d7afceafp-3, -0x1.6ef95099769a5p-57}, {0x1.faf22263c4bd3p-1, -0x1.52ace133a2769p-58}},
    {{0x1.3eb312c5d66cbp-3, 0x1.47d666b66cb91p-57}, {0x1.f9c340a7cc428p-1, 0x1.c5b6b063b7462p-55}},
    {{0x1.5e44fcfa126f3p-3, -0x1.6f443063f89b6p-57}, {0x1.f874c2e1eecf6p-1, -0x1.c6514e1332b16p-55}},
    {{0x1.7dc102fbaf2b5p-3, 0x1.5ab50e23c97c3p-59}, {0x1.f706bdf9ece1cp-1, -0x1.698c80c36dcb4p-55}},
    {{0x1.9d252d0cec312p-3, 0x1.9c43d80b1137dp-58}, {0x1.f57948cff6797p-1, 0x1.e3a0d3e03b1d4p-57}},
    {{0x1.bc6f84edc6199p-3, 0x1.9c1a56a7b0cabp-57}, {0x1.f3cc7c3b3d16ep-1, -0x1.21a3ad28a3494p-57}},
    {{0x1.db9e15fb5a5d0p-3, -0x1.32e20d6cc6fc2p-57}, {0x1.f20073086649fp-1, 0x1.b940416c1984bp-56}},
    {{0x1.faaeed4f31577p-3, -0x1.15d88508e32b8p-57}, {0x1.f01549f7deea1p-1, 0x1.d3c1e99e5cafdp-55}},
    {{0x1.0cd00cef36436p-2, -0x1.9fb0a0c93e2b4p-56}, {0x1.ee0b1fbc0f11cp-1, -0x1.bfd2380bbc3b1p-59}},
    {{0x1.1c37d64c6b876p-2, 0x1.46076fe0dcff4p-56}, {0x1.ebe214f76efa8p-1, -0x1.02f9f12ba543ep-55}},
    {{0x1.2b8ddc43eb49fp-2, 0x1.1553899f2d807p-57}, {0x1.e99a4c3a7cd83p-1, -0x1.2264b1bc53ce8p-55}},
    {{0x1.3ad129769d3d8p-2, 0x1.03d550487839ap-63}, {0x1.e733ea0193d40p-1, -0x1.6428b3546ce13p-55}},
    {{0x1.4a00c9b0f3d20p-2, 0x1.823ba6bb08eadp-56}, {0x1.e4af14b2a449cp-1, -0x1.68ca02e8a6833p-55}},
    {{0x1.591bc9fa2f597p-2, 0x1.7c74bac3fe0cbp-57}, {0x1.e20bf49acd6c1p-1, -0x1.660aec7ef636bp-58}},
    {{0x1.682138a38d7f7p-2, -0x1.d889202444aadp-56}, {0x1.df4ab3ebd875ep-1, -0x1.e2d8a7e6736c4p-55}},
    {{0x1.7710255764214p-2, -0x1.6ead7314bb6cep-57}, {0x1.dc6b7eb995912p-1, 0x1.4b364776dcd35p-58}},
    {{0x1.85e7a12826949p-2, 0x1.8a40e9b5face0p-56}, {0x1.d96e82f71a9dcp-1, 0x1.ff61bd5d2039dp-55}},
    {{0x1.94a6be9f546c5p-2, -0x1.69ce13e683f58p-56}, {0x1.d653f073e4040p-1, -0x1.76236434bec37p-55}},
    {{0x1.a34c91cc50ccap-2, -0x1.a310e3b50cecdp-58}, {0x1.d31bf8d8d7c06p-1, 0x1.e60dd3089cbddp-56}},
    {{0x1.b1d8305321617p-2, -0x1.ae242cb99f519p-56}, {0x1.cfc6cfa52ad9fp-1, 0x1.8b5b5508f2a0dp-55}},
    {{0x1.c048b17b140a3p-2, 0x1.19fe6757e9fa7p-57}, {0x1.cc54aa2b2972ep-1, 0x1.4ee162ba83a98p-57}},
    {{0x1.ce9d2e3d4a51fp-2, -0x1.2fc8a12dae298p-57}, {0x1.c8c5bf8ce1a84p-1, 0x1.ab3d1a1590123p-56}},
    {{0x1.dcd4c15329c9ap-2, 0x1.0d4c6e171fd9ap-56}, {0x1.c51a48b8b175ep-1, -0x1.1bbb43b9aa880p-57}},
    {{0x1.eaee8744b05f0p-2, -0x1.789b43c9b027dp-58}, {0x1.c1528065b7d50p-1, -0x1.892111312e828p-55}},
    {{0x1.f8e99e76abc97p-2, 0x1.9d950af2d00a3p-58}, {0x1.bd6ea310294f5p-1, 0x1.31bbcc88c109dp-56}},
    {{0x1.0362939c69955p-1, -0x1.2d8cd78397b01p-55}, {0x1.b96eeef58840ep-1, 0x1.45a3cc78fade0p-58}},
    {{0x1.0a4021e9e1001p-1, -0x1.6f643a13914f6p-55}, {0x1.b553a410c104ep-1, 0x1.8ff7947027a15p-58}},
    {{0x1.110d0c4b69c3bp-1, 0x1.d918998809981p-55}, {0x1.b11d04162a4c6p-1, 0x1.1dd561efbc0c2p-56}},
    {{0x1.17c8e5f2eedb0p-1, 0x1.35e57102e2488p-57}, {0x1.accb526f69de5p-1, 0x1.8fb6a8dd6b6ccp-55}},
    {{0x1.1e7343236574cp-1, 0x1.22a3fa4f41d5ap-56}, {0x1.a85ed4373e02dp-1, 0x1.9be06385ec792p-57}},
    {{0x1.250bb93788bbbp-1, 0x1.ea3d02457bccep-56}, {0x1.a3d7d0352bdcfp-1, -0x1.68dbaeca19669p-55}},
    {{0x1.2b91dea88421ep-1, -0x1.fa371db216ab0p-55}, {0x1.9f368ed912f85p-1, -0x1.1d200c5791606p-55}},
    {{0x1.32054b148bc4fp-1, 0x1.f6b42095a135bp-55}, {0x1.9a7b5a36a6514p-1, 0x1.722cfcc9fa7a9p-55}},
    {{0x1.386597456282bp-1, -0x1.10fada93b07a8p-56}, {0x1.95a67e00cb1fdp-1, -0x1.0befda21f862dp-55}},
    {{0x1.3eb25d36cd53ap-1, -0x1.be570e1570fc0p-58}, {0x1.90b84784ddaf7p-1, -0x1.0feb10ab93b87p-56}},
    {{0x1.44eb381cf386bp-1, -0x1.3ed6c1e6a5505p-55}, {0x1.8bb105a5dc900p-1, 0x1.863e03e9474c1p-55}},
    {{0x1.4b0fc46aab761p-1, 0x1.0da05738cc59cp-61}, {0x1.869108d77a6c6p-1, 0x1.338ffe2bfe9ddp-56}},
    {{0x1.511f9fd7b351cp-1, -0x1.5c0e861c48831p-55}, {0x1.8158a31916d5dp-1, -0x1.de8b90b8228dep-57}},
    {{0x1.571a6966d59b3p-1, 0x1.c843b4d0fb197p-58}, {0x1.7c0827f09e54fp-1, -0x1.c73d6d72aee68p-57}},
    {{0x1.5cffc16bf8f0dp-1, 0x1.96cb370eb578ap-55}, {0x1.769fec655211fp-1, -0x1.827d5cf8c68c5p-57}},
    {{0x1.62cf49921ac79p-1, -0x1.edd9855b6241ap-55}, {0x1.712046fa77678p-1, 0x1.425b0a5029c81p-55}},
    {{0x1.6888a4e134b2fp-1, -0x1.6b7d37644d5e6p-55}, {0x1.6b898fa9efb5dp-1, 0x1.15ac786ccf4b2p-56}},
};
// atan(j/64), j = 0 .. 64.
constexpr Double2 kAtanTable[] = {
    {0x0.0p+0, 0x0.0p+0},
    {0x1.fff555bbb729bp-7, -0x1.220c39d4dff50p-61},
    {0x1.ffd55bba97625p-6, -0x1.5ec431444912cp-60},
    {0x1.7fb818430da2ap-5, -0x1.86ef8f794f105p-63},
    {0x1.ff55bb72cfdeap-5, -0x1.c934d86d23f1dp-60},
    {0x1.3f59f0e7c559dp-4, 0x1.ac4ce285df847p-58},
    {0x1.7ee182602f10fp-4, -0x1.cfb654c0c3d98p-58},
    {0x1.be39ebe6f07c3p-4, 0x1.f7b8f29a05987p-58},
    {0x1.fd5ba9aac2f6ep-4, -0x1.cd37686760c17p-59},
    {0x1.1e1fafb043727p-3, -0x1.b485914dacf8cp-59},
    {0x1.3d6eee8c6626cp-3, 0x1.61a3b0ce9281bp-57},
    {0x1.5c9811e3ec26ap-3, -0x1.054ab2c010f3dp-58},
    {0x1.7b97b4bce5b02p-3, 0x1.347b0b4f881cap-58},
    {0x1.9a6a8e96c8626p-3, 0x1.cf601e7b4348ep-59},
    {0x1.b90d7529260a2p-3, 0x1.17b10d2e0e5abp-61},
    {0x1.d77d5df205736p-3, 0x1.c648d1534597ep-57},
    {0x1.f5b75f92c80ddp-3, 0x1.8ab6e3cf7afbdp-57},
    {0x1.09dc597d86362p-2, 0x1.62e47390cb865p-56},
    {0x1.18bf5a30bf178p-2, 0x1.30ca4748b1bf9p-57},
    {0x1.278372057ef46p-2, -0x1.077cdd36dfc81p-56},
    {0x1.362773707ebccp-2, -0x1.963a544b672d8p-57},
    {0x1.44aa436c2af0ap-2, -0x1.5d5e43c55b3bap-56},
    {0x1.530ad9951cd4ap-2, -0x1.2566480884082p-57},
    {0x1.614840309cfe2p-2, -0x1.a725715711f00p-56},
    {0x1.6f61941e4def1p-2, -0x1.c63aae6f6e918p-56},
    {0x1.7d5604b63b3f7p-2, 0x1.69c885c2b249ap-56},
    {0x1.8b24d394a1b25p-2, 0x1.b6d0ba3748fa8p-56},
    {0x1.98cd5454d6b18p-2, 0x1.9e6c988fd0a77p-56},
    {0x1.a64eec3cc23fdp-2, -0x1.24dec1b50b7ffp-56},
    {0x1.b3a911da65c6cp-2, 0x1.ae187b1ca5040p-56},
    {0x1.c0db4c94ec9f0p-2, -0x1.cc1ce70934c34p-56},
    {0x1.cde53432c1351p-2, -0x1.a2cfa4418f1adp-56},
    {0x1.dac670561bb4fp-2, 0x1.a2b7f222f65e2p-56},
    {0x1.e77eb7f175a34p-2, 0x1.0e53dc1bf3435p-56},
    {0x1.f40dd0b541418p-2, -0x1.a3992dc382a23p-57},
    {0x1.0039c73c1a40cp-1, -0x1.b32c949c9d593p-55},
    {0x1.0657e94db30d0p-1, -0x1.d5b495f6349e6p-56},
    {0x1.0c6145b5b43dap-1, 0x1.974fa13b5404fp-58},
    {0x1.1255d9bfbd2a9p-1, -0x1.2bdaee1c0ee35p-58},
    {0x1.1835a88be7c13p-1, 0x1.c621cec00c301p-55},
    {0x1.1e00babdefeb4p-1, -0x1.928df287a668fp-58},
    {0x1.23b71e2cc9e6ap-1, 0x1.c421c9f38224ep-57},
    {0x1.2958e59308e31p-1, -0x1.09e73b0c6c087p-56},
    {0x1.2ee628406cbcap-1, 0x1.c5d5e9ff0cf8dp-55},
    {0x1.345f01cce37bbp-1, 0x1.1021137c71102p-55},
    {0x1.39c391cd4171ap-1, -0x1.2304331d8bf46p-55},
    {0x1.3f13fb89e96f4p-1, 0x1.ecf8b492644f0p-56},
    {0x1.445065b795b56p-1, -0x1.f76d0163f79c8p-56},
    {0x1.4978fa3269ee1p-1, 0x1.2419a87f2a458p-56},
    {0x1.4e8de5bb6ec04p-1, 0x1.4a33dbeb3796cp-55},
    {0x1.538f57b89061fp-1, -0x1.1bb74abda520cp-55},
    {0x1.587d81f732fbbp-1, -0x1.5e5c9d8c5a950p-56},
    {0x1.5d58987169b18p-1, 0x1.0028e4bc5e7cap-57},
    {0x1.6220d115d7b8ep-1, -0x1.2b785350ee8c1p-57},
    {0x1.66d663923e087p-1, -0x1.6ea6febe8bbbap-56},
    {0x1.6b798920b3d99p-1, -0x1.a80386188c50ep-55},
    {0x1.700a7c5784634p-1, -0x1.8c34d25aadef6p-56},
    {0x1.748978fba8e0fp-1, 0x1.7b2a6165884a1p-59},
    {0x1.78f6bbd5d315ep-1, 0x1.406a089803740p-55},
    {0x1.7d528289fa093p-1, 0x1.560821e2f3aa9p-55},
    {0x1.819d0b7158a4dp-1, -0x1.bf76229d3b917p-56},
    {0x1.85d69576cc2c5p-1, 0x1.6b66e7fc8b8c3p-57},
    {0x1.89ff5ff57f1f8p-1, -0x1.55b9a5e177a1bp-55},
    {0x1.8e17aa99cc05ep-1, -0x1.ec182ab042f61p-56},
    {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55},
};

constexpr Double2 kPiOver2 = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
constexpr Double2 kPi = {0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53};
constexpr double kPiOver4Below = 0x1.921fb54442d18p-1;  // the double just below pi/4

double nan_of(double x) { return x + x; }  // quiet, the payload kept
double not_a_number() { return std::numeric_limits<double>::quiet_NaN(); }

// ---- argument reduction ----

struct Reduced {
    Double2 r;  // x - k pi/2, |r| <= pi/4
    unsigned k;  // k mod 4
};

// Bits pos .. pos + 31 of the little-endian number c[0 .. n-1] (pos >= 0).
std::uint32_t bits_at(const std::uint32_t* c, int n, int pos)
{
    const int word = pos / 32;
    const int shift = pos % 32;
    std::uint64_t low = word < n ? c[word] : 0;
    std::uint64_t high = word + 1 < n ? c[word + 1] : 0;
    return static_cast<std::uint32_t>(((high << 32) | low) >> shift);
}

// x = m 2^q, pi/4 < x < inf.
Reduced reduce(double x)
{
    constexpr int kWords = 9;  // of 2/pi taken: the product's fraction keeps >= 253 bits
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    const int q = static_cast<int>(bits >> 52) - 1075;
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    // Words before `first` contribute multiples of 8 to x 2/pi, nothing to k mod 4.
    const int first = q >= 35 ? (q - 35) / 32 + 1 : 0;
    std::uint32_t product[kWords + 2] = {};
    const std::uint32_t factor[2] = {static_cast<std::uint32_t>(m), static_cast<std::uint32_t>(m >> 32)};
    for (int i = 0; i < 2; ++i) {
        std::uint64_t carry = 0;
        for (int j = 0; j < kWords; ++j) {
            const std::uint64_t t =
                product[i + j] + std::uint64_t{factor[i]} * kTwoOverPi[first + kWords - 1 - j] + carry;
            product[i + j] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        product[i + kWords] = static_cast<std::uint32_t>(carry);
    }
    // Bit b of the product weighs 2^(b - point) in x 2/pi.
    const int point = 32 * (first + kWords) - q;
    constexpr int kFractionWords = 7;
    std::uint32_t fraction[kFractionWords];
    for (int j = 0; j < kFractionWords; ++j) fraction[j] = bits_at(product, kWords + 2, point - 32 * (j + 1));
    unsigned k = bits_at(product, kWords + 2, point) & 3;
    bool negative = false;
    if (fraction[0] >> 31) {  // fraction >= 1/2: round k up, r negative
        ++k;
        negative = true;
        for (std::uint32_t& w : fraction) w = ~w;  // 1 - fraction, to 2^-224
    }
    int lead = 0;
    while (lead < 2 && fraction[lead] == 0) ++lead;
    double scale = std::ldexp(1.0, -32 * (lead + 1));
    Double2 f = {fraction[lead] * scale, 0};
    for (int j = lead + 1; j < lead + 5; ++j) {
        scale *= 0x1p-32;
        f = f + fraction[j] * scale;
    }
    const Double2 r = f * kPiOver2;
    return {negative ? -r : r, k & 3};
}

// ---- polynomials ----

// c[2] + x2 (c[1] + x2 (c[0] + x2 tail)): the last coefficients in double-double, the
// rest of the series (its terms below 2^-50 of the first) in double.
Double2 horner(Double2 x2, double tail, const std::array<Double2, 3>& c)
{
    Double2 p = c[0] + x2.hi * tail;
    p = c[1] + x2 * p;
    return c[2] + x2 * p;
}

// ---- sin and cos of |r| <= pi/4 ----

SinCos sin_cos(Double2 r)
{
    const bool negative = r.hi < 0;
    if (negative) r = -r;
    const int j = static_cast<int>(r.hi * 64 + 0.5);
    const Double2 t = dd::two_sum(r.hi, -j * 0x1p-6) + r.lo;  // |t| <= 1/128
    const Double2 t2 = t * t;
    const double u = t2.hi;
    // sin t = t + t^3 (-1/3! + t^2 (1/5! + t^2 (-1/7! + t^2 (1/9! - t^2/11! + t^4/13!))))
    const double sin_tail = 0x1.71de3a556c734p-19 + u * (-0x1.ae64567f544e4p-26 + u * 0x1.6124613a86d09p-33);
    const Double2 sin_t = t + (t * t2) * horner(t2, sin_tail,
                                                {{{-0x1.a01a01a01a01ap-13, -0x1.a01a01a01a01ap-73},
                                                  {0x1.1111111111111p-7, 0x1.1111111111111p-63},
                                                  {-0x1.5555555555555p-3, -0x1.5555555555555p-57}}});
    // cos t - 1 = t^2 (-1/2 + t^2 (1/4! + t^2 (-1/6! + t^2 (1/8! - t^2/10! + t^4/12!))))
    const double cos_tail = 0x1.a01a01a01a01ap-16 + u * (-0x1.27e4fb7789f5cp-22 + u * 0x1.1eed8eff8d898p-29);
    const Double2 c = t2 * horner(t2, cos_tail,
                                  {{{-0x1.6c16c16c16c17p-10, 0x1.f49f49f49f49fp-65},
                                    {0x1.5555555555555p-5, 0x1.5555555555555p-59},
                                    {-0.5, 0}}});
    const SinCos& a = kSinCosTable[j];
    // sin(a + t) = sin a + sin a (cos t - 1) + cos a sin t, and cos alike.
    const Double2 sin_r = a.sin + (a.sin * c + a.cos * sin_t);
    const Double2 cos_r = a.cos + (a.cos * c - a.sin * sin_t);
    return {negative ? -sin_r : sin_r, cos_r};
}

Reduced reduce_any(double ax) { return ax <= kPiOver4Below ? Reduced{{ax, 0}, 0} : reduce(ax); }

// ---- the quick way ----

// The double nearest v, into *out, if all within 2^-61 |v| of v round to it.
bool rounds_safely(Double2 v, double* out)
{
    const double margin = std::fabs(v.hi) * 0x1p-61;
    const double up = v.hi + (v.lo + margin);
    if (up != v.hi + (v.lo - margin)) return false;
    *out = up;
    return true;
}

// x - k pi/2 for pi/4 < x < 2^20 with pi/2 in three parts (the first two of 33 bits, so
// that k times them is exact), to 2^-97; false where r is too small for that to be 2^-72
// of it.
bool reduce_quickly(double x, Reduced* out)
{
    const double k = (x * 0x1.45f306dc9c883p-1 + 0x1.8p52) - 0x1.8p52;  // nearest integer to x 2/pi
    const double y1 = x - k * 0x1.921fb54400000p+0;
    const Double2 y2 = dd::two_sum(y1, -k * 0x1.0b4611a600000p-34);
    const Double2 r = dd::fast_two_sum(y2.hi, y2.lo - k * 0x1.3198a2e037073p-69);
    if (std::fabs(r.hi) < 0x1p-25) return false;
    *out = {r, static_cast<unsigned>(static_cast<int>(k)) & 3};
    return true;
}

Reduced reduce_any_quickly(double ax)
{
    Reduced red;
    if (ax <= kPiOver4Below) return {{ax, 0}, 0};
    if (ax < 0x1p20 && reduce_quickly(ax, &red)) return red;
    return reduce(ax);
}

// sin and cos of |r| <= pi/4 from sin a + cos a t + sin a (cos t - 1) + cos a (sin t - t),
// cos a - sin a t + cos a (cos t - 1) - sin a (sin t - t), a = j/64: the first two terms
// exactly, the rest in double.
SinCos sin_cos_quickly(Double2 r)
{
    const bool negative = r.hi < 0;
    if (negative) r = -r;
    const int j = static_cast<int>(r.hi * 64 + 0.5);
    const double t = r.hi - j * 0x1p-6;  // exact; t + r.lo the whole
    const double t2 = t * t;
    const double cos_t_1 =
        t2 * (-0.5 + t2 * (0x1.5555555555555p-5 + t2 * (-0x1.6c16c16c16c17p-10 + t2 * 0x1.a01a01a01a01ap-16))) -
        t * r.lo;
    const double sin_t_t = t * t2 *
                           (-0x1.5555555555555p-3 +
                            t2 * (0x1.1111111111111p-7 + t2 * (-0x1.a01a01a01a01ap-13 + t2 * 0x1.71de3a556c734p-19)));
    const SinCos& a = kSinCosTable[j];
    const Double2 ct = dd::two_product(a.cos.hi, t);
    const Double2 sin_main = dd::two_sum(a.sin.hi, ct.hi);
    const double sin_rest =
        sin_main.lo + ct.lo + a.sin.lo + a.cos.hi * r.lo + a.cos.lo * t + a.sin.hi * cos_t_1 + a.cos.hi * sin_t_t;
    const Double2 st = dd::two_product(a.sin.hi, t);
    const Double2 cos_main = dd::two_sum(a.cos.hi, -st.hi);
    const double cos_rest =
        cos_main.lo - st.lo + a.cos.lo - a.sin.lo * t - a.sin.hi * r.lo + a.cos.hi * cos_t_1 - a.sin.hi * sin_t_t;
    const Double2 sin_r = dd::fast_two_sum(sin_main.hi, sin_rest);
    return {negative ? -sin_r : sin_r, dd::fast_two_sum(cos_main.hi, cos_rest)};
}

// n / d to about 2^-104 of it, for doubles-double of moderate size.
Double2 quotient_quickly(Double2 n, Double2 d)
{
    const double q = n.hi / d.hi;
    const Double2 back = dd::two_product(q, d.hi);
    return dd::fast_two_sum(q, ((n.hi - back.hi) - back.lo + n.lo - q * d.lo) / d.hi);
}

// ---- atan of a double-double 0 <= z <= 1 ----

Double2 atan_unit(Double2 z)
{
    const int j = static_cast<int>(z.hi * 64 + 0.5);
    const double a = j * 0x1p-6;
    const Double2 u = (z - a) / (z * a + 1.0);  // |u| <= 1/128
    const Double2 u2 = u * u;
    const double v = u2.hi;
    // atan u = u + u^3 (-1/3 + u^2 (1/5 + u^2 (-1/7 + u^2 (1/9 - u^2/11 + u^4/13 - u^6/15))))
    const double tail =
        0x1.c71c71c71c71cp-4 + v * (-0x1.745d1745d1746p-4 + v * (0x1.3b13b13b13b14p-4 - v * 0x1.1111111111111p-4));
    const Double2 p = horner(u2, tail,
                             {{{-0x1.2492492492492p-3, -0x1.2492492492492p-57},
                               {0x1.999999999999ap-3, -0x1.999999999999ap-57},
                               {-0x1.5555555555555p-2, -0x1.5555555555555p-56}}});
    return kAtanTable[j] + (u + (u * u2) * p);
}

// atan(n / d) for 0 <= n, 0 < d, both double-double of moderate size, in [0, pi/2].
Double2 atan_ratio(Double2 n, Double2 d)
{
    if (n.hi <= d.hi) return atan_unit(n / d);
    return kPiOver2 - atan_unit(d / n);
}

// atan(n / d) for 0 <= n <= d as atan a + atan u, u = (n - a d) / (d + a n), a = j/64
// near n / d, the series of atan u in double.
Double2 atan_unit_quickly(Double2 n, Double2 d)
{
    const int j = static_cast<int>(n.hi / d.hi * 64 + 0.5);
    const double a = j * 0x1p-6;
    const Double2 ad = dd::two_product(a, d.hi);
    const Double2 an = dd::two_product(a, n.hi);
    const Double2 denominator = dd::two_sum(d.hi, an.hi);
    const Double2 u = quotient_quickly({n.hi - ad.hi, n.lo - ad.lo - a * d.lo},  // n.hi - ad.hi exact
                                       {denominator.hi, denominator.lo + an.lo + d.lo + a * n.lo});
    const double u2 = u.hi * u.hi;
    const double series =
        u.hi * u2 *
        (-0x1.5555555555555p-2 +
         u2 * (0x1.999999999999ap-3 +
               u2 * (-0x1.2492492492492p-3 + u2 * (0x1.c71c71c71c71cp-4 - u2 * 0x1.745d1745d1746p-4))));
    const Double2& atan_a = kAtanTable[j];
    const Double2 main = dd::two_sum(atan_a.hi, u.hi);
    return dd::fast_two_sum(main.hi, main.lo + atan_a.lo + u.lo + series);
}

Double2 atan_ratio_quickly(Double2 n, Double2 d)
{
    if (n.hi <= d.hi) return atan_unit_quickly(n, d);
    return kPiOver2 - atan_unit_quickly(d, n);
}

Double2 atan_ratio(Double2 n, Double2 d, bool quick) { return quick ? atan_ratio_quickly(n, d) : atan_ratio(n, d); }

// sqrt(1 - x^2) for 0 <= x <= 1, to about 2^-104 of it.
Double2 cosine_of_arcsine(double x)
{
    const Double2 w = x <= 0.5 ? Double2{1, 0} - dd::two_product(x, x) : dd::two_sum(1, x) * (1 - x);
    if (w.hi == 0) return {0, 0};
    const double s = std::sqrt(w.hi);
    const Double2 square = dd::two_product(s, s);
    return dd::fast_two_sum(s, ((w.hi - square.hi) - square.lo + w.lo) / (2 * s));  // w.hi - square.hi exact
}

// The angle in [0, pi/4] whose sine is s and cosine c (s <= c, s^2 + c^2 = 1), as
// a + asin(s cos a - c sin a), a = j/64 near it (from the series of asin s to s^9, off by
// less than 1/256), the series of asin to the 13th power in double.
Double2 angle_quickly(Double2 s, Double2 c)
{
    const double s2 = s.hi * s.hi;
    const double guess =
        s.hi + s.hi * s2 *
                   (0x1.5555555555555p-3 +
                    s2 * (0x1.3333333333333p-4 + s2 * (0x1.6db6db6db6db7p-5 + s2 * 0x1.f1c71c71c71c7p-6)));
    const int j = std::min(static_cast<int>(guess * 64 + 0.5), 50);
    const SinCos& a = kSinCosTable[j];
    const Double2 sc = dd::two_product(s.hi, a.cos.hi);
    const Double2 cs = dd::two_product(c.hi, a.sin.hi);
    const Double2 d = dd::two_sum(sc.hi, -cs.hi);
    const Double2 delta = dd::fast_two_sum(d.hi, d.lo + sc.lo - cs.lo + s.hi * a.cos.lo + s.lo * a.cos.hi -
                                                     c.hi * a.sin.lo - c.lo * a.sin.hi);
    const double d2 = delta.hi * delta.hi;
    // asin d - d = d^3/6 + 3d^5/40 + 15d^7/336 + 105d^9/3456 + 945d^11/42240 + 10395d^13/599040
    const double series =
        delta.hi * d2 *
        (0x1.5555555555555p-3 +
         d2 * (0x1.3333333333333p-4 +
               d2 * (0x1.6db6db6db6db7p-5 +
                     d2 * (0x1.f1c71c71c71c7p-6 + d2 * (0x1.6e8ba2e8ba2e9p-6 + d2 * 0x1.1c4ec4ec4ec4fp-6)))));
    const Double2 main = dd::two_sum(j * 0x1p-6, delta.hi);
    return dd::fast_two_sum(main.hi, main.lo + delta.lo + series);
}

// The angle in [0, pi/2] whose sine is s and cosine c, quickly or exactly.
Double2 angle(Double2 s, Double2 c, bool quick)
{
    if (!quick) return atan_ratio(s, c);
    if (s.hi <= c.hi) return angle_quickly(s, c);
    return kPiOver2 - angle_quickly(c, s);
}

// pick(k, sin and cos of r, quick) for x = k pi/2 + r, quickly and, where that may not
// round right, again exactly.
template <class Pick>
double trigonometric(double ax, Pick pick)
{
    const Reduced near = reduce_any_quickly(ax);
    double v;
    if (rounds_safely(pick(near.k, sin_cos_quickly(near.r), true), &v)) return v;
    const Reduced exact = reduce_any(ax);
    return dd::to_double(pick(exact.k, sin_cos(exact.r), false));
}

// f(quick) as trigonometric does.
template <class F>
double inverse(F f)
{
    double v;
    if (rounds_safely(f(true), &v)) return v;
    return dd::to_double(f(false));
}

// Below this, sin x and tan x round to x and cos x to 1.
constexpr double kTiny = 0x1p-27;
constexpr double kInf = std::numeric_limits<double>::infinity();

}  // namespace

double sin(double x)
{
    const double ax = std::fabs(x);
    if (ax < kTiny) return x;
    if (!(ax < kInf)) return std::isnan(x) ? nan_of(x) : not_a_number();
    const double v = trigonometric(ax, [](unsigned k, const SinCos& sc, bool) {
        const Double2 value = k & 1 ? sc.cos : sc.sin;
        return k >= 2 ? -value : value;
    });
    return x < 0 ? -v : v;
}

double cos(double x)
{
    const double ax = std::fabs(x);
    if (ax < kTiny) return 1;
    if (!(ax < kInf)) return std::isnan(x) ? nan_of(x) : not_a_number();
    return trigonometric(ax, [](unsigned k, const SinCos& sc, bool) {
        const Double2 value = k & 1 ? sc.sin : sc.cos;
        return k == 1 || k == 2 ? -value : value;
    });
}

double tan(double x)
{
    const double ax = std::fabs(x);
    if (ax < kTiny) return x;
    if (!(ax < kInf)) return std::isnan(x) ? nan_of(x) : not_a_number();
    const double v = trigonometric(ax, [](unsigned k, const SinCos& sc, bool quick) {
        const auto divide = [quick](Double2 n, Double2 d) { return quick ? quotient_quickly(n, d) : n / d; };
        return k & 1 ? -divide(sc.cos, sc.sin) : divide(sc.sin, sc.cos);
    });
    return x < 0 ? -v : v;
}

double atan(double x)
{
    const double ax = std::fabs(x);
    if (std::isnan(x)) return nan_of(x);
    if (ax < kTiny) return x;
    // Above 2^60, pi/2 - 1/x + ... rounds to the double nearest pi/2.
    const double v = ax > 0x1p60 ? kPiOver2.hi : inverse([ax](bool quick) {
        return atan_ratio({ax, 0}, {1, 0}, quick);
    });
    return std::copysign(v, x);
}

double atan2(double y, double x)
{
    if (std::isnan(x) || std::isnan(y)) return x + y;
    const double a = std::fabs(y);
    const double b = std::fabs(x);
    const bool left = std::signbit(x);
    if (a == 0) return left ? std::copysign(kPi.hi, y) : y;
    if (b == 0) return std::copysign(kPiOver2.hi, y);
    if (a == kInf)
        return std::copysign(b != kInf ? kPiOver2.hi : left ? 0x1.2d97c7f3321d2p+1 /* 3pi/4 */ : kPiOver4Below, y);
    if (b == kInf) return std::copysign(left ? kPi.hi : 0.0, y);
    int ea;
    int eb;
    std::frexp(a, &ea);
    std::frexp(b, &eb);
    if (ea - eb < -62) {  // a/b < 2^-62: atan(a/b) rounds as a/b does, but for ties
        double q = a / b;
        if (q < 0x1p-1022) {
            // A subnormal quotient that is exactly halfway between two subnormals
            // rounds to even; the arc tangent, a little smaller, rounds down.
            const double a2 = a * 0x1p200;
            const double q2 = a2 / b;
            const Double2 back = dd::two_product(q2, b);
            const double units = q2 * 0x1p875;  // of half the smallest subnormal
            if (back.hi == a2 && back.lo == 0 && std::floor(units / 2) * 2 != units) q = (q2 - 0x1p-875) * 0x1p-200;
        }
        return std::copysign(left ? dd::to_double(kPi - q) : q, y);
    }
    if (ea - eb > 62) return std::copysign(dd::to_double(left ? kPiOver2 + b / a : kPiOver2 - b / a), y);
    const Double2 n = {std::ldexp(a, -eb), 0};
    const Double2 d = {std::ldexp(b, -eb), 0};
    const double v = inverse([=](bool quick) {
        const Double2 theta = atan_ratio(n, d, quick);
        return left ? kPi - theta : theta;
    });
    return std::copysign(v, y);
}

double asin(double x)
{
    const double ax = std::fabs(x);
    if (std::isnan(x)) return nan_of(x);
    if (ax > 1) return not_a_number();
    if (ax < kTiny) return x;
    const Double2 c = cosine_of_arcsine(ax);
    return std::copysign(inverse([=](bool quick) { return angle({ax, 0}, c, quick); }), x);
}

double acos(double x)
{
    const double ax = std::fabs(x);
    if (std::isnan(x)) return nan_of(x);
    if (ax > 1) return not_a_number();
    if (ax < 0x1p-60) return dd::to_double(kPiOver2 - x);
    const Double2 s = cosine_of_arcsine(ax);
    return inverse([=](bool quick) {
        const Double2 theta = angle(s, {ax, 0}, quick);
        return x < 0 ? kPi - theta : theta;
    });
}

}  // namespace talvo::elementary
