// The state files on Windows: opened without following reparse points, taken in TMP
// only when the process's user owns them, locked with LockFileEx, replaced by moving a
// new file over them. The machine-wide directory is %ProgramData%\talvo\uuid, which
// the installer gives an access list that lets the Firebird services' accounts write
// there and no one else. Links with advapi32.
#ifdef _WIN32
#include "uuid/generator.h"

#include <windows.h>
#include <aclapi.h>

#include <cstdio>

namespace talvo {

namespace {

std::wstring widen(const std::string& text)
{
    const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
    return wide;
}

std::string narrow(const std::wstring& wide)
{
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), n, nullptr, nullptr);
    return text;
}

// The process's user and the default owner of what it creates (the Administrators
// group for an elevated administrator), from its token.
class ProcessIdentity {
public:
    ProcessIdentity()
    {
        HANDLE token;
        if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return;
        DWORD size = 0;
        if (GetTokenInformation(token, TokenUser, user_, sizeof user_, &size) &&
            GetTokenInformation(token, TokenOwner, owner_, sizeof owner_, &size))
            known_ = true;
        CloseHandle(token);
    }
    PSID user() const { return known_ ? reinterpret_cast<const TOKEN_USER*>(user_)->User.Sid : nullptr; }
    bool owns(PSID sid) const
    {
        return known_ && sid &&
               (EqualSid(sid, user()) || EqualSid(sid, reinterpret_cast<const TOKEN_OWNER*>(owner_)->Owner));
    }

private:
    alignas(void*) unsigned char user_[SECURITY_MAX_SID_SIZE + sizeof(TOKEN_USER)];
    alignas(void*) unsigned char owner_[SECURITY_MAX_SID_SIZE + sizeof(TOKEN_OWNER)];
    bool known_ = false;
};

// A regular file on disk, no reparse point; in TMP the process user's own (a file
// another user planted there would fix every later process's sequence).
bool acceptable(HANDLE h, Sharing sharing, BY_HANDLE_FILE_INFORMATION& info)
{
    if (GetFileType(h) != FILE_TYPE_DISK || !GetFileInformationByHandle(h, &info) ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0)
        return false;
    if (sharing == Sharing::machine) return true;
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetSecurityInfo(h, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr, nullptr,
                        &descriptor) != ERROR_SUCCESS)
        return false;
    const bool own = ProcessIdentity().owns(owner);
    LocalFree(descriptor);
    return own;
}

// A file in TMP is the process user's alone; one in the machine-wide directory takes
// that directory's access list.
class Security {
public:
    explicit Security(Sharing sharing)
    {
        if (sharing == Sharing::machine || !identity_.user()) return;
        if (!InitializeAcl(reinterpret_cast<PACL>(acl_), sizeof acl_, ACL_REVISION) ||
            !AddAccessAllowedAce(reinterpret_cast<PACL>(acl_), ACL_REVISION, FILE_ALL_ACCESS, identity_.user()) ||
            !InitializeSecurityDescriptor(&descriptor_, SECURITY_DESCRIPTOR_REVISION) ||
            !SetSecurityDescriptorDacl(&descriptor_, TRUE, reinterpret_cast<PACL>(acl_), FALSE) ||
            !SetSecurityDescriptorControl(&descriptor_, SE_DACL_PROTECTED, SE_DACL_PROTECTED))
            return;
        attributes_.nLength = sizeof attributes_;
        attributes_.lpSecurityDescriptor = &descriptor_;
        attributes_.bInheritHandle = FALSE;
        ready_ = true;
    }
    SECURITY_ATTRIBUTES* attributes() { return ready_ ? &attributes_ : nullptr; }

private:
    ProcessIdentity identity_;
    alignas(DWORD) unsigned char acl_[sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) + SECURITY_MAX_SID_SIZE];
    SECURITY_DESCRIPTOR descriptor_{};
    SECURITY_ATTRIBUTES attributes_{};
    bool ready_ = false;
};

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

}  // namespace

std::optional<std::string> environment(const char* name)
{
    const std::wstring wide = widen(name);
    const DWORD n = GetEnvironmentVariableW(wide.c_str(), nullptr, 0);
    if (n == 0) return std::nullopt;
    std::wstring value(n, L'\0');
    value.resize(GetEnvironmentVariableW(wide.c_str(), value.data(), n));
    return narrow(value);
}

// GetTempPath's answer without its trailing separator.
std::string system_temp_dir()
{
    wchar_t path[MAX_PATH + 1];
    DWORD n = GetTempPathW(MAX_PATH + 1, path);
    if (n == 0 || n > MAX_PATH) return "C:\\Windows\\Temp";
    while (n > 1 && (path[n - 1] == L'\\' || path[n - 1] == L'/')) --n;
    return narrow(std::wstring(path, n));
}

std::string default_machine_dir() { return environment("ProgramData").value_or("C:\\ProgramData") + "\\talvo\\uuid"; }

std::optional<UuidState> read_uuid_state(const std::string& path, Sharing sharing)
{
    const HANDLE h = CreateFileW(widen(path).c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info;
    unsigned char bytes[kStateSize + 1];
    DWORD got = 0;
    // Asks for one byte more than wanted: a longer file is the wrong size too.
    const bool whole = acceptable(h, sharing, info) && info.nFileSizeHigh == 0 && info.nFileSizeLow == kStateSize &&
                       ReadFile(h, bytes, sizeof bytes, &got, nullptr) && got == kStateSize;
    CloseHandle(h);
    if (!whole) return std::nullopt;
    return decode_state(bytes);
}

bool write_uuid_state(const std::string& path, const UuidState& state, Sharing sharing)
{
    unsigned char bytes[kStateSize];
    encode_state(state, bytes);
    // A new file beside the old one, moved over it: a reader sees the old state or the
    // new one, and a reparse point at the path is replaced, never followed.
    unsigned char suffix[6];
    fill_random(suffix, sizeof suffix);
    char name[16];
    std::snprintf(name, sizeof name, ".%02x%02x%02x%02x%02x%02x", suffix[0], suffix[1], suffix[2], suffix[3], suffix[4],
                  suffix[5]);
    const std::wstring temporary = widen(path + name);
    Security security(sharing);
    const HANDLE h = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, security.attributes(), CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const bool whole = WriteFile(h, bytes, kStateSize, &written, nullptr) && written == kStateSize;
    const bool closed = CloseHandle(h) != 0;
    if (whole && closed && MoveFileExW(temporary.c_str(), widen(path).c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
    DeleteFileW(temporary.c_str());
    return false;
}

// LockFileEx: the lock belongs to the handle, so two copies of the module in one
// process exclude each other too.
StateLock::StateLock(const std::string& path, Sharing sharing)
{
    Security security(sharing);
    const HANDLE h = CreateFileW(widen(path + ".lock").c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll,
                                 security.attributes(), OPEN_ALWAYS, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) return;
    BY_HANDLE_FILE_INFORMATION info;
    OVERLAPPED whole{};
    if (!acceptable(h, sharing, info) || !LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &whole)) {
        CloseHandle(h);
        return;
    }
    handle_ = reinterpret_cast<std::intptr_t>(h);
}

StateLock::~StateLock()
{
    if (handle_ != -1) CloseHandle(reinterpret_cast<HANDLE>(handle_));  // releases the lock
}

// LockFileEx on one byte: the lock belongs to the handle.
SequenceHold SequenceHold::first_free(const std::string& path, std::uint16_t first)
{
    SequenceHold hold;
    const HANDLE h = CreateFileW(widen(path).c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr, OPEN_ALWAYS,
                                 FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) return hold;
    BY_HANDLE_FILE_INFORMATION info;
    if (acceptable(h, Sharing::machine, info)) {
        for (unsigned i = 0; i < kSequences; ++i) {
            const auto seq = static_cast<std::uint16_t>((first + i) % kSequences);
            OVERLAPPED at{};
            at.Offset = seq;
            if (LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
                hold.handle_ = reinterpret_cast<std::intptr_t>(h);
                hold.seq_ = seq;
                return hold;
            }
            if (GetLastError() != ERROR_LOCK_VIOLATION) break;
        }
    }
    CloseHandle(h);
    return hold;
}

SequenceHold::~SequenceHold()
{
    if (handle_ != -1) CloseHandle(reinterpret_cast<HANDLE>(handle_));  // releases the lock
}

bool anyone_may_write(const void* list)
{
    const auto* dacl = static_cast<const ACL*>(list);
    if (!dacl) return true;
    constexpr ACCESS_MASK kWrite = FILE_ADD_FILE | FILE_DELETE_CHILD | GENERIC_WRITE | GENERIC_ALL;
    for (DWORD i = 0; i < dacl->AceCount; ++i) {
        void* entry = nullptr;
        if (!GetAce(const_cast<ACL*>(dacl), i, &entry)) return true;
        const auto* ace = static_cast<const ACCESS_ALLOWED_ACE*>(entry);
        if (ace->Header.AceType != ACCESS_ALLOWED_ACE_TYPE || (ace->Header.AceFlags & INHERIT_ONLY_ACE) != 0 ||
            (ace->Mask & kWrite) == 0)
            continue;
        for (const WELL_KNOWN_SID_TYPE anyone : {WinWorldSid, WinBuiltinUsersSid, WinAuthenticatedUserSid})
            if (IsWellKnownSid(const_cast<DWORD*>(&ace->SidStart), anyone)) return true;
    }
    return false;
}

// A real directory (no reparse point), owned by the process's user, an administrator
// or the system, in which neither Everyone, the local Users nor Authenticated Users may
// add a file.
bool machine_dir_usable(const std::string& dir)
{
    const HANDLE h = CreateFileW(widen(dir).c_str(), READ_CONTROL, kShareAll, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION info;
    PSID owner = nullptr;
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const bool usable = GetFileInformationByHandle(h, &info) &&
                        (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) ==
                            FILE_ATTRIBUTE_DIRECTORY &&
                        GetSecurityInfo(h, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                                        &owner, nullptr, &dacl, nullptr, &descriptor) == ERROR_SUCCESS &&
                        (IsWellKnownSid(owner, WinBuiltinAdministratorsSid) ||
                         IsWellKnownSid(owner, WinLocalSystemSid) || ProcessIdentity().owns(owner)) &&
                        !anyone_may_write(dacl);
    if (descriptor) LocalFree(descriptor);
    CloseHandle(h);
    return usable;
}

}  // namespace talvo
#endif
