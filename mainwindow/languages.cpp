#include "languages.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace languages {

namespace {

const QString kCatalogueDir = QStringLiteral(":/i18n");

QString cataloguePath(const QString& suffix) {
    return kCatalogueDir + QStringLiteral("/zarvick_") + suffix + QStringLiteral(".qm");
}

} // namespace

QString choose(const QStringList& uiLanguages, const std::function<bool(const QString&)>& shipped) {
    for (const QString& name : uiLanguages) {
        QStringList parts = name.split(QLatin1Char('-'), Qt::SkipEmptyParts);
        if (parts.isEmpty())
            continue;
        // English is the source text: a desktop that puts it before a shipped language wants it.
        if (parts.front().compare(QLatin1String("en"), Qt::CaseInsensitive) == 0 ||
            parts.front() == QLatin1String("C"))
            return {};
        // "zh-Hans-CN" tries zh_Hans_CN, zh_Hans, zh; "de-AT" tries de_AT, de.
        for (; !parts.isEmpty(); parts.removeLast()) {
            const QString suffix = parts.join(QLatin1Char('_'));
            if (shipped(suffix))
                return suffix;
        }
    }
    return {};
}

QString install(QCoreApplication& app) {
    const QString suffix = choose(QLocale::system().uiLanguages(),
                                  [](const QString& s) { return QFile::exists(cataloguePath(s)); });
    if (suffix.isEmpty())
        return suffix;
    auto* own = new QTranslator(&app);
    if (own->load(cataloguePath(suffix)))
        QCoreApplication::installTranslator(own);
    // What Qt draws itself (the buttons of its message windows, context menus); a desktop
    // without Qt's catalogues still gets the program's own texts.
    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + suffix,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    return suffix;
}

QString translated(const board::Sentence& sentence) {
    if (sentence.context == nullptr)
        return QString::fromStdString(sentence.source);
    const QString text = QCoreApplication::translate(sentence.context, sentence.source.c_str(),
                                                     nullptr, sentence.count);
    QString filled;
    filled.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar next = at + 1 < text.size() ? text[at + 1] : QChar();
        const auto index = static_cast<std::size_t>(next.unicode() - u'1');
        if (text[at] == u'%' && next >= u'1' && next <= u'9' && index < sentence.arguments.size()) {
            filled += translated(sentence.arguments[index]);
            ++at;
        } else {
            filled += text[at];
        }
    }
    return filled;
}

} // namespace languages
