#pragma once

#include "board/sentence.h"

#include <QString>
#include <QStringList>

#include <functional>

class QCoreApplication;

// The program speaks the first of the desktop's languages that it ships, else English, its
// source language, which needs no catalogue.
namespace languages {

// The catalogue suffix ("de", "pt_BR") of the first language in uiLanguages (as
// QLocale::uiLanguages() lists them, "de-AT") that is shipped, a region falling back to its
// language; empty when English comes first or none is shipped.
QString choose(const QStringList& uiLanguages, const std::function<bool(const QString&)>& shipped);

// Installs the program's catalogue and Qt's own for the desktop's language; returns the suffix
// chosen, empty for English.
QString install(QCoreApplication& app);

// A sentence of board/ in the player's language: its template and every phrase among its
// arguments translated, then filled in one pass.
QString translated(const board::Sentence& sentence);

} // namespace languages
