#pragma once
#include "CKZCChsGameRuleInfo.h"
#include "CKZCCLogicDef.h"
#include "CTenroQiPuXml.h"

#include <QStringList>

// The record of one Chinese-chess game: header texts, set-up pieces, marks and moves with
// their notes, written and read as an XML text (the .ccf file).
class TKZCCQiPu
{
public:
    TKZCCQiPu() = default;
    TKZCCQiPu(const TKZCCQiPu &) = delete;
    TKZCCQiPu &operator=(const TKZCCQiPu &) = delete;

    QString game_name; // the game type in decimal when filled from a game rule
    QString game_datetime;
    QString game_location;
    QString game_alltime;
    QString game_steptime;
    QString game_sectime;
    QString game_black;
    QString game_blacklevel;
    QString game_red;
    QString game_redlevel;
    QString game_result;
    QString qp_note;
    KZCCStoneList add_stones;
    QList<KZCC_MARK> add_marks;
    KZCCMovPsList stone_id;
    QString qipu_cont; // the text last read

    // Larger files are no records; they are refused before parsing.
    static constexpr qint64 MAX_FILE_BYTES = TTenroQiPuXml::MAX_FILE_BYTES;

    // ---- content ----
    void initial_sgf();
    void addLastStep(const CSCCMovPs *adstp);
    void removeLastStep();
    void set_QiPuRuleInfo(const TKZCChsGameRuleInfo *rf);
    // A null note empties the note.
    void set_QiPuAttrInfo(const TKZCChsGameRuleInfo *rf, const QString &date, const QString &gmlc,
                          const QString &gmrdnk, const QString &gmrdlv, const QString &gmbknk, const QString &gmbklv,
                          const QString &gmovrst, const QString *qptxtnote);
    void set_QiPuAttrInfo(const TKZCCQiPu *qpobj);
    void set_QiPuBaseInfo(const TKZCCQiPu *qpobj);
    void set_AddStList(const KZCCStoneList *alst);
    void set_AddMarkList(const QList<KZCC_MARK> *alst);
    void set_StepList(const KZCCMovPsList *alst);

    // ---- text and files ----
    QString get_SaveQiPuString() const;
    // 1 loaded; -1 damaged (not well-formed, or an unreadable point or number); -2 a record of
    // international chess; -3 any other kind. A failed load leaves the record as it was and
    // says why in get_LoadError. With fromfile set the record is not emptied first.
    int32_t loadFromString(const QString &filecont, bool fromfile = false);
    // 1 loaded, -1 on any failure (the record is then left as it was).
    int32_t loadFromFile(const QString &filname);
    const QString &get_LoadError() const { return load_error; }
    // The text of a record file: a byte-order mark decides; without one UTF-8 when the bytes
    // are valid UTF-8, else GB18030 (old files). False for bytes that are neither.
    static bool decode_FileBytes(const QByteArray &bytes, QString &text);
    // The UTF-8 byte-order mark and the record text, replacing the file only when complete.
    // Where to save (record folder, save dialog) is decided above (TKZCCQiPuSaver).
    bool writeRecordFile(const QString &path) const;
    QString get_SaveFileName() const;     // the name in the record folder: players' names and the date
    QString get_ProposedFileName() const; // the name the save dialog proposes
    bool has_Content() const;

    // ---- display ----
    QString get_QPDate() const;
    QStringList get_QPInfoShowStrList() const;
    QStringList get_QPInfoShowStrListSimple() const;
    static QString get_QPSvStr_UsLev(const QString &level);
    static QString get_GameOverString(const QString &ovstr);
    static int32_t get_GMBKResultInteger(const QString &gmresult);
    static QString get_GMTypeString(int32_t gmtype);

private:
    QString proposed_Name() const;
    QString load_error;
};
