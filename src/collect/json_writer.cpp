#include <charconv>
#include <cmath>
#include <cstdio>

#include "base/gbk.h"
#include "collect/json_text.h"

namespace {

void WriteString(std::string& out, std::string_view text) {
    constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t";
    constexpr std::string_view kLetters = "\"\\bfnrt";
    out += '"';
    for (size_t at = 0; at < text.size(); at += CharLength(text, at)) {
        if (const size_t escape = kEscaped.find(text[at]); escape != std::string_view::npos) {
            out += {'\\', kLetters[escape]};
        } else if (static_cast<unsigned char>(text[at]) < ' ') {
            char hex[sizeof "\\u0000"];
            std::snprintf(hex, sizeof hex, "\\u%04x", static_cast<unsigned char>(text[at]));
            out += hex;
        } else if (IsLeadByte(text[at]) && CharLength(text, at) == 1) {
            out += '?';  // half a character would swallow the backslash of an escape after it
        } else {
            out += text.substr(at, CharLength(text, at));
        }
    }
    out += '"';
}

// The shortest digits that read back as the same number, laid out as JavaScript does.
std::string NumberJson(double number) {
    if (!std::isfinite(number)) return "null";
    if (number == 0) return "0";
    if (number < 0) return "-" + NumberJson(-number);

    char buffer[32];
    const std::string scientific(buffer,
                                 std::to_chars(buffer, std::end(buffer), number, std::chars_format::scientific).ptr);
    std::string digits = scientific.substr(0, scientific.find('e'));
    const int exponent = std::stoi(scientific.substr(digits.size() + 1));
    if (exponent >= 21 || exponent < -6) return digits + (exponent > 0 ? "e+" : "e") + std::to_string(exponent);

    std::erase(digits, '.');
    if (exponent < 0) return "0." + std::string(-exponent - 1, '0') + digits;
    const size_t wholeDigits = exponent + 1;
    if (digits.size() > wholeDigits) return digits.insert(wholeDigits, ".");
    return digits + std::string(wholeDigits - digits.size(), '0');
}

void WriteValue(std::string& out, const JsonValue& value) {
    if (const auto* text = value.As<std::string>()) {
        WriteString(out, *text);
    } else if (const auto* number = value.As<double>()) {
        out += NumberJson(*number);
    } else if (const auto* flag = value.As<bool>()) {
        out += *flag ? "true" : "false";
    } else if (value.IsNullOrEmpty()) {
        out += "null";
    } else {
        const auto* members = value.As<JsonMembers>();
        out += members ? '{' : '[';
        for (size_t position = 0; position < value.ChildCount(); ++position) {
            if (position > 0) out += ',';
            if (members) {
                WriteString(out, members->All()[position].name);
                out += ':';
            }
            WriteValue(out, value.ChildAt(position));
        }
        out += members ? '}' : ']';
    }
}

}  // namespace

std::string WriteJson(const JsonValue& value) {
    std::string text;
    if (!value.As<std::monostate>()) WriteValue(text, value);
    return text;
}
