// Lets the user choose an item's export columns, and the fields that go into its theme text.
#pragma once

#include <array>
#include <functional>

#include "app/data/column_settings.h"
#include "app/forms/form.h"
#include "app/windows/row_images.h"
#include "ui/controls/check_box.h"
#include "ui/controls/image_box.h"

class FieldChoiceWindow : public Form {
public:
    struct Actions {
        // Runs for every click on a column box, whether the window is confirmed later or not.
        std::function<void(const ColumnTicks&)> columnsChanged;
        std::function<void(const FieldChoice&)> confirm;
    };

    explicit FieldChoiceWindow(Actions actions) : actions_(std::move(actions)) {}

    void Open(const FieldChoice& choice, bool dateBoxEnabled);

private:
    void BuildControls() override;
    void BuildList();
    FieldChoice ShownChoice() const;

    Actions actions_;
    Item item_ = Item::MainBusiness;
    RowImages rowImages_{16};
    std::array<Qv_ImageBox, 4> frame_;
    Qv_ImageBox boxCaptions_;
    std::array<Qv_CheckBox, kDataColumnCount> columnChecks_;
    Qv_ListView list_;
    Qv_Button confirmButton_;
    Qv_Button cancelButton_;
};
