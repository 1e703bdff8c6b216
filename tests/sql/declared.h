// Every function that sql/talvo.sql declares, as the SQL tests call it: generated
// from the declarations (sql_calls.inc), so a new declaration is covered at once.
#pragma once

#include <ostream>
#include <vector>

namespace sqltest {

struct Declared {
    const char* sql_name;
    const char* entry_point;
    const char* family;
    bool blob_result;
    bool is_volatile;  // tagged "-- volatile": a fresh answer on every call
    std::vector<const char*> ordinary;  // an ordinary value of each argument of the call
    std::vector<int> null_values;  // positions (from 1) where NULL is a value ("-- null: value")
};

inline const Declared kDeclared[] = {
#include "sql_calls.inc"
};

inline void PrintTo(const Declared& f, std::ostream* out) { *out << f.sql_name; }

}  // namespace sqltest
