#pragma once
#include "CTenroBoard.h"
#include "CTenroVaryListMng.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <cstdint>

class TTENROGameRuleInfo;

// A Go game record: header texts, handicap points, set-up stones, labels and the main line,
// with the SGF writer and a tolerant reader.
class TTenroSGFInfo
{
public:
    QList<QPoint> yield_stones;
    QList<TTenroStone> stone_id;
    QList<TTenroStone> add_stones;
    QList<Stone_Mark> add_marks;
    int32_t game_road = -1;
    int32_t game_hate = 0;
    QString game_name;
    QString game_datetime;
    QString game_result;
    // The result code as read, before the reader made game_result its display text; written back
    // when a read record is saved.
    QString game_resultcode;
    QString game_location;
    QString game_timelimit;
    QString game_black;
    QString game_blacklevel;
    QString game_white;
    QString game_whitelevel;
    QString game_bgmode;
    QString game_rule;
    QString SGF_String;

    void initial_sgf();

    QString create_SgfString() const;
    static QString create_AdMkSgfString(const QList<Stone_Mark> *stmks);
    static QList<Stone_Mark> get_AddMkByMkSgfString(const QString &mkstr);

    // 1 on success, -1 on failure; a failure leaves the record as it was and sets the
    // error text. Recoverable oddities (a move off the board, a stray character) only warn.
    int loadFromString(const QString &filecont, bool fromfile = false);
    int loadFromFile(const QString &filname);
    const QString &get_LoadError() const { return load_error; }
    const QStringList &get_LoadWarnings() const { return load_warnings; }

    // Written to a temporary file and renamed; false when nothing was written. Where to save
    // (record folder, save dialog) is decided above (TTenroSGFSaver).
    bool writeToFile(const QString &path) const;
    // The file name under the players' names and the date, safe to put in a folder.
    QString fileSafeName() const;
    // A file name without anything that leaves the folder (separators, control characters).
    static QString fileSafe(QString name);
    bool has_Content() const;

    void setStone(const TTenroStone *sts);
    void setStones(const QList<TTenroStone> *sts);
    void removeLastStone();
    void setAddStones(const QList<TTenroStone> *sts);
    void setAddMarks(const QList<Stone_Mark> *stmks);
    void setYieldStones(const QList<QPoint> *ydst);
    void setBaseInfoByRule(const TTENROGameRuleInfo *gmrule);
    void set_SGFGameInfo(const TENRO_GAMEINFO &gminfo);
    void setSGFObj(const TTenroSGFInfo *sgfobj);
    void setSGFObjBaseInfo(const TTenroSGFInfo *sgfobj);

    QString get_SgfDate() const;
    QString get_ResultString() const;
    QStringList get_SGFBaseInfoList() const;

    // ---- class operations ----
    static QString get_GMResultSaveString(const QString &winner, const QString &winsco);
    static int get_GMBKResultInteger(const QString &gmresult);
    static QString get_GMResultString(const QString &gmresult, int gmrule);
    static QString get_ChineseResultCaption(float res);
    static QString get_CntGmRstShowStr(int gmwn, const QString &rsscr, bool User1_IsFst, bool IsChsRule);
    static QString get_GMModeString(int gmmode);
    static QString get_GmYieldShowStr(int ydcount);
    static QString get_GMRuleString(int gmrule);
    static QString get_GMRuleShowString(const QString &gmrulestr);
    static QString get_GMTypeString(int gmtype);
    static QString get_SGFUNSpitString();
    static QString get_SGFToSGFUNStr(const QStringList &sgfstrs);
    static QStringList get_SGFUNListSGF(const QString &sgnstr);

    // Point of a value: (-2, -2) for fewer than two characters, (-1, -1) when not two letters
    // from 'a' up to 's'.
    static QPoint read_SgfPoint(const QString &value);

private:
    static QString result_Text(const QString &gmresult, const QString &ruleWord);

    QString load_error;
    QStringList load_warnings;
};
