#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

// The texts every game's broadcast panes make alike from the relayed game's information.
namespace BocPaneTexts {
// The tab title: the room, the game's name, the two sides with their colours, a result.
QString title(const char *roomkey, int32_t rmid, const QString &gmname, const QString &name1, const char *colour1,
              const QString &name2, const char *colour2, const QString &result);
// A side's line of the information: its colour, name and level.
QString sideLine(const char *colourkey, const QString &name, const QString &level);
// The clock rule's lines: main time, the time per move where the game has one, byo-yomi seconds
// and periods.
QStringList clockLines(int32_t lmttm, int32_t lmtsec, int32_t lmtsecct, bool hasstep = false, int32_t stptm = 0);
// The information between two rules, as plain text: name, sides, rule, other information and a
// result of more than one character.
QString infoText(const QString &gmname, const QStringList &lines, const QString &other, const QString &result);
} // namespace BocPaneTexts
