/*
 * Serves as the base of the About and Help windows: a modal, fixed-size dialog with the given
 * title, client size and font, centred again each time it is shown. Subclasses fill it with
 * addLabel and addOkButton. Because the OK button is the default, Enter or a click ends exec()
 * with Accepted, while a bare Escape is swallowed so that it cannot reject the dialog.
 */
#include "infodialog.h"

#include "platform/titlebar.h"
#include "widgets/label.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>

InfoDialog::InfoDialog(QWidget* owner, const QString& caption, QSize clientSize, const QFont& font)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(caption);
    platform::useOwnTitleBarWhereNeeded(this);
    platform::setFixedClientSize(this, clientSize);
    setFont(font);
    setModal(true);
}

void InfoDialog::keyPressEvent(QKeyEvent* event) {
    // Escape would reject the dialog; these windows close only by "OK", Enter or the title bar.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Accepting the event and returning stops QDialog's own Escape handling from running.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void InfoDialog::showEvent(QShowEvent* event) {
    // This runs before the base handler, on every show, so each exec() of the same dialog opens
    // centred again.
    platform::placeCentred(this);
    QDialog::showEvent(event);
}

QPushButton* InfoDialog::addOkButton(const QRect& geometry) {
    //: The button that closes About and Help, 75 x 25 px.
    auto* ok = new QPushButton(QCoreApplication::translate("InfoDialog", "OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setGeometry(geometry);
    // Default and auto-default together let Enter reach this button even when another control has
    // the focus.
    ok->setDefault(true);
    ok->setAutoDefault(true);
    // done(Accepted) makes the exec() that opened the dialog return Accepted.
    connect(ok, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    return ok;
}

widgets::TLabel* InfoDialog::addLabel(QWidget* parent, const char* name, const QString& text,
                                      const QRect& geometry, bool wordWrap) {
    auto* label = new widgets::TLabel(parent, text, wordWrap);
    // The name is converted as Latin-1, so it is expected to be plain ASCII.
    label->setObjectName(QString::fromLatin1(name));
    label->place(geometry);
    return label;
}
