/*
 * Hands randomly damaged copies of the given texts to a check until one fails or the number of
 * tries is used up. The seed is fixed, so the same originals give the same inputs in each run.
 */
#include "support/mutations.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

void ForEachMutation(const std::vector<std::string>& originals, const std::function<void(const std::string&)>& check) {
    constexpr std::string_view kTrouble[] = {"\"",   "\\", "\\u", "\\ud83d", "|",    "\r",   "\n",
                                             "[",    "]",  "{",   "}",       ",",    "-",    "T",
                                             "e999", "東", "錦",  "９",      "\x81", "\x80", {"", 1}};
    const char* wanted = std::getenv("QV_MUTATIONS");
    std::mt19937 random(1);
    for (int left = wanted ? std::atoi(wanted) : 2000; left > 0 && !testing::Test::HasFailure(); --left) {
        std::string text = originals[random() % originals.size()];
        for (int changes = 1 + random() % 3; changes > 0; --changes) {
            // The position may be one past the last character, which insert, replace and erase all
            // accept.
            const size_t at = random() % (text.size() + 1);
            switch (random() % 4) {
                case 0: text.insert(at, kTrouble[random() % std::size(kTrouble)]); break;
                case 1: text.replace(at, 1, 1, static_cast<char>(random())); break;
                case 2: text.erase(at, random() % 8); break;
                // Cuts the text in one case out of four, and otherwise leaves it as it is.
                case 3: text.resize(random() % 4 ? text.size() : at); break;
            }
        }
        check(text);
        EXPECT_FALSE(testing::Test::HasFailure()) << testing::PrintToString(text);
    }
}
