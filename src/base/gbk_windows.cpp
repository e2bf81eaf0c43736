/*
 * Converts text through the Windows code page functions with UTF-16 as the middle stage. The GBK
 * functions are DecodeText and EncodeText with code page 936, and going between UTF-8 and GBK
 * takes one of each.
 */
#include "base/code_page.h"
#include "base/gbk.h"

std::wstring DecodeText(UINT codePage, std::string_view bytes) {
    const int size = static_cast<int>(bytes.size());
    // Neither GBK nor UTF-8 gives more UTF-16 units than it has bytes, so one call is enough. An
    // empty text skips the call, which fails for a length of 0.
    std::wstring wide(size, L'\0');
    wide.resize(size ? MultiByteToWideChar(codePage, 0, bytes.data(), size, wide.data(), size) : 0);
    return wide;
}

std::string EncodeText(UINT codePage, std::wstring_view wide) {
    if (wide.empty()) return {};
    // A look-alike could turn a harmless character into a quote or a separator.
    const DWORD flags = codePage == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const auto convert = [&](char* bytes, size_t size) {
        return WideCharToMultiByte(codePage, flags, wide.data(), static_cast<int>(wide.size()), bytes,
                                   static_cast<int>(size), nullptr, nullptr);
    };
    // The call without a buffer only measures, and the next one fills the bytes.
    std::string bytes(convert(nullptr, 0), '\0');
    convert(bytes.data(), bytes.size());
    return bytes;
}

std::wstring GbkToWide(std::string_view gbk) {
    return DecodeText(kGbkCodePage, gbk);
}

std::string WideToGbk(std::wstring_view wide) {
    return EncodeText(kGbkCodePage, wide);
}

std::string Utf8ToGbk(std::string_view utf8) {
    return WideToGbk(DecodeText(CP_UTF8, utf8.substr(0, utf8.find('\0'))));
}

std::string GbkToUtf8(std::string_view gbk) {
    return EncodeText(CP_UTF8, GbkToWide(gbk));
}

std::filesystem::path PathFromGbk(std::string_view gbk) {
    return GbkToWide(gbk);
}
