/*
 * A picture control that paints in one of three ways: a fixed image, an image that a source
 * function makes on first use and makes again after a palette change, or a drawer that takes over
 * the whole paint.
 */
#include "image.h"

#include <QEvent>
#include <QPainter>

namespace widgets {

TImage::TImage(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void TImage::setPicture(const QImage& picture) {
    m_source = nullptr;
    m_picture = picture;
    update();
}

void TImage::setPictureSource(std::function<QImage()> source) {
    m_source = std::move(source);
    m_picture = QImage();
    m_made = false;
    update();
}

// Const, yet it fills the mutable cache, so the first paint or call to picture() is what runs the
// source.
const QImage& TImage::picture() const {
    if (m_source && !m_made) {
        m_picture = m_source();
        m_made = true;
    }
    return m_picture;
}

void TImage::changeEvent(QEvent* event) {
    // Only a picture already made is dropped. One never made is left for its first use.
    if (event->type() == QEvent::PaletteChange && m_source && m_made) {
        m_made = false;
        update();
    }
    QWidget::changeEvent(event);
}

void TImage::setDrawer(std::function<void(QPainter&, const QRect&)> drawer) {
    m_drawer = std::move(drawer);
    update();
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_drawer) {
        m_drawer(painter, rect());
        return;
    }
    if (!picture().isNull())
        painter.drawImage(QPoint(0, 0), picture());
}

} // namespace widgets
