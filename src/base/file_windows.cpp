#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cwchar>

#include "base/file.h"
#include "base/file_lock.h"

namespace {

// Reads and writes take 32-bit sizes, and network drives refuse very large ones.
constexpr size_t kChunkSize = 16 << 20;
// Another copy of the program replaces even a large file well within this.
constexpr DWORD kLockWaitMs = 10'000;
// A virus scanner or a reader of the file holds it for a moment.
constexpr auto kHoldWait = std::chrono::seconds(1);
constexpr DWORD kRetryMs = 10;

UniqueKernelHandle Open(const std::filesystem::path& path, DWORD access, DWORD sharing, DWORD disposition) {
    const HANDLE file =
        CreateFileW(path.c_str(), access, sharing, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    return UniqueKernelHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

DWORD ChunkOf(size_t size) {
    return static_cast<DWORD>(std::min(size, kChunkSize));
}

// Not every file system refuses to rename over a read-only file.
bool IsReadOnly(const std::filesystem::path& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

// One name for the file however it is spelled here, across the processes of this session.
std::wstring LockName(const std::filesystem::path& path) {
    std::error_code ignored;
    std::wstring name = std::filesystem::absolute(path, ignored).wstring();
    CharUpperBuffW(name.data(), static_cast<DWORD>(name.size()));
    uint64_t hash = 14695981039346656037u;  // FNV-1a, the same in the 32-bit and the 64-bit program
    for (const wchar_t unit : name) hash = (hash ^ unit) * 1099511628211u;
    wchar_t text[64];
    std::swprintf(text, std::size(text), L"Local\\Quellvane.file.%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// Tries again while the failure is one of `brief` and the wait has not run out.
template <typename Attempt>
bool Retrying(std::initializer_list<DWORD> brief, Attempt attempt) {
    const auto end = std::chrono::steady_clock::now() + kHoldWait;
    while (!attempt()) {
        const DWORD error = GetLastError();
        if (!std::ranges::count(brief, error) || std::chrono::steady_clock::now() >= end) return false;
        Sleep(kRetryMs);
    }
    return true;
}

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), ChunkOf(bytes.size()), &written, nullptr) || written == 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

FileContent ReadWholeFile(const std::filesystem::path& path) {
    const auto file = Open(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING);
    if (!file) {
        const DWORD error = GetLastError();
        const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        return {missing ? ReadStatus::Missing : ReadStatus::Failed};
    }

    LARGE_INTEGER size;
    if (!GetFileSizeEx(file.get(), &size) || size.QuadPart > MAXLONG) return {};
    std::string bytes(size.LowPart, '\0');
    for (size_t done = 0; done < bytes.size();) {
        DWORD read = 0;
        if (!ReadFile(file.get(), &bytes[done], ChunkOf(bytes.size() - done), &read, nullptr) || read == 0) return {};
        done += read;
    }
    return {ReadStatus::Ok, std::move(bytes)};
}

FileLock::FileLock(const std::filesystem::path& path) : mutex_(CreateMutexW(nullptr, FALSE, LockName(path).c_str())) {
    // An abandoned mutex is one whose owner died, and with it the owner's handles to the files.
    const DWORD waited = mutex_ ? WaitForSingleObject(mutex_.get(), kLockWaitMs) : WAIT_FAILED;
    if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) mutex_.reset();
}

FileLock::~FileLock() {
    if (mutex_) ReleaseMutex(mutex_.get());
}

bool FileLock::Held() const {
    return mutex_ != nullptr;
}

bool ReplaceLockedFile(const std::filesystem::path& path, std::initializer_list<std::string_view> pieces) {
    if (IsReadOnly(path)) return false;
    const auto temporary = TemporaryPathFor(path);
    UniqueKernelHandle file;
    const auto create = [&] {
        // A new file rather than the old one emptied: under Wine a killed copy's last write can land a moment later.
        DeleteFileW(temporary.c_str());
        file = Open(temporary, GENERIC_WRITE, 0, CREATE_ALWAYS);
        return file != nullptr;
    };
    if (!Retrying({ERROR_SHARING_VIOLATION, ERROR_ACCESS_DENIED}, create)) return false;

    const bool written = std::ranges::all_of(pieces, [&](auto piece) { return WriteAll(file.get(), piece); }) &&
                         FlushFileBuffers(file.get());
    file.reset();
    // Renaming over a file that someone has open fails, and under Wine even when they share its deletion.
    const auto rename = [&] {
        return MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    };
    if (written && Retrying({ERROR_ACCESS_DENIED, ERROR_SHARING_VIOLATION}, rename)) return true;
    DeleteFileW(temporary.c_str());
    return false;
}
