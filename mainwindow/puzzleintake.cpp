// Bringing a puzzle in: pasted, dropped or opened as a file, as text or as a picture. Each
// kind of data is recognised here, held to its limit, and laid the way a new puzzle is laid.
#include "SUnit1.h"
#include "announcements.h"
#include "board/limits.h"
#include "languages.h"
#include "messagewindow.h"
#include "picture/heifsignature.h"

#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringDecoder>

#include <algorithm>

namespace {

constexpr qint64 kMaxPuzzleFileBytes = board::kMaxPuzzleTextBytes;
constexpr qint64 kMaxPictureBytes = board::kMaxPictureBytes;
constexpr qint64 kKiB = 1024;
constexpr qint64 kMiB = 1024 * kKiB;

// The first local file among the dropped addresses, or an empty text.
QString droppedFile(const QMimeData& data) {
    if (!data.hasUrls())
        return {};
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return {};
}

// Whether the addresses name something only the network could bring, as a web browser's
// picture does when it is dragged or copied without its data.
bool onlyRemoteAddresses(const QMimeData& data) {
    const QList<QUrl> urls = data.urls();
    return !urls.isEmpty() && std::none_of(urls.begin(), urls.end(),
                                           [](const QUrl& url) { return url.isLocalFile(); });
}

// The encoded picture that the data carries, as the program that offers it wrote it; the game
// never decodes it itself. The usual lossless formats first.
QByteArray pictureData(const QMimeData& data) {
    static constexpr const char* kPreferred[] = {"image/png",  "image/bmp", "image/jpeg",
                                                 "image/webp", "image/gif", "image/tiff",
                                                 "image/heic", "image/heif"};
    const QStringList formats = data.formats();
    for (const char* format : kPreferred) {
        if (formats.contains(QLatin1String(format)))
            return data.data(QLatin1String(format));
    }
    for (const QString& format : formats) {
        if (format.startsWith(QLatin1String("image/")))
            return data.data(format);
    }
    return {};
}

board::PuzzleRead readText(const QString& text, const board::Sentence& subject) {
    const QByteArray utf8 = text.toUtf8();
    return board::readPuzzleText(std::string_view(utf8.constData(), std::size_t(utf8.size())),
                                 subject);
}

bool hasPicture(const QMimeData& data) {
    const QStringList formats = data.formats();
    return std::any_of(formats.begin(), formats.end(),
                       [](const QString& f) { return f.startsWith(QLatin1String("image/")); });
}

// Whether a file holds a picture rather than text: by its first bytes where the format has a
// signature, else by its name.
bool isPictureFile(const QString& path, const QByteArray& head) {
    using namespace std::string_view_literals; // the signatures hold zero bytes
    static constexpr std::string_view kSignatures[] = {"\x89PNG"sv,  "\xFF\xD8\xFF"sv, "GIF8"sv,
                                                       "BM"sv,       "II*\0"sv,        "MM\0*"sv,
                                                       "\0\0\1\0"sv, "RIFF"sv};
    const std::string_view start(head.constData(), std::size_t(head.size()));
    for (std::string_view signature : kSignatures) {
        if (start.substr(0, signature.size()) == signature)
            return true;
    }
    // A HEIF file's kind follows a box size, so it has no fixed first bytes.
    if (picture::startsAsHeif(start))
        return true;
    static const QStringList kSuffixes = {"png", "jpg",  "jpeg", "jfif", "bmp",  "gif",  "webp",
                                          "tif", "tiff", "ico",  "pbm",  "pgm",  "ppm",  "xbm",
                                          "xpm", "tga",  "svg",  "svgz", "heic", "heif", "avif"};
    return kSuffixes.contains(QFileInfo(path).suffix().toLower());
}

} // namespace

board::Sentence Origin::subject() const {
    switch (m_kind) {
    case Kind::Clipboard:
        return board::phrase("TForm1", QT_TRANSLATE_NOOP("TForm1", "The clipboard"));
    case Kind::DroppedText:
        return board::phrase("TForm1", QT_TRANSLATE_NOOP("TForm1", "The dropped text"));
    case Kind::File:
        //: %1 is the file's name; the subject of a sentence saying why it holds no puzzle.
        return board::phrase("TForm1", QT_TRANSLATE_NOOP("TForm1", "The file \u201C%1\u201D"),
                             {board::verbatim(m_fileName.toStdString())});
    }
    return {};
}

QString Origin::source() const {
    switch (m_kind) {
    case Kind::Clipboard:
        //: Said in "Puzzle from %1, %2" and "Position from %1, %2, %3".
        return QCoreApplication::translate("TForm1", "the clipboard");
    case Kind::DroppedText:
        return QCoreApplication::translate("TForm1", "the dropped text");
    case Kind::File:
        return QCoreApplication::translate("TForm1", "the file \u201C%1\u201D").arg(m_fileName);
    }
    return {};
}

void TForm1::pastePuzzle() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data != nullptr && layPositionText(data->text(), Origin::clipboard()))
        return;
    const board::PuzzleRead read =
        readText(data != nullptr ? data->text() : QString(), Origin::clipboard().subject());
    // Text first: a spreadsheet offers its cells as text and also as a picture of them, and the
    // text is exact.
    if (data == nullptr || read.ok())
        return layPuzzleRead(read, Origin::clipboard());
    if (hasPicture(*data)) {
        const QByteArray bytes = pictureData(*data);
        if (bytes.size() > kMaxPictureBytes) {
            showMessage(this, tr("The picture on the clipboard is larger than %1 MiB, too large to "
                                 "read.")
                                  .arg(kMaxPictureBytes / kMiB));
            return;
        }
        return layPicture(bytes);
    }
    // A file manager copies a file as its address.
    if (const QString file = droppedFile(*data); !file.isEmpty())
        return layPuzzleFile(file);
    if (onlyRemoteAddresses(*data)) {
        showMessage(this, tr("The clipboard holds a web address. Save the picture first, then "
                             "copy or drop the saved file."));
        return;
    }
    layPuzzleRead(read, Origin::clipboard());
}

void TForm1::layPuzzleText(const QString& text, const Origin& origin) {
    if (!layPositionText(text, origin))
        layPuzzleRead(readText(text, origin.subject()), origin);
}

bool TForm1::layPositionText(const QString& text, const Origin& origin) {
    const QByteArray utf8 = text.toUtf8();
    // Pasted text is held to what a dropped file may hold; a position is a few hundred bytes.
    if (utf8.size() > kMaxPuzzleFileBytes)
        return false;
    const std::optional<board::PositionRead> read =
        board::readPosition(std::string_view(utf8.constData(), std::size_t(utf8.size())));
    if (!read)
        return false;
    if (!read->ok()) {
        showMessage(this, languages::translated(read->why));
        return true;
    }
    QWidget& gridFrame = m_grid.frame();
    gridFrame.hide(); // laid as a puzzle is, see layDigits
    const int struck = m_board.loadPosition(read->position);
    puzzleLaid();
    gridFrame.show();
    if (accessibility::isListening()) {
        const QString source = origin.source();
        int digits = 0;
        for (const std::int8_t d : read->position.digits)
            digits += d != 0;
        accessibility::willDo(*this, accessibility::Deed::Say, nullptr,
                              announcements::laidPosition(source, digits, struck));
    }
    return true;
}

void TForm1::layPuzzleRead(const board::PuzzleRead& read, const Origin& origin) {
    if (!read.ok()) {
        showMessage(this, languages::translated(read.why));
        return;
    }
    layDigits(read.digits, origin.source());
}

void TForm1::layDigits(const board::PuzzleDigits& digits, const QString& source) {
    // Laid while the grid is hidden: a candidate shown in a visible window asks where the
    // pointer is, a round trip to the X server for each of up to 729, and a hidden grid is
    // drawn once, whole, when it shows again (26 ms against 7 ms on X).
    QWidget& gridFrame = m_grid.frame();
    gridFrame.hide();
    accessibility::willDo(*this, accessibility::Deed::Laid, nullptr, source);
    m_board.loadPuzzle(digits);
    puzzleLaid();
    gridFrame.show();
}

void TForm1::layPicture(const QByteArray& bytes) {
    if (!m_pictureReader) {
        m_pictureReader = std::make_unique<PictureReader>(
            [this](const board::PictureRead& read) { layPictureRead(read); });
    }
    m_pictureReader->read(bytes);
}

void TForm1::layPictureRead(const board::PictureRead& read) {
    if (!read.ok()) {
        showMessage(this, languages::translated(read.why));
        return;
    }
    //: Said in "Puzzle from %1, %2".
    layDigits(read.digits, tr("the picture"));
    if (!read.unread.empty())
        showMessage(this, languages::translated(board::unreadCells(read.unread)));
}

void TForm1::layPuzzleFile(const QString& path) {
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (info.isDir()) {
        //: %1 is the dropped folder's name.
        showMessage(this, tr("\u201C%1\u201D is a folder, not a puzzle file.").arg(name));
        return;
    }
    // Only a plain file: reading a pipe or a device could wait or go on for ever.
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        showMessage(this, tr("The file \u201C%1\u201D cannot be read.").arg(name));
        return;
    }
    if (isPictureFile(path, file.peek(qint64(picture::kHeifSignatureBytes)))) {
        // The size is read again from what arrives: a file may grow, or claim no size at all.
        const QByteArray bytes = file.read(kMaxPictureBytes + 1);
        if (file.error() != QFileDevice::NoError) {
            showMessage(this, tr("The file \u201C%1\u201D cannot be read.").arg(name));
            return;
        }
        if (info.size() > kMaxPictureBytes || bytes.size() > kMaxPictureBytes) {
            showMessage(this, tr("The file \u201C%1\u201D is larger than %2 MiB, too large for a "
                                 "picture.")
                                  .arg(name, QString::number(kMaxPictureBytes / kMiB)));
            return;
        }
        return layPicture(bytes);
    }
    const QByteArray bytes = file.read(kMaxPuzzleFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        showMessage(this, tr("The file \u201C%1\u201D cannot be read.").arg(name));
        return;
    }
    if (info.size() > kMaxPuzzleFileBytes || bytes.size() > kMaxPuzzleFileBytes) {
        showMessage(this,
                    tr("The file \u201C%1\u201D is larger than %2 KiB, too large for a puzzle.")
                        .arg(name, QString::number(kMaxPuzzleFileBytes / kKiB)));
        return;
    }
    // A byte-order mark names UTF-16 or UTF-32; anything else is read as UTF-8.
    QStringDecoder decoder(
        QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8));
    const QString text = decoder.decode(bytes);
    if (decoder.hasError() || text.contains(QChar::Null)) {
        showMessage(this, tr("The file \u201C%1\u201D is not a text file.").arg(name));
        return;
    }
    layPuzzleText(text, Origin::file(name));
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    const QMimeData* data = event->mimeData();
    if (data->hasUrls() || data->hasText() || hasPicture(*data))
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
    const QMimeData* data = event->mimeData();
    if (!data->hasUrls() && !data->hasText() && !hasPicture(*data))
        return;
    event->acceptProposedAction();
    // Taken now, while the data is there, and laid once the drop has ended: a message window
    // must not hold the dragging program up.
    const QString file = droppedFile(*data);
    const QByteArray picture = file.isEmpty() ? pictureData(*data) : QByteArray();
    const bool remote = file.isEmpty() && picture.isEmpty() && onlyRemoteAddresses(*data);
    const QString text = data->text();
    QMetaObject::invokeMethod(
        this,
        [this, file, picture, remote, text] {
            if (!file.isEmpty())
                layPuzzleFile(file);
            else if (picture.size() > kMaxPictureBytes)
                showMessage(this, tr("The dropped picture is larger than %1 MiB, too large to "
                                     "read.")
                                      .arg(kMaxPictureBytes / kMiB));
            else if (!picture.isEmpty())
                layPicture(picture);
            else if (remote)
                showMessage(this, tr("The dropped picture is a web address. Save the picture "
                                     "first, then drop the saved file."));
            else
                layPuzzleText(text, Origin::droppedText());
        },
        Qt::QueuedConnection);
}
