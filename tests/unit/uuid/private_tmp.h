// A private temporary directory that TMP and TEMP name while the object lives, so no
// test reads or writes the machine's own /tmp/uuid.state.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace unit {

class PrivateTmp {
public:
    PrivateTmp()
    {
        char name[] = "/tmp/talvo-uuid-XXXXXX";
        dir_ = mkdtemp(name) ? name : "";
        for (int i = 0; i < 2; ++i) {
            if (const char* old = std::getenv(kNames[i])) saved_[i] = old;
            setenv(kNames[i], dir_.c_str(), 1);
        }
    }
    ~PrivateTmp()
    {
        for (int i = 0; i < 2; ++i) {
            if (saved_[i])
                setenv(kNames[i], saved_[i]->c_str(), 1);
            else
                unsetenv(kNames[i]);
        }
        std::error_code ignored;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    }
    PrivateTmp(const PrivateTmp&) = delete;
    PrivateTmp& operator=(const PrivateTmp&) = delete;

    const std::string& dir() const { return dir_; }
    std::string state_file() const { return dir_ + "/uuid.state"; }

private:
    static constexpr const char* kNames[2] = {"TMP", "TEMP"};
    std::string dir_;
    std::optional<std::string> saved_[2];
};

}  // namespace unit
