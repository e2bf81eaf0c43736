// Off-screen pixels that both GDI and GDI+ can draw into: 32 bits each, with premultiplied alpha.
#pragma once

#include <cstdint>
#include <span>

#include "base/handle.h"
#include "ui/core/gdiplus.h"

// A memory DC with a DIB section selected into it.
class Qv_MemoryDib {
public:
    // The screen is the reference when none is given. A side below 1 counts as 1.
    Qv_MemoryDib(int width, int height, HDC reference = nullptr);

    HDC Dc() const { return dc_.get(); }
    SIZE Size() const { return size_; }
    // Row by row from the top; empty when the system refused the memory.
    std::span<std::uint32_t> Pixels() const;
    void Clear();

private:
    SIZE size_;
    void* bits_ = nullptr;
    UniqueBitmap bitmap_;
    UniqueMemoryDc dc_;  // goes first, which frees the bitmap for deletion
};

// The same with an anti-aliasing GDI+ graphics on it.
class Qv_BackBuffer : public Qv_MemoryDib {
public:
    Qv_BackBuffer(int width, int height);

    Gdiplus::Graphics& Graphics() { return graphics_; }

private:
    Gdiplus::Graphics graphics_;
};

// Anti-aliases shapes and text, as all the library's surfaces do.
void Qv_EnableAntiAliasing(Gdiplus::Graphics& graphics);

// Copies an area to the same place of another DC.
void Qv_CopyArea(HDC target, HDC source, const RECT& area);

// Mixes `from` of the source into `to` of the target by a constant weight, treating alpha as one more channel.
void Qv_BlendArea(HDC target, const RECT& to, HDC source, const RECT& from, int alpha);

// The buffer that all hosts share for transitions, grown to at least this size.
Qv_BackBuffer& Qv_EnsureScratchBuffer(int width, int height);
