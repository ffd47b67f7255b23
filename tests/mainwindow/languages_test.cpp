/*
 * Checks languages::choose against a table in which each case gives the desktop's language list
 * and the catalogue it should pick, or an empty one where none should load.
 */
#include "mainwindow/languages.h"

#include <gtest/gtest.h>

namespace {

// The desktop's languages as QLocale::uiLanguages() lists them, against a fixed set of shipped
// catalogues.
TEST(Languages, firstShippedLanguageWinsAndRegionsFallBack) {
    const QStringList shipped{"de", "pt_BR", "zh_CN", "fr"};
    const auto has = [&](const QString& s) { return shipped.contains(s); };
    struct Case {
        QStringList ui;
        QString want;
    };
    const Case cases[] = {
        {{"de-AT", "de"}, "de"},
        {{"de-CH"}, "de"},
        {{"pt-BR", "pt"}, "pt_BR"},
        {{"pt-PT", "pt"}, ""},
        {{"zh-Hans-CN", "zh-CN", "zh-Hans", "zh"}, "zh_CN"},
        {{"sv-SE", "sv", "fr-FR", "fr"}, "fr"},
        {{"en-US", "en", "de-DE", "de"}, ""},
        {{"en-GB"}, ""},
        {{}, ""},
    };
    // A failure prints its case's list joined by commas, such as "pt-PT,pt".
    for (const Case& c : cases)
        EXPECT_EQ(languages::choose(c.ui, has), c.want) << "for " << c.ui.join(',').toStdString();
}

} // namespace
