// GBK text: conversion with code page 936, and searching that never lands inside a double-byte character.
// Positions are 0-based byte offsets.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A character that the other side cannot represent becomes "?".
std::wstring GbkToWide(std::string_view gbk);
std::string WideToGbk(std::wstring_view wide);

// The result ends before the first zero byte.
std::string Utf8ToGbk(std::string_view utf8);
std::string GbkToUtf8(std::string_view gbk);

std::filesystem::path PathFromGbk(std::string_view gbk);

constexpr bool IsLeadByte(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return value >= 0x81 && value <= 0xFE;
}

// The bytes in the character that starts at `position`. No second byte is below 0x40, so a stray lead byte cannot
// swallow a line break, a quote or a digit.
constexpr size_t CharLength(std::string_view text, size_t position) {
    const bool hasSecond = position + 1 < text.size() && static_cast<unsigned char>(text[position + 1]) >= 0x40;
    return IsLeadByte(text[position]) && hasSecond ? 2 : 1;
}

// Only ASCII letters have a case.
enum class LetterCase { Exact, Ignore };

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// The first occurrence at or after `start`, which must be the start of a character; npos when there is none.
size_t SearchText(std::string_view text, std::string_view wanted, size_t start = 0,
                  LetterCase letterCase = LetterCase::Exact);

// The pieces between separators, empty ones included; an empty text has none. They view `text`.
std::vector<std::string_view> SplitText(std::string_view text, std::string_view separator);

// The lines without their LF or CR LF; a final line break starts no further line. They view `text`.
std::vector<std::string_view> SplitLines(std::string_view text);

// Without blanks and tabs at either end.
std::string_view TrimBlanks(std::string_view text);

// The longest run of whole characters from the start that fits into `maxBytes`.
std::string_view CutToBytes(std::string_view text, size_t maxBytes);

// One or more ASCII digits and nothing else.
bool IsAllDigits(std::string_view text);
