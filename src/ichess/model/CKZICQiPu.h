#pragma once
#include "CKZIChsGameRuleInfo.h"
#include "CKZICLogicDef.h"

#include <QStringList>

// The record of one international-chess game: header, set-up pieces, marks and moves, with
// its XML text and file (.icf) and the PGN text made from it.
class TKZICQiPu
{
public:
    TKZICQiPu() = default;
    ~TKZICQiPu();
    TKZICQiPu(const TKZICQiPu &) = delete;
    TKZICQiPu &operator=(const TKZICQiPu &) = delete;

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
    QString qp_note;
    QList<KZIC_Stone> add_stones;
    QList<KZIC_MARK> add_marks;
    QList<KZIC_MOVPOS> stone_id;
    TKZICPgnMovList pgn_stmove_rec;
    QString qipu_cont;
    QString pgn_filecont;

    // ---- content ----
    void initial_sgf();
    void addLastStep(const KZIC_MOVPOS &mv) { stone_id.append(mv); }
    void removeLastStep()
    {
        if (!stone_id.isEmpty())
            stone_id.removeLast();
    }
    void set_AddStList(const QList<KZIC_Stone> *list) { add_stones = list ? *list : QList<KZIC_Stone>(); }
    void set_AddMarkList(const QList<KZIC_MARK> *list) { add_marks = list ? *list : QList<KZIC_MARK>(); }
    void set_StepList(const QList<KZIC_MOVPOS> *list) { stone_id = list ? *list : QList<KZIC_MOVPOS>(); }
    void set_QiPuRuleInfo(const TKZIChsGameRuleInfo *rule);
    void set_QiPuAttrInfo(const TKZIChsGameRuleInfo *rule, const QString &datetime, const QString &note,
                          const QString &result, const QString &bklevel, const QString &bkname, const QString &wtlevel,
                          const QString &wtname, const QString &location);
    void set_QiPuAttrInfo(const TKZICQiPu *other);
    void set_QiPuBaseInfo(const TKZICQiPu *other);

    // ---- text and files ----
    QString get_SaveQiPuString() const;
    // 1 loaded; -1 damaged (unreadable square, colour, type or code, or not well-formed);
    // -2 not an international-chess record; -3 a Chinese-chess record. A failed load leaves
    // the record as it was and says why in get_LoadError.
    int32_t loadFromString(const QString &text, bool fromFile = false);
    int32_t loadFromFile(const QString &fileName);
    const QString &get_LoadError() const { return load_error; }
    // Written to a temporary file and renamed; false when nothing was written. Where to save
    // (record folder, save dialog) is decided above (TKZICQiPuSaver).
    bool writeRecordFile(const QString &path) const;
    QString get_SaveFileName() const;     // the name in the record folder: players' names and the date
    QString get_ProposedFileName() const; // the name the save dialog proposes
    bool has_Content() const;
    bool writePgnFile(const QString &path) const;
    static bool is_FilsSvFmt_Pgn(const QString &fileName);

    // ---- display ----
    QStringList get_QPInfoShowStrList() const;
    QStringList get_QPInfoShowStrListSimple() const;
    QString get_QPSvStr_GmName() const;
    static QString get_QPSvStr_UsLev(const QString &level);
    QString get_QPDate() const;
    static QString get_GameOverString(const QString &code);
    static int32_t get_GMBKResultInteger(const QString &code);
    static int32_t get_GMPgnResultInteger(const QString &code);
    static QString get_GMTypeString(int32_t type);

    // ---- PGN ----
    void PgnFile_DoCreate(TKZICPgnMovList *movs, bool whiteFirst);
    void PgnFile_DoCreate(const QString &fen, TKZICPgnMovList *movs, bool whiteFirst);
    void PgnFile_DoCreate(const QString &placement, const QString &side, bool whiteFirst, TKZICPgnMovList *movs,
                          const QString &castling);
    void PgnFile_DoCreate_Boc(TKZICPgnMovList *movs);
    void PgnFile_ChgRstClrDsc(const QString &text);
    QString get_QPDate_Pgn() const;
    int32_t get_PgnRstItVal(QString &display) const;
    static QString get_PgnLstMvRstStr(const QString &last, const QString &display, int32_t rst);
    static QString PgnFile_CrtMvStr(TKZICPgnMovList *movs, const QString &display, bool whiteFirst, int32_t rst,
                                    bool rewriteLast = true);

private:
    QString pgn_Header(bool boc, const QString &fen, int32_t plies, int32_t rst) const;
    // The PGN result a broadcast's free result text starts with, else "*".
    QString boc_ResultToken() const;
    QString proposed_Name() const;

    QString load_error;
};
