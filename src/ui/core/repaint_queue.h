// What a host still has to paint, and when. Rectangles are in the host window's client coordinates.
#pragma once

#include <deque>
#include <vector>

#include "ui/core/events.h"
#include "ui/core/geometry.h"

class Qv_Host;

// Paints rectangles one after another, so that a control which repaints itself while it is being composed only
// adds to the work instead of starting a second composition.
class Qv_RepaintQueue {
public:
    explicit Qv_RepaintQueue(Qv_Host& host) : host_(host) {}

    // Processes the queue too, unless that is already going on.
    void Add(const Qv_RectF& rect, Qv_InvalidateMode mode = Qv_InvalidateMode::Append);
    void Process();
    void Clear();
    bool IsIdle() const { return !busy_; }

private:
    Qv_Host& host_;
    std::deque<Qv_RectF> entries_;
    bool busy_ = false;
};

// Areas whose painting has to wait. Their number stays small, however many are added.
class Qv_DirtyAreas {
public:
    void Add(Qv_RectF area);
    bool IsEmpty() const { return areas_.empty(); }
    std::vector<Qv_RectF> Take();

private:
    std::vector<Qv_RectF> areas_;
};
