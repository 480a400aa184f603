#pragma once
#include <QString>
#include <QStringList>

// Decides whether a chat text or a nickname holds a filtered word. Blanks and the filler
// characters - _ * ~ . are ignored on both sides, and so is letter case.
class TKZWordShield
{
public:
    // dicList: the name=value list of the language library: WDSHDCOUNT=n, WDSHD1 ... WDSHDn.
    // The caller may free the list afterwards; it is read once here.
    explicit TKZWordShield(const QStringList &dicList);

    bool Is_InWordShield(const QString &text) const;

    // The filtered words, normalised, in the order of the source list.
    QStringList wdshd_list;

    static QString normalise(const QString &text);
};
