#include "ui/core/memory_dib.h"

#include <algorithm>

Qv_MemoryDib::Qv_MemoryDib(int width, int height, HDC reference)
    : size_{std::max(width, 1), std::max(height, 1)}, dc_(CreateCompatibleDC(reference)) {
    const BITMAPINFO info{.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                        .biWidth = size_.cx,
                                        .biHeight = -size_.cy,
                                        .biPlanes = 1,
                                        .biBitCount = 32,
                                        .biCompression = BI_RGB}};
    bitmap_.reset(CreateDIBSection(Dc(), &info, DIB_RGB_COLORS, &bits_, nullptr, 0));
    SelectObject(Dc(), bitmap_.get());
}

std::span<std::uint32_t> Qv_MemoryDib::Pixels() const {
    GdiFlush();  // GDI may still have drawing batched up
    return {static_cast<std::uint32_t*>(bits_), bitmap_ ? static_cast<size_t>(size_.cx) * size_.cy : 0};
}

void Qv_MemoryDib::Clear() {
    std::ranges::fill(Pixels(), 0);
}

Qv_BackBuffer::Qv_BackBuffer(int width, int height) : Qv_MemoryDib(width, height), graphics_(Dc()) {
    Qv_EnableAntiAliasing(graphics_);
}

void Qv_EnableAntiAliasing(Gdiplus::Graphics& graphics) {
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAliasGridFit);
}

void Qv_CopyArea(HDC target, HDC source, const RECT& area) {
    BitBlt(target, area.left, area.top, area.right - area.left, area.bottom - area.top, source, area.left, area.top,
           SRCCOPY);
}

void Qv_BlendArea(HDC target, const RECT& to, HDC source, const RECT& from, int alpha) {
    if (IsRectEmpty(&to) || IsRectEmpty(&from)) return;
    const BLENDFUNCTION blend{.BlendOp = AC_SRC_OVER, .SourceConstantAlpha = static_cast<BYTE>(alpha)};
    GdiAlphaBlend(target, to.left, to.top, to.right - to.left, to.bottom - to.top, source, from.left, from.top,
                  from.right - from.left, from.bottom - from.top, blend);
}

Qv_BackBuffer& Qv_EnsureScratchBuffer(int width, int height) {
    // Never freed, so that nothing calls GDI+ while the process ends.
    static auto& scratch = *new std::unique_ptr<Qv_BackBuffer>;
    const SIZE size = scratch ? scratch->Size() : SIZE{};
    if (!scratch || width > size.cx || height > size.cy) {
        scratch = std::make_unique<Qv_BackBuffer>(std::max<int>(width, size.cx), std::max<int>(height, size.cy));
    }
    return *scratch;
}
