// Brings a running TDX to the front and opens the dialog in which a formula is entered.
#pragma once

#include <string_view>

// Alt+S is for formulas of the main chart, Ctrl+F for all others.
enum class FormulaKeys { AltS, CtrlF };

// The notice to show when no TDX window is found.
inline constexpr std::string_view kOpenTdxNotice = "请打开通达信软件";

// Shows a fixed index in TDX, activates its window and presses the keys. Returns false, having sent nothing, when
// TDX is not running.
[[nodiscard]] bool ImportFormula(FormulaKeys keys);
