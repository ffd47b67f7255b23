#pragma once

#include "colorsetting.h"

#include <QColor>
#include <QPalette>

#include <array>
#include <cstdint>

class QApplication;

namespace platform {

// The desktop's choice of colours. Light is the classic scheme, pixel for pixel; the others
// keep its meaning: plain candidates read most, excluded (yellow) and struck (white) ones least.
enum class Scheme : std::uint8_t {
    Light,
    Dark,
    Contrast,     // dark on light
    ContrastDark, // light on dark
};
inline constexpr int kSchemeCount = 4;

Scheme scheme();
// Switches every role and repaints every window once; the same scheme again does nothing.
void setScheme(Scheme scheme);
constexpr bool isContrast(Scheme s) {
    return s == Scheme::Contrast || s == Scheme::ContrastDark;
}

// One colour for each scheme, in the order of Scheme.
using SchemeColours = std::array<QRgb, kSchemeCount>;
inline QColor inScheme(const SchemeColours& colours) {
    return QColor::fromRgb(colours[static_cast<std::size_t>(scheme())]);
}

// The role's colour in the current scheme.
QColor systemColor(SystemColor role);
// What a stored setting paints as in the current scheme. Roles follow the scheme, and so do
// the yellow and white of the marks, the navy of the grid and the blue of links; any other
// triple paints as itself.
QColor resolve(ColorSetting setting);
// Struck candidates carry a stroke where colour alone is not to be relied on.
bool strokesStruck();

QPalette classicPalette();

// Sets the classic bevelled style and the current scheme's palette on the application.
void applyClassicLook(QApplication& app);

} // namespace platform
