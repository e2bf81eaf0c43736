// What replacing a file needs of the platform, beside base/file.h, for its two implementations.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string_view>

#ifdef _WIN32
#include "base/handle.h"
#endif

// While held, no other process replaces the same file through base/file.h. A process that dies lets go at once, so
// whatever a killed copy of the program held is free again.
class FileLock {
public:
    // Waits a while for another process to finish.
    explicit FileLock(const std::filesystem::path& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Held() const;

private:
#ifdef _WIN32
    UniqueKernelHandle mutex_;
#else
    int folder_ = -1;
#endif
};

// ReplaceWholeFile, for a caller that holds the file's lock.
[[nodiscard]] bool ReplaceLockedFile(const std::filesystem::path& path, std::initializer_list<std::string_view> pieces);
