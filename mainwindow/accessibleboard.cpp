#include "accessibleboard.h"

#include "SUnit1.h"
#include "announcements.h"
#include "spokensentences.h"
#include "widgets/accessiblewidgets.h"

#include <QAccessibleWidget>
#include <QCoreApplication>

#include <array>

namespace accessibility {

namespace {

// The cell's shown candidates, by digit, as the painting shows them.
std::array<const CandidateButton*, 10> shownCandidates(const CellPanel& cell) {
    std::array<const CandidateButton*, 10> shown{};
    for (int d = 1; d <= 9; ++d) {
        const CandidateButton& candidate = cell.form().grid().candidate(cell.panel(), d);
        if (!candidate.isHidden())
            shown[static_cast<std::size_t>(d)] = &candidate;
    }
    return shown;
}

QString cellName(const CellPanel& cell) {
    return announcements::reading(cellState(cell));
}

// A board cell as a leaf: its candidates are drawn inside it but are not objects of their own,
// since a screen reader reads a cell with children as those children and never by its name.
// Their two clicks are the cell's actions, "Enter 4" and "Strike out 4" or "Restore 4" for each
// shown candidate, and the click on the cell itself is "Clear".
class CellAccessible final : public QAccessibleWidget {
public:
    explicit CellAccessible(CellPanel* cell) : QAccessibleWidget(cell, QAccessible::Cell) {}

    // The table, not the block panel that holds the cell on the screen.
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(&cell()->form().grid().frame());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return cellName(*cell());
        return QAccessibleWidget::text(t);
    }

    // The keyboard cursor's cell has the focus, while the keyboard focus proper stays on a
    // command button.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        s.focused = cell()->form().cursorCell() == cell();
        return s;
    }

    QStringList actionNames() const override {
        QStringList names;
        const auto shown = shownCandidates(*cell());
        for (int d = 1; d <= 9; ++d) {
            if (const CandidateButton* c = shown[static_cast<std::size_t>(d)])
                names << enterAction(d) << strikeAction(d, c->fontColor() == platform::kWhite);
        }
        names << clearAction();
        return names;
    }

    QString localizedActionDescription(const QString& name) const override {
        if (name == clearAction())
            //: What a cell's action does, as a screen reader may say; Orca speaks it.
            return QCoreApplication::translate("AccessibleBoard", "Clears the cell");
        for (int d = 1; d <= 9; ++d) {
            if (name == enterAction(d))
                return QCoreApplication::translate("AccessibleBoard", "Enters %1 into the cell")
                    .arg(d);
            if (name == strikeAction(d, false) || name == strikeAction(d, true))
                return QCoreApplication::translate("AccessibleBoard",
                                                   "Strikes %1 out, or restores it once struck")
                    .arg(d);
        }
        return {};
    }

    void doAction(const QString& name) override {
        TForm1& form = cell()->form();
        if (name == clearAction()) {
            form.Panel1Click(*cell());
            return;
        }
        // Only a shown candidate takes a click, as on the screen.
        const auto shown = shownCandidates(*cell());
        for (int d = 1; d <= 9; ++d) {
            if (shown[static_cast<std::size_t>(d)] == nullptr)
                continue;
            CandidateButton& candidate = form.grid().candidate(cell()->panel(), d);
            if (name == enterAction(d))
                form.SpeedButton1Click(candidate);
            else if (name == strikeAction(d, candidate.fontColor() == platform::kWhite))
                form.SpeedButton1MouseDown(candidate, Qt::RightButton);
        }
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // The actions' names are what a screen reader lists for a cell, so they are translated; the
    // name is also how doAction knows the action, and both sides translate alike.
    static QString enterAction(int d) {
        //: A cell's action: enter the digit %1.
        return QCoreApplication::translate("AccessibleBoard", "Enter %1").arg(d);
    }
    static QString strikeAction(int d, bool struck) {
        return (struck ? QCoreApplication::translate("AccessibleBoard", "Restore %1")
                       : QCoreApplication::translate("AccessibleBoard", "Strike out %1"))
            .arg(d);
    }
    static QString clearAction() { return QCoreApplication::translate("AccessibleBoard", "Clear"); }
    CellPanel* cell() const { return static_cast<CellPanel*>(widget()); }
};

// The main window is the program's frame, and the cursor's cell is its focus while it shows.
// Its last child is the bar of spoken sentences, once there is one.
class FormAccessible final : public QAccessibleWidget {
public:
    explicit FormAccessible(TForm1* form) : QAccessibleWidget(form, QAccessible::Window) {}

    QAccessibleInterface* focusChild() const override {
        if (CellPanel* cell = form()->cursorCell())
            return QAccessible::queryAccessibleInterface(cell);
        return QAccessibleWidget::focusChild();
    }
    int childCount() const override {
        return QAccessibleWidget::childCount() + (SpokenBar::of(*form()) != nullptr ? 1 : 0);
    }
    QAccessibleInterface* child(int index) const override {
        SpokenBar* bar = SpokenBar::of(*form());
        if (bar != nullptr && index == QAccessibleWidget::childCount())
            return QAccessible::queryAccessibleInterface(bar);
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child != nullptr && child->object() != nullptr &&
            child->object() == SpokenBar::of(*form()))
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }

private:
    TForm1* form() const { return static_cast<TForm1*>(widget()); }
};

// The grid frame: the 81 cells, row by row. The block panels between them on the screen are
// left out, so that rows and columns run across the whole board. It offers no table interface:
// with one, a screen reader reads the whole row on every move to another row, and each cell
// names its row and column itself.
class BoardTableAccessible final : public QAccessibleWidget {
public:
    explicit BoardTableAccessible(const TForm1& form)
        : QAccessibleWidget(&form.grid().frame(), QAccessible::Table), m_form(form) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            //: The grid's name, spoken by Orca when the focus enters it.
            return QCoreApplication::translate("AccessibleBoard", "Board");
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return board::kCellCount; }

    QAccessibleInterface* focusChild() const override {
        CellPanel* cell = m_form.cursorCell();
        return cell == nullptr ? nullptr : QAccessible::queryAccessibleInterface(cell);
    }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= board::kCellCount)
            return nullptr;
        return QAccessible::queryAccessibleInterface(&m_form.grid().cellOfGrid(index + 1));
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const CellPanel* cell = child == nullptr ? nullptr : m_form.grid().asCell(child->object());
        return cell == nullptr ? -1 : cell->grid() - 1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < board::kCellCount; ++i) {
            QAccessibleInterface* cell = child(i);
            if (cell != nullptr && cell->rect().contains(x, y))
                return cell;
        }
        return nullptr;
    }

private:
    const TForm1& m_form;
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (QAccessibleInterface* spoken = spokenAccessible(object))
        return spoken;
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (auto* form = dynamic_cast<TForm1*>(widget))
        return new FormAccessible(form);
    if (auto* cell = dynamic_cast<CellPanel*>(widget))
        return new CellAccessible(cell);
    if (const TForm1* form = dynamic_cast<TForm1*>(widget->parentWidget());
        form != nullptr && &form->grid().frame() == widget)
        return new BoardTableAccessible(*form);
    return widgets::accessibleWidget(className, object);
}

class ActivationObserver final : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override { detail::listening = active; }
};

} // namespace

announcements::Cell cellState(const CellPanel& cell) {
    announcements::Cell state{cell.row(), cell.column(), cell.TPanel::caption().toInt(), {}, {},
                              {}};
    if (state.digit != 0)
        return state;
    const auto shown = shownCandidates(cell);
    for (int d = 1; d <= 9; ++d) {
        const CandidateButton* c = shown[static_cast<std::size_t>(d)];
        if (c == nullptr)
            continue;
        if (c->fontColor() == platform::kWindowText)
            state.candidates.push_back(d);
        else if (c->fontColor() == platform::kWhite)
            state.struck.push_back(d);
        if (const auto colour = cell.form().views().colourOf(c->number());
            colour != board::ChainColour::None)
            state.colours.emplace_back(d, static_cast<int>(colour));
    }
    return state;
}

void install() {
    QAccessible::installFactory(factory);
    static ActivationObserver observer;
    QAccessible::installActivationObserver(&observer);
    detail::listening = QAccessible::isActive();
}

} // namespace accessibility
