// The desktop's colour scheme as the player sees it: what the windows have really painted (the
// offscreen backing store, so a control that misses the switch shows in its old colours).
#include "infowindows/HelpUnit1.h"
#include "mainwindow/SUnit1.h"
#include "platform/colorscheme.h"
#include "widgets/image.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

using platform::Scheme;

void settle() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

QImage painted(QWidget& window) {
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Pixels of the classic face: any left after a switch belong to a control that was not repainted.
int classicFace(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == qRgb(212, 208, 200);
    return n;
}

// Counts the paints each widget gets while it lives.
class PaintCounter final : public QObject {
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    // The most paints that one control of `window` got.
    int most(const QWidget& window) const {
        int n = 0;
        for (const auto& [object, count] : paints)
            if (object == &window || window.isAncestorOf(qobject_cast<QWidget*>(object)))
                n = std::max(n, count);
        return n;
    }
    std::map<QObject*, int> paints;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints[watched];
        return false;
    }
};

struct SchemeReset {
    ~SchemeReset() { platform::setScheme(Scheme::Light); }
};

} // namespace

// The main window with Easy, an entry, a strike-out and the filter on, and Help open beside it:
// a switch repaints every control of both, and the way back gives today's pixels exactly.
TEST(DesktopScheme, aSwitchRepaintsEveryWindowAndTheWayBackIsPixelForPixel) {
    SchemeReset reset;
    TForm1 form;
    form.show();
    QApplication::setActiveWindow(&form);
    form.btnEasyClick();
    const auto candidate = [&form](int row, int column, int digit) -> CandidateButton& {
        return *static_cast<CandidateButton*>(form.ControlByName(
            "SpeedButton" +
            std::to_string(board::buttonNumber(board::panelNumber(row, column), digit))));
    };
    form.SpeedButton1Click(candidate(5, 5, 1));
    form.SpeedButton1MouseDown(candidate(1, 2, 4), Qt::RightButton);
    QTest::keyClick(&form, Qt::Key_9, Qt::AltModifier);
    THelpBox help(nullptr);
    help.show();
    settle();
    const QImage lightForm = painted(form);
    const QImage lightHelp = painted(help);
    auto* easyPicture = help.findChild<widgets::TImage*>(QStringLiteral("Image1"));
    ASSERT_NE(easyPicture, nullptr);
    const QImage lightPicture = easyPicture->picture();
    ASSERT_GT(classicFace(lightForm), 10000);

    for (const Scheme scheme : {Scheme::Dark, Scheme::Contrast, Scheme::ContrastDark}) {
        {
            PaintCounter counter;
            platform::setScheme(scheme);
            settle();
            // Qt's own push button in Help paints twice; the main window's controls once.
            EXPECT_EQ(counter.most(form), 1) << "scheme " << int(scheme);
        }
        const QImage form1 = painted(form);
        const QImage help1 = painted(help);
        EXPECT_EQ(classicFace(form1), 0) << "main window, scheme " << int(scheme);
        EXPECT_EQ(classicFace(help1), 0) << "Help, scheme " << int(scheme);
        // Cut from the window in this scheme, not the classic picture.
        EXPECT_NE(easyPicture->picture(), lightPicture) << "scheme " << int(scheme);
        platform::setScheme(Scheme::Light);
        settle();
        EXPECT_EQ(painted(form), lightForm) << "main window back from scheme " << int(scheme);
        EXPECT_EQ(painted(help), lightHelp) << "Help back from scheme " << int(scheme);
        platform::setScheme(scheme);
        settle();
        EXPECT_EQ(painted(form), form1) << "main window in scheme " << int(scheme) << " again";
        platform::setScheme(Scheme::Light);
        settle();
    }
}
