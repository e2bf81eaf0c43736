/*
 * Both ways of replacing a file take its lock first and hold it until they return, so that reading
 * the old bytes and writing the new ones count as one step.
 */
#include "base/file.h"

#include "base/file_lock.h"

bool ReplaceWholeFile(const std::filesystem::path& path, std::initializer_list<std::string_view> pieces) {
    const FileLock lock(path);
    return lock.Held() && ReplaceLockedFile(path, pieces);
}

bool UpdateWholeFile(const std::filesystem::path& path, const std::function<std::string(const std::string&)>& edit) {
    const FileLock lock(path);
    if (!lock.Held()) return false;
    const FileContent stored = ReadWholeFile(path);
    return stored.status != ReadStatus::Failed && ReplaceLockedFile(path, {edit(stored.bytes)});
}
