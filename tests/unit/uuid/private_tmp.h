// A private temporary directory that TMP and TEMP name while the object lives, and in
// it the machine-wide directory that TALVO_UUID_DIR names, so no test reads or writes
// the machine's own /tmp/uuid.state or machine-wide record.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

namespace unit {

inline void set_variable(const char* name, const std::optional<std::string>& value)
{
#ifdef _WIN32
    _putenv_s(name, value ? value->c_str() : "");  // an empty value removes it
#else
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
#endif
}

class PrivateTmp {
public:
    PrivateTmp()
    {
#ifdef _WIN32
        const std::string name = "talvo-uuid-" + std::to_string(std::random_device()());
        const std::filesystem::path made = std::filesystem::temp_directory_path() / name;
        dir_ = std::filesystem::create_directory(made) ? made.string() : "";
#else
        char name[] = "/tmp/talvo-uuid-XXXXXX";
        dir_ = mkdtemp(name) ? name : "";
#endif
        if (!dir_.empty()) std::filesystem::create_directory(machine_dir());
        const std::string values[kVariables] = {dir_, dir_, machine_dir()};
        for (int i = 0; i < kVariables; ++i) {
            if (const char* old = std::getenv(kNames[i])) saved_[i] = old;
            set_variable(kNames[i], values[i]);
        }
    }
    ~PrivateTmp()
    {
        for (int i = 0; i < kVariables; ++i) set_variable(kNames[i], saved_[i]);
        std::error_code ignored;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    }
    PrivateTmp(const PrivateTmp&) = delete;
    PrivateTmp& operator=(const PrivateTmp&) = delete;

    const std::string& dir() const { return dir_; }
    std::string state_file() const { return dir_ + "/uuid.state"; }
    std::string machine_dir() const { return dir_ + "/machine"; }
    std::string machine_file() const { return machine_dir() + "/uuid.state"; }

private:
    static constexpr int kVariables = 3;
    static constexpr const char* kNames[kVariables] = {"TMP", "TEMP", "TALVO_UUID_DIR"};
    std::string dir_;
    std::optional<std::string> saved_[kVariables];
};

}  // namespace unit
