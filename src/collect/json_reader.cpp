#include <charconv>

#include "base/gbk.h"
#include "collect/json_text.h"
#include "collect/numbers.h"

namespace {

// Each Read function moves past what it has read, and returns false where the text is not valid.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    JsonValue ReadDocument() {
        JsonValue document;
        if (AtEnd()) return document;
        if (!ReadValue(document, 0) || !AtEnd()) return {nullptr};
        return document;
    }

private:
    char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

    bool Take(char wanted) {
        if (Peek() != wanted) return false;
        ++at_;
        return true;
    }

    void SkipBlanks() {
        while (Take(' ') || Take('\n') || Take('\r') || Take('\t')) {
        }
    }

    bool TakeToken(char wanted) {
        SkipBlanks();
        return Take(wanted);
    }

    bool TakeWord(std::string_view word) {
        if (!text_.substr(at_).starts_with(word)) return false;
        at_ += word.size();
        return true;
    }

    bool TakeDigits() {
        const size_t start = at_;
        while (Peek() >= '0' && Peek() <= '9') ++at_;
        return at_ > start;
    }

    bool AtEnd() {
        SkipBlanks();
        return at_ == text_.size();
    }

    bool ReadValue(JsonValue& value, int depth) {
        if (TakeToken('"')) return ReadString(Become<std::string>(value));
        if (Take('{')) return depth < kMaxJsonDepth && ReadMembers(Become<JsonMembers>(value), depth + 1);
        if (Take('[')) return depth < kMaxJsonDepth && ReadElements(Become<JsonArray>(value), depth + 1);
        if (TakeWord("null")) {
            value = {nullptr};
        } else if (TakeWord("true")) {
            value = {true};
        } else if (TakeWord("false")) {
            value = {false};
        } else {
            return ReadNumber(Become<double>(value));
        }
        return true;
    }

    template <typename Type>
    static Type& Become(JsonValue& value) {
        value = {Type()};
        return *value.As<Type>();
    }

    bool ReadMembers(JsonMembers& members, int depth) {
        if (TakeToken('}')) return true;
        do {
            std::string name;
            if (!TakeToken('"') || !ReadString(name) || !TakeToken(':')) return false;
            if (!ReadValue(members.Slot(name), depth)) return false;
        } while (TakeToken(','));
        return Take('}');
    }

    bool ReadElements(JsonArray& array, int depth) {
        if (TakeToken(']')) return true;
        do {
            if (!ReadValue(array.emplace_back(), depth)) return false;
        } while (TakeToken(','));
        return Take(']');
    }

    bool ReadNumber(double& number) {
        const size_t start = at_;
        Take('-');
        if (!Take('0') && !TakeDigits()) return false;
        if (Take('.') && !TakeDigits()) return false;
        if (Take('e') || Take('E')) {
            if (!Take('+')) Take('-');
            if (!TakeDigits()) return false;
        }
        number = TextToNumber(text_.substr(start, at_ - start));
        return true;
    }

    bool ReadString(std::string& result) {
        do {
            const size_t start = at_;
            // Whole characters, because a second byte can look like a backslash.
            while (static_cast<unsigned char>(Peek()) >= ' ' && Peek() != '"' && Peek() != '\\') {
                at_ += CharLength(text_, at_);
            }
            result.append(text_.substr(start, at_ - start));
            if (Take('"')) return true;
        } while (ReadEscape(result));
        return false;
    }

    bool ReadEscape(std::string& result) {
        // A row of \u escapes is converted in one go, which also keeps surrogate pairs together.
        std::wstring units;
        while (TakeWord("\\u")) {
            constexpr size_t kHexDigits = 4;
            const std::string_view hex = text_.substr(at_, kHexDigits);
            unsigned unit = 0;
            if (std::from_chars(hex.begin(), hex.end(), unit, 16).ptr - hex.begin() != kHexDigits) return false;
            units += static_cast<wchar_t>(unit);
            at_ += kHexDigits;
        }
        if (!units.empty()) {
            result += WideToGbk(units);
            return true;
        }

        constexpr std::string_view kLetters = "\"\\/bfnrt";
        constexpr std::string_view kMeanings = "\"\\/\b\f\n\r\t";
        const size_t escape = Take('\\') ? kLetters.find(Peek()) : std::string_view::npos;
        if (escape == std::string_view::npos) return false;
        result += kMeanings[escape];
        ++at_;
        return true;
    }

    std::string_view text_;
    size_t at_ = 0;
};

}  // namespace

JsonValue ReadJson(std::string_view text) {
    return JsonReader(text).ReadDocument();
}
