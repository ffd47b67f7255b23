#pragma once

#include "platform/colorsetting.h"

#include <QColor>
#include <QFont>
#include <QWidget>

#include <functional>
#include <optional>

namespace widgets {

enum class Bevel { None, Lowered, Raised };

// A plain panel: outer bevel, a border in the panel's colour, inner bevel, then the caption
// centred on one line. A left click that ends over it calls the click handler.
class TPanel : public QWidget {
public:
    explicit TPanel(QWidget* parent);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    platform::ColorSetting color() const { return m_color; }
    void setColor(platform::ColorSetting color);
    platform::ColorSetting fontColor() const { return m_fontColor; }
    void setFontColor(platform::ColorSetting color);
    void setCaptionFont(const QFont& font);
    void setBevels(Bevel outer, Bevel inner, int bevelWidth, int borderWidth);

    void setOnClick(std::function<void(TPanel&)> handler) { m_onClick = std::move(handler); }
    // Every press of any mouse button, before a left press is followed to its click.
    void setOnMouseDown(std::function<void(TPanel&, Qt::MouseButton)> handler) {
        m_onMouseDown = std::move(handler);
    }

    // The colour of the face where a view beside the board marks the panel; without one the
    // face has the panel's own colour.
    const std::optional<QColor>& fill() const { return m_fill; }
    void setFill(std::optional<QColor> fill);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_caption;
    platform::ColorSetting m_color = platform::kButtonFace;
    platform::ColorSetting m_fontColor = platform::kWindowText;
    QFont m_captionFont;
    Bevel m_outer = Bevel::Raised;
    Bevel m_inner = Bevel::None;
    int m_bevelWidth = 1;
    int m_borderWidth = 0;
    bool m_pressed = false;
    std::optional<QColor> m_fill;
    std::function<void(TPanel&)> m_onClick;
    std::function<void(TPanel&, Qt::MouseButton)> m_onMouseDown;
};

// A group box: an etched frame whose top line runs through the middle of the caption.
class TGroupBox : public QWidget {
public:
    TGroupBox(QWidget* parent, const QString& caption, const QFont& font);

    QString caption() const { return m_caption; }
    QFont captionFont() const { return m_font; }
    int captionBaseline() const { return m_baseline; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    QFont m_font;
    int m_baseline; // the caption's, fixed with it
};

} // namespace widgets
