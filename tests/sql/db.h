// A fresh database in the embedded engine with the module's declarations applied,
// and typed access to the values SQL gives back.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sqltest {

// One value as text: integers in decimal, doubles in their shortest exact form,
// timestamps as "YYYY-MM-DD HH:MM:SS" (a fraction as ".ffff"), texts as UTF-8,
// booleans as "true" or "false", blobs as their bytes, and SQL NULL as "<null>".
std::string value(const std::string& expression);
// A double as value() shows it: its shortest exact form.
std::string double_text(double d);
// The first row of a whole SELECT statement, one text per column.
std::vector<std::string> row(const std::string& select);
// Runs a statement (DDL or DML) and commits it.
void execute(const std::string& statement);
// Runs every statement of a script file, each committed.
void run_script(const std::string& path);

// Checks each expression against its expected text; failures name the expression.
using Cases = std::vector<std::pair<std::string, std::string>>;
void expect_values(const Cases& cases);

// Every expression must give SQL NULL.
void expect_null(const std::vector<std::string>& expressions);

// Evaluating the expression, or running the statement, must fail with an error whose
// text contains every fragment.
void expect_error(const std::string& expression, const std::vector<std::string>& fragments);
void expect_statement_error(const std::string& statement, const std::vector<std::string>& fragments);

// True when the declarations under test are the UDR face's (TALVO_SQL_FACE=udr).
bool udr_face();
// The length of the longest text result the face declares, in decimal: "32767" (CSTRING),
// "32765" for the UDR face (VARCHAR).
std::string longest_text();

class Attachment;

// A database of its own, with the declarations applied, for a test that changes them:
// the shared database of the other tests is left as it is.
class OwnDatabase {
public:
    explicit OwnDatabase(const std::string& name);
    ~OwnDatabase();
    std::string value(const std::string& expression);
    void run_script(const std::string& path);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A further connection to the test database, for tests that need several at once.
class Connection {
public:
    Connection();
    ~Connection();
    std::vector<std::string> row(const std::string& select);

private:
    std::unique_ptr<Attachment> attachment_;
};

}  // namespace sqltest
