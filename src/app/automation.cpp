#include "app/automation.h"

#include <vector>

Variant::Variant() {
    value_.vt = VT_ERROR;
    value_.scode = DISP_E_PARAMNOTFOUND;
}

Variant::Variant(bool value) {
    value_.vt = VT_BOOL;
    value_.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

Variant::Variant(int value) {
    value_.vt = VT_I4;
    value_.lVal = value;
}

Variant::Variant(const wchar_t* text) {
    value_.vt = VT_BSTR;
    value_.bstrVal = SysAllocString(text);
}

Variant Variant::Array(std::span<const Variant> elements) {
    Variant array;
    array.value_.vt = VT_ARRAY | VT_VARIANT;
    array.value_.parray = SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(elements.size()));
    LONG index = 0;
    for (const Variant& element : elements) {
        VARIANT borrowed = element.value_;
        SafeArrayPutElement(array.value_.parray, &index, &borrowed);
        ++index;
    }
    return array;
}

AutomationObject AutomationObject::Get(const wchar_t* name, Arguments arguments) const {
    VARIANT result = {};
    if (Invoke(name, DISPATCH_PROPERTYGET | DISPATCH_METHOD, arguments, &result) && result.vt == VT_DISPATCH) {
        return AutomationObject(UniqueCom<IDispatch>(result.pdispVal));
    }
    VariantClear(&result);
    return AutomationObject();
}

bool AutomationObject::Set(const wchar_t* name, Variant value) const {
    return Invoke(name, DISPATCH_PROPERTYPUT, {std::move(value)}, nullptr);
}

bool AutomationObject::Call(const wchar_t* name, Arguments arguments) const {
    return Invoke(name, DISPATCH_METHOD, arguments, nullptr);
}

bool AutomationObject::Invoke(const wchar_t* name, WORD kind, Arguments arguments, VARIANT* result) const {
    DISPID member = DISPID_UNKNOWN;
    auto* names = const_cast<wchar_t*>(name);
    if (!object_ || FAILED(object_->GetIDsOfNames(IID_NULL, &names, 1, LOCALE_USER_DEFAULT, &member))) return false;

    // IDispatch takes the last argument first, and only borrows them.
    std::vector<VARIANT> reversed;
    for (auto argument = std::rbegin(arguments); argument != std::rend(arguments); ++argument) {
        reversed.push_back(argument->Raw());
    }
    DISPPARAMS parameters = {.rgvarg = reversed.data(), .cArgs = static_cast<UINT>(reversed.size())};
    DISPID newValue = DISPID_PROPERTYPUT;
    if (kind == DISPATCH_PROPERTYPUT) {
        parameters.rgdispidNamedArgs = &newValue;
        parameters.cNamedArgs = 1;
    }
    return SUCCEEDED(
        object_->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters, result, nullptr, nullptr));
}

UniqueCom<IDispatch> CreateAutomationServer(const wchar_t* progId) {
    CLSID classId;
    IDispatch* server = nullptr;
    if (FAILED(CLSIDFromProgID(progId, &classId)) ||
        FAILED(CoCreateInstance(classId, nullptr, CLSCTX_SERVER, IID_PPV_ARGS(&server)))) {
        return nullptr;
    }
    return UniqueCom<IDispatch>(server);
}
