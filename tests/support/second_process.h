// A test that needs a process to kill runs itself again.
#pragma once

#include <functional>

#include "support/temp_folder.h"

inline constexpr const char* kSecondProcessVariable = "QV_SECOND_PROCESS";

// Both start the current test in a second process, which has the folder as its working directory and
// kSecondProcessVariable set, and run `meanwhile` beside it.

// Then kills it without warning. False if it had ended by itself.
[[nodiscard]] bool RunAgainAndKill(const TempFolder& folder, const std::function<void()>& meanwhile);

// Then waits for it to end. False unless its test passed.
[[nodiscard]] bool RunAgainAndWait(const TempFolder& folder, const std::function<void()>& meanwhile);
