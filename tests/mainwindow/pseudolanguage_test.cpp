#include "infowindows/AboutUnit1.h"
#include "infowindows/HelpUnit1.h"
#include "mainwindow/SUnit1.h"
#include "mainwindow/messagewindow.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/speedbutton.h"
#include "widgets/xpcontrol.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// A language of its own for tests: every text bracketed and half as long again, as translations
// run longer than English. A text on the screen without brackets bypassed translation.
class PseudoTranslator final : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int) const override {
        const QString text = QString::fromUtf8(source);
        return u'[' + text + QString(text.size() / 2, u'~') + u']';
    }
    bool isEmpty() const override { return false; }
};

// Installed for one test only: the other tests read English.
class PseudoLanguage : public ::testing::Test {
protected:
    void SetUp() override { QCoreApplication::installTranslator(&m_translator); }
    void TearDown() override {
        QCoreApplication::removeTranslator(&m_translator);
        setMessageHook({});
    }

private:
    PseudoTranslator m_translator;
};

bool bracketed(const QString& text) {
    const QString t = text.trimmed();
    return t.startsWith(u'[') && t.endsWith(u']');
}

// Digits and the program's addresses are the same in every language.
bool needsTranslation(const QString& text) {
    const std::string t = text.toStdString();
    if (t == kHomePage || t == kContactMail)
        return false;
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// What a control shows, for the kinds of control the windows are built of. A block panel's
// caption is left out: its nine cells cover it whole.
QString shownText(const QWidget* w) {
    if (const auto* c = dynamic_cast<const widgets::TJvXPCustomControl*>(w))
        return c->caption();
    if (const auto* b = dynamic_cast<const widgets::TGroupBox*>(w))
        return b->caption();
    if (const auto* p = dynamic_cast<const widgets::TPanel*>(w))
        return p->caption();
    if (const auto* l = dynamic_cast<const widgets::TLabel*>(w))
        return l->text();
    if (const auto* s = dynamic_cast<const widgets::TSpeedButton*>(w))
        return s->caption();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    return {};
}

// Each visible text of the window, its title first, that is not bracketed, with where it stands.
std::vector<std::string> untranslated(QWidget& window) {
    std::vector<std::string> found;
    if (!bracketed(window.windowTitle()))
        found.push_back("title: " + window.windowTitle().toStdString());
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        const QString text = shownText(w);
        if (w->isVisibleTo(&window) && needsTranslation(text) && !bracketed(text))
            found.push_back(w->objectName().toStdString() + ": " + text.toStdString());
    }
    return found;
}

TEST_F(PseudoLanguage, everyVisibleTextOfTheWindowsIsTranslated) {
    TForm1 form;
    TAboutBox about(form.programVersion(), &form);
    THelpBox help(&form);
    for (QWidget* window : std::initializer_list<QWidget*>{&form, &about, &help})
        EXPECT_EQ(untranslated(*window), std::vector<std::string>{})
            << window->objectName().toStdString();
}

TEST_F(PseudoLanguage, messageWindowsAreTranslated) {
    TForm1 form;
    std::vector<std::string> unbracketed;
    // The window itself: its title, text and button, read while it waits for OK.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        unbracketed = untranslated(*box);
        if (!bracketed(box->text()))
            unbracketed.push_back("text: " + box->text().toStdString());
        box->accept();
    });
    showMessage(&form, QCoreApplication::translate("TForm1", "The clipboard"));
    EXPECT_EQ(unbracketed, std::vector<std::string>{});

    // The refusals of each reader and of files, down to the phrases inside them.
    std::vector<QString> messages;
    setMessageHook([&](const QString& text) { messages.push_back(text); });
    QTemporaryDir dir;
    const QString notAPuzzle = dir.filePath(QStringLiteral("notes.txt"));
    QFile file(notAPuzzle);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1\x07");
    file.close();
    form.layPuzzleText(QStringLiteral("1,2,3,4,5,6,7,8\n"), Origin::clipboard());
    form.layPuzzleText(QStringLiteral(":0000:x:1") + QString(79, u'.') + QStringLiteral("::"),
                       Origin::clipboard());
    form.layPuzzleFile(dir.path());
    form.layPuzzleFile(dir.filePath(QStringLiteral("missing.txt")));
    form.layPuzzleFile(notAPuzzle);
    // A phrase inside a sentence (where the text came from, which character) is translated
    // too, each with brackets of its own; a count is part of its sentence.
    const std::vector<qsizetype> texts{2, 1, 1, 1, 3};
    ASSERT_EQ(messages.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_TRUE(bracketed(messages[i])) << messages[i].toStdString();
        EXPECT_EQ(messages[i].count(u'['), texts[i]) << messages[i].toStdString();
    }
}

} // namespace
