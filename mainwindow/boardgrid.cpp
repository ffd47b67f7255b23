/*
 * Implements the board's cell panels and candidate buttons, and the lookups that find a cell from
 * any widget. Each setter on a panel or button first passes the owning cell to
 * accessibility::aboutToChange, then applies the change through the widget base class. BoardGrid's
 * lookups search its cell table, whose slot 0 stays unused.
 */
#include "boardgrid.h"

#include "accessibleboard.h"

#include <algorithm>

namespace {

// Copies by explicit length, so the view need not end in a null character.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// A candidate's change is one to its cell, which says what its candidates are.
CandidateButton::CandidateButton(CellPanel& cell, int number)
    : TSpeedButton(&cell), m_cell(cell), m_number(number),
      m_name("SpeedButton" + std::to_string(number)) {
    setObjectName(qs(m_name));
}

void CandidateButton::setCaption(std::string_view caption) {
    accessibility::aboutToChange(m_cell);
    TSpeedButton::setCaption(qs(caption));
}

void CandidateButton::setShown(bool shown) {
    accessibility::aboutToChange(m_cell);
    setVisible(shown);
}

void CandidateButton::setFontColor(platform::ColorSetting color) {
    accessibility::aboutToChange(m_cell);
    TSpeedButton::setFontColor(color);
}

void CandidateButton::setFontPointSize(int points) {
    accessibility::aboutToChange(m_cell);
    TSpeedButton::setFontPointSize(points);
}

CellPanel::CellPanel(QWidget* parent, TForm1& form, int panel)
    : TPanel(parent), m_form(form), m_panel(panel), m_name("Panel" + std::to_string(panel)) {
    setObjectName(qs(m_name));
}

void CellPanel::setCaption(std::string_view caption) {
    accessibility::aboutToChange(*this);
    TPanel::setCaption(qs(caption));
}

void CellPanel::setShown(bool shown) {
    accessibility::aboutToChange(*this);
    setVisible(shown);
}

void CellPanel::setFontColor(platform::ColorSetting color) {
    accessibility::aboutToChange(*this);
    TPanel::setFontColor(color);
}

CellPanel* BoardGrid::asCell(const QObject* object) const {
    // Starts past slot 0, which panel numbering from 1 never fills; the match is by address alone,
    // with no cast.
    const auto found = std::find(m_cells.begin() + 1, m_cells.end(), object);
    return found != m_cells.end() ? *found : nullptr;
}

CellPanel* BoardGrid::cellContaining(const QWidget* widget) const {
    // Walks up the parent chain, so a candidate button resolves to the cell panel it sits in; the
    // walk ends at a widget with no parent.
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (CellPanel* cell = asCell(widget))
            return cell;
    }
    return nullptr;
}
