/*
 * Reads and replaces whole files in a temporary folder and checks the status, the bytes and
 * whether a .qvtmp file remains beside the target.
 */
#include "base/file.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

TEST(File, TellsAMissingFileFromAnUnreadableOne) {
    TempFolder folder;
    EXPECT_EQ(ReadWholeFile(folder / "无.txt").status, ReadStatus::Missing);
    // A folder exists but has no bytes to read, so it must give Failed and not Missing.
    EXPECT_EQ(ReadWholeFile(folder.Path()).status, ReadStatus::Failed);
}

TEST(File, ReplacesTheContentAndWhatAKilledProcessLeft) {
    TempFolder folder;
    folder.Write("数据.txt", "the old content");
    folder.Write("数据.txt.qvtmp", "half of a much longer file");
    ASSERT_TRUE(ReplaceWholeFile(folder / "数据.txt", {"new\r\n", "", "行\n"}));
    EXPECT_EQ(ReadWholeFile(folder / "数据.txt").bytes, "new\r\n行\n");
    EXPECT_FALSE(folder.Has("数据.txt.qvtmp"));
}

TEST(File, LeavesAReadOnlyFileAlone) {
    TempFolder folder;
    folder.Write("a.txt", "old");
    folder.SetReadOnly("a.txt");
    EXPECT_FALSE(ReplaceWholeFile(folder / "a.txt", "new"));
    EXPECT_EQ(folder.Read("a.txt"), "old");
    EXPECT_FALSE(folder.Has("a.txt.qvtmp"));
}
