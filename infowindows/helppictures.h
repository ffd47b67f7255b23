#pragma once

#include "platform/colorscheme.h"

#include <QRect>
#include <QString>

// The Help window's pictures of buttons are cut from the main window as it draws them, in each
// language it ships: a German player reads "Leicht" in the picture that the text beside it
// names. The block of candidates holds no text and exists once.
namespace helppictures {

// Where each picture is cut from: the object name of the main window's control and the
// rectangle inside it.
struct Cut {
    const char* resource; // as stored in English; a language's is NAME.LANG.jpg beside it
    const char* control;
    QRect rect;
};
inline constexpr Cut kEasyButton{"HelpPicture1", "GroupBox2", {20, 64, 97, 69}};
inline constexpr Cut kHintButtons{"HelpPicture3", "Panel83", {2, 56, 148, 135}};

// The resource of a picture in the given scheme and the language whose catalogue suffix is given
// ("de", "pt_BR"): NAME.SCHEME.LANG.jpg, where the classic scheme and English add nothing. A
// language without its own picture shows the scheme's English one.
QString resource(const char* name, const QString& language,
                 platform::Scheme scheme = platform::Scheme::Light);
// The part of a picture's resource name that names the scheme: empty for the classic one.
QString schemeSuffix(platform::Scheme scheme);

} // namespace helppictures
