// A control of one colour that notes what reaches it.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <vector>

#include "support/ui/host_fixture.h"
#include "support/ui/pictures.h"

class Probe : public Qv_Control {
public:
    Probe() = default;
    Probe(Qv_Parent parent, const Qv_RectF& rect, Qv_Argb initialColor = kRed, const Qv_ControlOptions& options = {},
          Qv_ControlKind kind = Qv_ControlKind::Button)
        : color(initialColor) {
        Create(parent, rect, kind, options);
        events.clear();
    }

    LRESULT HandleMessage(UINT code, WPARAM wParam, LPARAM lParam) override {
        events.push_back({code, wParam, lParam});
        const LRESULT answer = answers.contains(code) ? answers[code] : QV_NOT_HANDLED;
        if (code == QVE_TRANSITION_FINISHED) SetTransitionFrames(0);
        if (code == WM_PAINT && !(defersPaint && DeferPaint())) {
            const Qv_PaintContext paint(*this);
            paint.Graphics().Clear(color);
            ++paints;
        }
        return answer;
    }

    void Paint(Qv_Argb newColor) {
        color = newColor;
        Redraw();
    }

    // The codes since the last call.
    std::vector<UINT> TakeCodes() {
        std::vector<UINT> codes;
        for (const Qv_EventPacket& event : std::exchange(events, {})) codes.push_back(event.code);
        return codes;
    }

    int Count(UINT code) const { return static_cast<int>(std::ranges::count(events, code, &Qv_EventPacket::code)); }

    Qv_EventPacket Last(UINT code) const {
        const auto found = std::ranges::find(events.rbegin(), events.rend(), code, &Qv_EventPacket::code);
        return found == events.rend() ? Qv_EventPacket{} : *found;
    }

    LPARAM AsLParam() const { return static_cast<LPARAM>(GetHandle()); }

    Qv_Argb color = kRed;
    bool defersPaint = false;
    int paints = 0;
    std::map<UINT, LRESULT> answers;
    std::vector<Qv_EventPacket> events;
};

// A host asks a disabled control for its look each time that it composes it, which makes compositions countable.
class ComposeCounter : public Probe {
public:
    ComposeCounter(Qv_Parent parent, const Qv_RectF& rect) : Probe(parent, rect) {
        answers[QVE_QUERY_DISABLED_LOOK] = 0;
        SetDisabled(true);
        HostTest::Pump();
        events.clear();
    }

    int Compositions() const { return Count(QVE_QUERY_DISABLED_LOOK); }
};

inline constexpr Qv_Argb kGrey = 0xFE606060;  // the fixture's background

using testing::ElementsAre;
using testing::IsEmpty;
