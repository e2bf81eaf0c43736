// Reading and writing JSON in GBK. A text is only ever data, and may come from anybody.
#pragma once

#include <string>
#include <string_view>

#include "collect/json_value.h"

// Deeper nesting is taken for invalid JSON, so that no reply can overflow the stack.
inline constexpr int kMaxJsonDepth = 256;

// A blank text gives no value; one that is not valid JSON gives null.
JsonValue ReadJson(std::string_view text);

// Compact; empty for no value.
std::string WriteJson(const JsonValue& value);
