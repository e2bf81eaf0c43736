// What the application's windows share of their look.
#pragma once

#include <string_view>

#include "ui/controls/button.h"
#include "ui/controls/label.h"
#include "ui/core/host_options.h"

inline constexpr COLORREF kWindowGrey = 0x606060;
inline constexpr COLORREF kPanelGrey = 0x464646;
inline constexpr COLORREF kLightText = 0xECECEC;
inline constexpr COLORREF kWhite = 0xFFFFFF;
inline constexpr COLORREF kBlack = 0x000000;

// A layered grey window of fixed size.
Qv_AttachOptions GreyLook(Qv_CaptionFlags caption);
// A rounded window of fixed size that shows one of the embedded pictures. Not layered without an alpha.
Qv_AttachOptions PictureLook(std::string_view picture, Qv_CaptionFlags caption, std::optional<int> layeredAlpha);

// The bytes of a file in resources/images.
Qv_ImageBytes Picture(std::string_view name);

// A button with the grey caption that most have.
void CreateGreyButton(Qv_Button& button, HWND window, int x, int y, int width, int height, std::string_view caption,
                      std::function<void()> onClick);
void BindClick(Qv_Control& control, std::function<void()> onClick);

// Bold, unless the font's bold is so wide that the label's text would need more than `room` pixels.
void EmboldenIfItFits(Qv_Label& label, int room);

// A modal message with one button.
void ShowPrompt(HWND owner, std::string_view text);
