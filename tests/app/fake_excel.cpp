#include "app/fake_excel.h"

#include "base/gbk.h"

namespace {

std::string Describe(const VARIANT& value) {
    switch (value.vt) {
        case VT_ERROR: return value.scode == DISP_E_PARAMNOTFOUND ? "_" : "?";
        case VT_BOOL: return value.boolVal == VARIANT_TRUE ? "true" : "false";
        case VT_I4: return std::to_string(value.lVal);
        case VT_BSTR: {
            const std::wstring_view text(value.bstrVal, SysStringLen(value.bstrVal));
            return '"' + WideToGbk(text.substr(text.rfind(L'\\') + 1)) + '"';
        }
        case VT_ARRAY | VT_VARIANT: {
            std::string text = "[";
            const std::span elements(static_cast<VARIANT*>(value.parray->pvData), value.parray->rgsabound->cElements);
            for (const VARIANT& element : elements) text += (text.size() > 1 ? " " : "") + Describe(element);
            return text + "]";
        }
    }
    return "?";
}

class FakeObject final : public IDispatch {
public:
    FakeObject(FakeExcel& excel, std::string prefix) : excel_(excel), prefix_(std::move(prefix)) {
        ++excel_.liveObjects;
    }

    STDMETHODIMP QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
    STDMETHODIMP_(ULONG) Release() override {
        if (--references_ > 0) return references_;
        --excel_.liveObjects;
        delete this;
        return 0;
    }

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* id) override {
        *id = static_cast<DISPID>(members_.size());
        members_.push_back(WideToGbk(*names));
        return S_OK;
    }

    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD kind, DISPPARAMS* parameters, VARIANT* result, EXCEPINFO*,
                        UINT*) override {
        const bool isPut = kind == DISPATCH_PROPERTYPUT;
        const bool namesNewValue = parameters->cNamedArgs == 1 && *parameters->rgdispidNamedArgs == DISPID_PROPERTYPUT;
        if (isPut != namesNewValue) return DISP_E_PARAMNOTOPTIONAL;

        std::string arguments;
        for (UINT i = parameters->cArgs; i-- > 0;) arguments += Describe(parameters->rgvarg[i]) + (i > 0 ? ", " : "");
        const std::string& member = members_.at(id);
        std::string call = prefix_ + member;
        if (isPut || !result || !arguments.empty()) {
            call += isPut ? " = " + arguments : "(" + arguments + ")";
            excel_.calls.push_back(call);
        }
        if (call.starts_with(excel_.failing)) return DISP_E_EXCEPTION;

        if (member == "Open") excel_.onOpen(parameters->rgvarg[parameters->cArgs - 1].bstrVal);
        if (member == "SaveAs") excel_.onSaveAs(parameters->rgvarg[parameters->cArgs - 1].bstrVal);
        if (result) {
            result->vt = VT_DISPATCH;
            result->pdispVal = new FakeObject(excel_, member == "Open" ? "Workbook." : call + ".");
        }
        return S_OK;
    }

private:
    FakeExcel& excel_;
    std::string prefix_;
    std::vector<std::string> members_;
    ULONG references_ = 1;
};

}  // namespace

UniqueCom<IDispatch> FakeExcel::Start() {
    return UniqueCom<IDispatch>(new FakeObject(*this, ""));
}
