// Conversion between UTF-16 and any Windows code page. Windows only; gbk.h has the portable conversions.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

inline constexpr UINT kGbkCodePage = 936;

std::wstring DecodeText(UINT codePage, std::string_view bytes);
std::string EncodeText(UINT codePage, std::wstring_view wide);
