// Owners of Windows handles.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

// The closing function is a template argument, so the deleter holds no data and an owner is made
// from the handle alone. unique_ptr calls it only for a handle that is not null.
template <typename Handle, auto Close>
struct HandleCloser {
    void operator()(Handle handle) const { Close(handle); }
};

// Owns a handle whose empty value is null.
template <typename Handle, auto Close>
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<Handle>, HandleCloser<Handle, Close>>;

using UniqueKernelHandle = UniqueHandle<HANDLE, CloseHandle>;
using UniqueGlobalMemory = UniqueHandle<HGLOBAL, GlobalFree>;
using UniqueMemoryDc = UniqueHandle<HDC, DeleteDC>;
using UniqueBitmap = UniqueHandle<HBITMAP, DeleteObject>;
using UniqueBrush = UniqueHandle<HBRUSH, DeleteObject>;
using UniqueRegion = UniqueHandle<HRGN, DeleteObject>;
using UniqueIcon = UniqueHandle<HICON, DestroyIcon>;
using UniqueWindow = UniqueHandle<HWND, DestroyWindow>;

// The call operator is the template rather than the struct, so one deleter serves every interface.
// Release needs no null check, since unique_ptr skips null pointers.
struct ComReleaser {
    template <typename Interface>
    void operator()(Interface* object) const {
        object->Release();
    }
};

// Owns one reference to a COM object.
template <typename Interface>
using UniqueCom = std::unique_ptr<Interface, ComReleaser>;
