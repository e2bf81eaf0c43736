#include "app/forms/file_dialog.h"

#include <commdlg.h>
#include <shlobj.h>

namespace {

constexpr wchar_t kFilter[] =
    L"文本文档(*.txt)\0*.txt\0"
    L"逗号分隔符(*.CSV)\0*.csv\0"
    L"Excel 97-2003 工作簿(*.xls)\0*.xls\0"
    L"Excel 工作簿(*.xlsx)\0*.xlsx\0"
    L"所有文件(*.*)\0*.*\0";

constexpr DWORD kLongestPath = 4096;

}  // namespace

std::optional<std::filesystem::path> FileDialog::AskFileToOpen(HWND owner) {
    return Ask(owner, Purpose::Open, lastPath_.wstring());
}

std::optional<std::filesystem::path> FileDialog::AskFileToSave(HWND owner) {
    return Ask(owner, Purpose::Save, L"extern_user");
}

std::optional<std::filesystem::path> FileDialog::Ask(HWND owner, Purpose purpose, std::wstring name) {
    wchar_t desktop[MAX_PATH] = {};
    SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT, desktop);
    name.resize(kLongestPath);

    const bool saving = purpose == Purpose::Save;
    const DWORD checks = saving ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST;
    OPENFILENAMEW dialog = {
        .lStructSize = sizeof dialog,
        .hwndOwner = owner,
        .lpstrFilter = kFilter,
        .nFilterIndex = 1,
        .lpstrFile = name.data(),
        .nMaxFile = kLongestPath,
        .lpstrInitialDir = desktop,
        .Flags = checks | OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
        // Given any default, the dialog follows the chosen type.
        .lpstrDefExt = L"txt",
    };
    if (!(saving ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog))) return std::nullopt;
    return lastPath_ = name.c_str();
}
