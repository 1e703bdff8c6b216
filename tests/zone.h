// Sets the process time zone (TZ) for one scope and restores it afterwards.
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
        testenv::set("TZ", zone);
        tzset();
    }
    ~Zone()
    {
        if (saved_)
            testenv::set("TZ", saved_->c_str());
        else
            testenv::unset("TZ");
        tzset();
    }
    Zone(const Zone&) = delete;
    Zone& operator=(const Zone&) = delete;

private:
    std::optional<std::string> saved_;
};

}  // namespace testzone
