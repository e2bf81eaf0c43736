#include "ui/core/image_list.h"

#include <utility>

#include "base/handle.h"

SIZE Qv_GetImageListIconSize(HIMAGELIST list) {
    int width = 0;
    int height = 0;
    if (!list || !ImageList_GetIconSize(list, &width, &height)) return {};
    return {width, height};
}

bool Qv_ImageList::Create(int cellWidth, int cellHeight, UINT flags) {
    handle_ = ImageList_Create(cellWidth, cellHeight, flags, 0, 0);
    if (!handle_) return false;
    ImageList_SetBkColor(handle_, RGB(255, 255, 255));
    return true;
}

bool Qv_ImageList::Destroy() {
    return handle_ && ImageList_Destroy(std::exchange(handle_, nullptr));
}

int Qv_ImageList::GetIconWidth() const {
    return Qv_GetImageListIconSize(handle_).cx;
}

int Qv_ImageList::GetIconHeight() const {
    return Qv_GetImageListIconSize(handle_).cy;
}

int Qv_ImageList::AddBitmap(HBITMAP bitmap) {
    return bitmap ? ImageList_Add(handle_, bitmap, nullptr) : -1;
}

int Qv_ImageList::AddIcon(HICON icon) {
    return ImageList_ReplaceIcon(handle_, -1, icon);
}

int Qv_ImageList::AddImageBytes(Qv_ImageBytes bytes) {
    const Qv_BitmapPtr image = Qv_LoadImageFromBytes(bytes);
    HBITMAP handle = nullptr;
    if (!image || image->GetHBITMAP(Gdiplus::Color::White, &handle) != Gdiplus::Ok) return -1;
    return AddBitmap(UniqueBitmap(handle).get());
}

bool Qv_ImageList::ReplaceIcon(HICON icon, int index) {
    return ImageList_ReplaceIcon(handle_, index, icon) != -1;
}

bool Qv_ImageList::ReplaceBitmap(HBITMAP bitmap, int index) {
    return ImageList_Replace(handle_, index, bitmap, nullptr);
}

bool Qv_ImageList::Remove(int index) {
    return ImageList_Remove(handle_, index);
}

void Qv_ImageList::RemoveAll() {
    ImageList_RemoveAll(handle_);
}
