// The image list whose cell height sets a list view's row height. No row shows its picture.
#pragma once

#include "app/windows/look.h"
#include "ui/controls/list_view/list_view.h"

class RowImages {
public:
    explicit RowImages(int cellHeight) {
        if (images_.Create(77, cellHeight)) images_.AddImageBytes(Picture("row_tick.bmp"));
    }
    ~RowImages() { images_.Destroy(); }
    RowImages(const RowImages&) = delete;
    RowImages& operator=(const RowImages&) = delete;

    void ApplyTo(Qv_ListView& list) const { list.SetImageLists({.rows = images_.GetHandle()}); }

private:
    Qv_ImageList images_;
};
