#pragma once

#include "colorscheme.h"

#include <QByteArrayView>

#include <chrono>
#include <cstdint>
#include <optional>

namespace platform {

// What the desktop says of colours: the settings portal's `color-scheme` (0 no preference,
// 1 dark, 2 light) and whether higher contrast is asked for, by the portal's own `contrast` key
// or by the desktop's accessibility setting that older portals pass on.
struct DesktopPreference {
    std::uint32_t colorScheme = 0;
    bool contrastKey = false;
    bool highContrast = false;
};
Scheme schemeFor(const DesktopPreference& preference);

// The scheme that ZARVICK_COLOR_SCHEME forces: "light", "dark", "high-contrast" (dark on light)
// or "high-contrast-dark"; nothing for an empty or unknown value, which leaves the choice to
// the desktop.
std::optional<Scheme> forcedScheme(QByteArrayView value);

// Takes the scheme from the variable, or else asks the desktop's settings portal and follows
// its changes for as long as the program runs. Never blocks: the question goes out here and
// the answer is applied when it comes.
void followDesktopScheme();
// Waits at most `bound` for the desktop's first answer, so that a window shown next is drawn
// in its scheme from the first frame when the portal is quick; a slow portal switches it later.
void awaitDesktopScheme(std::chrono::milliseconds bound);

} // namespace platform
