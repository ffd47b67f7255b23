#pragma once

#include "board/boardhost.h"
#include "board/numbering.h"
#include "widgets/panel.h"
#include "widgets/speedbutton.h"

#include <array>
#include <string>

class CellPanel;
class TForm1;

// A candidate button as the board sees it. It knows its number and its cell, so that nothing
// needs to find it by name or cast to reach them.
class CandidateButton final : public widgets::TSpeedButton, public board::BoardControl {
public:
    CandidateButton(CellPanel& cell, int number);

    int number() const { return m_number; }
    int digit() const { return board::digitOfButton(m_number); }
    CellPanel& cell() const { return m_cell; }

    std::string_view controlName() const override { return m_name; }
    std::string caption() const override { return TSpeedButton::caption().toStdString(); }
    void setCaption(std::string_view caption) override;
    bool isShown() const override { return !isHidden(); }
    void setShown(bool shown) override;
    platform::ColorSetting fontColor() const override { return TSpeedButton::fontColor(); }
    void setFontColor(platform::ColorSetting color) override;
    int fontPointSize() const override { return TSpeedButton::fontPointSize(); }
    void setFontPointSize(int points) override;

private:
    CellPanel& m_cell;
    int m_number;
    std::string m_name;
};

// A cell panel as the board sees it: its caption is the cell's digit.
class CellPanel final : public widgets::TPanel, public board::BoardControl {
public:
    CellPanel(QWidget* parent, TForm1& form, int panel);

    int panel() const { return m_panel; }
    // The cell's grid index, (row - 1) * 9 + column.
    int grid() const { return board::kPanelToGrid[static_cast<std::size_t>(m_panel)]; }
    int row() const { return board::gridRow(grid()); }
    int column() const { return board::gridColumn(grid()); }
    TForm1& form() const { return m_form; }

    std::string_view controlName() const override { return m_name; }
    std::string caption() const override { return TPanel::caption().toStdString(); }
    void setCaption(std::string_view caption) override;
    bool isShown() const override { return !isHidden(); }
    void setShown(bool shown) override;
    platform::ColorSetting fontColor() const override { return TPanel::fontColor(); }
    void setFontColor(platform::ColorSetting color) override;
    int fontPointSize() const override { return 36; }
    void setFontPointSize(int) override {}

private:
    TForm1& m_form;
    int m_panel;
    std::string m_name;
};

// The board's controls by number: the grid frame, the 81 cells and the 729 candidates, filled
// once as the window builds them.
class BoardGrid {
public:
    QWidget& frame() const { return *m_frame; }
    // Panel numbers and button numbers, from 1.
    CellPanel& cell(int panel) const { return *m_cells[static_cast<std::size_t>(panel)]; }
    CandidateButton& candidate(int button) const {
        return *m_candidates[static_cast<std::size_t>(button)];
    }
    CandidateButton& candidate(int panel, int digit) const {
        return candidate(board::buttonNumber(panel, digit));
    }
    CellPanel& cellAt(int row, int column) const { return cell(board::panelNumber(row, column)); }
    // By grid index, (row - 1) * 9 + column.
    CellPanel& cellOfGrid(int grid) const {
        return cell(board::kPanelToGrid[static_cast<std::size_t>(grid)]);
    }
    // The cell that the object is, or nullptr.
    CellPanel* asCell(const QObject* object) const;
    // The cell that the widget is or lies in (a candidate, or a cell's own border), or nullptr.
    CellPanel* cellContaining(const QWidget* widget) const;

    void setFrame(QWidget& frame) { m_frame = &frame; }
    void add(CellPanel& cell) { m_cells[static_cast<std::size_t>(cell.panel())] = &cell; }
    void add(CandidateButton& candidate) {
        m_candidates[static_cast<std::size_t>(candidate.number())] = &candidate;
    }

private:
    QWidget* m_frame = nullptr;
    std::array<CellPanel*, board::kCellCount + 1> m_cells{};
    std::array<CandidateButton*, board::kButtonCount + 1> m_candidates{};
};
