// udf_face_probe NAME ROOT COMMAND...: runs COMMAND (a test that calls legacy UDFs) unless
// the engine itself crashes on a legacy external function call. A child process, with the
// private Firebird root ROOT, creates a throwaway database there, declares plusone
// (udf_probe.so, beside talvo.so, which ROOT's UdfAccess admits) and calls it. If the
// child dies from a signal, NAME is skipped with that reason (exit 77, which ctest reports
// as skipped); any other outcome runs COMMAND, which reports for itself.
#include <ibase.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int skipped = 77;

void fail(const char* what, const ISC_STATUS* status)
{
    char text[512];
    std::fprintf(stderr, "udf probe: %s failed", what);
    const ISC_STATUS* p = status;
    while (fb_interpret(text, sizeof text, &p) > 0) std::fprintf(stderr, ": %s", text);
    std::fprintf(stderr, "\n");
    _exit(1);
}

bool failed(const ISC_STATUS* status) { return status[0] == 1 && status[1] != 0; }

void immediate(isc_db_handle* db, isc_tr_handle* tr, const std::string& sql, XSQLDA* out = nullptr)
{
    ISC_STATUS_ARRAY status;
    if (isc_dsql_exec_immed2(status, db, tr, 0, sql.c_str(), SQL_DIALECT_V6, nullptr, out) != 0 || failed(status))
        fail(sql.c_str(), status);
}

// The child: every exit is _exit, so nothing of the engine runs after the answer.
[[noreturn]] void probe(const std::string& root, const std::string& lock, const std::string& path)
{
    setenv("FIREBIRD", root.c_str(), 1);
    // A lock directory of the probe's own: a crash in the engine's shared memory there
    // leaves no other engine process of the tests waiting on it.
    mkdir(lock.c_str(), 0700);
    setenv("FIREBIRD_LOCK", lock.c_str(), 1);
    ISC_STATUS_ARRAY status;
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
    std::remove(path.c_str());
    immediate(&db, &tr, "CREATE DATABASE '" + path + "' USER 'SYSDBA'");
    if (isc_start_transaction(status, &tr, 1, &db, 0, nullptr) != 0) fail("start transaction", status);
    immediate(&db, &tr,
              "DECLARE EXTERNAL FUNCTION PLUSONE INTEGER RETURNS INTEGER BY VALUE "
              "ENTRY_POINT 'plusone' MODULE_NAME 'udf_probe'");
    if (isc_commit_retaining(status, &tr) != 0) fail("commit", status);
    int answer = 0;
    short null_flag = 0;
    XSQLDA out{};
    out.version = SQLDA_VERSION1;
    out.sqln = out.sqld = 1;
    out.sqlvar[0].sqltype = SQL_LONG + 1;
    out.sqlvar[0].sqllen = sizeof answer;
    out.sqlvar[0].sqldata = reinterpret_cast<char*>(&answer);
    out.sqlvar[0].sqlind = &null_flag;
    immediate(&db, &tr, "SELECT PLUSONE(41) FROM RDB$DATABASE", &out);
    isc_commit_transaction(status, &tr);
    isc_drop_database(status, &db);
    if (answer != 42 || null_flag) {
        std::fprintf(stderr, "udf probe: plusone(41) gave %d%s\n", answer, null_flag ? " (NULL)" : "");
        _exit(1);
    }
    _exit(0);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: udf_face_probe NAME ROOT COMMAND [ARGUMENT...]\n");
        return 2;
    }
    const std::string root = argv[2];
    const std::string path = root + "/udf_probe-" + std::to_string(getpid()) + ".fdb";
    const std::string lock = root + "/udf_probe-lock-" + std::to_string(getpid());
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        std::perror("udf probe: fork");
        return 1;
    }
    if (child == 0) probe(root, lock, path);
    int status = 0;
    if (waitpid(child, &status, 0) != child) {
        std::perror("udf probe: waitpid");
        return 1;
    }
    std::remove(path.c_str());  // a failing child leaves it behind
    std::error_code ignored;
    std::filesystem::remove_all(lock, ignored);
    if (WIFSIGNALED(status)) {
        std::printf(
            "skipped: %s: this Firebird engine crashes (%s) on the first call of any legacy "
            "external function, even the one-line plusone of udf_probe.so, which is not talvo's; "
            "it runs again as soon as that call works.\n",
            argv[1], strsignal(WTERMSIG(status)));
        return skipped;
    }
    execvp(argv[3], argv + 3);
    std::perror("udf probe: exec");
    return 1;
}
