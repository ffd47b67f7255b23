// The program's own window, as a player pastes a screenshot of it: every level and state, each
// layout, alone or as a whole screen, reads as exactly the board it shows, never as a block of
// its candidate buttons.

#include "mainwindow/SUnit1.h"
#include "platform/colorscheme.h"
#include "platform/screen.h"

#include "board/numbering.h"
#include "board/puzzletext.h"
#include "board/units.h"
#include "reader.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

enum class Level { Blank, Easy, Medium, Hard };

struct OwnWindow {
    const char* name;
    Level level;
    int entered = 0;   // candidates clicked in, each a digit the player enters
    int struck = 0;    // candidates struck out with the right button
    bool hint = false; // "Check for Remaining" enlarges the forced candidates
    int screenHeight = 1024;
    int scale = 1;
    bool wholeScreen = false;
    int slips = 0; // digits entered where a peer holds them already
};

void PrintTo(const OwnWindow& w, std::ostream* out) {
    *out << w.name;
}

CandidateButton& button(const TForm1& form, int k) {
    return static_cast<CandidateButton&>(*form.ControlByName("SpeedButton" + std::to_string(k)));
}

// Whether a player could enter the digit of candidate button k without a clash: its cell is
// empty and no peer holds the digit.
bool fits(const std::string& line, int k) {
    const int p = board::PanelGridIndex(board::panelOfButton(k));
    const char digit = char('0' + board::digitOfButton(k));
    return line[std::size_t(p - 1)] == '.' &&
           std::none_of(board::kPeers[std::size_t(p)].begin(), board::kPeers[std::size_t(p)].end(),
                        [&](std::uint8_t q) { return line[q - 1u] == digit; });
}

// Candidates picked across the board by a fixed stride, so that some are still shown; digits
// entered as a player would, where they fit.
void play(TForm1& form, const OwnWindow& w) {
    for (int i = 0, k = 5; i < w.entered; k = (k + 97) % 729)
        if (fits(board::puzzleLine(form.board().digits()), k + 1)) {
            form.SpeedButton1Click(button(form, k + 1));
            ++i;
        }
    for (int i = 0, k = 7; i < w.slips; k = (k + 89) % 729)
        if (!fits(board::puzzleLine(form.board().digits()), k + 1) &&
            board::puzzleLine(form.board().digits())[std::size_t(
                board::makePanelToGrid()[std::size_t(board::panelOfButton(k + 1))] - 1)] == '.') {
            form.SpeedButton1Click(button(form, k + 1));
            ++i;
        }
    for (int i = 0, k = 40; i < w.struck; ++i, k = (k + 61) % 729)
        form.SpeedButton1MouseDown(button(form, k + 1), Qt::RightButton);
    if (w.hint)
        form.btnRemainingClick();
}

// The window as a screenshot shows it: its client area at the given scale, alone or at the
// middle of a 1280 x 1024 screen (scaled with it) that is otherwise black.
cv::Mat screenshot(TForm1& form, const OwnWindow& w) {
    form.show();
    QApplication::processEvents();
    QImage window(form.size() * w.scale, QImage::Format_RGB32);
    window.setDevicePixelRatio(w.scale);
    form.render(&window);
    QImage shot = window;
    if (w.wholeScreen) {
        shot = QImage(QSize(1280, 1024) * w.scale, QImage::Format_RGB32);
        shot.fill(Qt::black);
        QPainter painter(&shot);
        painter.drawImage(QPoint(202, 151) * w.scale, window);
    }
    shot = shot.convertToFormat(QImage::Format_Grayscale8);
    shot.save(QString("/tmp/gc/ow_%1.png").arg(w.name));
    return cv::Mat(shot.height(), shot.width(), CV_8UC1, shot.bits(), shot.bytesPerLine()).clone();
}

const OwnWindow kOwnWindows[] = {
    {"Easy", Level::Easy},
    {"Medium", Level::Medium},
    {"Hard", Level::Hard},
    {"Hard, whole screen", Level::Hard, 0, 0, false, 1024, 1, true},
    {"Easy, whole screen", Level::Easy, 0, 0, false, 1024, 1, true},
    {"Hard played", Level::Hard, 6, 10},
    {"Hard played, whole screen", Level::Hard, 6, 10, false, 1024, 1, true},
    {"Medium with a hint showing", Level::Medium, 3, 0, true},
    {"Hard with strike-outs and a hint, whole screen", Level::Hard, 0, 30, true, 1024, 1, true},
    {"Easy played", Level::Easy, 12, 5},
    {"Hard, compact", Level::Hard, 0, 0, false, 768},
    {"Medium played, compact, whole screen", Level::Medium, 5, 5, false, 768, 1, true},
    {"Hard, smallest compact", Level::Hard, 2, 2, false, 700},
    {"Hard at scale 2", Level::Hard, 0, 0, false, 1024, 2},
    {"Easy played at scale 2, whole screen", Level::Easy, 4, 8, false, 1024, 2, true},
    {"Medium with a player's slips", Level::Medium, 2, 0, false, 1024, 1, false, 4},
};

class OwnWindowShot : public ::testing::TestWithParam<OwnWindow> {
protected:
    void TearDown() override { platform::setScreenHeightOverride(1024); }
};

TEST_P(OwnWindowShot, ReadsAsTheBoardItShows) {
    const OwnWindow& w = GetParam();
    platform::setScreenHeightOverride(w.screenHeight);
    TForm1 form;
    switch (w.level) {
    case Level::Blank:
        form.btnBlankClick();
        break;
    case Level::Easy:
        form.btnEasyClick();
        break;
    case Level::Medium:
        form.btnMediumClick();
        break;
    case Level::Hard:
        form.btnDifficultClick();
        break;
    }
    play(form, w);
    const std::string want = board::puzzleLine(form.board().digits());
    picture::PictureReader reader(picture::builtInDigitNet());
    const auto reading = reader.read(screenshot(form, w));
    ASSERT_TRUE(reading) << "no grid found";
    EXPECT_EQ(reading->cells, want);
}

INSTANTIATE_TEST_SUITE_P(States, OwnWindowShot, ::testing::ValuesIn(kOwnWindows),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// A blank board shows every cell's nine candidates and no digit: it reads as an empty grid or,
// where only its lattice of candidate buttons is seen, as none; either way no digit is laid.
TEST(OwnWindowShot, BlankBoardReadsNoDigit) {
    for (const bool wholeScreen : {false, true}) {
        TForm1 form;
        form.btnBlankClick();
        OwnWindow w{"Blank", Level::Blank};
        w.wholeScreen = wholeScreen;
        picture::PictureReader reader(picture::builtInDigitNet());
        const auto reading = reader.read(screenshot(form, w));
        if (reading) {
            EXPECT_EQ(reading->cells, std::string(81, '.')) << "whole screen " << wholeScreen;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::applyClassicLook(app);
    platform::setScreenHeightOverride(1024);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
