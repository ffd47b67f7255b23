#include "colorscheme.h"

#include <QApplication>
#include <QStyleFactory>
#include <QWidget>

#include <array>

namespace platform {

namespace {

Scheme g_scheme = Scheme::Light;

// By role, in the order of SystemColor. Dark bevels keep the classic shape: a highlight above
// the face and shadows below it, so a raised cell still reads as raised.
constexpr std::array<SchemeColours, 8> kRoles{{
    {qRgb(0, 0, 0), qRgb(232, 232, 228), qRgb(0, 0, 0), qRgb(255, 255, 255)},           // text
    {qRgb(212, 208, 200), qRgb(46, 47, 51), qRgb(255, 255, 255), qRgb(0, 0, 0)},        // face
    {qRgb(128, 128, 128), qRgb(22, 22, 25), qRgb(0, 0, 0), qRgb(200, 200, 200)},        // shadow
    {qRgb(255, 255, 255), qRgb(96, 98, 104), qRgb(128, 128, 128), qRgb(255, 255, 255)}, // light
    {qRgb(64, 64, 64), qRgb(8, 8, 10), qRgb(0, 0, 0), qRgb(128, 128, 128)},             // dark
    {qRgb(212, 208, 200), qRgb(46, 47, 51), qRgb(255, 255, 255), qRgb(0, 0, 0)},        // light
    {qRgb(128, 128, 128), qRgb(150, 150, 150), qRgb(96, 96, 96), qRgb(170, 170, 170)},  // grey
    {qRgb(255, 255, 255), qRgb(30, 31, 34), qRgb(255, 255, 255), qRgb(0, 0, 0)},        // window
}};

// Excluded candidates turn a dim amber and struck ones a dim slate: both fainter than plain
// ink, and apart on the blue-yellow axis that red-green colour blindness keeps, as yellow and
// white are in the light scheme.
constexpr SchemeColours kExcluded{qRgb(255, 255, 0), qRgb(128, 112, 28), qRgb(128, 104, 0),
                                  qRgb(200, 170, 0)};
constexpr SchemeColours kStruck{qRgb(255, 255, 255), qRgb(92, 104, 140), qRgb(80, 96, 150),
                                qRgb(150, 170, 230)};
constexpr SchemeColours kNavyPainted{qRgb(0, 0, 128), qRgb(52, 72, 140), qRgb(0, 0, 128),
                                     qRgb(0, 120, 255)};
constexpr SchemeColours kBluePainted{qRgb(0, 0, 255), qRgb(130, 170, 255), qRgb(0, 0, 200),
                                     qRgb(120, 200, 255)};

} // namespace

Scheme scheme() {
    return g_scheme;
}

QColor systemColor(SystemColor role) {
    return QColor::fromRgb(
        kRoles[static_cast<std::size_t>(role)][static_cast<std::size_t>(g_scheme)]);
}

QColor resolve(ColorSetting setting) {
    if (setting.isSystem())
        return systemColor(setting.role());
    // Compared as settings: the marks keep their stored colours whatever the scheme paints.
    if (setting == kYellow)
        return inScheme(kExcluded);
    if (setting == kWhite)
        return inScheme(kStruck);
    if (setting == kNavy)
        return inScheme(kNavyPainted);
    if (setting == kBlue)
        return inScheme(kBluePainted);
    return {setting.red(), setting.green(), setting.blue()};
}

bool strokesStruck() {
    return isContrast(g_scheme);
}

QPalette classicPalette() {
    const QColor face = systemColor(SystemColor::ButtonFace);
    const QColor text = systemColor(SystemColor::WindowText);
    QPalette p(face);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Window, face);
        p.setColor(group, QPalette::Button, face);
        p.setColor(group, QPalette::Base, systemColor(SystemColor::Window));
        p.setColor(group, QPalette::Light, systemColor(SystemColor::ButtonHighlight));
        p.setColor(group, QPalette::Midlight, systemColor(SystemColor::Light));
        p.setColor(group, QPalette::Mid, systemColor(SystemColor::ButtonShadow));
        p.setColor(group, QPalette::Dark, systemColor(SystemColor::ButtonShadow));
        p.setColor(group, QPalette::Shadow, systemColor(SystemColor::DarkShadow));
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::Link, resolve(kBlue));
    }
    const QColor grey = systemColor(SystemColor::GrayText);
    p.setColor(QPalette::Disabled, QPalette::WindowText, grey);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, grey);
    p.setColor(QPalette::Disabled, QPalette::Text, grey);
    return p;
}

void applyClassicLook(QApplication& app) {
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);
    QApplication::setPalette(classicPalette());
    Q_UNUSED(app);
}

void setScheme(Scheme s) {
    if (s == g_scheme)
        return;
    g_scheme = s;
    // Every widget hears a palette change and repaints once; those that keep pictures of
    // themselves drop them then.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr)
        QApplication::setPalette(classicPalette());
}

} // namespace platform
