// The files of resources/images and resources/formulas, which the build embeds in the program.
#pragma once

#include <string_view>

// The bytes of a file by its path below resources/, such as "images/check.png"; empty for an unknown name.
std::string_view Resource(std::string_view name);
