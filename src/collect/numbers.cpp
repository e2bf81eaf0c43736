#include "collect/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr std::string_view kFullWidthZero = "０";
constexpr std::string_view kFullWidthNine = "９";

// The leading characters that can belong to a decimal number, in ASCII. Keeps "inf" and "0x1F" from strtod.
std::string NumberCharacters(std::string_view text) {
    std::string ascii;
    for (size_t at = 0; at < text.size(); ++at) {
        const std::string_view pair = text.substr(at, 2);
        if (pair >= kFullWidthZero && pair <= kFullWidthNine) {
            ascii += static_cast<char>('0' + (text[++at] - kFullWidthZero[1]));
        } else if (std::string_view("0123456789+-.eE").find(text[at]) != std::string_view::npos) {
            ascii += text[at];
        } else {
            break;
        }
    }
    return ascii;
}

std::string Format(double value, std::chars_format format, int precision) {
    char buffer[std::numeric_limits<double>::max_exponent10 + 20];
    return {buffer, std::to_chars(buffer, std::end(buffer), value, format, precision).ptr};
}

}  // namespace

double TextToNumber(std::string_view text) {
    return std::strtod(NumberCharacters(text).c_str(), nullptr);
}

double RoundTo(double value, int decimals) {
    constexpr double kHalfTolerance = 1e-12;  // a half in decimal is often a hair less in binary
    double scale = 1;
    for (int decimal = 0; decimal < decimals; ++decimal) scale *= 10;
    const double rounded = std::round(std::abs(value) * scale + kHalfTolerance) / scale;
    return value < 0 ? -rounded : rounded;
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

std::string NumberText(double value) {
    constexpr int kSignificantDigits = 13;
    std::string text = Format(value, std::chars_format::general, kSignificantDigits);
    const size_t exponent = text.find('e');
    if (exponent != std::string::npos && text.size() - exponent == std::string_view("e+00").size()) {
        text.insert(exponent + 2, 1, '0');
    }
    return text;
}

std::string TwoDecimalsText(double value) {
    return Format(RoundTo(value, 2), std::chars_format::fixed, 2);
}
