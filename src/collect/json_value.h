// A JSON value, and the paths that lead into one. Strings are GBK; indices count from 0.
//
// A path is a row of steps: name or .name, [3], ['any name']. On an array a step's text is a decimal index; on an
// object it is a member's name. The empty path is the value itself.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

class JsonValue;
struct JsonMember;

using JsonArray = std::vector<JsonValue>;

// An object's members in the order of the text.
class JsonMembers {
public:
    const std::vector<JsonMember>& All() const { return members_; }
    const JsonValue* Find(std::string_view name) const;

    // A new name goes to the end, with no value; a known one keeps its place.
    JsonValue& Slot(std::string_view name);
    void Remove(std::string_view name);

private:
    std::optional<size_t> PositionOf(std::string_view name) const;
    void IndexWhenLarge();

    std::vector<JsonMember> members_;
    // Only for large objects, such as a list keyed by stock code, which would take quadratic time to read.
    std::unique_ptr<std::unordered_map<std::string, size_t>> positions_;
};

// Takes the first step off a path and gives its text; nothing when the path does not begin with a step.
std::optional<std::string_view> TakeJsonPathStep(std::string_view& path);

// The array index that a step's text stands for.
std::optional<size_t> JsonIndex(std::string_view step);

class JsonValue {
public:
    // A value made without content is "no value", which is not the same as null.
    using Content = std::variant<std::monostate, std::nullptr_t, bool, double, std::string, JsonArray, JsonMembers>;

    struct Found {
        const JsonValue* value = nullptr;  // null when the last step names nothing, or the path failed
        bool failed = false;               // a step had no array or object to select from
    };

    JsonValue() = default;
    JsonValue(Content content) : content_(std::move(content)) {}

    template <typename Type>
    const Type* As() const {
        return std::get_if<Type>(&content_);
    }
    template <typename Type>
    Type* As() {
        return std::get_if<Type>(&content_);
    }
    bool IsNullOrEmpty() const { return As<std::monostate>() || As<std::nullptr_t>(); }

    // The elements of an array or the members of an object, by position. Other values have none.
    size_t ChildCount() const;
    const JsonValue& ChildAt(size_t position) const;

    Found Find(std::string_view path) const;
    // No value when the path leads nowhere.
    const JsonValue& At(std::string_view path) const;

    // A string as it is and a number as NumberText writes it; anything else is empty.
    std::string GetText(std::string_view path = {}) const;
    // The children of an array or object; -2 for null or nothing, 0 for a failed path or any other value.
    int Count(std::string_view path = {}) const;

    JsonValue Clone() const;

private:
    const JsonValue* Child(std::string_view step) const;

    Content content_;
};

struct JsonMember {
    std::string name;
    JsonValue value;
};
