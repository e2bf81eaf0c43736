// Numbers in provider texts: reading, rounding and writing them.
#pragma once

#include <string>
#include <string_view>

// The longest decimal number at the start of a GBK text, full-width digits included; 0 when there is none.
double TextToNumber(std::string_view text);

// Halves go away from zero.
double RoundTo(double value, int decimals = 0);

// Toward zero, and limited to what an int can hold.
int TruncateToInt(double value);

// At most 13 significant digits and no trailing zeros; an exponent has at least three digits, as in 1.5e-007.
std::string NumberText(double value);

// Rounded to two decimals and padded with zeros.
std::string TwoDecimalsText(double value);
