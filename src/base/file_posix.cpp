/*
 * Reads and replaces whole files through POSIX calls, with flock as the lock between processes. A
 * replacement goes from the lock to a temporary file, a flush to disk and a rename. The rename
 * swaps old for new in one step, so a reader finds either the one or the other.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <thread>

#include "base/file.h"
#include "base/file_lock.h"
#include "base/scope_exit.h"

namespace {

constexpr auto kLockWait = std::chrono::seconds(10);
constexpr auto kRetry = std::chrono::milliseconds(10);

// Windows refuses to rename over a read-only file; rename(2) would not.
bool IsReadOnly(const std::filesystem::path& path) {
    struct stat status;
    // For a file that is not there stat fails, which counts as writable, so that a first save goes
    // ahead.
    return stat(path.c_str(), &status) == 0 && !(status.st_mode & S_IWUSR);
}

}  // namespace

FileContent ReadWholeFile(const std::filesystem::path& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return {errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed};
    const ScopeExit close([file] { std::fclose(file); });

    std::string bytes;
    char chunk[1 << 16];
    while (const size_t size = std::fread(chunk, 1, sizeof chunk, file)) bytes.append(chunk, size);
    // fread returns 0 at the end and on an error alike. Only ferror tells them apart, and half a
    // file must not pass for Ok.
    if (std::ferror(file)) return {};
    return {ReadStatus::Ok, std::move(bytes)};
}

// The lock is the folder's: a lock on the file itself would go with it when the file is renamed over.
FileLock::FileLock(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.parent_path();
    folder_ = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const auto end = std::chrono::steady_clock::now() + kLockWait;
    // Asks without blocking and sleeps in between, because a plain flock would wait without a
    // limit.
    while (folder_ >= 0 && flock(folder_, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= end) {
            close(folder_);
            folder_ = -1;
            break;
        }
        std::this_thread::sleep_for(kRetry);
    }
}

FileLock::~FileLock() {
    // Closing the descriptor lets go of the flock as well, so there is no separate unlock.
    if (folder_ >= 0) close(folder_);
}

bool FileLock::Held() const {
    return folder_ >= 0;
}

bool ReplaceLockedFile(const std::filesystem::path& path, std::initializer_list<std::string_view> pieces) {
    if (IsReadOnly(path)) return false;
    const auto temporary = TemporaryPathFor(path);
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return false;

    const auto write = [file](std::string_view piece) {
        return piece.empty() || std::fwrite(piece.data(), 1, piece.size(), file) == piece.size();
    };
    const bool written = std::ranges::all_of(pieces, write) && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    // fclose stands first so that the file is closed even when a write has failed.
    if (std::fclose(file) == 0 && written && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    std::remove(temporary.c_str());
    return false;
}
