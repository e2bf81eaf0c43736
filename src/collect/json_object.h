// A JSON document that is read and changed through path texts (json_value.h says how they are written).
// No operation reports an error: a path that leads nowhere reads as nothing and changes nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "collect/json_value.h"

enum class JsonType { Other = -1, Nothing = 0, Number = 2, Object = 4, Array = 5, String = 6 };

// Whether a text is a string's own content or JSON.
enum class TextForm { Plain, Json };

// Starts as {}. A copy shares the document.
class JsonObject {
public:
    // False when the text is blank (no value), null, or not valid JSON (which leaves null).
    bool Parse(std::string_view text);
    std::string ToJson() const;
    const JsonValue& Document() const { return *document_; }

    std::string GetText(std::string_view path, TextForm form = TextForm::Plain) const;
    std::string GetJson(std::string_view path) const;
    double GetNumber(std::string_view path) const;
    // Holds a copy of the value.
    JsonObject GetObject(std::string_view path) const;
    JsonObject GetElementObject(std::string_view path, size_t index) const;
    std::string GetElementText(std::string_view path, size_t index, TextForm form = TextForm::Plain) const;

    int Count(std::string_view path = {}) const { return document_->Count(path); }
    // In document order; for an array, its indices.
    std::vector<std::string> MemberNames(std::string_view path = {}) const;
    bool Exists(std::string_view path) const;
    JsonType TypeOf(std::string_view path) const;

    // An empty JSON text sets {}.
    void SetValue(std::string_view path, std::string_view text, TextForm form = TextForm::Plain);
    void SetExpression(std::string_view path, std::string_view json);
    // Keeps 13 significant digits.
    void SetNumber(std::string_view path, double number);
    // Makes the value an array first, unless it is one.
    void Push(std::string_view path, std::string_view text, TextForm form = TextForm::Plain);
    // An array keeps its length: the element becomes a gap, written as null.
    void DeleteMember(std::string_view path);

    // These two work on a document that is an array. Setting beyond the end leaves gaps.
    void SetElement(size_t index, std::string_view text, TextForm form = TextForm::Plain);
    void RemoveElement(size_t index);

    void SetWhole(std::string_view text, TextForm form = TextForm::Plain);
    // Nothing and Object give {}, Array gives []; other types change nothing.
    void Reset(JsonType type);
    void Clear() { Reset(JsonType::Object); }

private:
    std::shared_ptr<JsonValue> document_ = std::make_shared<JsonValue>(JsonMembers());
};
