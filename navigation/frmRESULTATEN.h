#pragma once

#include "platform/controls.h"
#include "platform/form.h"

// The player's results table: one row per worksheet, for each variant the points, the answers
// judged and the percentage, the row totals, and the grand totals at the foot.
class frmRESULTATEN final : public platform::Form {
public:
    static constexpr int kolommen = 14;
    static constexpr int rijen = 12;

    frmRESULTATEN();
    void Form_Load() override;

    // Column k; its caption is the column's heading.
    platform::ControlArray<platform::Frame> fraRESULTAAT{*this, kolommen};
    // The cell of column k and row r is lblOPGAVE(12 k + r), in fraRESULTAAT(k).
    platform::ControlArray<platform::Label> lblOPGAVE{
        [this](int i) -> platform::Container& { return fraRESULTAAT[i / rijen]; }, kolommen* rijen};
    // The grand totals of points, judged and percentage, at the foot of the total columns.
    platform::ControlArray<platform::Label> lblTOTAAL{
        [this](int i) -> platform::Container& { return fraRESULTAAT[11 + i]; }, 3};
    platform::ControlArray<platform::Label> Label1{*this, 5};
    platform::Label Label2{*this};
    platform::CommandButton cmdTERUG{*this};

private:
    void cmdTERUG_Click();
};

// Fills the shown table from the current player's results file, then computes its totals.
void toonresultaten();
// Computes every percentage and total of the table from the numbers its cells show.
void berekentotalen();
