#pragma once
#include "CTenroFailBox.h"

#include <QStringList>

// Records the texts of the fail boxes shown while it lives instead of showing them, and
// answers each with a fixed choice (OK or Cancel).
struct TFailBoxRecorder
{
    QStringList texts;
    bool answerOk = false;

    TFailBoxRecorder()
    {
        TTenroFailBox::set_Hook([this](const QString &text, const QString &, bool) {
            texts << text;
            return answerOk;
        });
    }
    ~TFailBoxRecorder() { TTenroFailBox::set_Hook({}); }
    TFailBoxRecorder(const TFailBoxRecorder &) = delete;
    TFailBoxRecorder &operator=(const TFailBoxRecorder &) = delete;
};
