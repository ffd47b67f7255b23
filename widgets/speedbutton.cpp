/*
 * A flat button that paints a bevelled face with a caption, an optional fill and ring, and a
 * strike line for struck digits. Faces are drawn once into a static cache shared by every button,
 * keyed on each input of the drawing, and copied on each paint. A paint records look() as the look
 * on screen. Font colour and size setters queue a single check that repaints only if look() then
 * differs. A left press sinks the face and follows the pointer, and a release inside calls the
 * click handler; a press filter can swallow a press before any of this.
 */
#include "speedbutton.h"

#include "frame3d.h"
#include "platform/colorscheme.h"
#include "platform/fonts.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <map>
#include <tuple>

namespace widgets {

using platform::SystemColor;
using platform::systemColor;

namespace {
// Ring thickness in pixels, drawn inside the bevels over the fill.
constexpr int kRingWidth = 2;

// All candidates share a handful of font sizes; building a QFont per paint would dominate.
const QFont& arialOfPoints(int points) {
    // Shared by all buttons and never cleared: one entry per point size ever used. The returned
    // reference stays valid because std::map does not move its nodes.
    static std::map<int, QFont> fonts;
    auto it = fonts.find(points);
    if (it == fonts.end())
        it = fonts.emplace(points, platform::makeFont("Arial", platform::pointsToPixels(points)))
                 .first;
    return it->second;
}
} // namespace

TSpeedButton::TSpeedButton(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TSpeedButton::setCaption(const QString& caption) {
    if (caption == m_caption)
        return;
    m_caption = caption;
    // Forgets the look last painted, so a queued check that runs before the next paint sees a
    // difference and asks for an update.
    m_painted.reset();
    update();
}

void TSpeedButton::setFontColor(platform::ColorSetting color) {
    if (color == m_fontColor)
        return;
    m_fontColor = color;
    lookChanged();
}

void TSpeedButton::setFontPointSize(int points) {
    if (points == m_pointSize)
        return;
    m_pointSize = points;
    lookChanged();
}

void TSpeedButton::lookChanged() {
    // Several changes in one pass of the event loop share one queued check; its flag is cleared
    // when it runs.
    if (m_checkPending)
        return;
    m_checkPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_checkPending = false;
            // Compared only once every pending setter has run, so a size set from 10 to 12 and
            // back to 10 causes no repaint.
            if (m_painted != look())
                update();
        },
        Qt::QueuedConnection);
}

void TSpeedButton::setFill(std::optional<QColor> fill) {
    if (fill == m_fill)
        return;
    m_fill = fill;
    update();
}

void TSpeedButton::setRing(std::optional<QColor> ring) {
    if (ring == m_ring)
        return;
    m_ring = ring;
    update();
}

void TSpeedButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, face());
    m_painted = look();
}

// Every candidate looks like one of a few dozen faces, so each face is drawn once and copied.
// The key is compared field by field: a whole board repaints 729 faces, and formatting a text
// key for each cost more than copying the face.
QPixmap TSpeedButton::face() const {
    using Key = std::tuple<QString, QRgb, int, bool, int, int, qreal, std::optional<QRgb>,
                           std::optional<QRgb>, platform::Scheme, bool>;
    static std::map<Key, QPixmap> faces;
    // The pixmap is made in device pixels: a 30 x 30 button at ratio 2 gets a 60 x 60 pixmap. The
    // ratio is part of the key.
    const qreal ratio = devicePixelRatioF();
    const Key key{m_caption,
                  platform::resolve(m_fontColor).rgb(),
                  m_pointSize,
                  m_down,
                  width(),
                  height(),
                  ratio,
                  m_fill ? std::optional(m_fill->rgba()) : std::nullopt,
                  m_ring ? std::optional(m_ring->rgba()) : std::nullopt,
                  platform::scheme(),
                  m_fontColor == platform::kWhite};
    // A hit returns the stored pixmap and skips all drawing.
    if (const auto found = faces.find(key); found != faces.end())
        return found->second;
    // Faces differ only by caption, colour, size and layout: a few hundred at most. A bound
    // still keeps odd sizes from piling up.
    if (faces.size() >= 1024)
        faces.clear();
    QPixmap pixmap(QSize(width(), height()) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    QPainter painter(&pixmap);
    QRect face = rect();
    // Sunken when down: dark colours on the top-left rings, light ones on the bottom-right, the
    // reverse of raised. Each frame3D result is used as the area inside that ring.
    if (m_down) {
        face = frame3D(painter, face, systemColor(SystemColor::DarkShadow),
                       systemColor(SystemColor::ButtonHighlight), 1);
        face = frame3D(painter, face, systemColor(SystemColor::ButtonShadow),
                       systemColor(SystemColor::Light), 1);
    } else {
        face = frame3D(painter, face, systemColor(SystemColor::ButtonHighlight),
                       systemColor(SystemColor::DarkShadow), 1);
        face = frame3D(painter, face, systemColor(SystemColor::Light),
                       systemColor(SystemColor::ButtonShadow), 1);
    }
    painter.fillRect(face, m_fill.value_or(systemColor(SystemColor::ButtonFace)));
    if (m_ring)
        frame3D(painter, face, *m_ring, *m_ring, kRingWidth);
    painter.setFont(arialOfPoints(m_pointSize));
    painter.setPen(platform::resolve(m_fontColor));
    // While down the caption moves one pixel right and down, so it seems pressed in with the face.
    const QRect textRect = m_down ? rect().translated(1, 1) : rect();
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, m_caption);
    if (m_fontColor == platform::kWhite && platform::strokesStruck()) {
        // A struck digit is crossed out too, so that it never depends on telling two faint
        // colours apart.
        const QRect ink =
            painter.fontMetrics()
                .boundingRect(textRect, Qt::AlignCenter | Qt::TextSingleLine, m_caption)
                .adjusted(-2, 0, 2, 0);
        // The pen width grows with the font: (points + 4) / 6, so 8 gives 2 and 14 gives 3, never
        // below 1.
        painter.setPen(QPen(platform::resolve(m_fontColor), std::max(1, (m_pointSize + 4) / 6)));
        // Runs from lower left to upper right across the ink box widened by 2 pixels each side, a
        // quarter of the height in from the top and the bottom.
        painter.drawLine(ink.left(), ink.bottom() - ink.height() / 4, ink.right(),
                         ink.top() + ink.height() / 4);
    }
    painter.end();
    faces.emplace(key, pixmap);
    return pixmap;
}

void TSpeedButton::mousePressEvent(QMouseEvent* event) {
    // A filter that returns true swallows the press: no sinking, and the mouse-down handler is not
    // called.
    if (m_pressFilter && m_pressFilter(event->button(), event->modifiers()))
        return;
    // Only the left button arms a click; other buttons still reach the mouse-down handler.
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        m_down = true;
        update();
    }
    if (m_onMouseDown)
        m_onMouseDown(*this, event->button());
}

void TSpeedButton::mouseMoveEvent(QMouseEvent* event) {
    if (!m_pressed)
        return;
    const bool over = rect().contains(event->position().toPoint());
    // While pressed, dragging out shows the raised face and dragging back in shows it down again.
    if (over != m_down) {
        m_down = over;
        update();
    }
}

void TSpeedButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    const bool over = rect().contains(event->position().toPoint());
    // The state is reset before the handler runs, so the click handler sees a raised button that
    // is no longer pressed.
    m_pressed = false;
    m_down = false;
    update();
    if (over && m_onClick)
        m_onClick(*this);
}

} // namespace widgets
