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
    // Qt fills %n itself, so the pass fills only the arguments.
    const QString text = QCoreApplication::translate(sentence.context, sentence.source.c_str(),
                                                     nullptr, sentence.count);
    return board::filledIn<QString>(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                            std::size_t(text.size())),
        sentence.arguments.size(), -1,
        [&sentence](std::size_t i) { return translated(sentence.arguments[i]); });
}

} // namespace languages
