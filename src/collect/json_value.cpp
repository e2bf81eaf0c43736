#include "collect/json_value.h"

#include <algorithm>
#include <charconv>

#include "base/gbk.h"
#include "collect/numbers.h"

namespace {

constexpr size_t kLargestUnindexedObject = 48;
constexpr int kCountOfNothing = -2;

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::optional<std::string_view> TakeEnclosed(std::string_view& path, std::string_view left, std::string_view right) {
    const size_t end = SearchText(path, right, left.size());
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view step = path.substr(left.size(), end - left.size());
    path.remove_prefix(end + right.size());
    return step;
}

}  // namespace

const JsonValue* JsonMembers::Find(std::string_view name) const {
    const std::optional<size_t> position = PositionOf(name);
    return position ? &members_[*position].value : nullptr;
}

JsonValue& JsonMembers::Slot(std::string_view name) {
    if (const std::optional<size_t> position = PositionOf(name)) return members_[*position].value;
    members_.push_back({.name = std::string(name)});
    IndexWhenLarge();
    return members_.back().value;
}

void JsonMembers::Remove(std::string_view name) {
    std::erase_if(members_, [&](const JsonMember& member) { return member.name == name; });
    positions_.reset();
    IndexWhenLarge();
}

std::optional<size_t> JsonMembers::PositionOf(std::string_view name) const {
    if (positions_) {
        const auto found = positions_->find(std::string(name));
        return found == positions_->end() ? std::nullopt : std::optional(found->second);
    }
    const auto found = std::ranges::find(members_, name, &JsonMember::name);
    return found == members_.end() ? std::nullopt : std::optional<size_t>(found - members_.begin());
}

void JsonMembers::IndexWhenLarge() {
    if (members_.size() <= kLargestUnindexedObject) return;
    if (!positions_) positions_ = std::make_unique<std::unordered_map<std::string, size_t>>();
    for (size_t next = positions_->size(); next < members_.size(); ++next) {
        positions_->emplace(members_[next].name, next);
    }
}

std::optional<std::string_view> TakeJsonPathStep(std::string_view& path) {
    if (path.starts_with("['")) return TakeEnclosed(path, "['", "']");
    if (path.starts_with("[")) return TakeEnclosed(path, "[", "]");
    if (path.starts_with(".")) path.remove_prefix(1);
    const std::string_view name(path.begin(), std::ranges::find_if_not(path, IsNameCharacter));
    path.remove_prefix(name.size());
    return name.empty() ? std::nullopt : std::optional(name);
}

std::optional<size_t> JsonIndex(std::string_view step) {
    size_t index = 0;
    const bool read = IsAllDigits(step) && std::from_chars(step.begin(), step.end(), index).ec == std::errc();
    return read ? std::optional(index) : std::nullopt;
}

size_t JsonValue::ChildCount() const {
    if (const auto* array = As<JsonArray>()) return array->size();
    if (const auto* members = As<JsonMembers>()) return members->All().size();
    return 0;
}

const JsonValue& JsonValue::ChildAt(size_t position) const {
    if (const auto* array = As<JsonArray>()) return (*array)[position];
    return std::get<JsonMembers>(content_).All()[position].value;
}

const JsonValue* JsonValue::Child(std::string_view step) const {
    if (const auto* members = As<JsonMembers>()) return members->Find(step);
    const std::optional<size_t> index = JsonIndex(step);
    return index && *index < ChildCount() ? &ChildAt(*index) : nullptr;
}

JsonValue::Found JsonValue::Find(std::string_view path) const {
    const JsonValue* value = this;
    while (!path.empty()) {
        const std::optional<std::string_view> step = TakeJsonPathStep(path);
        if (!step || !value || !(value->As<JsonArray>() || value->As<JsonMembers>())) return {.failed = true};
        value = value->Child(*step);
    }
    return {.value = value};
}

const JsonValue& JsonValue::At(std::string_view path) const {
    static const JsonValue kNoValue;
    const JsonValue* value = Find(path).value;
    return value ? *value : kNoValue;
}

std::string JsonValue::GetText(std::string_view path) const {
    const JsonValue& value = At(path);
    if (const auto* text = value.As<std::string>()) return *text;
    if (const auto* number = value.As<double>()) return NumberText(*number);
    return {};
}

int JsonValue::Count(std::string_view path) const {
    const auto [value, failed] = Find(path);
    if (failed) return 0;
    return !value || value->IsNullOrEmpty() ? kCountOfNothing : static_cast<int>(value->ChildCount());
}

JsonValue JsonValue::Clone() const {
    struct Cloner {
        Content operator()(const JsonArray& array) const {
            JsonArray copy;
            for (const JsonValue& element : array) copy.push_back(element.Clone());
            return copy;
        }
        Content operator()(const JsonMembers& members) const {
            JsonMembers copy;
            for (const auto& [name, value] : members.All()) copy.Slot(name) = value.Clone();
            return copy;
        }
        Content operator()(std::monostate) const { return {}; }
        Content operator()(std::nullptr_t) const { return nullptr; }
        Content operator()(bool flag) const { return flag; }
        Content operator()(double number) const { return number; }
        Content operator()(const std::string& text) const { return text; }
    };
    return std::visit(Cloner(), content_);
}
