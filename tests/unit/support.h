// Unit-test helpers: timestamps from calendar fields, and result blocks read and freed.
#pragma once

#include "talvo/frame.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace unit {

inline ISC_TIMESTAMP ts(int y, int m, int d, int hh = 0, int mi = 0, int ss = 0, unsigned ticks = 0)
{
    std::tm t{};
    t.tm_year = y - 1900;
    t.tm_mon = m - 1;
    t.tm_mday = d;
    t.tm_hour = hh;
    t.tm_min = mi;
    t.tm_sec = ss;
    ISC_TIMESTAMP r{};
    isc_encode_timestamp(&t, &r);
    r.timestamp_time += ticks;
    return r;
}

// "YYYY-MM-DD HH:MM:SS", with ".ffff" when the time carries a fraction.
inline std::string text(const ISC_TIMESTAMP& v)
{
    std::tm t{};
    isc_decode_timestamp(&v, &t);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec);
    std::string s = buffer;
    if (v.timestamp_time % 10000) {
        std::snprintf(buffer, sizeof buffer, ".%04u", v.timestamp_time % 10000);
        s += buffer;
    }
    return s;
}

// The value of a result block, which is freed; nullopt for SQL NULL.
template <class T>
std::optional<T> take(T* block)
{
    if (!block) return std::nullopt;
    T value = *block;
    std::free(block);
    return value;
}

inline std::optional<std::string> take(char* block)
{
    if (!block) return std::nullopt;
    std::string value = block;
    std::free(block);
    return value;
}

inline std::optional<std::string> take(ISC_TIMESTAMP* block)
{
    if (!block) return std::nullopt;
    std::string value = text(*block);
    std::free(block);
    return value;
}

}  // namespace unit
