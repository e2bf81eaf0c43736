#include <algorithm>

#include "base/file.h"
#include "base/handle.h"

namespace {

// Reads and writes take 32-bit sizes, and network drives refuse very large ones.
constexpr size_t kChunkSize = 16 << 20;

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

bool ReplaceWholeFile(const std::filesystem::path& path, std::initializer_list<std::string_view> pieces) {
    if (IsReadOnly(path)) return false;
    const auto temporary = TemporaryPathFor(path);
    auto file = Open(temporary, GENERIC_WRITE, 0, CREATE_ALWAYS);
    if (!file) return false;

    const bool written = std::ranges::all_of(pieces, [&](auto piece) { return WriteAll(file.get(), piece); }) &&
                         FlushFileBuffers(file.get());
    file.reset();
    if (written && MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return true;
    }
    DeleteFileW(temporary.c_str());
    return false;
}
