/*
 * Builds the main window and wires its handlers. The constructor creates the 9 block panels, each
 * holding 9 cells with 9 candidate buttons per cell, then two hidden logs, a hidden clean button
 * and the side panel of command buttons. Every control is registered by name so that the board,
 * through the BoardHost interface, and reSize can look it up later. Clicks go to handlers that
 * change the board and then refresh the views beside it; all side-panel buttons pass through
 * runCommand. FormCreate runs last, once every control exists, and shrinks the layout on short
 * screens. The compact layout's outer size is applied again on show and on each move, because the
 * frame's size is known only once the window is mapped.
 */
#include "SUnit1.h"

#include "infowindows/AboutUnit1.h"
#include "platform/bell.h"
#include "platform/colorscheme.h"
#include "platform/fonts.h"
#include "platform/screen.h"
#include "platform/titlebar.h"
#include "widgets/jvpanel.h"
#include "widgets/xpbutton.h"

#include <QDialog>
#include <QFile>
#include <QIcon>
#include <QWindow>

#include <string>

namespace {

constexpr std::string_view kProgramVersion = "0.9";

// Passes the view's length explicitly, because a string_view need not be null-terminated.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string numbered(std::string_view prefix, int number) {
    std::string name(prefix);
    name += std::to_string(number);
    return name;
}

void place(QWidget* widget, const layout::Rect& rect) {
    widget->setGeometry(rect.left, rect.top, rect.width, rect.height);
}

// The news button's glyph, stored as a byte count and a bitmap file.
QImage upgradeGlyph() {
    // The glyph is read from the application's compiled-in resources.
    QFile file(QStringLiteral(":/assets/UpgradeGlyph.dat"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray stored = file.readAll();
    // Drops the four leading bytes, which hold the count, and decodes the rest as a BMP.
    return QImage::fromData(stored.mid(4), "BMP");
}

QIcon programIcon() {
    QIcon icon;
    // Each size is registered separately, so the platform can pick the nearest one for each use.
    for (int size : {48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/assets/zarvick-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

TForm1::TForm1() {
    setObjectName(QStringLiteral("Form1"));
    setWindowIcon(programIcon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    platform::useOwnTitleBarWhereNeeded(this);
    platform::setFixedClientSize(this, QSize(layout::kClientWidth, layout::kClientHeight));
    setFont(platform::makeFont("MS Shell Dlg 2", layout::kWindowFontHeight));
    // The application's palette gives the face, so that a change of scheme reaches it too.
    setAutoFillBackground(true);

    // The grid is built first, then the hidden controls, then the side panel, and the timer is
    // hooked up before FormCreate. This way every name that FormCreate and the board look up is
    // already registered.
    buildGrid();
    buildHiddenControls();
    buildSidePanel();
    TimerRegFonts.setHandler([this] { TimerRegFontsTimer(); });
    setAcceptDrops(true);

    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::addControl(std::string_view name, QWidget* widget, board::BoardControl* boardControl) {
    // A widget that already named itself keeps its own object name; the index still files it under
    // the given name.
    if (widget->objectName().isEmpty())
        widget->setObjectName(qs(name));
    m_controls.add(name, Entry{widget, boardControl});
}

QWidget* TForm1::ControlByName(std::string_view name) const {
    // The Entry's widget. Its boardControl is nullptr for frames, block panels, logs and command
    // buttons, which are added without one.
    return m_controls.find(name).widget;
}

board::BoardControl* TForm1::controlByName(std::string_view name) {
    return m_controls.find(name).boardControl;
}

void TForm1::buildGrid() {
    auto* gridFrame = new widgets::TPanel(this);
    addControl("Panel82", gridFrame, nullptr);
    // The frame is handed to the grid before any cells exist. The accessible table later looks it
    // up there.
    m_grid.setFrame(*gridFrame);
    place(gridFrame, layout::kGridFrame);
    gridFrame->setColor(platform::kNavy);
    gridFrame->setBevels(widgets::Bevel::Raised, widgets::Bevel::None, 1, 0);

    const QFont cellFont = platform::makeFont("Arial", layout::kCellFontHeight);
    const QFont blockFont = platform::makeFont("MS Shell Dlg 2", layout::kWindowFontHeight);
    for (int block = 1; block <= 9; ++block) {
        auto* blockPanel = new widgets::TJvPanel(gridFrame);
        addControl(numbered("JvPanel", block), blockPanel, nullptr);
        place(blockPanel, layout::blockRect(block));
        blockPanel->setColor(platform::kNavy);
        blockPanel->setFlatBorder(true);
        blockPanel->setFlatBorderColor(platform::kNavy);
        blockPanel->setHotColor(platform::kNavy);
        blockPanel->setBevels(widgets::Bevel::Raised, widgets::Bevel::None, 3, 3);
        blockPanel->setBorderSingle(true);
        blockPanel->setCaptionFont(blockFont);
        blockPanel->setCaption(QStringLiteral("JvPanel1"));

        // Each block holds nine consecutive cell numbers; for example, block 2 holds cells 10 to
        // 18.
        for (int panel = (block - 1) * 9 + 1; panel <= block * 9; ++panel) {
            // The cell is parented to the block's client area, so the cellRect it is placed at is
            // relative to that area.
            auto* cell = new CellPanel(blockPanel->client(), *this, panel);
            // The cell is registered both as a widget and as the board's control under the same
            // name.
            addControl(cell->controlName(), cell, cell);
            m_grid.add(*cell);
            place(cell, layout::cellRect(panel));
            cell->setBevels(widgets::Bevel::Raised, widgets::Bevel::None, 5, 3);
            cell->setCaptionFont(cellFont);
            cell->setOnClick([this, cell](widgets::TPanel&) { Panel1Click(*cell); });
            cell->setOnMouseDown([this, cell](widgets::TPanel&, Qt::MouseButton button) {
                if (button == Qt::MiddleButton)
                    filterByMiddleClick(board::decimalValue(cell->caption()));
            });

            // This assumes that buttonNumber gives the nine candidates of a cell as one
            // consecutive range.
            for (int k = board::buttonNumber(panel, 1); k <= board::buttonNumber(panel, 9); ++k) {
                auto* candidate = new CandidateButton(*cell, k);
                addControl(candidate->controlName(), candidate, candidate);
                m_grid.add(*candidate);
                place(candidate, layout::candidateRect(k));
                candidate->TSpeedButton::setCaption(QString::number(candidate->digit()));
                candidate->setOnClick(
                    [this, candidate](widgets::TSpeedButton&) { SpeedButton1Click(*candidate); });
                // The middle click is the filter's, caught beside the handler, which then runs
                // as for any press.
                // Shift with a left or right click lays a chain colour instead of the click.
                candidate->setPressFilter(
                    [this, candidate](Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
                        // Returning true consumes the press, so neither the click nor the
                        // mouse-down handler runs. A plain, middle or other click returns false
                        // and proceeds as usual.
                        if (!(modifiers & Qt::ShiftModifier) ||
                            (button != Qt::LeftButton && button != Qt::RightButton))
                            return false;
                        toggleColour(*candidate, button == Qt::RightButton);
                        return true;
                    });
                candidate->setOnMouseDown(
                    [this, candidate](widgets::TSpeedButton&, Qt::MouseButton button) {
                        if (button == Qt::MiddleButton)
                            filterByMiddleClick(candidate->digit());
                        SpeedButton1MouseDown(*candidate, button);
                    });
            }
        }
    }
}

void TForm1::buildHiddenControls() {
    m_reMoves = new LineLogControl(this);
    m_reRedo = new LineLogControl(this);
    // The two logs are hidden but live. moveLog() and redoLog() read and write their line lists.
    for (auto [control, entry] :
         {std::pair{m_reMoves, layout::kMoveLog}, std::pair{m_reRedo, layout::kRedoLog}}) {
        addControl(entry.name, control, nullptr);
        place(control, entry.rect);
        control->hide();
    }
    auto* clean = new widgets::TJvXPButton(this);
    addControl(layout::kCleanButton.name, clean, nullptr);
    place(clean, layout::kCleanButton.rect);
    //: A button that is never shown.
    clean->setCaption(tr("Clean"));
    // The button stays hidden, yet its handler is wired, so btnCleanClick can still run through
    // it.
    clean->setOnClick([this] { btnCleanClick(); });
    clean->hide();
}

void TForm1::buildSidePanel() {
    auto* side = new widgets::TPanel(this);
    addControl("Panel83", side, nullptr);
    place(side, layout::kSidePanel);
    side->setBevels(widgets::Bevel::None, widgets::Bevel::None, 1, 0);

    const QFont boxFont = platform::makeFont("Tahoma", layout::kGroupBoxFontHeight, true);
    // The boxes are indexed as in kGroupBoxes, so each command's groupBox must be an index into
    // that table.
    std::array<widgets::TGroupBox*, layout::kGroupBoxes.size()> boxes{};
    for (std::size_t i = 0; i < layout::kGroupBoxes.size(); ++i) {
        const auto& entry = layout::kGroupBoxes[i];
        boxes[i] = new widgets::TGroupBox(
            side, QCoreApplication::translate("TForm1", entry.caption.data()), boxFont);
        addControl(entry.name, boxes[i], nullptr);
        place(boxes[i], entry.rect);
    }

    std::array<widgets::TJvXPButton*, layout::kCommands.size()> byTabOrder{};
    for (const auto& entry : layout::kCommands) {
        auto* button = new widgets::TJvXPButton(boxes[entry.groupBox]);
        addControl(entry.name, button, nullptr);
        place(button, entry.rect);
        button->setCaption(QCoreApplication::translate("TForm1", entry.caption.data()));
        button->setFont(platform::makeFont(entry.face, layout::kCommandFontHeight));
        // The command is copied into the lambda, because entry is a reference into the loop's
        // table.
        const layout::Command command = entry.command;
        button->setOnClick([this, command] { runCommand(command); });
        if (command == layout::Command::Upgrade)
            button->setGlyph(upgradeGlyph());
        // Each tabOrder is expected to be distinct and smaller than the number of commands, so
        // that every slot is filled before the chain below is built.
        byTabOrder[static_cast<std::size_t>(entry.tabOrder)] = button;
    }
    // Chains the buttons in tabOrder sequence; for example, with three buttons the order becomes 0
    // to 1, then 1 to 2.
    for (std::size_t i = 1; i < byTabOrder.size(); ++i)
        QWidget::setTabOrder(byTabOrder[i - 1], byTabOrder[i]);
}

void TForm1::runCommand(layout::Command command) {
    using layout::Command;
    // Each case returns the handler's void result, so control never falls through to the next
    // case.
    switch (command) {
    case Command::UnDo:
        return btnUnDoClick();
    case Command::Singles:
        return btnSinglesClick();
    case Command::Remaining:
        return btnRemainingClick();
    case Command::Blank:
        return btnBlankClick();
    case Command::Easy:
        return btnEasyClick();
    case Command::Medium:
        return btnMediumClick();
    case Command::Difficult:
        return btnDifficultClick();
    case Command::About:
        return btnAboutClick();
    case Command::Upgrade:
        return btnUpgradeClick();
    case Command::Help:
        return btnHelpClick();
    }
}

void TForm1::FormCreate() {
    // The version is set first, because showTitle puts it into the title.
    m_programVersion = qs(kProgramVersion);
    showTitle();
    m_board.initialise();
    // A 720-pixel screen gives factor 16, an 800-pixel one gives 20, and 900 pixels or more keep
    // the full layout with no compact size.
    if (platform::primaryScreenHeight() < 756)
        reSize(16);
    else if (platform::primaryScreenHeight() < 900)
        reSize(20);
}

void TForm1::showTitle() {
    //: The main window's title: %1 the version, %2 the copyright line.
    QString title = tr("Zarvick V%1 %2")
                        .arg(m_programVersion,
                             QCoreApplication::translate("TAboutBox", kCopyrightNotice.data()));
    // The pair that Shift and a click lays, once the player has coloured: the one place it shows
    // without taking room from the board.
    if (m_views.pair() == board::ChainColour::A)
        //: Added to the window's title while the colours green and pink are chosen.
        title += tr(" \u2013 green and pink");
    else if (m_views.pair() == board::ChainColour::B)
        //: Added to the window's title while the colours orange and purple are chosen.
        title += tr(" \u2013 orange and purple");
    // Called again whenever the colour pair changes, so the suffix follows the current pair.
    setWindowTitle(title);
}

void TForm1::beep() {
    platform::messageBeep(0);
}

void TForm1::SpeedButton1MouseDown(CandidateButton& sender, Qt::MouseButton button) {
    // The announcement comes before the board changes, so that the reader can compare the state
    // before and after.
    if (button == Qt::RightButton)
        accessibility::willDo(*this, accessibility::Deed::Strike, &sender);
    // Any button other than left or right, such as a side button, is passed to the board as
    // Middle.
    board::MouseButton which = board::MouseButton::Middle;
    if (button == Qt::LeftButton)
        which = board::MouseButton::Left;
    else if (button == Qt::RightButton)
        which = board::MouseButton::Right;
    m_board.SpeedButton1MouseDown(sender, which);
    // Only a right press changes the board; a left one waits for its click.
    if (button == Qt::RightButton)
        boardChanged();
}

void TForm1::setInfoWindows(QDialog* aboutBox, QDialog* helpBox) {
    m_aboutBox = aboutBox;
    m_helpBox = helpBox;
}

void TForm1::btnAboutClick() {
    // The About window does nothing until setInfoWindows has run; exec() blocks until it is
    // closed.
    if (m_aboutBox != nullptr)
        m_aboutBox->exec();
}

void TForm1::btnHelpClick() {
    if (m_helpBox != nullptr)
        m_helpBox->exec();
}

void TForm1::btnUpgradeClick() {
    // The version is passed so that the address can be built for this release.
    OpenWithShell(updateAddress(m_programVersion.toStdString()));
}

void TForm1::reSize(int sizeFactor) {
    // The factor is stored before any control moves, so sizeFactor() reports the compact layout
    // once reSize has run.
    m_sizeFactor = sizeFactor;
    const int s = sizeFactor;
    const layout::CompactLengths L = layout::compactLengths(s);

    // Hidden while 819 controls move, so that the grid is drawn once, not after every change.
    QWidget* gridFrame = ControlByName("Panel82");
    gridFrame->hide();
    for (int k = 1; k <= board::kButtonCount; ++k) {
        QWidget* button = ControlByName(numbered("SpeedButton", k));
        // Each button's new place is computed from its current position, so the buttons move from
        // where they stand now.
        button->resize(s, s);
        button->move(layout::compactLeft(k, button->x(), L.l1, L.l2),
                     layout::compactTop(k, button->y(), L.l1, L.l2));
    }
    for (int n = 1; n <= board::kCellCount; ++n) {
        QWidget* cell = ControlByName(numbered("Panel", n));
        cell->resize(L.l3, L.l3);
        cell->move(layout::compactLeft(n, cell->x(), L.l3, L.l4),
                   layout::compactTop(n, cell->y(), L.l3, L.l4));
    }
    for (int block = 1; block <= 9; ++block)
        ControlByName(numbered("JVPanel", block))->resize(L.l5, L.l5);
    // An empty optional keeps that coordinate.
    const auto moveBlocks = [this](std::initializer_list<int> blocks, std::optional<int> left,
                                   std::optional<int> top) {
        for (int block : blocks) {
            QWidget* panel = ControlByName(numbered("JVPanel", block));
            panel->move(left.value_or(panel->x()), top.value_or(panel->y()));
        }
    };
    // Block 1 appears in none of these lists and stays put. Block 5 gets both its left and its top
    // set to l6, and block 9 both set to l7.
    moveBlocks({2, 5, 8}, L.l6, std::nullopt);
    moveBlocks({3, 6, 9}, L.l7, std::nullopt);
    moveBlocks({4, 5, 6}, std::nullopt, L.l6);
    moveBlocks({7, 8, 9}, std::nullopt, L.l7);
    gridFrame->resize(L.l8, L.l8);
    QWidget* side = ControlByName("Panel83");
    side->setGeometry(L.l9, side->y(), side->width(), L.l10);
    // The width is l12 and the height is l11; this is the whole outer size, and the frame is
    // subtracted later.
    m_outerSize = QSize(L.l12, L.l11);
    applyOuterSize();
    // This runs after the cells have moved, so the cursor follows their new geometry.
    m_cursor.follow();
    // The frame is shown again only once every control and the window size are final.
    gridFrame->show();
}

void TForm1::applyOuterSize() {
    // m_outerSize stays invalid until reSize runs, so in the full layout the window keeps the
    // client size set by the constructor.
    if (!m_outerSize.isValid())
        return;
    // The frame's size is the windowing system's; before the window has a frame it is zero. A
    // title bar of our own is no frame: the client area is then as large as under a window
    // manager that adds none, and the bar stands above it.
    const QSize frame = frameGeometry().size() - geometry().size();
    // For example, an outer size of 400 by 500 with a frame of 2 by 30 gives a client size of 398
    // by 470.
    platform::setFixedClientSize(this, m_outerSize - frame);
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Installing twice is harmless: Qt keeps one entry per filter.
    if (QWindow* window = windowHandle())
        window->installEventFilter(this);
    // By now the frame may be known, so the client size is corrected toward the compact outer
    // size.
    applyOuterSize();
}

void TForm1::changeEvent(QEvent* event) {
    // A new scheme paints the views' marks in its own shades.
    if (event->type() == QEvent::PaletteChange)
        boardChanged();
    QWidget::changeEvent(event);
}

void TForm1::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // A window manager reports the frame it adds only after the window is mapped.
    applyOuterSize();
}

void TForm1::placeCentred() {
    // The same helper centres the About and Help dialogs.
    platform::placeCentred(this);
}
