/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it with its
 * contents at the end, turning the GBK names it is given into paths.
 */
#include "support/temp_folder.h"

#include <unistd.h>

#include <fstream>

#include "base/file.h"
#include "base/gbk.h"

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    int number = getpid();
    // create_directory returns false for an existing folder, so with 4711 taken the next try uses
    // 4712.
    do {
        path_ = fs::temp_directory_path() / PathFromGbk("测试 folder " + std::to_string(number++));
    } while (!fs::create_directory(path_));
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Windows refuses to delete read-only files, so whatever SetReadOnly did is undone first.
    for (const auto& entry : fs::recursive_directory_iterator(path_, ignored)) {
        fs::permissions(entry.path(), fs::perms::owner_all, ignored);
    }
    fs::remove_all(path_, ignored);
}

fs::path TempFolder::operator/(std::string_view name) const {
    return path_ / PathFromGbk(name);
}

void TempFolder::Write(std::string_view name, std::string_view bytes) const {
    // The temporary stream is flushed and closed when the statement ends.
    std::ofstream(*this / name, std::ios::binary) << bytes;
}

// Sharing everything, so that a file being renamed over this moment can still be read.
std::string TempFolder::Read(std::string_view name) const {
    return ReadWholeFile(*this / name).bytes;
}

bool TempFolder::Has(std::string_view name) const {
    return fs::exists(*this / name);
}

void TempFolder::SetReadOnly(std::string_view name) const {
    fs::permissions(*this / name, fs::perms::owner_read);
}
