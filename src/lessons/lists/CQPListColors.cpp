#include "CQPListColors.h"

#include <QGuiApplication>
#include <QPalette>

namespace qplistcolors {

namespace {

struct TCodeRow
{
    const char *code;
    TOutcome black;
};

// Chinese chess: "R..+" red won, "R..-" black won (the escape "RE-" too).
const TCodeRow kCCRows[] = {
    {"NOUSE", OC_VOID}, {"REVOKE", OC_VOID}, {"ST", OC_DRAW},  {"SJT", OC_DRAW}, {"SEQ", OC_DRAW}, {"RL-", OC_WIN},
    {"RM-", OC_WIN},    {"RT-", OC_WIN},     {"RR-", OC_WIN},  {"RJ-", OC_WIN},  {"RE-", OC_WIN},  {"RL+", OC_LOSS},
    {"RM+", OC_LOSS},   {"RT+", OC_LOSS},    {"RR+", OC_LOSS}, {"RJ+", OC_LOSS}, {"RE+", OC_LOSS},
};

// Chess: "W..+" white won, "W..-" black won (the escape "WE-" too); "WH" both ways a draw.
const TCodeRow kICRows[] = {
    {"NOUSE", OC_VOID}, {"REVOKE", OC_VOID}, {"ST", OC_DRAW},  {"SJT", OC_DRAW}, {"SEQ", OC_DRAW},
    {"WH+", OC_DRAW},   {"WH-", OC_DRAW},    {"WL-", OC_WIN},  {"WM-", OC_WIN},  {"WT-", OC_WIN},
    {"WE-", OC_WIN},    {"WR-", OC_WIN},     {"WJ-", OC_WIN},  {"WL+", OC_LOSS}, {"WM+", OC_LOSS},
    {"WT+", OC_LOSS},   {"WE+", OC_LOSS},    {"WR+", OC_LOSS}, {"WJ+", OC_LOSS},
};

template <size_t N> TOutcome look_Up(const TCodeRow (&rows)[N], const QString &code)
{
    const QString up = code.trimmed().toUpper();
    for (const TCodeRow &r : rows)
        if (up == QLatin1String(r.code))
            return r.black;
    return OC_LOSS;
}

} // namespace

TOutcome cc_BlackOutcome(const QString &code)
{
    return look_Up(kCCRows, code);
}

TOutcome ic_BlackOutcome(const QString &code)
{
    return look_Up(kICRows, code);
}

TOutcome listed_Outcome(TOutcome black, const QString &listedId, const QString &blackId)
{
    if (listedId.isEmpty() || listedId == blackId || black == OC_DRAW || black == OC_VOID)
        return black;
    return black == OC_WIN ? OC_LOSS : OC_WIN;
}

QColor outcome_Color(TOutcome oc)
{
    switch (oc) {
    case OC_WIN: return QColor(0x80, 0, 0);
    case OC_DRAW: return QColor(0, 0, 0xFF);
    case OC_LOSS: return greyed_Text();
    default: return QGuiApplication::palette().color(QPalette::Active, QPalette::Text);
    }
}

QColor greyed_Text()
{
    // (the palette's disabled text is too light on white to be read)
    return QColor(0x6e, 0x6e, 0x6e);
}

} // namespace qplistcolors
