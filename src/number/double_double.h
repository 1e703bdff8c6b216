// Double-double arithmetic: a value carried as an unevaluated sum hi + lo of two doubles
// with |lo| <= ulp(hi) / 2, about 106 bits. Built from IEEE double additions and
// products only (no fused multiply-add, no long double), so every platform that rounds
// doubles to nearest gets the same bits.
#pragma once

namespace talvo::dd {

struct Double2 {
    double hi;
    double lo;
};

// a + b exactly, for any a and b.
inline Double2 two_sum(double a, double b)
{
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}
// a + b exactly, when |a| >= |b| (or a is 0).
inline Double2 fast_two_sum(double a, double b)
{
    const double s = a + b;
    return {s, b - (s - a)};
}
// a * b exactly (Dekker's product), for products and halves that neither overflow nor
// fall below 2^-969.
inline Double2 two_product(double a, double b)
{
    constexpr double kSplitter = 134217729.0;  // 2^27 + 1
    const double pa = kSplitter * a;
    const double a_hi = pa - (pa - a);
    const double a_lo = a - a_hi;
    const double pb = kSplitter * b;
    const double b_hi = pb - (pb - b);
    const double b_lo = b - b_hi;
    const double p = a * b;
    return {p, ((a_hi * b_hi - p) + a_hi * b_lo + a_lo * b_hi) + a_lo * b_lo};
}

inline Double2 operator+(Double2 a, Double2 b)
{
    const Double2 s = two_sum(a.hi, b.hi);
    const Double2 t = two_sum(a.lo, b.lo);
    Double2 r = fast_two_sum(s.hi, s.lo + t.hi);
    return fast_two_sum(r.hi, r.lo + t.lo);
}
inline Double2 operator+(Double2 a, double b)
{
    const Double2 s = two_sum(a.hi, b);
    return fast_two_sum(s.hi, s.lo + a.lo);
}
inline Double2 operator-(Double2 a) { return {-a.hi, -a.lo}; }
inline Double2 operator-(Double2 a, Double2 b) { return a + -b; }
inline Double2 operator-(Double2 a, double b) { return a + -b; }

inline Double2 operator*(Double2 a, Double2 b)
{
    const Double2 p = two_product(a.hi, b.hi);
    return fast_two_sum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}
inline Double2 operator*(Double2 a, double b)
{
    const Double2 p = two_product(a.hi, b);
    return fast_two_sum(p.hi, p.lo + a.lo * b);
}

inline Double2 operator/(Double2 a, Double2 b)
{
    const double q1 = a.hi / b.hi;
    const Double2 r = a - b * q1;
    const double q2 = r.hi / b.hi;
    const Double2 r2 = r - b * q2;
    const double q3 = r2.hi / b.hi;
    return fast_two_sum(q1, q2) + q3;
}

// The double nearest hi + lo (hi + lo rounds once: |lo| <= ulp(hi) / 2 already).
inline double to_double(Double2 a) { return a.hi + a.lo; }

}  // namespace talvo::dd
