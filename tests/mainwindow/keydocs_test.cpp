// Every key of the shortcut table is listed in the README's table of keys and in the manual
// page, so that neither falls behind when a key is added or changed.
#include "mainwindow/shortcuts.h"

#include <QFile>
#include <QHash>
#include <QKeySequence>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// Qt's short names where the documents use the keys' full ones.
QString keyName(Qt::Key key) {
    static const QHash<QString, QString> full{
        {"Ins", "Insert"}, {"Del", "Delete"}, {"Esc", "Escape"}};
    const QString name = QKeySequence(key).toString(QKeySequence::PortableText);
    return full.value(name, name);
}

QString bindingName(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QString name;
    if (modifiers & Qt::ControlModifier)
        name += QStringLiteral("Ctrl+");
    if (modifiers & Qt::AltModifier)
        name += QStringLiteral("Alt+");
    if (modifiers & Qt::ShiftModifier)
        name += QStringLiteral("Shift+");
    return name + keyName(key);
}

// The keys one entry of a table names: "Ctrl+Y, Ctrl+Shift+Z", "Ctrl+1 to Ctrl+9 (keypad too)".
void addKeys(QString entry, QSet<QString>& keys) {
    static const QRegularExpression remark(QStringLiteral(R"(\s*\(.*\))"));
    static const QRegularExpression range(QStringLiteral(R"(^(.*)(\d) to \1(\d)$)"));
    entry.remove(remark);
    for (const QString& part : entry.split(QStringLiteral(", "))) {
        const auto m = range.match(part.trimmed());
        if (!m.hasMatch()) {
            keys.insert(part.trimmed());
            continue;
        }
        for (int digit = m.captured(2).toInt(); digit <= m.captured(3).toInt(); ++digit)
            keys.insert(m.captured(1) + QString::number(digit));
    }
}

QStringList lines(const char* file) {
    QFile in(QStringLiteral(ZARVICK_SOURCE_DIR "/") + QLatin1String(file));
    EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << "cannot read " << file;
    return QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
}

// The first column of the table headed "| key | what it does |".
QSet<QString> readmeKeys() {
    QSet<QString> keys;
    const QStringList text = lines("README.md");
    auto at = std::find(text.begin(), text.end(), QStringLiteral("| key | what it does |"));
    for (at = at == text.end() ? at : at + 2; at != text.end() && at->startsWith(u'|'); ++at)
        addKeys(at->section(u'|', 1, 1), keys);
    return keys;
}

// The tags of the section KEYBOARD: `.BR Ctrl+1 " to " Ctrl+9` names Ctrl+1 to Ctrl+9.
QSet<QString> manualKeys() {
    static const QRegularExpression word(QStringLiteral(R"#("([^"]*)"|(\S+))#"));
    QSet<QString> keys;
    const QStringList text = lines("assets/zarvick.6");
    bool inKeys = false;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i].startsWith(QStringLiteral(".SH ")))
            inKeys = text[i].startsWith(QStringLiteral(".SH KEYBOARD"));
        if (!inKeys || text[i] != QStringLiteral(".TP"))
            continue;
        QString tag;
        for (const auto& m : word.globalMatch(text[i + 1].section(u' ', 1)))
            tag += m.captured(1) + m.captured(2);
        addKeys(tag.replace(QStringLiteral("\\-"), QStringLiteral("-")), keys);
    }
    return keys;
}

TEST(KeyDocs, everyBindingIsInTheReadmeAndTheManualPage) {
    const QSet<QString> readme = readmeKeys();
    const QSet<QString> manual = manualKeys();
    QStringList notInReadme, notInManual;
    for (const shortcuts::Binding& binding : shortcuts::kBindings) {
        for (int key = binding.first; key <= binding.last; ++key) {
            const QString name = bindingName(static_cast<Qt::Key>(key), binding.modifiers);
            if (!readme.contains(name))
                notInReadme << name;
            if (!manual.contains(name))
                notInManual << name;
        }
    }
    EXPECT_TRUE(notInReadme.isEmpty())
        << "README key table lacks " << notInReadme.join(", ").toStdString();
    EXPECT_TRUE(notInManual.isEmpty())
        << "manual page lacks " << notInManual.join(", ").toStdString();
}

} // namespace
