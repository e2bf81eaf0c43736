/*
 * Converts text through iconv with wide characters as the middle stage, so that UTF-8 becomes GBK
 * in two steps. An iconv descriptor carries state and must not serve two threads at once, so each
 * function keeps one converter per thread, which also saves opening one for every call.
 */
#include <iconv.h>

#include <cstring>

#include "base/gbk.h"

namespace {

// Converts between wide characters and one byte encoding.
class Converter {
public:
    Converter(const char* to, const char* from) : state_(iconv_open(to, from)) {}
    ~Converter() { iconv_close(state_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    template <typename To, typename From>
    std::basic_string<To> Convert(std::basic_string_view<From> text) {
        constexpr size_t kMostBytesPerCharacter = 4;
        // Room for the worst case, four bytes of output per unit of input. Three GBK bytes and a
        // wchar_t of four bytes give 3 * 4 / 4 = 3 characters.
        std::basic_string<To> result(text.size() * kMostBytesPerCharacter / sizeof(To), To{});
        char* in = const_cast<char*>(reinterpret_cast<const char*>(text.data()));
        char* out = reinterpret_cast<char*>(result.data());
        size_t inLeft = text.size() * sizeof(From);
        size_t outLeft = result.size() * sizeof(To);
        // iconv stops at a unit it cannot convert, with the pointers and counts left there. One
        // "?" replaces that unit, and the loop goes on behind it.
        while (inLeft > 0 && iconv(state_, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1)) {
            const To replacement = '?';
            std::memcpy(out, &replacement, sizeof(To));
            out += sizeof(To);
            outLeft -= sizeof(To);
            in += sizeof(From);
            inLeft -= sizeof(From);
        }
        // outLeft is the part that was not filled, so this cuts the spare room off.
        result.resize(result.size() - outLeft / sizeof(To));
        return result;
    }

private:
    iconv_t state_;
};

}  // namespace

std::wstring GbkToWide(std::string_view gbk) {
    thread_local Converter converter("WCHAR_T", "CP936");
    return converter.Convert<wchar_t>(gbk);
}

std::string WideToGbk(std::wstring_view wide) {
    thread_local Converter converter("CP936", "WCHAR_T");
    return converter.Convert<char>(wide);
}

std::string Utf8ToGbk(std::string_view utf8) {
    thread_local Converter converter("WCHAR_T", "UTF-8");
    return WideToGbk(converter.Convert<wchar_t>(utf8.substr(0, utf8.find('\0'))));
}

std::string GbkToUtf8(std::string_view gbk) {
    thread_local Converter converter("UTF-8", "WCHAR_T");
    return converter.Convert<char, wchar_t>(GbkToWide(gbk));
}

std::filesystem::path PathFromGbk(std::string_view gbk) {
    return GbkToUtf8(gbk);
}
