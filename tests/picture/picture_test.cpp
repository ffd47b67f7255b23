// The reader's steps on grids drawn here, where every line's true position is known.

#include "decode.h"
#include "digitnet.h"
#include "gridfinder.h"
#include "normalise.h"
#include "reader.h"
#include "straighten.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <gtest/gtest.h>
#include <libheif/heif.h>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace picture;

struct Style {
    const char* name;
    int cell = 40;
    int thin = 1;
    int thick = 3;
    bool dark = false;
    bool shaded = false;   // grey backgrounds in alternate blocks
    bool text = false;     // words all around the grid
    double degrees = 0;    // turned by this much
    double keystone = 0;   // top edge shorter by this fraction, as a photo from below
    bool gradient = false; // light falling off across the picture
    int jpegQuality = 0;   // through JPEG at this quality when not 0
};

struct Drawn {
    cv::Mat grey;
    std::vector<cv::Point2f> points; // the 100 line intersections, row by row
};

Drawn draw(const Style& s) {
    const int margin = s.text ? 6 * s.cell : 2 * s.cell;
    const int side = 9 * s.cell + 2 * margin;
    const int paper = s.dark ? 30 : 250;
    const int ink = s.dark ? 220 : 20;
    cv::Mat g(side, side, CV_8UC1, cv::Scalar(paper));
    if (s.shaded)
        for (int b = 0; b < 9; b += 2)
            cv::rectangle(g,
                          cv::Rect(margin + (b % 3) * 3 * s.cell, margin + (b / 3) * 3 * s.cell,
                                   3 * s.cell, 3 * s.cell),
                          cv::Scalar(s.dark ? 60 : 215), cv::FILLED);
    std::mt19937 random(7);
    if (s.text)
        for (int y = s.cell; y < side - s.cell; y += s.cell / 2 + 4)
            cv::putText(g, "morning puzzle 4 7 9 results archive grid 1 2 3 4 5 6 7 8 9 sudoku",
                        cv::Point(4, y), cv::FONT_HERSHEY_SIMPLEX, s.cell / 60.0, cv::Scalar(ink),
                        1, cv::LINE_AA);
    if (s.text)
        cv::rectangle(g,
                      cv::Rect(margin - s.cell / 2, margin - s.cell / 2, 10 * s.cell, 10 * s.cell),
                      cv::Scalar(paper), cv::FILLED);
    for (int k = 0; k <= 9; ++k) {
        const int w = k % 3 == 0 ? s.thick : s.thin;
        const int at = margin + k * s.cell;
        cv::line(g, {at, margin}, {at, margin + 9 * s.cell}, cv::Scalar(ink), w);
        cv::line(g, {margin, at}, {margin + 9 * s.cell, at}, cv::Scalar(ink), w);
    }
    for (int i = 0; i < 81; ++i)
        if (random() % 3 == 0)
            cv::putText(g, std::to_string(1 + random() % 9),
                        cv::Point(margin + (i % 9) * s.cell + s.cell * 3 / 10,
                                  margin + (i / 9) * s.cell + s.cell * 8 / 10),
                        cv::FONT_HERSHEY_SIMPLEX, s.cell / 36.0, cv::Scalar(ink),
                        std::max(1, s.cell / 16), cv::LINE_AA);
    Drawn d;
    for (int r = 0; r <= 9; ++r)
        for (int c = 0; c <= 9; ++c)
            d.points.emplace_back(margin + c * s.cell, margin + r * s.cell);
    const cv::Point2f centre(side / 2.0f, side / 2.0f);
    cv::Mat h = cv::Mat::eye(3, 3, CV_64F);
    if (s.degrees != 0) {
        const cv::Mat r = cv::getRotationMatrix2D(centre, s.degrees, 1.0);
        r.copyTo(h.rowRange(0, 2));
    }
    if (s.keystone != 0) {
        const float in = float(s.keystone * side / 2);
        const cv::Point2f from[] = {
            {0, 0}, {float(side), 0}, {float(side), float(side)}, {0, float(side)}};
        const cv::Point2f to[] = {
            {in, 0}, {side - in, 0}, {float(side), float(side)}, {0, float(side)}};
        h = cv::getPerspectiveTransform(from, to) * h;
    }
    cv::warpPerspective(g, d.grey, h, g.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                        cv::Scalar(paper));
    cv::perspectiveTransform(d.points, d.points, h);
    if (s.gradient) {
        cv::Mat light(side, side, CV_32F);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                light.at<float>(y, x) = 0.35f + 0.65f * float(x + y) / float(2 * side);
        d.grey.convertTo(d.grey, CV_32F);
        d.grey = d.grey.mul(light);
        d.grey.convertTo(d.grey, CV_8U);
    }
    if (s.jpegQuality) {
        QImage q(d.grey.data, d.grey.cols, d.grey.rows, int(d.grey.step),
                 QImage::Format_Grayscale8);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        q.save(&buffer, "JPEG", s.jpegQuality);
        d.grey = decodePicture({reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                std::size_t(bytes.size())})
                     .grey;
    }
    return d;
}

const Style kStyles[] = {
    {"plain"},
    {"tiny cells", 16},
    {"large cells", 120, 2, 8},
    {"uniform lines", 40, 2, 2},
    {"dark theme", 40, 1, 3, true},
    {"shaded blocks", 40, 1, 3, false, true},
    {"text around", 30, 1, 3, false, false, true},
    {"turned", 40, 1, 3, false, false, false, 4},
    {"turned back", 40, 1, 3, false, false, false, -5},
    {"photo from below", 40, 1, 3, false, false, false, 2, 0.12},
    {"uneven light, JPEG", 36, 1, 3, false, false, true, 0, 0, true, 60},
    {"dark, turned, JPEG", 28, 1, 2, true, true, false, 3, 0, false, 70},
};

class GridStyle : public ::testing::TestWithParam<Style> {};

TEST_P(GridStyle, EveryIntersectionIsFound) {
    const Drawn d = draw(GetParam());
    const auto quad = findGrid(d.grey);
    ASSERT_TRUE(quad) << "no grid found";
    const GridPoints points = locateLines(d.grey, *quad);
    const double cell = cv::norm(d.points[0] - d.points[9]) / 9;
    double worst = 0;
    for (int i = 0; i < 100; ++i)
        worst = std::max(worst, cv::norm(points[std::size_t(i)] - d.points[std::size_t(i)]));
    // A tenth of a cell keeps each cell's digit well inside its crop.
    EXPECT_LT(worst, std::max(1.5, cell / 10)) << "cell " << cell << " px";
}

TEST_P(GridStyle, NormalisedGridHasWhitePaperAndBlackInk) {
    const Drawn d = draw(GetParam());
    const auto grid = normalisedGrid(d.grey);
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->size(), cv::Size(kGridPixels, kGridPixels));
    const auto inked = inkedCells(*grid);
    int empty = 0;
    for (int i = 0; i < 81; ++i) {
        const cv::Mat middle = (*grid)(cv::Rect((i % 9) * 32 + 8, (i / 9) * 32 + 8, 16, 16));
        double low = 0;
        double high = 0;
        cv::minMaxLoc(middle, &low, &high);
        if (inked[std::size_t(i)]) {
            EXPECT_LT(low, 100) << "cell " << i << " holds faint ink";
        } else {
            ++empty;
            EXPECT_GT(cv::mean(middle)[0], 225) << "cell " << i << " is not white";
        }
    }
    // The drawing fills about a third of the cells.
    EXPECT_GT(empty, 40);
    EXPECT_LT(empty, 70);
}

INSTANTIATE_TEST_SUITE_P(Styles, GridStyle, ::testing::ValuesIn(kStyles), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
});

// A grid cut by the picture's edge gets a corner in the wrong place; the lines found from it then
// lock onto their neighbours. No cell whose crossings are off by a fifth of a cell may go
// unflagged, and on a grid found right, tilted or in perspective, none is flagged.
TEST(LocateLines, CellsFoundOutOfPlaceAreFlagged) {
    for (const Style& style : {kStyles[0], kStyles[7], kStyles[9]}) {
        const Drawn d = draw(style);
        const double cell = cv::norm(d.points[0] - d.points[9]) / 9;
        GridQuad quad{{d.points[0], d.points[9], d.points[99], d.points[90]}};
        std::array<bool, 81> misaligned{};
        misaligned.fill(true);
        locateLines(d.grey, quad, &misaligned);
        EXPECT_EQ(std::count(misaligned.begin(), misaligned.end(), true), 0) << style.name;
        // The top-right corner a cell and a quarter too far left, as a contour cut at the top.
        quad.corners[1] -= cv::Point2f(float(1.25 * cell), 0);
        const GridPoints points = locateLines(d.grey, quad, &misaligned);
        int misplaced = 0;
        for (int i = 0; i < 81; ++i) {
            const int at = (i / 9) * 10 + i % 9;
            double worst = 0;
            for (const int k : {at, at + 1, at + 10, at + 11})
                worst = std::max(
                    worst, double(cv::norm(points[std::size_t(k)] - d.points[std::size_t(k)])));
            misplaced += worst > cell / 5;
            EXPECT_TRUE(worst <= cell / 5 || misaligned[std::size_t(i)])
                << style.name << ": cell " << i << " off by " << worst;
        }
        EXPECT_GT(misplaced, 0) << style.name << ": the wrong corner misplaced nothing";
    }
}

// Scaled down to the size the finder works at, 16 px cells of a 2560 px screenshot fall below
// the smallest grid looked for.
TEST(FindGrid, SmallCellsInALargeScreenshot) {
    const Drawn d = draw({"tiny cells", 16});
    cv::Mat page;
    const int left = 1800;
    cv::copyMakeBorder(d.grey, page, 900, 1440 - 900 - d.grey.rows, left, 2560 - left - d.grey.cols,
                       cv::BORDER_CONSTANT, cv::Scalar(250));
    const auto quad = findGrid(page);
    ASSERT_TRUE(quad);
    const GridPoints points = locateLines(page, *quad);
    const cv::Point2f offset{float(left), 900.0f};
    for (int i : {0, 9, 45, 90, 99})
        EXPECT_LT(cv::norm(points[std::size_t(i)] - (d.points[std::size_t(i)] + offset)), 1.6)
            << "intersection " << i;
}

// OpenCV's warps refuse a picture of 32767 pixels a side or more; a long scrolling screenshot
// has its grid read all the same.
TEST(FindGrid, GridInAPictureLongerThanTheWarpsTake) {
    const Drawn d = draw({"plain"});
    cv::Mat tall(33000, d.grey.cols, CV_8UC1, cv::Scalar(250));
    d.grey.copyTo(tall(cv::Rect(0, 31000, d.grey.cols, d.grey.rows)));
    const auto expected = normalisedGrid(d.grey);
    const auto grid = normalisedGrid(tall);
    ASSERT_TRUE(expected && grid);
    EXPECT_EQ(inkedCells(*grid), inkedCells(*expected));
}

// The program's own board shows each empty cell's candidates in a 3 x 3 of small boxes, whose
// edges run close to the middle of every cell, where a grid should have little ink.
TEST(FindGrid, BoardWhoseCellsShowCandidateBoxes) {
    constexpr int kCell = 57;
    constexpr int kMargin = 20;
    cv::Mat g(9 * kCell + 2 * kMargin, 9 * kCell + 2 * kMargin, CV_8UC1, cv::Scalar(212));
    for (int cell = 0; cell < 81; ++cell)
        for (int box = 0; box < 9; ++box) {
            const cv::Rect r(kMargin + (cell % 9) * kCell + 2 + (box % 3) * (kCell - 4) / 3,
                             kMargin + (cell / 9) * kCell + 2 + (box / 3) * (kCell - 4) / 3,
                             (kCell - 4) / 3 - 1, (kCell - 4) / 3 - 1);
            cv::rectangle(g, r, cv::Scalar(box % 2 ? 240 : 255), cv::FILLED);
            cv::rectangle(g, r, cv::Scalar(120), 1);
        }
    for (int k = 0; k <= 9; ++k) {
        const int at = kMargin + k * kCell;
        cv::line(g, {at, kMargin}, {at, kMargin + 9 * kCell}, cv::Scalar(40), k % 3 ? 2 : 4);
        cv::line(g, {kMargin, at}, {kMargin + 9 * kCell, at}, cv::Scalar(40), k % 3 ? 2 : 4);
    }
    const auto quad = findGrid(g);
    ASSERT_TRUE(quad);
    EXPECT_NEAR(quad->corners[0].x, kMargin, 4);
    EXPECT_NEAR(quad->corners[2].y, kMargin + 9 * kCell, 4);
}

TEST(FindGrid, RefusesWhatIsNoNineByNineGrid) {
    cv::Mat blank(600, 800, CV_8UC1, cv::Scalar(255));
    EXPECT_FALSE(findGrid(blank));
    cv::Mat noise(600, 800, CV_8UC1);
    cv::randu(noise, 0, 256);
    EXPECT_FALSE(findGrid(noise));
    // A six by six grid of the same size: its lines meet the ninths only at a third and two.
    cv::Mat six(600, 600, CV_8UC1, cv::Scalar(255));
    for (int k = 0; k <= 6; ++k) {
        cv::line(six, {60 + k * 80, 60}, {60 + k * 80, 540}, cv::Scalar(0), k % 3 ? 1 : 3);
        cv::line(six, {60, 60 + k * 80}, {540, 60 + k * 80}, cv::Scalar(0), k % 3 ? 1 : 3);
    }
    EXPECT_FALSE(findGrid(six));
    EXPECT_FALSE(findGrid(cv::Mat(1, 1, CV_8UC1, cv::Scalar(0))));
}

TEST(FindGrid, AGridFoundInPartScoresAsNoGrid) {
    const Drawn d = draw(kStyles[0]);
    cv::Mat ink;
    cv::threshold(d.grey, ink, 128, 255, cv::THRESH_BINARY_INV);
    const auto at = [&](int r, int c) { return d.points[std::size_t(r * 10 + c)]; };
    EXPECT_GT(gridScore(ink, {at(0, 0), at(0, 9), at(9, 9), at(9, 0)}), 0.5);
    // The top six rows taken for nine: the columns fit, the rows do not.
    EXPECT_LT(gridScore(ink, {at(0, 0), at(0, 9), at(6, 9), at(6, 0)}), 0.15);
}

TEST(FindGrid, PicksTheSudokuBesideALargerDecoy) {
    cv::Mat page(700, 1100, CV_8UC1, cv::Scalar(255));
    for (int k = 0; k <= 6; ++k) {
        cv::line(page, {40 + k * 90, 40}, {40 + k * 90, 580}, cv::Scalar(0), 2);
        cv::line(page, {40, 40 + k * 90}, {580, 40 + k * 90}, cv::Scalar(0), 2);
    }
    for (int k = 0; k <= 9; ++k) {
        cv::line(page, {700 + k * 20, 100}, {700 + k * 20, 280}, cv::Scalar(0), k % 3 ? 1 : 2);
        cv::line(page, {700, 100 + k * 20}, {880, 100 + k * 20}, cv::Scalar(0), k % 3 ? 1 : 2);
    }
    const auto quad = findGrid(page);
    ASSERT_TRUE(quad);
    EXPECT_NEAR(quad->corners[0].x, 700, 3);
    EXPECT_NEAR(quad->corners[2].y, 280, 3);
}

// Lattices that hold no Sudoku, drawn as pages show them: each is refused, though a 9 x 9 piece
// of each, or the whole taken for nine cells a side, has lines where a grid's would be.
struct NoSudoku {
    const char* name;
    int rows;
    int cols;
    int blockRows; // every blockRows-th line thick
    int blockCols;
    int pitch;
    enum { Empty, Crossword, Digits, Numbers } cells;
};

cv::Mat drawNoSudoku(const NoSudoku& n) {
    constexpr int kMargin = 50;
    cv::Mat g(n.rows * n.pitch + 2 * kMargin, n.cols * n.pitch + 2 * kMargin, CV_8UC1,
              cv::Scalar(250));
    std::mt19937 random(11);
    int clue = 1;
    for (int r = 0; r < n.rows; ++r)
        for (int c = 0; c < n.cols; ++c) {
            const cv::Point at(kMargin + c * n.pitch, kMargin + r * n.pitch);
            const bool black = n.cells == NoSudoku::Crossword && random() % 6 == 0;
            if (black)
                cv::rectangle(g, cv::Rect(at, cv::Size(n.pitch, n.pitch)), cv::Scalar(0),
                              cv::FILLED);
            else if (n.cells == NoSudoku::Crossword && random() % 3 == 0)
                cv::putText(g, std::to_string(clue++), at + cv::Point(3, n.pitch / 3),
                            cv::FONT_HERSHEY_SIMPLEX, n.pitch / 110.0, cv::Scalar(20), 1,
                            cv::LINE_AA);
            else if (n.cells == NoSudoku::Digits && random() % 5 < 2)
                cv::putText(g, std::to_string(1 + random() % 9),
                            at + cv::Point(n.pitch * 3 / 10, n.pitch * 8 / 10),
                            cv::FONT_HERSHEY_SIMPLEX, n.pitch / 36.0, cv::Scalar(20),
                            std::max(1, n.pitch / 16), cv::LINE_AA);
            else if (n.cells == NoSudoku::Numbers && random() % 5 < 4)
                cv::putText(g, std::to_string(random() % 100),
                            at + cv::Point(n.pitch / 6, n.pitch * 7 / 10), cv::FONT_HERSHEY_SIMPLEX,
                            n.pitch / 60.0, cv::Scalar(20), 1, cv::LINE_AA);
        }
    for (int k = 0; k <= n.cols; ++k) {
        const int x = kMargin + k * n.pitch;
        cv::line(g, {x, kMargin}, {x, kMargin + n.rows * n.pitch}, cv::Scalar(20),
                 k % n.blockCols ? 1 : 3);
    }
    for (int k = 0; k <= n.rows; ++k) {
        const int y = kMargin + k * n.pitch;
        cv::line(g, {kMargin, y}, {kMargin + n.cols * n.pitch, y}, cv::Scalar(20),
                 k % n.blockRows ? 1 : 3);
    }
    return g;
}

void PrintTo(const NoSudoku& n, std::ostream* out) {
    *out << n.name;
}

const NoSudoku kNoSudokus[] = {
    {"crossword 15", 15, 15, 15, 15, 32, NoSudoku::Crossword},
    {"crossword 13", 13, 13, 13, 13, 40, NoSudoku::Crossword},
    {"Sudoku 16", 16, 16, 4, 4, 34, NoSudoku::Digits},
    {"Sudoku 12", 12, 12, 3, 4, 40, NoSudoku::Digits},
    {"Sudoku 6", 6, 6, 2, 3, 60, NoSudoku::Digits},
    {"table of numbers", 20, 12, 20, 12, 30, NoSudoku::Numbers},
    {"graph paper", 14, 14, 14, 14, 30, NoSudoku::Empty},
    {"graph paper 10", 10, 10, 10, 10, 48, NoSudoku::Empty},
};

class NoSudokuGrid : public ::testing::TestWithParam<NoSudoku> {};

TEST_P(NoSudokuGrid, IsNoGrid) {
    const NoSudoku& n = GetParam();
    const cv::Mat page = drawNoSudoku(n);
    // Cropped to its outline too, as a grid on the picture's edge is fitted to what it shows.
    const cv::Mat cropped = page(cv::Rect(49, 49, n.cols * n.pitch + 3, n.rows * n.pitch + 3));
    for (const cv::Mat& picture : {page, cropped}) {
        const auto quad = findGrid(picture);
        EXPECT_FALSE(quad) << "found at " << quad->corners[0] << " to " << quad->corners[2]
                           << " in " << picture.size();
    }
}

INSTANTIATE_TEST_SUITE_P(Lattices, NoSudokuGrid, ::testing::ValuesIn(kNoSudokus),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// A 9 x 9 piece of a larger lattice at the same pitch has lines where a grid's would be, and
// lines go on past each of its sides that is not the lattice's edge.
TEST(FindGrid, APieceOfALargerLatticeGoesOnBeyondIt) {
    const NoSudoku paper{"graph paper", 15, 15, 15, 15, 30, NoSudoku::Empty};
    const cv::Mat page = drawNoSudoku(paper);
    cv::Mat ink;
    cv::threshold(page, ink, 128, 255, cv::THRESH_BINARY_INV);
    const auto at = [](int r, int c) { return cv::Point2f(50.0f + c * 30, 50.0f + r * 30); };
    // Its top-left corner at the lattice's: two sides go on.
    EXPECT_GT(latticeBeyond(ink, {at(0, 0), at(0, 9), at(9, 9), at(9, 0)}), 0.5);
    const Drawn d = draw(kStyles[0]);
    cv::threshold(d.grey, ink, 128, 255, cv::THRESH_BINARY_INV);
    const auto corner = [&](int r, int c) { return d.points[std::size_t(r * 10 + c)]; };
    EXPECT_LT(latticeBeyond(ink, {corner(0, 0), corner(0, 9), corner(9, 9), corner(9, 0)}), 0.1);
}

// A grid cropped as a player crops a photo, on each side in turn: to its outline, a fifth of a cell
// into one border (the line gone, every cell whole) is found with its outer corners where they
// are, on or just beyond the edge; half a row into one border, from its innermost corner there so
// that a tilted grid's row is cut all along, is no grid, cut off at that side.
TEST(FindGrid, CroppedGridIsWholeOrCutOffAtItsSide) {
    const struct {
        const char* what;
        double into; // cells cut into the side
        bool whole;
    } kinds[] = {
        {"to the outline", 0, true}, {"into the border", 0.2, true}, {"half a row", 0.5, false}};
    const Side sides[] = {Side::Top, Side::Right, Side::Bottom, Side::Left};
    for (const Style& style : {kStyles[0], kStyles[3], kStyles[7]}) {
        const Drawn d = draw(style);
        const double cell = cv::norm(d.points[0] - d.points[9]) / 9;
        const std::vector<cv::Point2f> outer{d.points[0], d.points[9], d.points[99], d.points[90]};
        const cv::Rect box = cv::boundingRect(outer);
        for (const auto& kind : kinds)
            for (const Side side : sides) {
                // Left, top, right, bottom of the crop; the side given moved in.
                int edges[] = {box.x, box.y, box.x + box.width, box.y + box.height};
                const float inner[] = {
                    std::max(outer[0].x, outer[3].x), std::max(outer[0].y, outer[1].y),
                    std::min(outer[1].x, outer[2].x), std::min(outer[2].y, outer[3].y)};
                const std::size_t e = std::size_t(side) % 4; // Left is 4
                const int sign = e < 2 ? 1 : -1;
                if (!kind.whole)
                    edges[e] = int(std::lround(inner[e]));
                edges[e] += sign * int(std::lround(kind.into * cell));
                const cv::Rect crop(edges[0], edges[1], edges[2] - edges[0], edges[3] - edges[1]);
                Side cutOff = Side::None;
                const auto quad = findGrid(d.grey(crop).clone(), &cutOff);
                const std::string at = std::string(style.name) + ", " + kind.what + ", side " +
                                       std::to_string(int(side));
                if (!kind.whole) {
                    EXPECT_FALSE(quad) << at;
                    // A tilted grid cut off may be refused as no grid; never named at another side.
                    if (style.degrees == 0 || cutOff != Side::None) {
                        EXPECT_EQ(int(cutOff), int(side)) << at;
                    }
                    continue;
                }
                ASSERT_TRUE(quad) << at;
                for (std::size_t k = 0; k < 4; ++k)
                    EXPECT_LT(cv::norm(quad->corners[k] + cv::Point2f(crop.tl()) - outer[k]),
                              cell / 5)
                        << at << ": corner " << k;
            }
    }
}

// What reads like no puzzle, at the edges: more than a ninth of the cells unsure, or a digit twice
// in more than nine rows, columns or blocks.
TEST(Reader, ReadsLikeAPuzzleUpToTheLimits) {
    const std::string puzzle =
        "5.68.............6...6..132.8.3..2.5...9.1...7.1..8.6.679..3...2.............94.8";
    // Row k holds k + 1 twice, in columns 1 and 4: nine rows clash, no column and no block.
    std::string nineClashes(81, '.');
    for (int k = 0; k < 9; ++k)
        nineClashes[std::size_t(k * 9)] = nineClashes[std::size_t(k * 9 + 3)] = char('1' + k);
    // A 1 at row 2, column 2 clashes with row 1's in block 1 only.
    std::string tenClashes = nineClashes;
    tenClashes[10] = '1';
    const std::string empties = [&] {
        std::string s;
        for (int i = 0; i < 81; ++i)
            if (puzzle[std::size_t(i)] == '.')
                s += char(i);
        return s;
    }();
    std::string nineUnsure = puzzle;
    std::string tenUnsure = puzzle;
    for (int k = 0; k < 10; ++k)
        (k < 9 ? nineUnsure : tenUnsure)[std::size_t(empties[std::size_t(k)])] = '?';
    for (int k = 0; k < 9; ++k)
        tenUnsure[std::size_t(empties[std::size_t(k)])] = '?';
    const struct {
        const char* what;
        std::string cells;
        bool like;
    } cases[] = {
        {"the puzzle", puzzle, true},
        {"an empty grid", std::string(81, '.'), true},
        {"nine cells unsure", nineUnsure, true},
        {"ten cells unsure", tenUnsure, false},
        {"nine clashes, a player's slips", nineClashes, true},
        {"ten clashes", tenClashes, false},
        {"candidate buttons", std::string(81, '1'), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(likeAPuzzle(c.cells), c.like) << c.what;
}

// The turning rule at its edges: a grid as it came against one turn of it.
TEST(Turn, TakenOnlyWhenSurerByTheRule) {
    const struct {
        const char* what;
        Likeness asItCame;
        Likeness turn;
        int want; // quarter turns chosen, the turn offered being the half turn
    } cases[] = {
        {"sure as it came: no turn tried", {kUprightLog, 30}, {0, 40}, 0},
        {"just less sure: the turn is taken", {kUprightLog - 0.001, 30}, {0, 30}, 2},
        {"more digits and surer", {-5.0, 20}, {-4.99, 21}, 2},
        {"more digits, not surer", {-5.0, 20}, {-5.0, 21}, 0},
        {"as many digits, doubt halved", {-0.2, 30}, {-0.0999, 30}, 2},
        {"as many digits, doubt not quite halved", {-0.2, 30}, {-0.1, 30}, 0},
        {"halved, gaining a hair under the margin", {-0.03, 30}, {-0.0101, 30}, 0},
        {"halved, gaining just over the margin", {-0.03, 30}, {-0.0099, 30}, 2},
        {"one digit fewer, doubt halved", {-0.2, 30}, {-0.01, 29}, 0},
        {"a fifth fewer, far surer", {-5.0, 30}, {-1.99, 24}, 2},
        {"a fifth fewer, not quite far surer", {-5.0, 30}, {-2.0, 24}, 0},
        {"more than a fifth fewer, far surer", {-5.0, 30}, {-0.0, 23}, 0},
    };
    for (const auto& c : cases) {
        const Likeness worse{c.asItCame.log - 10, 0};
        EXPECT_EQ(chosenTurn(c.asItCame, {worse, c.turn, worse}), c.want) << c.what;
    }
    // Of two turns both surer, the surer one.
    EXPECT_EQ(chosenTurn({-3.0, 20}, {Likeness{-1.0, 25}, Likeness{-2.0, 25}, Likeness{-0.5, 25}}),
              3);
}

// A selected cell drawn light on a dark fill is turned round to dark on light; a light cell
// whose candidates fill its corners is not, though its corners are darker than its middle.
TEST(Normalise, OnlyACellFilledDarkIsTurnedRound) {
    constexpr int kCell = 64;
    cv::Mat grid(9 * kCell, 9 * kCell, CV_8UC1, cv::Scalar(245));
    for (int k = 0; k <= 9; ++k) {
        cv::line(grid, {k * kCell, 0}, {k * kCell, 9 * kCell}, cv::Scalar(30), k % 3 ? 2 : 5);
        cv::line(grid, {0, k * kCell}, {9 * kCell, k * kCell}, cv::Scalar(30), k % 3 ? 2 : 5);
    }
    const auto digit = [&](int r, int c, const char* d, cv::Point at, double size, int ink) {
        cv::putText(grid, d, cv::Point(c * kCell, r * kCell) + at, cv::FONT_HERSHEY_SIMPLEX, size,
                    cv::Scalar(ink), size > 1 ? 4 : 3, cv::LINE_AA);
    };
    for (int i = 0; i < 81; i += 4)
        digit(i / 9, i % 9, "5", {18, 48}, 1.4, 30);
    cv::rectangle(grid, cv::Rect(3 * kCell + 3, 5 * kCell + 3, kCell - 6, kCell - 6),
                  cv::Scalar(20), cv::FILLED);
    digit(5, 3, "7", {18, 48}, 1.4, 250);
    for (const cv::Point at : {cv::Point(4, 19), cv::Point(44, 19), cv::Point(4, 39),
                               cv::Point(24, 39), cv::Point(4, 59), cv::Point(44, 59)})
        digit(6, 7, "8", at, 0.6, 90);
    const cv::Mat out = normalise(grid);
    // The paper a cell's middle shows most of, light once the cell is the right way round.
    const auto paperIn = [&](int r, int c) {
        const cv::Mat m = out(cv::Rect(c * kCellPixels + 6, r * kCellPixels + 6, kCellPixels - 12,
                                       kCellPixels - 12))
                              .clone();
        std::vector<std::uint8_t> v(m.begin<std::uint8_t>(), m.end<std::uint8_t>());
        std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
        return std::make_pair(int(v[v.size() / 2]), int(*std::min_element(v.begin(), v.end())));
    };
    EXPECT_GT(paperIn(5, 3).first, 200) << "the dark cell was left dark";
    EXPECT_LT(paperIn(5, 3).second, 100) << "the dark cell's digit was lost";
    EXPECT_GT(paperIn(6, 7).first, 200) << "the cell with candidates was turned round";
}

TEST(Cells, CropOrderAndInkScale) {
    cv::Mat grid(kGridPixels, kGridPixels, CV_8UC1, cv::Scalar(255));
    // One black pixel at the top-left corner of cell (2, 5).
    grid.at<std::uint8_t>(2 * 32, 5 * 32) = 0;
    const cv::Mat batch = cellBatch(grid);
    ASSERT_EQ(batch.size[0], 81);
    ASSERT_EQ(batch.size[1], 1);
    ASSERT_EQ(batch.size[2], 32);
    ASSERT_EQ(batch.size[3], 32);
    const float* p = batch.ptr<float>();
    for (int i = 0; i < 81 * 32 * 32; ++i)
        ASSERT_EQ(p[i], i == (2 * 9 + 5) * 32 * 32 ? 1.0f : 0.0f) << "at " << i;
}

TEST(Cells, TurnsAreClockwiseQuarters) {
    cv::Mat grid(kGridPixels, kGridPixels, CV_8UC1, cv::Scalar(255));
    cv::rectangle(grid, cv::Rect(8, 8, 16, 16), cv::Scalar(0), cv::FILLED); // cell (0, 0)
    EXPECT_TRUE(inkedCells(turned(grid, 0))[0]);
    EXPECT_TRUE(inkedCells(turned(grid, 1))[8]);
    EXPECT_TRUE(inkedCells(turned(grid, 2))[80]);
    EXPECT_TRUE(inkedCells(turned(grid, 3))[72]);
    const auto inked = inkedCells(grid);
    EXPECT_EQ(std::count(inked.begin(), inked.end(), true), 1);
}

TEST(Verdict, DoubtfulBelowTheThreshold) {
    ClassProbabilities sure{};
    sure[7] = 0.95f;
    sure[1] = 0.05f;
    EXPECT_EQ(verdict(sure, 0.95f), std::make_pair('7', 95));
    EXPECT_EQ(verdict(sure, 0.951f), std::make_pair('?', 5));
    ClassProbabilities empty{};
    empty[0] = 0.99f;
    empty[3] = 0.01f;
    EXPECT_EQ(verdict(empty, 0.9f), std::make_pair('.', 99));
    // An empty verdict lays nothing and may be less sure than a digit, by the leniency exactly.
    ClassProbabilities faint{};
    faint[0] = 0.6f;
    faint[6] = 0.4f;
    EXPECT_EQ(verdict(faint, 0.6f + kEmptyLeniency), std::make_pair('.', 60));
    EXPECT_EQ(verdict(faint, 0.61f + kEmptyLeniency), std::make_pair('?', 40));
    ClassProbabilities digit{};
    digit[6] = 0.6f;
    digit[0] = 0.4f;
    EXPECT_EQ(verdict(digit, 0.6f + kEmptyLeniency), std::make_pair('?', 40));
}

std::vector<std::uint8_t> encoded(const QImage& image, const char* format, int transform = 0) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setTransformation(QImageIOHandler::Transformations(transform));
    EXPECT_TRUE(writer.write(image));
    return {bytes.begin(), bytes.end()};
}

TEST(Decode, ExifOrientationIsHonoured) {
    QImage image(40, 20, QImage::Format_Grayscale8);
    image.fill(255);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            image.setPixel(x, y, qRgb(0, 0, 0));
    // Stored as it is, tagged to be shown a quarter turn clockwise: the black half comes on top.
    const auto d = decodePicture(encoded(image, "jpeg", QImageIOHandler::TransformationRotate90));
    ASSERT_EQ(d.status, DecodeStatus::Ok);
    ASSERT_EQ(d.grey.size(), cv::Size(20, 40));
    EXPECT_LT(d.grey.at<std::uint8_t>(5, 10), 40);
    EXPECT_GT(d.grey.at<std::uint8_t>(35, 10), 215);
}

TEST(Decode, LargeJpegIsDecodedScaledDown) {
    QImage image(4000, 3000, QImage::Format_Grayscale8);
    image.fill(128);
    const auto d = decodePicture(encoded(image, "jpeg"));
    ASSERT_EQ(d.status, DecodeStatus::Ok);
    EXPECT_EQ(std::max(d.grey.cols, d.grey.rows), kDecodeLongSide);
    EXPECT_EQ(d.grey.cols * 3, d.grey.rows * 4);
}

TEST(Decode, TransparencyLiesOnWhite) {
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(qRgba(0, 0, 0, 0));
    image.setPixel(0, 0, qRgba(0, 0, 0, 255));
    const auto d = decodePicture(encoded(image, "png"));
    ASSERT_EQ(d.status, DecodeStatus::Ok);
    EXPECT_EQ(d.grey.at<std::uint8_t>(0, 0), 0);
    EXPECT_EQ(d.grey.at<std::uint8_t>(3, 3), 255);
}

TEST(Decode, LimitsComeBeforeDecoding) {
    EXPECT_EQ(decodePicture({}).status, DecodeStatus::Unreadable);
    std::vector<std::uint8_t> bytes(std::size_t(board::kMaxPictureBytes), 0);
    EXPECT_EQ(decodePicture(bytes).status, DecodeStatus::Unreadable);
    bytes.push_back(0);
    EXPECT_EQ(decodePicture(bytes).status, DecodeStatus::TooManyBytes);
    // A PNG header may claim anything; just over the pixel limit is refused, the limit itself
    // is not (it then fails only for lack of image data).
    for (const auto& [w, h, status] : {std::tuple{10000, 5001, DecodeStatus::TooManyPixels},
                                       std::tuple{10000, 5000, DecodeStatus::Unreadable}}) {
        QImage one(1, 1, QImage::Format_Grayscale8);
        one.fill(0);
        auto png = encoded(one, "png");
        for (int i = 0; i < 4; ++i) {
            png[16 + std::size_t(i)] = std::uint8_t(unsigned(w) >> (24 - 8 * i));
            png[20 + std::size_t(i)] = std::uint8_t(unsigned(h) >> (24 - 8 * i));
        }
        // The IHDR chunk's CRC over its type and data, so that the header itself is valid.
        std::uint32_t crc = 0xffffffffu;
        for (std::size_t i = 12; i < 29; ++i) {
            crc ^= png[i];
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        crc ^= 0xffffffffu;
        for (int i = 0; i < 4; ++i)
            png[29 + std::size_t(i)] = std::uint8_t(crc >> (24 - 8 * i));
        EXPECT_EQ(decodePicture(png).status, status) << w << "x" << h;
    }
}

// A HEIC file made here with libheif's own HEVC encoder, stored as drawn and tagged with the
// orientation it is to be shown in, in its boxes and, as phones do, in its EXIF data as well.
std::vector<std::uint8_t> heic(const QImage& drawn, heif_orientation orientation) {
    const QImage rgb = drawn.convertToFormat(QImage::Format_RGB888);
    const std::unique_ptr<heif_context, void (*)(heif_context*)> context(heif_context_alloc(),
                                                                         heif_context_free);
    heif_encoder* encoder = nullptr;
    heif_image* image = nullptr;
    EXPECT_EQ(
        heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC, &encoder).code,
        heif_error_Ok);
    heif_encoder_set_lossy_quality(encoder, 90);
    heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB,
                      &image);
    heif_image_add_plane(image, heif_channel_interleaved, rgb.width(), rgb.height(), 8);
    int stride = 0;
    std::uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    for (int y = 0; y < rgb.height(); ++y)
        std::copy_n(rgb.constScanLine(y), rgb.width() * 3, plane + y * stride);
    heif_encoding_options* options = heif_encoding_options_alloc();
    options->image_orientation = orientation;
    heif_image_handle* handle = nullptr;
    EXPECT_EQ(heif_context_encode_image(context.get(), image, encoder, options, &handle).code,
              heif_error_Ok);
    // A big-endian TIFF header and one IFD entry: Orientation (0x0112), SHORT, 1, the value.
    const std::uint8_t exif[] = {'M',  'M',  0, 42, 0, 0, 0, 8, 0, 1,
                                 0x01, 0x12, 0, 3,  0, 0, 0, 1, 0, std::uint8_t(orientation),
                                 0,    0,    0, 0,  0, 0};
    heif_context_add_exif_metadata(context.get(), handle, exif, int(sizeof exif));
    heif_image_handle_release(handle);
    heif_encoding_options_free(options);
    heif_image_release(image);
    heif_encoder_release(encoder);
    std::vector<std::uint8_t> bytes;
    heif_writer writer{1, [](heif_context*, const void* data, size_t size, void* out) {
                           auto* b = static_cast<std::vector<std::uint8_t>*>(out);
                           const auto* p = static_cast<const std::uint8_t*>(data);
                           b->insert(b->end(), p, p + size);
                           return heif_error{heif_error_Ok, heif_suberror_Unspecified, ""};
                       }};
    heif_context_write(context.get(), &writer, &bytes);
    return bytes;
}

// The dark quarter of a picture drawn with its top-left quarter dark, once decoded.
int darkQuarter(const cv::Mat& grey) {
    int dark = -1;
    for (int q = 0; q < 4; ++q) {
        const int x = (q % 2) * grey.cols / 2 + grey.cols / 4;
        const int y = (q / 2) * grey.rows / 2 + grey.rows / 4;
        if (grey.at<std::uint8_t>(y, x) < 60)
            dark = dark == -1 ? q : 4; // 4: more than one
    }
    return dark;
}

TEST(Decode, HeicIsTurnedByItsBoxesAndOnlyOnce) {
    QImage drawn(96, 64, QImage::Format_Grayscale8);
    drawn.fill(255);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x)
            drawn.setPixel(x, y, qRgb(0, 0, 0));
    struct Case {
        heif_orientation orientation;
        cv::Size size;
        int dark; // 0 top left, 1 top right, 2 bottom left, 3 bottom right
    };
    for (const Case c : {Case{heif_orientation_normal, {96, 64}, 0},
                         Case{heif_orientation_rotate_90_cw, {64, 96}, 1},
                         Case{heif_orientation_flip_vertically, {96, 64}, 2}}) {
        const auto d = decodePicture(heic(drawn, c.orientation));
        ASSERT_EQ(d.status, DecodeStatus::Ok) << "orientation " << c.orientation;
        EXPECT_EQ(d.grey.size(), c.size) << "orientation " << c.orientation;
        EXPECT_EQ(darkQuarter(d.grey), c.dark) << "orientation " << c.orientation;
    }
}

// The size is the file's claim, refused before a tile is decoded; libheif itself decodes a
// picture whose boxes claim more than its data holds.
TEST(Decode, HeicPixelLimitComesBeforeDecoding) {
    QImage drawn(64, 64, QImage::Format_Grayscale8);
    drawn.fill(200);
    const auto bytes = heic(drawn, heif_orientation_normal);
    const char kSize[] = {'i', 's', 'p', 'e'};
    const auto at = std::search(bytes.begin(), bytes.end(), kSize, kSize + 4) - bytes.begin();
    ASSERT_LT(std::size_t(at), bytes.size());
    for (const auto& [w, h, status] : {std::tuple{10000u, 5001u, DecodeStatus::TooManyPixels},
                                       std::tuple{10000u, 5000u, DecodeStatus::Ok}}) {
        auto claims = bytes;
        for (int i = 0; i < 4; ++i) {
            claims[std::size_t(at + 8 + i)] = std::uint8_t(w >> (24 - 8 * i));
            claims[std::size_t(at + 12 + i)] = std::uint8_t(h >> (24 - 8 * i));
        }
        EXPECT_EQ(decodePicture(claims).status, status) << w << "x" << h;
    }
}

} // namespace
