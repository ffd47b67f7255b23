#pragma once

#include "board/sentence.h"

#include <QString>

// Where a puzzle's text came from, as the player is told: the subject of a refusal ("The
// clipboard") and the place named when it is laid ("Puzzle from the clipboard").
class Origin {
public:
    static Origin clipboard() { return Origin(Kind::Clipboard, {}); }
    static Origin droppedText() { return Origin(Kind::DroppedText, {}); }
    static Origin file(const QString& name) { return Origin(Kind::File, name); }

    board::Sentence subject() const;
    QString source() const;

private:
    enum class Kind { Clipboard, DroppedText, File };
    Origin(Kind kind, QString fileName) : m_kind(kind), m_fileName(std::move(fileName)) {}

    Kind m_kind;
    QString m_fileName;
};
