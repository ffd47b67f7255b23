#include "images/jpegloader.h"
#include "infowindows/AboutUnit1.h"
#include "infowindows/HelpUnit1.h"
#include "infowindows/helppictures.h"
#include "mainwindow/SUnit1.h"
#include "platform/colorscheme.h"
#include "platform/drawtext.h"
#include "platform/screen.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/xpbutton.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPushButton>
#include <QTextLayout>
#include <QTranslator>
#include <gtest/gtest.h>
#include <map>

namespace {

using platform::TextFlag;

// A text and the room it needs, against the room its control has.
struct Misfit {
    std::string control;
    std::string text;
    QSize need;
    QSize room;

    bool operator==(const Misfit&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Misfit& m) {
    return out << m.control << " \"" << m.text << "\" needs " << m.need.width() << "x"
               << m.need.height() << ", has " << m.room.width() << "x" << m.room.height();
}

QSize measured(const QFont& font, const QString& text, int width, platform::TextFlags flags) {
    QRect rect(0, 0, width, 0);
    platform::drawText(nullptr, font, text, rect, flags | TextFlag::CalcRect);
    return rect.size();
}

// A text drawn with a box for a character no installed font holds (Chinese or Japanese without
// their fonts) would fit and still be unreadable; glyph 0 is that box in every font.
bool drawsEveryCharacter(const QFont& font, QString text) {
    text.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        if (run.glyphIndexes().contains(0))
            return false;
    }
    return true;
}

// The caption's ink, in device pixels: what changes when only the caption's colour does, so that
// the face, the outline and a glyph beside the caption stay out of it.
QRect captionInk(widgets::TJvXPButton& button) {
    const platform::ColorSetting kept = button.fontColor();
    QImage drawn[2];
    for (int i = 0; i < 2; ++i) {
        button.setFontColor(platform::ColorSetting::rgb(255 * i, 255 * i, 255 * i));
        drawn[i] = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    button.setFontColor(kept);
    QRect ink;
    for (int y = 0; y < drawn[0].height(); ++y)
        for (int x = 0; x < drawn[0].width(); ++x)
            if (drawn[0].pixel(x, y) != drawn[1].pixel(x, y))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// What each label needs in English, by window and label. A label takes the size of its text, as
// the designed windows' labels did, so English may run past the designed rectangle; a
// translation may need as much room as English does, and no more.
using Allowance = std::map<std::string, QSize>;

// Measured before the windows are shown: a label sizes itself to its text when it is polished,
// and until then it stands at its designed rectangle.
std::vector<Misfit> misfits(QWidget& window, Allowance& english, bool isEnglish) {
    std::vector<Misfit> found;
    const auto check = [&](const QWidget* w, const QString& text, QSize need, QSize room) {
        if (need.width() > room.width() || need.height() > room.height())
            found.push_back({w->objectName().toStdString(), text.toStdString(), need, room});
        if (!drawsEveryCharacter(w->font(), text))
            found.push_back({w->objectName().toStdString() + " (a character without a glyph)",
                             text.toStdString(), need, room});
    };
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window))
            continue;
        if (auto* b = dynamic_cast<widgets::TJvXPButton*>(w)) {
            // The outline and its ring take two pixels on each side; a glyph stands beside.
            const int glyph = b->glyph().isNull() ? 0 : b->glyph().width() + b->spacing();
            const QSize room(b->width() - 4 - glyph, b->height() - 4);
            const platform::TextFlags flags =
                b->wordWrap() ? platform::TextFlags(TextFlag::WordBreak) : TextFlag::Left;
            check(w, b->caption(), measured(b->font(), b->caption(), room.width(), flags), room);
            // A caption that fits may still run its ink up to the ring, where it reads as
            // touching the edge: it keeps 3 px clear inside the ring, at every scale.
            const QRect ink = captionInk(*b);
            const qreal scale = b->devicePixelRatioF();
            const QRect whole(QPoint(0, 0), b->size() * scale);
            const QRect clear = whole.adjusted(qRound(5 * scale), qRound(5 * scale),
                                               -qRound(5 * scale), -qRound(5 * scale));
            if (!ink.isEmpty() && !clear.contains(ink))
                found.push_back({b->objectName().toStdString() + " (ink within 3 px of the edge)",
                                 b->caption().toStdString(), ink.size() / scale,
                                 clear.size() / scale});
        } else if (const auto* g = dynamic_cast<const widgets::TGroupBox*>(w)) {
            // The title starts 8 px in and must leave the frame's corner on the right; below,
            // its ink must stay clear of the first control in the box.
            const QFontMetrics metrics(g->captionFont());
            int top = g->height();
            for (const QWidget* inside : g->findChildren<QWidget*>())
                top = std::min(top, inside->y());
            check(
                w, g->caption(),
                QSize(metrics.horizontalAdvance(g->caption()),
                      g->captionBaseline() + metrics.tightBoundingRect(g->caption()).bottom() + 1),
                QSize(g->width() - 16, top));
        } else if (const auto* l = dynamic_cast<const widgets::TLabel*>(w)) {
            const platform::TextFlags flags =
                l->wordWrap() ? platform::TextFlags(TextFlag::WordBreak) : TextFlag::SingleLine;
            const QSize need =
                measured(l->font(), l->text(), l->wordWrap() ? l->width() : 0, flags);
            QSize& allowed = english[(window.objectName() + u'/' + w->objectName()).toStdString()];
            if (isEnglish)
                allowed = need;
            // Whatever room it has ends where a control below it begins, which would cover it.
            QSize room = l->size().expandedTo(allowed);
            for (const QWidget* below :
                 l->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                const QRect r = below->geometry();
                if (below != l && below->isVisibleTo(&window) && r.top() > l->y() &&
                    r.left() < l->x() + room.width() && r.right() >= l->x())
                    room.setHeight(std::min(room.height(), r.top() - l->y()));
            }
            check(w, l->text(), need, room);
        } else if (const auto* p = qobject_cast<const QPushButton*>(w)) {
            const QFontMetrics metrics(p->font());
            check(w, p->text(), QSize(metrics.horizontalAdvance(p->text()), metrics.height()),
                  QSize(p->width() - 8, p->height() - 4));
        }
    }
    return found;
}

// Every catalogue the program ships, built beside it (or, for a translator trying a catalogue
// before it is built in, those in ZARVICK_CATALOGUES); English is the source and needs none.
QStringList catalogues() {
    QStringList found{QString()};
    const QByteArray chosen = qgetenv("ZARVICK_CATALOGUES");
    const QDir built(chosen.isEmpty() ? QStringLiteral(ZARVICK_CATALOGUE_DIR)
                                      : QString::fromLocal8Bit(chosen));
    for (const QString& name : built.entryList({QStringLiteral("zarvick_*.qm")}))
        found.append(built.filePath(name));
    return found;
}

// The Help window's pictures of buttons, in the catalogue's language and the scheme, are what the
// main window draws now: a caption changed in a catalogue leaves a stale picture otherwise. JPEG
// blurs an edge by a few levels; a changed caption moves hundreds of pixels by far more.
void expectHelpPicturesAsDrawn(TForm1& form, const QString& catalogue, platform::Scheme scheme) {
    const QString language =
        catalogue.isEmpty() ? QString() : QFileInfo(catalogue).completeBaseName().mid(8);
    platform::setScheme(scheme);
    form.show();
    QCoreApplication::processEvents();
    for (const helppictures::Cut& cut : {helppictures::kEasyButton, helppictures::kHintButtons}) {
        const QString resource = helppictures::resource(cut.resource, language, scheme);
        QFile file(resource);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QImage stored =
            loadJpeg(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                               static_cast<std::size_t>(bytes.size())))
                .convertToFormat(QImage::Format_RGB32);
        const QImage drawn = form.ControlByName(cut.control)
                                 ->grab(cut.rect)
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(stored.size(), drawn.size()) << resource.toStdString();
        int far = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb a = stored.pixel(x, y), b = drawn.pixel(x, y);
                far += std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                 std::abs(qBlue(a) - qBlue(b))}) > 64;
            }
        EXPECT_LT(far, 20) << resource.toStdString()
                           << ": remake it with build/release/tools/makeassets/makeassets assets";
    }
    form.hide();
    platform::setScheme(platform::Scheme::Light);
}

// The screen's height picks the layout: the designed one, or the compact one of a low screen. A
// run with QT_SCALE_FACTOR=2 measures both again with the fonts hinted at twice the pixels.
class LanguageLayout : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { platform::setScreenHeightOverride(GetParam()); }
    void TearDown() override { platform::setScreenHeightOverride(1024); }
};

TEST_P(LanguageLayout, everyTextFitsItsControlWithRealGlyphs) {
    const QStringList languages = catalogues();
    ASSERT_GE(languages.size(), 2) << "no catalogue";
    Allowance english;
    for (const QString& catalogue : languages) {
        QTranslator translator;
        if (!catalogue.isEmpty()) {
            ASSERT_TRUE(translator.load(catalogue)) << catalogue.toStdString();
            QCoreApplication::installTranslator(&translator);
        }
        {
            TForm1 form;
            TAboutBox about(form.programVersion(), &form);
            THelpBox help(&form);
            for (QWidget* window : std::initializer_list<QWidget*>{&form, &about, &help}) {
                EXPECT_EQ(misfits(*window, english, catalogue.isEmpty()), std::vector<Misfit>{})
                    << (catalogue.isEmpty() ? "English" : catalogue.toStdString()) << ", "
                    << window->objectName().toStdString();
            }
            // The pictures are cut at the designed size and one pixel a point.
            if (GetParam() == 1024 && form.devicePixelRatio() == 1)
                for (int scheme = 0; scheme < platform::kSchemeCount; ++scheme)
                    expectHelpPicturesAsDrawn(form, catalogue, platform::Scheme(scheme));
        }
        QCoreApplication::removeTranslator(&translator);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, LanguageLayout, ::testing::Values(1024, 800),
                         [](const auto& info) {
                             return info.param == 1024 ? std::string("designed")
                                                       : std::string("compact");
                         });

} // namespace
