/*
 * Runs SQL against a live Firebird database for the tests and renders the columns as text. The
 * free functions share one Database, created on first use, filled from a script and dropped at
 * exit; value() builds a select, row() fetches it and the expect_ functions compare. Attachment
 * holds the handle and makes the client calls, with a transaction for each statement or query.
 * Errors it checks for become std::runtime_error, which the expectations report or search for
 * expected words.
 */
#include "db.h"

#include <ibase.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace sqltest {
namespace {

// Joins the messages in the vector with semicolons. fb_interpret moves p on to the next message
// and returns 0 at the end; p is a copy, so the caller's pointer stays put.
std::string status_text(const ISC_STATUS* status)
{
    std::string text;
    char buffer[1024];
    const ISC_STATUS* p = status;
    while (fb_interpret(buffer, sizeof buffer, &p) > 0) {
        if (!text.empty()) text += "; ";
        text += buffer;
    }
    return text;
}

// An error is a 1 followed by a nonzero code. Both are tested, so a vector with only warnings does
// not throw.
void check(const ISC_STATUS* status, const std::string& what)
{
    if (status[0] == 1 && status[1] != 0) throw std::runtime_error(what + ": " + status_text(status));
}

std::string env(const char* name, const char* fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}

// isql's own commands in a script: SET TERM changes the terminator; COMMIT and SET AUTODDL
// have nothing to do here, where every statement commits.
bool script_command(const std::string& statement, std::string& terminator)
{
    std::istringstream words(statement);
    std::string first, second, third;
    words >> first >> second >> third;
    for (std::string* w : {&first, &second})
        for (char& c : *w) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (first == "SET" && second == "TERM") {
        terminator = third;
        return true;
    }
    return (first == "COMMIT" && second.empty()) || (first == "SET" && second == "AUTODDL");
}

// Statements of a script, split at the terminator (at first ';') outside quotes and comments.
std::vector<std::string> split_script(const std::string& script)
{
    std::vector<std::string> statements;
    std::string current;
    std::string terminator = ";";
    // Ends the statement collected so far, dropping blank ones. script_command runs here, so a SET
    // TERM changes the terminator before the next character is read: after 'SET TERM ^ ;' it is
    // '^'.
    const auto finish = [&] {
        if (current.find_first_not_of(" \t\r\n") != std::string::npos && !script_command(current, terminator))
            statements.push_back(current);
        current.clear();
    };
    for (std::size_t i = 0; i < script.size(); ++i) {
        const char c = script[i];
        if (c == '-' && i + 1 < script.size() && script[i + 1] == '-') {
            while (i < script.size() && script[i] != '\n') ++i;
            // Keeps the words on either side of the comment apart. The inner loop stops on the
            // line feed itself, which the for loop then steps over.
            current += '\n';
        } else if (c == '/' && i + 1 < script.size() && script[i + 1] == '*') {
            const std::size_t end = script.find("*/", i + 2);
            i = end == std::string::npos ? script.size() : end + 1;
        } else if (c == '\'') {
            // A doubled quote needs no case of its own: 'it''s' is read as two adjacent literals,
            // and both are copied unchanged.
            const std::size_t end = script.find('\'', i + 1);
            const std::size_t stop = end == std::string::npos ? script.size() : end + 1;
            current.append(script, i, stop - i);
            i = stop - 1;
        } else if (script.compare(i, terminator.size(), terminator) == 0) {
            // One short of the terminator's length, because the for loop adds the last step.
            i += terminator.size() - 1;
            finish();
        } else {
            current += c;
        }
    }
    finish();
    return statements;
}

std::string shortest_double(double d)
{
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d < 0 ? "-Infinity" : "Infinity";
    char buffer[64];
    // Takes the fewest digits that read back as the same double, so 0.1 prints as 0.1; 17
    // significant digits suffice for any finite double.
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, d);
        if (std::strtod(buffer, nullptr) == d) break;
    }
    // Whole numbers in plain digits: 120, not 1.2e+02.
    if (std::strchr(buffer, 'e') && d == std::trunc(d) && std::fabs(d) < 1e17)
        std::snprintf(buffer, sizeof buffer, "%.0f", d);
    return buffer;
}

std::string scaled_integer(long long v, int scale)
{
    // Negating as unsigned also gives the magnitude of the lowest long long, which has no positive
    // counterpart.
    std::string digits =
        std::to_string(v < 0 ? -static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v));
    // The scale is a negative power of ten. For -5 at scale -2 the digits are padded to 005, the
    // point goes in before the last two, and the result is -0.05.
    if (scale < 0) {
        const std::size_t places = static_cast<std::size_t>(-scale);
        if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
        digits.insert(digits.size() - places, ".");
    }
    return (v < 0 ? "-" : "") + digits;
}

// ISC_TIME counts ten-thousandths of a second: a remainder of 99 prints as .0099, and whole
// seconds add nothing.
std::string fraction(ISC_TIME time)
{
    if (time % 10000 == 0) return "";
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, ".%04u", time % 10000);
    return buffer;
}

// A database parameter block of text items.
std::string parameters(std::initializer_list<std::pair<char, std::string>> items)
{
    std::string dpb(1, static_cast<char>(isc_dpb_version1));
    // Each item is a tag byte, a length byte and the text, which limits a text to 255 bytes.
    for (const auto& [item, text] : items) {
        dpb += item;
        dpb += static_cast<char>(text.size());
        dpb += text;
    }
    return dpb;
}

}  // namespace

// Statements and queries on one attachment to a database.
class Attachment {
public:
    // Leaves the handle at 0 for Database, which fills in db_ itself.
    Attachment() = default;
    explicit Attachment(const std::string& path)
    {
        const std::string dpb = parameters({{isc_dpb_user_name, "SYSDBA"}, {isc_dpb_lc_ctype, "UTF8"}});
        ISC_STATUS_ARRAY status;
        isc_attach_database(status, 0, path.c_str(), &db_, static_cast<short>(dpb.size()), dpb.data());
        check(status, "attach " + path);
    }
    // A copy would detach the same handle a second time.
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;
    ~Attachment()
    {
        ISC_STATUS_ARRAY status;
        if (db_) isc_detach_database(status, &db_);
    }

    // Runs one statement in a transaction of its own and commits it, so later statements and other
    // attachments can see the effect. On failure it rolls back and throws.
    void execute(const std::string& statement)
    {
        ISC_STATUS_ARRAY status;
        isc_tr_handle tr = 0;
        isc_start_transaction(status, &tr, 1, &db_, 0, nullptr);
        check(status, "start transaction");
        auto fail_unless_done = [&](const char* step) {
            if (status[0] != 1 || status[1] == 0) return;
            // The message is taken first, and the rollback gets a separate vector, so the original
            // error survives.
            const std::string error = status_text(status);
            ISC_STATUS_ARRAY ignored;
            isc_rollback_transaction(ignored, &tr);
            throw std::runtime_error(statement + step + error);
        };
        isc_dsql_execute_immediate(status, &db_, &tr, 0, statement.c_str(), SQL_DIALECT_V6, nullptr);
        fail_unless_done(": ");
        // DDL is checked at commit; a transaction that fails to commit is rolled back.
        isc_commit_transaction(status, &tr);
        fail_unless_done(": commit: ");
    }

    // Returns the first row of the query as text; further rows are not fetched, and no row at all
    // throws.
    std::vector<std::string> row(const std::string& select)
    {
        ISC_STATUS_ARRAY status;
        isc_tr_handle tr = 0;
        isc_start_transaction(status, &tr, 1, &db_, 0, nullptr);
        check(status, "start transaction");
        isc_stmt_handle stmt = 0;
        std::vector<std::string> values;
        try {
            isc_dsql_allocate_statement(status, &db_, &stmt);
            check(status, "allocate statement");
            // XSQLDA ends in an array of column descriptors, so it is allocated as raw bytes with
            // room for 64.
            std::unique_ptr<char[]> storage(new char[XSQLDA_LENGTH(64)]());
            XSQLDA* out = reinterpret_cast<XSQLDA*>(storage.get());
            out->version = SQLDA_VERSION1;
            out->sqln = 64;
            isc_dsql_prepare(status, &tr, &stmt, 0, select.c_str(), SQL_DIALECT_V6, out);
            check(status, select);
            // sqld is the number of columns the query has, even beyond the 64 described; going on
            // would read past the array.
            if (out->sqld > out->sqln) throw std::runtime_error("too many columns");
            std::vector<std::vector<char>> buffers(out->sqld);
            std::vector<short> nulls(out->sqld);
            for (int i = 0; i < out->sqld; ++i) {
                XSQLVAR& var = out->sqlvar[i];
                // Room for the longest value, the two-byte length that precedes a VARCHAR, and
                // some spare. The vectors are sized beforehand, because the descriptors keep
                // pointers into them.
                buffers[i].assign(var.sqllen + sizeof(short) + 8, 0);
                var.sqldata = buffers[i].data();
                var.sqlind = &nulls[i];
            }
            isc_dsql_execute(status, &tr, &stmt, SQL_DIALECT_V6, nullptr);
            check(status, select);
            const ISC_STATUS fetched = isc_dsql_fetch(status, &stmt, SQL_DIALECT_V6, out);
            check(status, select);
            if (fetched == 100) throw std::runtime_error("no row: " + select);
            // Rendering comes before the commit, because text_of opens blobs in this transaction.
            for (int i = 0; i < out->sqld; ++i) values.push_back(text_of(out->sqlvar[i], tr));
        } catch (...) {
            ISC_STATUS_ARRAY ignored;
            if (stmt) isc_dsql_free_statement(ignored, &stmt, DSQL_drop);
            isc_rollback_transaction(ignored, &tr);
            throw;
        }
        isc_dsql_free_statement(status, &stmt, DSQL_drop);
        isc_commit_transaction(status, &tr);
        return values;
    }

private:
    // Renders one fetched column. The low bit of sqltype says that the column may be NULL; it is
    // masked off to find the type, and a negative indicator marks an actual NULL.
    std::string text_of(const XSQLVAR& var, isc_tr_handle& tr)
    {
        if ((var.sqltype & 1) && *var.sqlind < 0) return "<null>";
        const char* data = var.sqldata;
        switch (var.sqltype & ~1) {
        case SQL_SHORT: return scaled_integer(*reinterpret_cast<const short*>(data), var.sqlscale);
        case SQL_LONG: return scaled_integer(*reinterpret_cast<const ISC_LONG*>(data), var.sqlscale);
        case SQL_INT64: return scaled_integer(*reinterpret_cast<const ISC_INT64*>(data), var.sqlscale);
        case SQL_DOUBLE: return shortest_double(*reinterpret_cast<const double*>(data));
        case SQL_FLOAT: return shortest_double(*reinterpret_cast<const float*>(data));
        // A CHAR keeps its full length, padding blanks included.
        case SQL_TEXT: return std::string(data, var.sqllen);
        case SQL_VARYING: return std::string(data + sizeof(short), *reinterpret_cast<const unsigned short*>(data));
        case SQL_TIMESTAMP: {
            const auto* ts = reinterpret_cast<const ISC_TIMESTAMP*>(data);
            std::tm t{};
            isc_decode_timestamp(ts, &t);
            char buffer[80];
            std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1,
                          t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
            // std::tm has no field below seconds, so the fraction comes from the raw value.
            return buffer + fraction(ts->timestamp_time);
        }
        case SQL_TYPE_DATE: {
            std::tm t{};
            isc_decode_sql_date(reinterpret_cast<const ISC_DATE*>(data), &t);
            char buffer[48];
            std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
            return buffer;
        }
        case SQL_TYPE_TIME: {
            const auto* time = reinterpret_cast<const ISC_TIME*>(data);
            std::tm t{};
            isc_decode_sql_time(time, &t);
            char buffer[48];
            std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
            return buffer + fraction(*time);
        }
        case SQL_BOOLEAN: return *data ? "true" : "false";
        case SQL_BLOB: return blob_text(*reinterpret_cast<const ISC_QUAD*>(data), tr);
        default: throw std::runtime_error("unexpected column type " + std::to_string(var.sqltype));
        }
    }

    // Reads the blob piece by piece into one string. isc_segment means that the buffer was filled
    // and the same segment goes on in the next call, so it counts as data; other nonzero codes end
    // the loop.
    std::string blob_text(ISC_QUAD id, isc_tr_handle& tr)
    {
        ISC_STATUS_ARRAY status;
        isc_blob_handle blob = 0;
        isc_open_blob2(status, &db_, &tr, &blob, &id, 0, nullptr);
        check(status, "open blob");
        std::string text;
        char buffer[32768];
        for (;;) {
            unsigned short length = 0;
            const ISC_STATUS rc = isc_get_segment(status, &blob, &length, sizeof buffer, buffer);
            if (rc != 0 && rc != isc_segment) break;
            text.append(buffer, length);
        }
        isc_close_blob(status, &blob);
        return text;
    }

protected:
    isc_db_handle db_ = 0;
};

namespace {

class Database : public Attachment {
public:
    // name: the file's stem; each process and each name has a database of its own.
    explicit Database(const std::string& name = "sqltest")
    {
        const std::string dir = env("TALVO_DB_DIR", "/tmp");
        std::error_code error;
        std::filesystem::create_directories(dir, error);
        if (error) throw std::runtime_error("cannot make " + dir + ": " + error.message());
        path_ = dir + "/" + name + "-" + std::to_string(getpid()) + ".fdb";
        // Process ids are reused, and creating a database fails if its file already exists.
        std::remove(path_.c_str());

        // Dialect 3, so that DATE and TIME are their own types in the declarations.
        const std::string dpb = parameters({{isc_dpb_user_name, "SYSDBA"},
                                            {isc_dpb_lc_ctype, "UTF8"},
                                            {isc_dpb_set_db_charset, "UTF8"},
                                            {isc_dpb_sql_dialect, "\3"}});
        ISC_STATUS_ARRAY status;
        isc_create_database(status, 0, path_.c_str(), &db_, static_cast<short>(dpb.size()), dpb.data(), 0);
        check(status, "create database " + path_);

        // A failing script makes the constructor throw; ~Database does not run then, but the
        // finished base part still detaches.
        run_script(env("TALVO_SQL_SCRIPT", "sql/talvo.sql"));
    }

    void run_script(const std::string& path)
    {
        std::ifstream in(path);
        if (!in) throw std::runtime_error("cannot read " + path);
        std::stringstream script;
        script << in.rdbuf();
        for (const std::string& statement : split_script(script.str())) execute(statement);
    }

    ~Database()
    {
        ISC_STATUS_ARRAY status;
        if (db_) isc_drop_database(status, &db_);  // and db_ is 0: nothing left to detach
    }

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Created by the first caller and dropped when the process ends. If creation throws, the next call
// tries again.
Database& database()
{
    static Database db;
    return db;
}

}  // namespace

// rdb$database is a system table with exactly one row, so the select yields one value.
std::string value(const std::string& expression) { return row("select " + expression + " from rdb$database").at(0); }

std::string double_text(double d) { return shortest_double(d); }

std::vector<std::string> row(const std::string& select) { return database().row(select); }

void execute(const std::string& statement) { database().execute(statement); }

void run_script(const std::string& path) { database().run_script(path); }

// Failures, thrown errors included, are recorded without leaving the loop, so one bad case does
// not hide those after it.
void expect_values(const Cases& cases)
{
    for (const auto& [expression, expected] : cases) {
        try {
            EXPECT_EQ(value(expression), expected) << expression;
        } catch (const std::exception& e) {
            ADD_FAILURE() << expression << ": " << e.what();
        }
    }
}

// Compares with the marker text_of returns for NULL, which a string of the same spelling would
// match too.
void expect_null(const std::vector<std::string>& expressions)
{
    Cases cases;
    for (const std::string& e : expressions) cases.emplace_back(e, "<null>");
    expect_values(cases);
}

namespace {

// Passes if run throws std::runtime_error and its message contains each fragment, in any order.
// With no fragments, any such error will do.
template <class Run>
void expect_failure(const std::string& sql, const std::vector<std::string>& fragments, Run run)
{
    try {
        run();
        ADD_FAILURE() << sql << ": no error";
    } catch (const std::runtime_error& e) {
        for (const std::string& f : fragments)
            EXPECT_NE(std::string(e.what()).find(f), std::string::npos) << sql << ": " << e.what();
    }
}

}  // namespace

void expect_error(const std::string& expression, const std::vector<std::string>& fragments)
{
    expect_failure(expression, fragments, [&] { value(expression); });
}

void expect_statement_error(const std::string& statement, const std::vector<std::string>& fragments)
{
    expect_failure(statement, fragments, [&] { execute(statement); });
}

bool udr_face()
{
    const char* face = std::getenv("TALVO_SQL_FACE");
    return face && std::string(face) == "udr";
}

// Text, because it is both spliced into SQL and compared with rendered results.
std::string longest_text() { return udr_face() ? "32765" : "32767"; }

// Holds a database apart from the shared one. The name must differ from the default sqltest, or
// both would use the same file.
struct OwnDatabase::Impl {
    explicit Impl(const std::string& name) : db(name) {}
    Database db;
};

OwnDatabase::OwnDatabase(const std::string& name) : impl_(std::make_unique<Impl>(name)) {}
// Defined here, where Impl is complete, as the unique_ptr needs for deleting it.
OwnDatabase::~OwnDatabase() = default;
std::string OwnDatabase::value(const std::string& expression)
{
    return impl_->db.row("select " + expression + " from rdb$database").at(0);
}
void OwnDatabase::run_script(const std::string& path) { impl_->db.run_script(path); }

// Opens a further attachment to the shared database, creating that database first if nothing has
// used it yet.
Connection::Connection() : attachment_(std::make_unique<Attachment>(database().path())) {}
Connection::~Connection() = default;
std::vector<std::string> Connection::row(const std::string& select) { return attachment_->row(select); }

}  // namespace sqltest
