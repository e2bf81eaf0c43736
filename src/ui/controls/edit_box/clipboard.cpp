#include "ui/controls/edit_box/clipboard.h"

#include <cstring>

#include "base/gbk.h"
#include "base/handle.h"
#include "base/scope_exit.h"

std::string Qv_GetClipboardText(HWND owner) {
    if (!OpenClipboard(owner)) return {};
    const ScopeExit close(CloseClipboard);

    const HANDLE memory = GetClipboardData(CF_UNICODETEXT);
    const auto* characters = memory ? static_cast<const wchar_t*>(GlobalLock(memory)) : nullptr;
    if (!characters) return {};
    const ScopeExit unlock([&] { GlobalUnlock(memory); });

    // Another program wrote the block, and may have left out the terminator.
    const std::wstring_view block(characters, GlobalSize(memory) / sizeof(wchar_t));
    return WideToGbk(block.substr(0, block.find(L'\0')));
}

bool Qv_SetClipboardText(HWND owner, std::string_view text) {
    const std::wstring wide = GbkToWide(text);
    const size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    UniqueGlobalMemory memory(GlobalAlloc(GMEM_MOVEABLE, bytes));
    void* block = memory ? GlobalLock(memory.get()) : nullptr;
    if (!block) return false;
    std::memcpy(block, wide.c_str(), bytes);
    GlobalUnlock(memory.get());

    if (!OpenClipboard(owner)) return false;
    const ScopeExit close(CloseClipboard);
    if (!EmptyClipboard() || !SetClipboardData(CF_UNICODETEXT, memory.get())) return false;
    memory.release();  // now the clipboard's
    return true;
}
