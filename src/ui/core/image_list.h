// A common-controls image list. Indices are 0-based, as the system's are.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "ui/core/image.h"

// 0 by 0 for no list.
SIZE Qv_GetImageListIconSize(HIMAGELIST list);

// Refers to its list without owning it: list views keep the bare handle, so the list lives until Destroy.
class Qv_ImageList {
public:
    [[nodiscard]] bool Create(int cellWidth, int cellHeight, UINT flags = ILC_COLOR32);
    bool Destroy();
    HIMAGELIST GetHandle() const { return handle_; }
    int GetIconWidth() const;
    int GetIconHeight() const;

    // Each returns the index of the first new image, or -1. The list copies the pixels.
    int AddBitmap(HBITMAP bitmap);
    int AddIcon(HICON icon);
    int AddImageBytes(Qv_ImageBytes bytes);

    [[nodiscard]] bool ReplaceIcon(HICON icon, int index);
    [[nodiscard]] bool ReplaceBitmap(HBITMAP bitmap, int index);
    [[nodiscard]] bool Remove(int index);
    void RemoveAll();

private:
    HIMAGELIST handle_ = nullptr;
};
