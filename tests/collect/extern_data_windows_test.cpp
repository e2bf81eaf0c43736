#include "collect/extern_data.h"

#include <gtest/gtest.h>

#include "base/handle.h"
#include "support/temp_folder.h"

namespace {

// Sharing only deletion makes a file that could be replaced but not read; sharing only reading, the reverse.
TEST(UpdateExternData, LeavesAloneAFileThatIsHeldOpen) {
    for (const DWORD sharing : {FILE_SHARE_DELETE, FILE_SHARE_READ}) {
        const TempFolder folder;
        folder.Write(kExternDataFileName, "1|600000|3|old\r\nother\r\n");
        UniqueKernelHandle holder(CreateFileW((folder / kExternDataFileName).c_str(), GENERIC_READ, sharing, nullptr,
                                              OPEN_EXISTING, 0, nullptr));
        EXPECT_FALSE(UpdateExternData(folder.Path(), {.dataNumbers = {"3"}}, "new\r\n"));
        holder.reset();
        EXPECT_EQ(folder.Read(kExternDataFileName), "1|600000|3|old\r\nother\r\n");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    }
}

}  // namespace
