/*
 * Finds an embedded file by walking a constant table, so the views it returns stay valid as long
 * as the program runs.
 */
#include "base/resources.h"

namespace {

struct Entry {
    std::string_view name;
    std::string_view bytes;
};

constexpr Entry kEntries[] = {
#include "resource_table.inc"
};

}  // namespace

std::string_view Resource(std::string_view name) {
    for (const Entry& entry : kEntries) {
        if (entry.name == name) return entry.bytes;
    }
    return {};
}
