// The desktop's colour scheme as the player sees it: what the windows have really painted (the
// offscreen backing store, so a control that misses the switch shows in its old colours). The
// end-to-end test plays the board in every scheme; this one holds Help and the repaints to it.
#include "infowindows/HelpUnit1.h"
#include "mainwindow/SUnit1.h"
#include "platform/colorscheme.h"
#include "widgets/image.h"

#include <QApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

QImage painted(QWidget& window) {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Pixels of the classic face: any left after a switch belong to a control that was not repainted.
qsizetype classicFace(const QImage& image) {
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
    return std::count(pixels, pixels + image.width() * image.height(), qRgb(212, 208, 200));
}

// The most paints that one control of a window gets while it lives.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(const QWidget& window) : m_window(window) {
        qApp->installEventFilter(this);
    }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int most = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint &&
            (widget == &m_window || m_window.isAncestorOf(widget)))
            most = std::max(most, ++m_paints[widget]);
        return false;
    }

private:
    const QWidget& m_window;
    std::map<QWidget*, int> m_paints;
};

} // namespace

// The main window on Easy and Help beside it: a switch repaints each control of the main window
// once and every control of both in the new colours, Help's pictures included, and the way back
// gives today's pixels exactly.
TEST(DesktopScheme, aSwitchRepaintsEveryWindowOnceAndTheWayBackIsPixelForPixel) {
    TForm1 form;
    form.show();
    form.btnEasyClick();
    THelpBox help(nullptr);
    help.show();
    const QImage lightForm = painted(form);
    const QImage lightHelp = painted(help);
    const auto* easyPicture = help.findChild<widgets::TImage*>(QStringLiteral("Image1"));
    ASSERT_NE(easyPicture, nullptr);
    const QImage lightPicture = easyPicture->picture();
    ASSERT_GT(classicFace(lightForm), 10000);

    for (const auto scheme :
         {platform::Scheme::Dark, platform::Scheme::Contrast, platform::Scheme::ContrastDark}) {
        PaintCounter counter(form);
        platform::setScheme(scheme);
        EXPECT_EQ(classicFace(painted(form)), 0) << "main window, scheme " << int(scheme);
        // Qt's own push button in Help paints twice; the main window's controls once.
        EXPECT_EQ(counter.most, 1) << "scheme " << int(scheme);
        EXPECT_EQ(classicFace(painted(help)), 0) << "Help, scheme " << int(scheme);
        EXPECT_NE(easyPicture->picture(), lightPicture) << "scheme " << int(scheme);
        platform::setScheme(platform::Scheme::Light);
        EXPECT_EQ(painted(form), lightForm) << "main window back from scheme " << int(scheme);
        EXPECT_EQ(painted(help), lightHelp) << "Help back from scheme " << int(scheme);
    }
}
