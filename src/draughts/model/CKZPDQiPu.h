#pragma once
#include "CKZPDLogicDef.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class TKZPDHistory;

// A draughts game record: header, set-up, moves and its PDN text.
class TKZPDQiPu
{
public:
    bool isfst_wt = true;
    QString game_name;
    QString game_datetime;
    QString game_location;
    QString game_alltime;
    QString game_steptime;
    QString game_sectime;
    QString game_black;
    QString game_blacklevel;
    QString game_white;
    QString game_whitelevel;
    QString game_result;
    int32_t game_rst_qp = PDNRST_NONE;
    QString qp_note;
    QList<TPDStone> add_stones;
    QList<TPDStrMark> add_marks;
    QList<TPDPdnDsc> stone_id;
    QString qpstr_dsc;
    QString qpstr_fen;
    QString qpstr_stmv;
    TKZPdPdnParser pdn_parser;

    void ini_alldata();
    void ini_alldata(const TKZPDQiPu *qpobj);
    void clr_AllList();
    void clr_StnAddList() { add_stones.clear(); }
    void clr_StnList() { stone_id.clear(); }
    void del_LastMvDsc();
    void doSet_MvList_Count(qsizetype remct);

    void set_StnList(const QList<TPDStone> *addstlist, const TKZPDHistory *hisobj, int32_t hisstcts);
    void set_StnList(const QList<TPDStone> *addstlist, const TKZPDHistory *hisobj, bool iswtfst);
    void set_StnList(const TKZPDHistory *hisobj, bool isctgming);
    void set_StnList(const QStringList &mvstrlst);
    void set_StnList(const QList<TPDPdnDsc> *stidlst, bool isctgm);

    void set_QPProp_WithGm(const QString &pname, const QString &pdate, const QString &pwtuser, const QString &pwtlev,
                           const QString &pbkuser, const QString &pbklev, int32_t palltm, int32_t pstptm,
                           int32_t pgmrst);
    void set_PdnPrp_Rst(int32_t rstval) { game_rst_qp = rstval; }
    void set_QPRst_ItVal(const QString &gmrst);
    void doSetQP_PrpVal(const QString &keystr, const QString &valstr);
    void doSetQP_PrpVal(const QStringList &keylst, const QStringList &vallst);

    QString get_QPDate() const { return game_datetime; }
    QString get_QPDate_Pdn() const;
    QString get_QPSvStr_GmName() const;
    QString get_QPSvStr_RstStr() const;
    static QString get_QPSvStr_UsLev(const QString &uslev);
    QStringList get_QPInfo_List() const;

    static int32_t get_GameOverItval(const QString &overstr);
    static int32_t get_GameOverItval(int32_t gmwn, bool us1isfst);
    static QString get_GameOverString(const QString &overstr);

    void doCrt_QPStr_Dsc();
    void doCrt_QPStr_Fen();
    void doCrtQPStr_StMv();

    // Where to save (record folder, save dialog) is decided above (TKZPDQiPuSaver).
    // The text a save writes; false when there is nothing to save.
    bool get_SaveContent(bool withfen, QString &content);
    bool writeFile(const QString &path, const QString &content, QString &errmsg) const;
    // The file name under the players' names and the date, safe to put in a folder.
    QString fileSafeName() const;
    bool do_SaveQP_ToFileFnc(const QString &filename, QString &errmsg);
    bool do_SaveQP_ToStriFnc(QString &qpstr, QString &errmsg);

    // The parse result code: 0 on success; on failure the record is left empty.
    int32_t Load_QPPdn(const QString &pdnstr);
    int32_t Load_QPPdn(const TKZPDQiPu *pdnqpobj);

    // The message for a record whose move (0-based index) cannot be played, naming the move
    // by its number in the file.
    static QString get_BadMoveErrText(qsizetype idx, bool wtfst = true);

    // Text of a record file: a byte-order mark (UTF-8, UTF-16) decides, else UTF-8 when valid,
    // else the Chinese code page.
    static QString decode_PdnBytes(const QByteArray &bytes);
    // Reads a record file into text; false (with an error key) when it cannot be read or is
    // too long to be a record.
    static bool read_PdnFile(const QString &path, QString &text, QString &errkey);

private:
    void applyTagRules();
};
