#include "app/application.h"

#include "app/import_export.h"
#include "collect/data_line.h"
#include "collect/http_request.h"

Application::Application(std::filesystem::path folder, std::function<void()> exitProgram)
    : folder_(std::move(folder)),
      mainWindow_({
          .start = [this] { OnStartClick(); },
          .importRows = [this] { RunTransfer(&Application::OnImportClicked); },
          .exportRows = [this] { RunTransfer(&Application::OnExportClicked); },
          .setDataNumber = [this] { OpenSetNumberWindow(); },
          .chooseFields = [this] { OpenFieldChoice(); },
          .stopAndClear = [this] { StopAndClear(); },
          .showFormula = [this](Item item) { ShowFormula(item); },
          .closeRequested = [this] { exitConfirmWindow_.Open(mainWindow_.Window()); },
          .exitProgram = exitProgram,
      }),
      fieldChoiceWindow_({
          .columnsChanged = [this](const ColumnTicks& columns) { MirrorColumns(columns); },
          .confirm = [this](const FieldChoice& choice) { ApplyFieldChoice(choice); },
      }),
      setNumberWindow_({
          .confirm = [this](const std::string& typed) { ConfirmDataNumber(typed); },
          .closeRequested = [this] { SaveItems(); },
      }),
      exitConfirmWindow_(exitProgram),
      screen_(mainWindow_, noticeWindow_, customData_,
              {
                  .saveItemTable = [this] { SaveItems(); },
                  .applySavedFieldChoice = [this](Item item) { ApplySavedFieldChoice(item); },
                  .exitProgram = exitProgram,
              }),
      dispatcher_(screen_, folder_, HttpGet) {}

HWND Application::OpenMainWindow() {
    mainWindow_.Open(LoadItemTable(folder_));
    return mainWindow_.Window();
}

// A run starts only from here. The click can arrive inside another window's animation, which would stand frozen on
// the screen for as long as a run inside it lasts.
void Application::RunMessageLoop() {
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
        if (!std::exchange(startClicked_, false)) continue;
        const Qv_GatherScope frames(mainWindow_.Host());
        dispatcher_.RunSelectedJobs();
    }
}

void Application::OnStartClick() {
    if (dispatcher_.Running() || transferring_) return;
    startClicked_ = true;
    // GetMessage does not return for a click that was sent rather than posted.
    PostMessageW(mainWindow_.Window(), WM_NULL, 0, 0);
}

// A prompt is modal only once it has zoomed in, so the second half of a double click would open another.
void Application::RunTransfer(void (Application::*transfer)()) {
    if (std::exchange(transferring_, true)) return;
    (this->*transfer)();
    transferring_ = false;
}

void Application::StopAndClear() {
    // A job whose requests all fail has no rows, and needs stopping most.
    if (dispatcher_.Running() || !mainWindow_.Results().Empty()) screen_.StopAndClear();
}

void Application::OnImportClicked() {
    // It would replace the rows that the job is about to store.
    if (dispatcher_.Running()) return;
    const auto path = fileDialog_.AskFileToOpen(mainWindow_.Window());
    if (!path) return;

    const FileStatus status = ImportFileToListView(customData_, *path, {.temporaryFolder = folder_});
    if (status == FileStatus::Ok) {
        const Qv_GatherScope oneFrame(mainWindow_.Host());
        mainWindow_.Results().Replace(customData_.Rows());
        mainWindow_.SetExportColumns(kAllExportColumns);
    }
    ShowPrompt(mainWindow_.Window(), status == FileStatus::Ok ? "数据导入完成！" : ProblemText(status));
}

void Application::OnExportClicked() {
    if (customData_.Rows().empty()) return ShowPrompt(mainWindow_.Window(), "请先采集数据或导入数据后再试！");
    const auto path = fileDialog_.AskFileToSave(mainWindow_.Window());
    if (!path) return;

    const FileStatus status =
        ExportListView(customData_, *path, mainWindow_.ExportColumns(), {.temporaryFolder = folder_});
    ShowPrompt(mainWindow_.Window(), status == FileStatus::Ok ? "数据导出完成！" : ProblemText(status));
}

void Application::ShowFormula(Item item) {
    if (const auto formula = FormulaTemplateOf(item)) formulaWindow_.Open(*formula);
}

// After a failure the stored table is whole, and the jobs go on with its numbers.
void Application::SaveItems() {
    std::ignore = SaveItemTable(folder_, mainWindow_.Items().Rows());
}

void Application::OpenSetNumberWindow() {
    const ItemPanel& items = mainWindow_.Items();
    setNumberWindow_.Open(DataNumberHint(items.Row(items.CurrentRow()).numberCell));
}

void Application::ConfirmDataNumber(const std::string& typed) {
    ItemPanel& items = mainWindow_.Items();
    for (int row = 1; row <= items.RowCount(); ++row) {
        const auto cell = ChangedNumberCell(items.Row(row).name, typed);
        if (cell && items.Ticked(row)) items.SetNumberCell(row, *cell);
    }
}

std::optional<Item> Application::TickedCurrentItem() {
    const ItemPanel& items = mainWindow_.Items();
    const int row = items.CurrentRow();
    const auto item = FindItem(items.Row(row).name);
    if (!items.Ticked(row) || !item || ItemRow(*item) != row) return std::nullopt;
    return item;
}

void Application::OpenFieldChoice() {
    const auto item = TickedCurrentItem();
    if (!item || !HasColumnSettings(*item)) return;

    const FieldChoice choice = LoadFieldChoice(folder_, *item);
    MirrorColumns(choice.columns);
    fieldChoiceWindow_.Open(choice, FieldOfferOf(*item).dateBoxEnabled);
}

// The option boxes follow the window even once its item's row has been unticked or left; sc.ini does not.
void Application::ApplyFieldChoice(const FieldChoice& choice) {
    if (!dispatcher_.Running()) customData_.SetOptions(choice.options);
    if (TickedCurrentItem() == choice.item) std::ignore = SaveFieldChoice(folder_, choice);
}

void Application::ApplySavedFieldChoice(Item item) {
    const FieldChoice choice = LoadFieldChoice(folder_, item);
    UseColumns(choice.columns);
    customData_.SetOptions(choice.options);
    std::ignore = SaveFieldChoice(folder_, choice);

    fieldChoiceWindow_.Open(choice, false);
    fieldChoiceWindow_.Close();
    // Now, or the window would stand there for as long as the job's first requests block.
    screen_.Pump();
}

// During a run the columns and options are the running job's; a choice made then counts from its item's next job on.
void Application::MirrorColumns(const ColumnTicks& columns) {
    if (!dispatcher_.Running()) UseColumns(columns);
}

void Application::UseColumns(const ColumnTicks& columns) {
    customData_.SetColumns(columns);
    mainWindow_.SetExportColumns(customData_.ExportColumnSpec());
}
