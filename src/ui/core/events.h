// The numbers by which controls and their host talk. Mouse positions are in the host window's client coordinates.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>

class Qv_Control;

// Names a control or a host in messages and timers; 0 is none. A handle is never given out twice, so a stale or
// made-up one finds nothing.
using Qv_ControlHandle = UINT_PTR;

// Null unless the handle names a control that is alive.
Qv_Control* Qv_ControlFromHandle(Qv_ControlHandle handle);

// Window messages to a host.
inline constexpr UINT QVM_SET_FOCUS = 10240;      // lParam: control
inline constexpr UINT QVM_SET_MNEMONIC = 10251;   // wParam: control; lParam: character, 0 removes
inline constexpr UINT QVM_PRESENT = 10253;        // pushes the back buffer to a layered window
inline constexpr UINT QVM_INVALIDATE = 10256;     // wParam: Qv_InvalidateMode; lParam: the host's ticket for the area
inline constexpr UINT QVM_CONTROL_MOVED = 10257;  // wParam: control; lParam: 1 to repaint
inline constexpr UINT QVM_DELIVER_EVENT = 10258;  // wParam: control; lParam: the host's ticket for the event

// Events of a control. Where lParam is a control, it is that control's handle or 0.
inline constexpr UINT QVE_FOCUS_GAINED = 10240;  // lParam: the control that had the focus
inline constexpr UINT QVE_FOCUS_LOST = 10241;    // lParam: the control that gets it
inline constexpr UINT QVE_MOUSE_ENTER = 10242;   // lParam: the control that was hovered
inline constexpr UINT QVE_MOUSE_LEAVE = 10243;   // lParam: the control now hovered
inline constexpr UINT QVE_CLICK = 10244;         // by mouse: own handle and position; by keyboard: 0 and 0
inline constexpr UINT QVE_RESIZED = 10245;       // wParam: width; lParam: height; the canvas is already new
inline constexpr UINT QVE_HIDDEN = 10246;
inline constexpr UINT QVE_SHOWN = 10247;
inline constexpr UINT QVE_PAINT_TRANSITION = 10248;     // lParam: Qv_ComposeContext*; answer 1 if the frame is drawn
inline constexpr UINT QVE_QUERY_CAPTURE = 10250;        // any answer takes a press, even when not focusable
inline constexpr UINT QVE_QUERY_DISABLED_LOOK = 10254;  // any answer spares the control being shown at half alpha
inline constexpr UINT QVE_MOVED = 10257;
inline constexpr UINT QVE_QUERY_FOCUS = 10260;    // 1 has the focus, any other answer has not
inline constexpr UINT QVE_ALPHA_CHANGED = 10261;  // lParam: alpha
inline constexpr UINT QVE_BACKGROUND_REDRAWN = 10262;
inline constexpr UINT QVE_TRANSITION_STARTED = 10263;
inline constexpr UINT QVE_TRANSITION_FINISHED = 10264;

// The "no answer" of a class handler or a message hook.
inline constexpr LRESULT QV_NOT_HANDLED = -1;

// A double click arrives as WM_LBUTTONDOWN with this wParam.
inline constexpr WPARAM QV_DOUBLE_CLICK_WPARAM = 10086;

enum class Qv_InvalidateMode { Append = 0, PaintNow = 1, Prepend = 2 };

struct Qv_EventPacket {
    UINT code = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

// What a bound handler is told.
struct Qv_Event {
    Qv_Control* parent;  // null for a top-level control
    Qv_Control& control;
    UINT code;
    WPARAM wParam;
    LPARAM lParam;
};

using Qv_EventHandler = std::function<void(const Qv_Event&)>;

// Runs the class handler, then the first handler bound to the code, and returns the class handler's answer.
// Gives 0 for a control that is null or not created.
LRESULT Qv_DispatchEvent(Qv_Control* control, UINT code, WPARAM wParam = 0, LPARAM lParam = 0);

// Qv_Control::SendEvent for a control known by its handle; 0 when there is no such control.
LRESULT Qv_SendEventTo(Qv_ControlHandle control, UINT code, WPARAM wParam = 0, LPARAM lParam = 0);

// The halves of a message parameter, with their signs.
constexpr int Qv_LowWord(UINT_PTR value) {
    return static_cast<std::int16_t>(value);
}

constexpr int Qv_HighWord(UINT_PTR value) {
    return static_cast<std::int16_t>(value >> 16);
}
