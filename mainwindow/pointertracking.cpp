// Where the pointer is over the main window, for the keys that act on the hovered cell.
#include "SUnit1.h"

#include <QWindow>

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // The window's own pointer events, seen before any widget: where the pointer is needs no
    // question to the windowing system, which some cannot answer outside our windows.
    if (watched == windowHandle()) {
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove: {
            const auto* pointer = static_cast<QSinglePointEvent*>(event);
            m_pointer = pointer->position().toPoint();
            // The pointer takes over from the keyboard once it moves over the board, coming in
            // from outside included; a window that only gets the pointer back (a dialog has
            // closed over it) sees it where it last was.
            if (pointer->globalPosition() != m_lastGlobalPointer && m_cursor.isShown() &&
                m_grid.frame().geometry().contains(*m_pointer))
                m_cursor.hide();
            m_lastGlobalPointer = pointer->globalPosition();
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            m_pointer = static_cast<QMouseEvent*>(event)->position().toPoint();
            break;
        case QEvent::Leave:
            m_pointer.reset();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

CellPanel* TForm1::cellUnderPointer() const {
    return m_pointer ? m_grid.cellContaining(childAt(*m_pointer)) : nullptr;
}

CellPanel* TForm1::cellInQuestion() const {
    if (CellPanel* cell = m_cursor.cell())
        return cell;
    return cellUnderPointer();
}
