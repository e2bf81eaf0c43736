#include "ui/core/repaint_queue.h"

#include <algorithm>

#include "ui/core/host.h"

namespace {

constexpr size_t kMaxDirtyAreas = 16;

}  // namespace

void Qv_RepaintQueue::Add(const Qv_RectF& rect, Qv_InvalidateMode mode) {
    if (mode == Qv_InvalidateMode::PaintNow) return host_.PaintRect(rect);
    entries_.insert(mode == Qv_InvalidateMode::Prepend ? entries_.begin() : entries_.end(), rect);
    Process();
}

void Qv_RepaintQueue::Process() {
    const Qv_Observer host(&host_);
    if (!host || busy_ || entries_.empty()) return;
    busy_ = true;
    // A layered window can only be presented whole, so that is done once, at the end.
    const bool layered = host->IsLayered();
    while (!entries_.empty()) {
        const Qv_RectF rect = entries_.front();
        entries_.pop_front();
        host->PaintRect(rect, !layered);
        if (!host) return;
    }
    busy_ = false;
    if (layered) host->Present();
}

void Qv_RepaintQueue::Clear() {
    entries_.clear();
    busy_ = false;
}

void Qv_DirtyAreas::Add(Qv_RectF area) {
    if (area.width <= 0 || area.height <= 0) return;
    // Swallowing one area can make the new one reach another.
    const auto mustMerge = [&](const Qv_RectF& other) {
        return areas_.size() >= kMaxDirtyAreas || Qv_RectsOverlap(area, other);
    };
    for (auto other = std::ranges::find_if(areas_, mustMerge); other != areas_.end();
         other = std::ranges::find_if(areas_, mustMerge)) {
        area = Qv_UniteRects(area, *other);
        areas_.erase(other);
    }
    areas_.push_back(area);
}

std::vector<Qv_RectF> Qv_DirtyAreas::Take() {
    return std::exchange(areas_, {});
}
