#pragma once

#include <Qt>

#include <array>
#include <optional>

// The main window's keys. Each one ends in the handler that the click it stands for runs.
namespace shortcuts {

enum class Action {
    EnterDigit,   // a left click on that candidate of the cell under the pointer
    StrikeDigit,  // a right click on that candidate
    ClearCell,    // a click on the cell panel under the pointer
    Paste,        // lays the clipboard's puzzle onto the board
    Copy,         // the board as one line of 81 characters
    CopyPosition, // the board with its candidates, as a pencil-mark grid
    Undo,         // the Undo button
    Redo,
    MoveCursor, // the keyboard's cell cursor, one step; it shows where it is hidden
    HideCursor, // only while the cursor is shown; otherwise Escape keeps its meaning
    // The digit filter, a view that changes nothing on the board.
    Filter,       // digit 1..9, or 0 for the cells with two candidates
    FilterWhere,  // says where the filtered digit can go around the cell in question
    JumpToMarked, // the cursor to the nearest cell the filter marks, in its row or column
    // Chain colours, a second view: the pair that Shift and a click lays, a colour on a digit of
    // the cell in question, where the pair's colours stand, and all colours off.
    ColourPairA,
    ColourPairB,
    ColourDigit,
    PartnerDigit,
    ColourWhere,
    ClearColours,
};

// Which way a key moves the cursor.
enum class Step { None, Left, Right, Up, Down, RowStart, RowEnd };

// Whether a held key acts again with each repeat, as Undo and the cursor's moves do in any
// editor, or once, as entering, striking and clearing do.
enum class Held { Once, Repeats };

struct Binding {
    Qt::Key first; // a range of keys, for the digits; otherwise first == last
    Qt::Key last;
    Qt::KeyboardModifiers modifiers;
    Action action;
    Step step = Step::None;
    Held held = Held::Once;
};

// The keypad's digits and arrows count as the main row's. Shift is ignored with digits, since some
// keyboards need it to type them, unless a binding asks for it.
inline constexpr std::array kBindings{
    Binding{Qt::Key_1, Qt::Key_9, Qt::NoModifier, Action::EnterDigit},
    Binding{Qt::Key_1, Qt::Key_9, Qt::ControlModifier, Action::StrikeDigit},
    Binding{Qt::Key_0, Qt::Key_0, Qt::NoModifier, Action::ClearCell},
    Binding{Qt::Key_Delete, Qt::Key_Delete, Qt::NoModifier, Action::ClearCell},
    Binding{Qt::Key_Backspace, Qt::Key_Backspace, Qt::NoModifier, Action::ClearCell},
    Binding{Qt::Key_V, Qt::Key_V, Qt::ControlModifier, Action::Paste},
    Binding{Qt::Key_Insert, Qt::Key_Insert, Qt::ShiftModifier, Action::Paste},
    Binding{Qt::Key_C, Qt::Key_C, Qt::ControlModifier, Action::Copy},
    Binding{Qt::Key_Insert, Qt::Key_Insert, Qt::ControlModifier, Action::Copy},
    Binding{Qt::Key_C, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, Action::CopyPosition},
    Binding{Qt::Key_Insert, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier,
            Action::CopyPosition},
    Binding{Qt::Key_Z, Qt::Key_Z, Qt::ControlModifier, Action::Undo, Step::None, Held::Repeats},
    Binding{Qt::Key_Y, Qt::Key_Y, Qt::ControlModifier, Action::Redo, Step::None, Held::Repeats},
    Binding{Qt::Key_Z, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, Action::Redo, Step::None,
            Held::Repeats},
    Binding{Qt::Key_Left, Qt::Key_Left, Qt::NoModifier, Action::MoveCursor, Step::Left,
            Held::Repeats},
    Binding{Qt::Key_Right, Qt::Key_Right, Qt::NoModifier, Action::MoveCursor, Step::Right,
            Held::Repeats},
    Binding{Qt::Key_Up, Qt::Key_Up, Qt::NoModifier, Action::MoveCursor, Step::Up, Held::Repeats},
    Binding{Qt::Key_Down, Qt::Key_Down, Qt::NoModifier, Action::MoveCursor, Step::Down,
            Held::Repeats},
    Binding{Qt::Key_Home, Qt::Key_Home, Qt::NoModifier, Action::MoveCursor, Step::RowStart,
            Held::Repeats},
    Binding{Qt::Key_End, Qt::Key_End, Qt::NoModifier, Action::MoveCursor, Step::RowEnd,
            Held::Repeats},
    Binding{Qt::Key_Escape, Qt::Key_Escape, Qt::NoModifier, Action::HideCursor},
    Binding{Qt::Key_0, Qt::Key_9, Qt::AltModifier, Action::Filter},
    Binding{Qt::Key_W, Qt::Key_W, Qt::AltModifier, Action::FilterWhere},
    Binding{Qt::Key_Left, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier,
            Action::JumpToMarked, Step::Left, Held::Repeats},
    Binding{Qt::Key_Right, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier,
            Action::JumpToMarked, Step::Right, Held::Repeats},
    Binding{Qt::Key_Up, Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier, Action::JumpToMarked,
            Step::Up, Held::Repeats},
    Binding{Qt::Key_Down, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier,
            Action::JumpToMarked, Step::Down, Held::Repeats},
    Binding{Qt::Key_A, Qt::Key_A, Qt::NoModifier, Action::ColourPairA},
    Binding{Qt::Key_B, Qt::Key_B, Qt::NoModifier, Action::ColourPairB},
    Binding{Qt::Key_1, Qt::Key_9, Qt::ControlModifier | Qt::AltModifier, Action::ColourDigit},
    Binding{Qt::Key_1, Qt::Key_9, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier,
            Action::PartnerDigit},
    Binding{Qt::Key_0, Qt::Key_0, Qt::ControlModifier | Qt::AltModifier, Action::ClearColours},
    Binding{Qt::Key_C, Qt::Key_C, Qt::AltModifier, Action::ColourWhere},
};

struct Hit {
    Action action;
    int digit; // 1..9 for EnterDigit and StrikeDigit, 0..9 for Filter, else 0
    Step step;
    Held held;
};

constexpr bool isDigitKey(int key) {
    return key >= Qt::Key_0 && key <= Qt::Key_9;
}

constexpr std::optional<Hit> matchExactly(int key, Qt::KeyboardModifiers modifiers) {
    for (const Binding& binding : kBindings) {
        if (key >= binding.first && key <= binding.last && modifiers == binding.modifiers) {
            const bool digits = binding.first != binding.last;
            return Hit{binding.action, digits ? key - Qt::Key_0 : 0, binding.step, binding.held};
        }
    }
    return std::nullopt;
}

constexpr std::optional<Hit> match(int key, Qt::KeyboardModifiers modifiers) {
    modifiers &= ~Qt::KeyboardModifiers(Qt::KeypadModifier);
    if (const auto hit = matchExactly(key, modifiers); hit || !isDigitKey(key))
        return hit;
    return matchExactly(key, modifiers & ~Qt::KeyboardModifiers(Qt::ShiftModifier));
}

} // namespace shortcuts
