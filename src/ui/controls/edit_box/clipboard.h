// The clipboard's text, as GBK whatever the system's code page.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// Empty when the clipboard holds no text or is busy.
std::string Qv_GetClipboardText(HWND owner);

[[nodiscard]] bool Qv_SetClipboardText(HWND owner, std::string_view text);
