// A test that needs a process to kill runs itself again.
#pragma once

#include <functional>

#include "support/temp_folder.h"

inline constexpr const char* kSecondProcessVariable = "QV_SECOND_PROCESS";

// Starts the current test in a second process, which has the folder as its working directory and
// kSecondProcessVariable set. Kills it without warning when `meanwhile` returns. False if it had ended by itself.
[[nodiscard]] bool RunAgainAndKill(const TempFolder& folder, const std::function<void()>& meanwhile);
