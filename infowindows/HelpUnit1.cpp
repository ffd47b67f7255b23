/*
 * Builds the Help window: three group boxes, each holding labels of help text and pictures of the
 * program's controls, laid out from two tables. Picture resources are chosen by name, colour
 * scheme and a language set through setPictureLanguage. When no translated file exists, the
 * English picture is used instead. Each picture widget is given a source function instead of an
 * image; that function resolves the resource and decodes the JPEG whenever the widget asks for it,
 * reading the language and scheme as they are at that moment.
 */
#include "HelpUnit1.h"

#include "helppictures.h"

#include "images/jpegloader.h"
#include "platform/fonts.h"
#include "widgets/image.h"
#include "widgets/label.h"
#include "widgets/panel.h"

#include <QFile>

#include <array>

namespace {

// Texts of the context "THelpBox": each fills its label's box in 13 px type without scrolling
// (the sizes are beside the labels below); 'Easy', 'Undo' and the Hints buttons are quoted as
// their captions read.
constexpr const char* kBasics = QT_TRANSLATE_NOOP(
    "THelpBox",
    "Zarvick saves time when solving Sudoku-like puzzles, eliminating the tediousness of doing "
    "the puzzles to allow you to concentrate on the logic and problem solving.  It does not "
    "create puzzles (except for 3 built-in puzzles to demonstrate the program), so puzzles must "
    "be entered manually.  The best way to learn to use the program is to dive in and try it "
    "out!");
constexpr const char* kStart =
    QT_TRANSLATE_NOOP("THelpBox", "1) To start, click on the 'Easy' button.");
constexpr const char* kEnter = QT_TRANSLATE_NOOP(
    "THelpBox",
    "2) Clicking on a small number will enter it into the box.  Notice how some numbers are "
    "eliminated.  Only viable numbers are displayed. Click the number again if you made a "
    "mistake, or click 'Undo'.");
constexpr const char* kStrike =
    QT_TRANSLATE_NOOP("THelpBox", "3) Right-clicking a small number manually eliminates it.  "
                                  "Right-click again if you made a mistake.");
constexpr const char* kHints = QT_TRANSLATE_NOOP(
    "THelpBox", "Hints will help do the tedious work, so you can concentrate on the logic:");
constexpr const char* kStragglers =
    QT_TRANSLATE_NOOP("THelpBox", "'Check for Stragglers' will highlight the single digits that "
                                  "are the only remaining choice to a box.");
constexpr const char* kRemaining = QT_TRANSLATE_NOOP(
    "THelpBox",
    "'Check for Remaining' will highlight a number if it is the only remaining choice.  For "
    "example, if all of the 3's in a row are eliminated, except for one, then it will highlight "
    "this 3. This feature alone saves hours of tedious work.");

// Shared by every Help window in the process; empty means English pictures only, since resource
// then skips the translated lookup.
QString pictureLanguage;

// Returns a null image when the file cannot be opened; otherwise the decoding is left to loadJpeg.
QImage storedPicture(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return loadJpeg(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                              static_cast<std::size_t>(bytes.size())));
}

} // namespace

QString helppictures::schemeSuffix(platform::Scheme scheme) {
    // Light has no suffix: it breaks out and shares the empty return with any value outside the
    // four cases.
    switch (scheme) {
    case platform::Scheme::Light:
        break;
    case platform::Scheme::Dark:
        return QStringLiteral(".dark");
    case platform::Scheme::Contrast:
        return QStringLiteral(".contrast");
    case platform::Scheme::ContrastDark:
        return QStringLiteral(".contrast-dark");
    }
    return {};
}

QString helppictures::resource(const char* name, const QString& language, platform::Scheme scheme) {
    // Example: name HelpPicture2 with Dark gives :/assets/HelpPicture2.dark.jpg; with language de
    // the translated candidate is :/assets/HelpPicture2.dark.de.jpg, used only if that file
    // exists.
    const QString english =
        QStringLiteral(":/assets/%1%2.jpg").arg(QLatin1String(name), schemeSuffix(scheme));
    if (language.isEmpty())
        return english;
    const QString translated = QStringLiteral(":/assets/%1%2.%3.jpg")
                                   .arg(QLatin1String(name), schemeSuffix(scheme), language);
    return QFile::exists(translated) ? translated : english;
}

void THelpBox::setPictureLanguage(const QString& language) {
    // Affects only pictures loaded after this call, since each picture source reads the variable
    // when it runs.
    pictureLanguage = language;
}

THelpBox::THelpBox(QWidget* owner)
    //: The Help window's title.
    : InfoDialog(owner, tr("Help!"), QSize(750, 549), platform::makeFont("MS Sans Serif", 13)) {
    setObjectName(QStringLiteral("HelpBox"));

    struct Box {
        const char* name;
        const char* caption;
        QRect geometry;
    };
    std::array<widgets::TGroupBox*, 3> boxes{};
    //: A group title of Help, kept with two spaces on either side.
    const std::array<Box, 3> boxSpecs{
        Box{"GroupBox3", QT_TRANSLATE_NOOP("THelpBox", "  Basics  "), {8, 8, 201, 497}},
        Box{"GroupBox1", QT_TRANSLATE_NOOP("THelpBox", "  Starting Out  "), {208, 8, 337, 497}},
        Box{"GroupBox2", QT_TRANSLATE_NOOP("THelpBox", "  Advanced  "), {544, 8, 201, 497}}};
    // boxes[i] follows boxSpecs[i], so index 0 is Basics, 1 Starting Out and 2 Advanced, the
    // indices the controls table uses.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // The caption is translated here with tr; the marker above only lets the catalogue tool
        // collect it.
        boxes[i] = new widgets::TGroupBox(this, tr(boxSpecs[i].caption), font());
        boxes[i]->setObjectName(QString::fromLatin1(boxSpecs[i].name));
        boxes[i]->setGeometry(boxSpecs[i].geometry);
    }

    // In the order of creation, so that a later control is drawn over an earlier one.
    struct Control {
        // Index into boxes, giving the group box the control is placed in; the geometry is
        // relative to that box.
        std::size_t box;
        const char* name;
        QRect geometry;
        const char* text;    // a label's text, or what a picture shows, for a screen reader
        const char* picture; // a picture's resource name, or nullptr for a label
    };
    const Control controls[] = {
        {0, "Label4", {16, 24, 168, 240}, kBasics, nullptr},
        {1,
         "ProgramIcon",
         {112, 40, 105, 73},
         QT_TRANSLATE_NOOP("THelpBox", "Picture: the Easy button"),
         helppictures::kEasyButton.resource},
        {1, "ProductName", {8, 24, 313, 25}, kStart, nullptr},
        {1, "Version", {8, 120, 313, 88}, kEnter, nullptr},
        {1,
         "Image1",
         {48, 192, 241, 241},
         QT_TRANSLATE_NOOP("THelpBox",
                           "Picture: a block with five digits entered; the empty cells show their "
                           "candidates, the excluded ones in yellow"),
         "HelpPicture2"},
        {1, "Copyright", {8, 448, 321, 48}, kStrike, nullptr},
        {2,
         "Image2",
         {16, 64, 153, 129},
         QT_TRANSLATE_NOOP("THelpBox", "Picture: the Hints buttons"),
         helppictures::kHintButtons.resource},
        {2, "Label1", {8, 16, 177, 48}, kHints, nullptr},
        {2, "Label2", {8, 200, 177, 73}, kStragglers, nullptr},
        {2, "Label3", {8, 272, 184, 128}, kRemaining, nullptr},
    };
    for (const Control& control : controls) {
        QWidget* widget = nullptr;
        // A null picture name makes a label showing the translated text; otherwise an image whose
        // translated text becomes its accessible name.
        if (control.picture == nullptr) {
            widget = addLabel(boxes[control.box], control.name, tr(control.text), control.geometry,
                              true);
        } else {
            auto* image = new widgets::TImage(boxes[control.box]);
            image->setGeometry(control.geometry);
            // Captures only the name; the language and scheme are read each time the source runs,
            // so a scheme change can yield a different picture.
            image->setPictureSource([name = control.picture] {
                return storedPicture(
                    helppictures::resource(name, pictureLanguage, platform::scheme()));
            });
            image->setAccessibleName(tr(control.text));
            widget = image;
        }
        // Set for both branches here, from the same table entry.
        widget->setObjectName(QString::fromLatin1(control.name));
    }
    // Placed below the group boxes, which end at y 505 (8 + 497).
    addOkButton(QRect(367, 516, 75, 25));
}
