#include "SUnit1.h"
#include "accessibleboard.h"
#include "infowindows/AboutUnit1.h"
#include "infowindows/HelpUnit1.h"
#include "languages.h"
#include "platform/colorscheme.h"
#include "platform/desktopscheme.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Names the installed desktop entry, so that a Wayland shell pairs the window with it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.zarvick"));
    THelpBox::setPictureLanguage(languages::install(app));
    platform::applyClassicLook(app);
    platform::followDesktopScheme();
    accessibility::install();

    TForm1 Form1;
    TAboutBox AboutBox(Form1.programVersion(), &Form1);
    THelpBox HelpBox(&Form1);
    Form1.setInfoWindows(&AboutBox, &HelpBox);

    Form1.placeCentred();
    // The portal has had the building of the windows to answer; a few milliseconds more keep a
    // dark desktop from seeing one light frame first.
    platform::awaitDesktopScheme(std::chrono::milliseconds(5));
    Form1.show();
    return QApplication::exec();
}
