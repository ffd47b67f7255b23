/*
 * Builds the About window and the helpers it uses to reach the desktop shell. The constructor lays
 * out a panel with the picture, three text labels and two link labels. It then calls FormCreate,
 * which writes the version into the product-name label, so that label must exist first. The
 * picture is read lazily: the icon's drawer calls picture(), which reads the stored bytes once and
 * caches the result, null included.
 */
#include "AboutUnit1.h"

#include "images/gifpainter.h"
#include "images/jvgifimage.h"
#include "platform/fonts.h"
#include "platform/shell.h"
#include "widgets/image.h"
#include "widgets/label.h"
#include "widgets/panel.h"

#include <QCoreApplication>
#include <QFile>

#include <array>
#include <cstring>

namespace {

// Takes the length from the view, so the text need not end in a terminating zero.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void OpenWithShell(std::string_view text) {
    // The buffer starts zeroed and the check keeps the text shorter than it, so at least one zero
    // byte follows the copy and fromUtf8 reads exactly the text.
    std::array<char, 256> buffer{};
    if (text.size() >= buffer.size())
        return;
    std::memcpy(buffer.data(), text.data(), text.size());
    platform::shellExecute({QString(), QString::fromUtf8(buffer.data()), QString(), QString(), 1});
}

// The version is appended unescaped; for version 1.2 the result is kHomePage followed by
// /updates.php?VER=1.2.
std::string updateAddress(std::string_view programVersion) {
    std::string address(kHomePage);
    address += "/updates.php?VER=";
    address += programVersion;
    return address;
}

TAboutBox::TAboutBox(const QString& programVersion, QWidget* owner)
    //: The About window's title.
    : InfoDialog(owner, tr("About"), QSize(306, 247), platform::makeFont("MS Sans Serif", 11)) {
    setObjectName(QStringLiteral("AboutBox"));

    auto* panel = new widgets::TPanel(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(8, 8, 289, 193);
    panel->setBevels(widgets::Bevel::Lowered, widgets::Bevel::Raised, 1, 0);

    auto* icon = new widgets::TImage(panel);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    icon->setGeometry(8, 8, 89, 89);
    //: Read by Orca for the program's picture.
    icon->setAccessibleName(tr("Picture: an empty puzzle grid"));
    icon->setDrawer([this](QPainter& painter, const QRect& rect) {
        if (TJvGIFImage* gif = picture())
            drawGif(painter, rect, *gif);
    });

    // Left empty here; FormCreate fills it once the layout is done.
    m_productName = addLabel(panel, "ProductName", QString(), QRect(112, 16, 88, 13), false);
    // kCopyrightNotice is a literal marked for the TAboutBox context, so data() ends in a zero and
    // tr can look it up.
    addLabel(panel, "Version", tr(kCopyrightNotice.data()), QRect(112, 40, 122, 13), false);
    //: Two lines of 136 px in 11 px type; 'Easy' names the button.
    addLabel(panel, "Copyright", tr("Helps solve Sudoku puzzles. Click on 'Easy' to begin."),
             QRect(112, 64, 136, 26), true);

    struct Link {
        const char* name;
        std::string_view text;
        QRect geometry;
        void (TAboutBox::*onClick)();
    };
    for (const Link& link :
         {Link{"Comments", kHomePage, {64, 152, 160, 13}, &TAboutBox::CommentsClick},
          Link{"Label1", kContactMail, {80, 168, 130, 13}, &TAboutBox::Label1Click}}) {
        // Links are blue, underlined and show a hand pointer.
        widgets::TLabel* label = addLabel(panel, link.name, qs(link.text), link.geometry, true);
        QFont linkFont = label->font();
        linkFont.setUnderline(true);
        label->setFont(linkFont);
        label->setFontColor(platform::kBlue);
        label->setCursor(Qt::PointingHandCursor);
        // The member pointer is captured by value, so each label calls its own handler on this
        // window.
        label->setOnClick([this, onClick = link.onClick] { (this->*onClick)(); });
    }

    addOkButton(QRect(119, 212, 75, 25));
    FormCreate(programVersion);
}

// Defined here rather than in the header, because destroying m_picture needs TJvGIFImage to be a
// complete type.
TAboutBox::~TAboutBox() = default;

std::unique_ptr<TJvGIFImage> TAboutBox::pictureFromData(std::span<const std::uint8_t> data) {
    try {
        // Only EInvalidGraphicOperation is caught; any other exception leaves this function.
        return readPictureProperty(data);
    } catch (const EInvalidGraphicOperation&) {
        // A damaged picture leaves the window without it; everything else still works.
        return nullptr;
    }
}

TJvGIFImage* TAboutBox::picture() {
    // Read when first drawn: the window is built at start-up but shown, if ever, much later.
    if (!m_pictureRead) {
        // Set before reading, so a failed read is not retried on every redraw; later calls return
        // the cached pointer, null included.
        m_pictureRead = true;
        const QByteArray stored = storedPictureData();
        m_picture = pictureFromData(std::span(reinterpret_cast<const std::uint8_t*>(stored.data()),
                                              static_cast<std::size_t>(stored.size())));
    }
    return m_picture.get();
}

QByteArray TAboutBox::storedPictureData() {
    QFile file(QStringLiteral(":/assets/AboutPicture.dat"));
    // A missing or unreadable resource gives an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TAboutBox::FormCreate(const QString& programVersion) {
    //: One line of 88 px in 11 px type; %1 is the version.
    m_productName->setText(tr("Zarvick, Version %1").arg(programVersion));
}

void TAboutBox::CommentsClick() {
    platform::shellExecute(
        {QStringLiteral("open"), qs(kHomePage), QString(), QStringLiteral("C:\\"), 1});
}

void TAboutBox::Label1Click() {
    platform::shellExecute({QStringLiteral("open"), QStringLiteral("mailto:") + qs(kContactMail),
                            QString(), QStringLiteral("C:\\"), 1});
}
