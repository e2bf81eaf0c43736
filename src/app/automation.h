// Late-bound calls on COM automation objects.
#pragma once

#include <windows.h>

#include <oleauto.h>

#include <initializer_list>
#include <span>
#include <utility>

#include "base/handle.h"

// An argument, which owns what it holds.
class Variant {
public:
    // An optional argument that is left out.
    Variant();
    Variant(bool value);
    Variant(int value);
    Variant(const wchar_t* text);
    static Variant Array(std::span<const Variant> elements);

    Variant(Variant&& other) noexcept : value_(std::exchange(other.value_, {})) {}
    ~Variant() { VariantClear(&value_); }

    const VARIANT& Raw() const { return value_; }

private:
    VARIANT value_ = {};
};

// Getting a member that fails gives an empty object, on which every call fails. A chain of calls therefore needs
// checking only at its end.
class AutomationObject {
public:
    using Arguments = std::initializer_list<Variant>;

    explicit AutomationObject(UniqueCom<IDispatch> object = {}) : object_(std::move(object)) {}
    explicit operator bool() const { return object_ != nullptr; }

    // The object that a property holds or a method returns.
    [[nodiscard]] AutomationObject Get(const wchar_t* name, Arguments arguments = {}) const;
    [[nodiscard]] bool Set(const wchar_t* name, Variant value) const;
    [[nodiscard]] bool Call(const wchar_t* name, Arguments arguments = {}) const;

private:
    bool Invoke(const wchar_t* name, WORD kind, Arguments arguments, VARIANT* result) const;

    UniqueCom<IDispatch> object_;
};

// Starts a new instance of a server; null when there is none. COM must be initialised on this thread.
UniqueCom<IDispatch> CreateAutomationServer(const wchar_t* progId);
