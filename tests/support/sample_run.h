// What a run of all eight items with 全选 and 自动更新 must leave behind, given the shipped settings and the sample
// provider with five stocks and seed 1. The lines were worked out from the replies without the engine. Texts are GBK.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/temp_folder.h"

inline constexpr int kSampleRunStocks = 5;
inline constexpr int kSampleRunSeed = 1;

struct ExpectedItemFile {
    std::string name;
    std::string lines;
};

// The eleven files, in the order of the run.
std::vector<ExpectedItemFile> ExpectedItemFiles();

// The host:port that scripts/with-provider has put into a variable; a test failure and empty without it.
std::string SampleProviderHost(const char* variable = "QV_PROVIDER");

// Points every host in the folder's sc.ini at the provider.
void SetProviderHosts(const TempFolder& folder, std::string_view host);

// Writes an extern_user.txt with stale lines of the items between lines of other data.
void WriteExternDataBeforeSampleRun(const TempFolder& folder);

// Checks the item files and extern_user.txt.
void ExpectFilesOfSampleRun(const TempFolder& folder);
