// A box that shows one of a list of texts and drops the list down on a click, Space or Enter. Indices are 1-based, and
// a bad one changes nothing and reads as 0 or empty. Positions are in the host window's client coordinates.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/core/color.h"
#include "ui/core/control.h"
#include "ui/core/text_drawing.h"

class Qv_EditBox;
enum class Qv_EditMode;

struct Qv_ComboBoxOptions {
    int currentIndex = 1;  // may name no item
    std::vector<std::string> items;
    std::vector<int> itemData;  // 0 for the items beyond it
    bool editable = false;
    Qv_Argb textColor = kDefaultTextColor;
    bool visible = true;
};

class Qv_ComboBox : public Qv_Control {
public:
    enum class Look { Normal = 0, Highlighted = 1 };

    Qv_ComboBox();
    ~Qv_ComboBox() override;

    Qv_ControlHandle Create(Qv_Parent parent, int x, int y, int width, int height, Qv_ComboBoxOptions options = {});

    // The text shown, which need not be an item's.
    void SetText(std::string text);
    const std::string& Text() const { return text_; }
    // Shows the item's text, and calls no callback.
    void SetCurSel(int index);
    int CurSel() const { return currentIndex_; }
    void SetTextColor(Qv_Argb color);
    Qv_Argb TextColor() const { return textColor_; }

    // The current index keeps its number when other items come and go.
    void AddItem(std::string text, int data = 0);
    void InsertItem(int index, std::string text, int data = 0);
    // Deleting the current item shows the one before it.
    bool DeleteItem(int index);
    // Empties the text too, without a repaint.
    void Clear();
    int GetCount() const { return static_cast<int>(items_.size()); }
    bool IsValidIndex(int index) const { return index >= 1 && index <= GetCount(); }
    bool SetItemText(int index, std::string text);
    std::string GetItemText(int index) const;
    bool SetItemData(int index, int data);
    int GetItemData(int index) const;

    // These concern the edit box, and do nothing in a box that is not editable.
    void SetReadOnly(Qv_EditMode mode);
    Qv_EditMode ReadOnly() const;
    Qv_ControlHandle GetEditHandle() const;
    void SetEditChangeCallback(std::function<void()> callback) { onEditChange_ = std::move(callback); }

    // In the order in which they run. The last runs for every pick, also of the current item. Each may destroy the box.
    void SetDropDownCallback(std::function<void()> callback) { onDropDown_ = std::move(callback); }
    void SetCloseUpCallback(std::function<void()> callback) { onCloseUp_ = std::move(callback); }
    void SetSelChangeCallback(std::function<void(int index)> callback) { onSelChange_ = std::move(callback); }

    // By default in the last look. An open list keeps the box highlighted.
    void Paint(std::optional<Look> look = std::nullopt);
    Look LastLook() const { return look_; }
    LRESULT HandleMessage(UINT code, WPARAM wParam, LPARAM lParam) override;

private:
    struct Item {
        std::string text;
        int data;
    };

    void OnDisabledChanged() override;
    void CreateEditBox();
    void PullEditText();
    bool IsOwnEditBox(LPARAM control) const;
    void DropDown();
    void ApplyPick(int index);
    void RefreshLook();

    std::vector<Item> items_;
    int currentIndex_ = 1;
    std::string text_;
    Qv_Argb textColor_ = 0;
    Qv_StringFormat format_;
    bool editable_ = false;
    const std::unique_ptr<Qv_EditBox> edit_;  // created on the box only when that is editable
    bool dropped_ = false;
    Look look_ = Look::Normal;

    std::function<void()> onDropDown_;
    std::function<void()> onCloseUp_;
    std::function<void(int)> onSelChange_;
    std::function<void()> onEditChange_;
};
