// A stand-in for Excel's automation objects. It has every member, and writes down what it is asked.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/automation.h"

struct FakeExcel {
    // The application object. This struct must outlive it.
    UniqueCom<IDispatch> Start();

    // In GBK, such as `Cells.Font.Size = 11` and `Workbooks.Open("a.txt", _, _, 5)`. Paths are cut to their file
    // names, "_" is an argument left out, and merely getting an object without arguments is not listed.
    std::vector<std::string> calls;
    // A member fails when its entry in `calls` would start with this.
    std::string failing = "nothing";
    // Runs with the path that Open or SaveAs was given.
    std::function<void(const std::filesystem::path&)> onOpen = [](auto&) {};
    std::function<void(const std::filesystem::path&)> onSaveAs = [](auto&) {};
    int liveObjects = 0;
};
