/*
 * Parses INI text, edits it and loads it from disk, checking that lookups stay within a section
 * and edits leave other lines as they were.
 */
#include "base/ini_file.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

TEST(IniFile, ReadsValuesOfTheirOwnSectionOnly) {
    const IniFile ini("[Provider]\n;Host=old\n host = \"a:1\" \n[主营业务]\r\n编号=真\r\n");
    EXPECT_EQ(ini.Value("provider", "Host"), "a:1");
    EXPECT_EQ(ini.Value("主营业务", "编号"), "真");
    EXPECT_EQ(ini.Value("Provider", "编号"), "");
}

TEST(IniFile, WritingKeepsEveryOtherLine) {
    IniFile ini("; note\r\n[A]\r\nx=1\r\n\r\n[B]\r\nx=2\r\n");
    ini.SetValue("B", "x", "3");
    // The new key goes after x=1, before the blank line that closes section A.
    ini.SetValue("A", "y", "4");
    ini.SetValue("C", "x", "5");
    EXPECT_EQ(ini.Text(), "; note\r\n[A]\r\nx=1\r\ny=4\r\n\r\n[B]\r\nx=3\r\n[C]\r\nx=5\r\n");
}

TEST(IniFile, AnUnreadableFileIsNotAnEmptyOne) {
    TempFolder folder;
    EXPECT_TRUE(IniFile::Load(folder / "sc.ini"));
    EXPECT_FALSE(IniFile::Load(folder.Path()));
}
