// Sets the process time zone (TZ) for one scope and restores it afterwards; a null
// zone unsets TZ (the system's zone).
#pragma once

#include "environment.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace testzone {

class Zone {
public:
    explicit Zone(const char* zone)
    {
        if (const char* old = std::getenv("TZ")) saved_ = old;
        set(zone);
    }
    ~Zone() { set(saved_ ? saved_->c_str() : nullptr); }
    Zone(const Zone&) = delete;
    Zone& operator=(const Zone&) = delete;

private:
    static void set(const char* zone)
    {
        if (zone)
            testenv::set("TZ", zone);
        else
            testenv::unset("TZ");
#ifdef _WIN32
        _tzset();
#else
        tzset();
#endif
    }

    std::optional<std::string> saved_;
};

}  // namespace testzone
