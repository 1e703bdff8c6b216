// Sets and removes environment variables in the tests, on POSIX and on Windows (whose
// C runtime has _putenv_s, where an empty value removes the variable).
#pragma once

#include <cstdlib>

namespace testenv {

inline void set(const char* name, const char* value)
{
#ifdef _WIN32
    _putenv_s(name, value);
#else
    setenv(name, value, 1);
#endif
}

inline void unset(const char* name)
{
#ifdef _WIN32
    _putenv_s(name, "");
#else
    unsetenv(name);
#endif
}

}  // namespace testenv
