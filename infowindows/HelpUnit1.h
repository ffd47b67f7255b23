#pragma once

#include "infodialog.h"

#include <QCoreApplication>

// The Help window: one fixed page of texts and three pictures of the main window.
class THelpBox final : public InfoDialog {
    Q_DECLARE_TR_FUNCTIONS(THelpBox)

public:
    explicit THelpBox(QWidget* owner);

    // The catalogue suffix of the player's language ("de"), empty for English: the pictures of
    // buttons then show their captions in it.
    static void setPictureLanguage(const QString& language);
};
