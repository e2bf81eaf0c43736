#include "collect/json_object.h"

#include "collect/json_text.h"
#include "collect/numbers.h"

namespace {

JsonValue ValueOf(std::string_view text, TextForm form) {
    return form == TextForm::Json ? ReadJson(text) : JsonValue(std::string(text));
}

std::string ElementPath(std::string_view path, size_t index) {
    return std::string(path) + "[" + std::to_string(index) + "]";
}

// The last step of a path, and the value that it selects from.
struct LastStep {
    JsonValue* parent = nullptr;  // null when the path is empty or fails before that step
    std::string_view text;
};

LastStep FindLastStep(JsonValue& document, std::string_view path) {
    std::string_view rest = path;
    while (true) {
        const std::string_view parentPath = path.substr(0, path.size() - rest.size());
        const std::optional<std::string_view> step = TakeJsonPathStep(rest);
        if (!step) return {};
        if (rest.empty()) return {const_cast<JsonValue*>(document.Find(parentPath).value), *step};
    }
}

// Where a value for the path goes, made if need be; null when the path fails.
JsonValue* SlotAt(JsonValue& document, std::string_view path) {
    if (path.empty()) return &document;
    const auto [parent, step] = FindLastStep(document, path);
    if (!parent) return nullptr;
    if (auto* members = parent->As<JsonMembers>()) return &members->Slot(step);
    auto* array = parent->As<JsonArray>();
    const std::optional<size_t> index = JsonIndex(step);
    if (!array || !index) return nullptr;
    if (*index >= array->size()) array->resize(*index + 1);
    return &array->at(*index);
}

void Store(JsonValue& document, std::string_view path, JsonValue value) {
    if (JsonValue* slot = SlotAt(document, path)) *slot = std::move(value);
}

}  // namespace

bool JsonObject::Parse(std::string_view text) {
    *document_ = ReadJson(text);
    return !document_->IsNullOrEmpty();
}

std::string JsonObject::ToJson() const {
    return WriteJson(*document_);
}

std::string JsonObject::GetText(std::string_view path, TextForm form) const {
    return form == TextForm::Json ? GetJson(path) : document_->GetText(path);
}

std::string JsonObject::GetJson(std::string_view path) const {
    return WriteJson(document_->At(path));
}

double JsonObject::GetNumber(std::string_view path) const {
    const auto* number = document_->At(path).As<double>();
    return number ? *number : 0;
}

JsonObject JsonObject::GetObject(std::string_view path) const {
    JsonObject part;
    *part.document_ = document_->At(path).Clone();
    return part;
}

JsonObject JsonObject::GetElementObject(std::string_view path, size_t index) const {
    return GetObject(ElementPath(path, index));
}

std::string JsonObject::GetElementText(std::string_view path, size_t index, TextForm form) const {
    return GetText(ElementPath(path, index), form);
}

std::vector<std::string> JsonObject::MemberNames(std::string_view path) const {
    const JsonValue& value = document_->At(path);
    const auto* members = value.As<JsonMembers>();
    std::vector<std::string> names;
    for (size_t position = 0; position < value.ChildCount(); ++position) {
        names.push_back(members ? members->All()[position].name : std::to_string(position));
    }
    return names;
}

bool JsonObject::Exists(std::string_view path) const {
    return !document_->At(path).IsNullOrEmpty();
}

JsonType JsonObject::TypeOf(std::string_view path) const {
    const auto [value, failed] = document_->Find(path);
    if (failed) return JsonType::Other;
    if (!value || value->IsNullOrEmpty()) return JsonType::Nothing;
    if (value->As<double>()) return JsonType::Number;
    if (value->As<std::string>()) return JsonType::String;
    if (value->As<JsonArray>()) return JsonType::Array;
    return value->As<JsonMembers>() ? JsonType::Object : JsonType::Other;
}

void JsonObject::SetValue(std::string_view path, std::string_view text, TextForm form) {
    Store(*document_, path, ValueOf(form == TextForm::Json && text.empty() ? "{}" : text, form));
}

void JsonObject::SetExpression(std::string_view path, std::string_view json) {
    Store(*document_, path, ReadJson(json));
}

void JsonObject::SetNumber(std::string_view path, double number) {
    SetExpression(path, NumberText(number));
}

void JsonObject::Push(std::string_view path, std::string_view text, TextForm form) {
    JsonValue* slot = SlotAt(*document_, path);
    if (!slot) return;
    if (!slot->As<JsonArray>()) *slot = {JsonArray()};
    slot->As<JsonArray>()->push_back(ValueOf(text, form));
}

void JsonObject::DeleteMember(std::string_view path) {
    const auto [parent, step] = FindLastStep(*document_, path);
    if (!parent || !document_->Find(path).value) return;
    if (auto* members = parent->As<JsonMembers>()) {
        members->Remove(step);
    } else {
        Store(*document_, path, {});
    }
}

void JsonObject::SetElement(size_t index, std::string_view text, TextForm form) {
    if (document_->As<JsonArray>()) Store(*document_, ElementPath({}, index), ValueOf(text, form));
}

void JsonObject::RemoveElement(size_t index) {
    auto* array = document_->As<JsonArray>();
    if (array && index < array->size()) array->erase(array->begin() + index);
}

void JsonObject::SetWhole(std::string_view text, TextForm form) {
    *document_ = ValueOf(text, form);
}

void JsonObject::Reset(JsonType type) {
    if (type == JsonType::Nothing || type == JsonType::Object) *document_ = {JsonMembers()};
    if (type == JsonType::Array) *document_ = {JsonArray()};
}
