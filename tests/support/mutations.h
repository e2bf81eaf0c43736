// Seeded damage to real-shaped input. QV_MUTATIONS sets how many inputs each test tries.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Stops at the first failure, and prints the input that caused it.
void ForEachMutation(const std::vector<std::string>& originals, const std::function<void(const std::string&)>& check);
