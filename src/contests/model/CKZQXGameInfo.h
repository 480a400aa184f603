/*
 * Keeps one contest game as public fields: its identifiers, both players, status, result, and the
 * captions and colours shown for it. The stored colours start at CLR_DEFAULT, and their getters
 * hand them out unchanged, so a getter is only as current as the last derivation. Copy
 * construction goes through the pointer constructor, while plain assignment is deleted, which
 * leaves update_GmInfo as the call that takes another record's data into an existing one.
 */
#pragma once
#include "CKZHanvoLogicDef.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// Game statuses of a contest game.
constexpr int32_t QXGMST_WAIT = 3;
constexpr int32_t QXGMST_PLAY = 4;
constexpr int32_t QXGMST_OVER = 5;

// One game of a contest, with the captions and colours derived from its game identifier.
class TKZQXGameInfo
{
public:
    QString qxgm_stdoffopk_showstr;
    TKZColor col_usscr_1 = CLR_DEFAULT;
    TKZColor col_usscr_2 = CLR_DEFAULT;
    TKZColor col_ctlevel = CLR_DEFAULT;
    TKZColor col_ctrndstg = CLR_DEFAULT;
    QString qxgm_cntseqid;
    QString qxgm_seqid;
    int32_t qxgm_rmid = 0;
    bool qxgm_rmdel = false;
    QString qxgm_qpid;
    int32_t qxgm_chstype = 0;
    QString qxgm_chstypeshow;
    int32_t qxgm_cnttype = 0;
    int32_t qxgm_ctnlevel = 0;
    QString qxgm_cnttypeshow;
    QString qxgm_ctnlevelshow;
    int32_t qxgm_gmround = 0;
    int32_t qxgm_gmgpset = 0;
    int32_t qxgm_gmtbid = 0;
    QString qxgm_fstusid;
    QString qxgm_fstusnick;
    int32_t qxgm_fstusscore = 0;
    int32_t qxgm_fstusctry = 0;
    int32_t qxgm_fstusgroup = 0;
    QString qxgm_sctusid;
    QString qxgm_sctusnick;
    int32_t qxgm_sctusscore = 0;
    int32_t qxgm_sctusctry = 0;
    int32_t qxgm_sctusgroup = 0;
    int32_t qxgm_status = 0;
    int32_t qxgm_winner = 0;
    QString qxgm_winscore;
    QString qxgm_rndinfo;
    QString qxgm_pedinfo;
    QString qxgm_tbsinfo;
    QString qxgm_gmgpsetinfo;
    QString qxgm_showinfo;
    QString qxgm_vstbinfo;
    bool qxgm_us1IsFirst = false;

    TKZQXGameInfo() = default;
    explicit TKZQXGameInfo(const TKZQXGameInfo *gminfo);
    // Passes its own address on, so both ways of copying share one code path and a new field has
    // to be handled only there.
    TKZQXGameInfo(const TKZQXGameInfo &gminfo) : TKZQXGameInfo(&gminfo) { }
    // With this deleted, "a = b" between two records does not compile.
    TKZQXGameInfo &operator=(const TKZQXGameInfo &) = delete;

    void update_GmInfo(const TKZQXGameInfo *gminfo);

    void set_gmSeqId(const QString &gmseqid);
    // The setters from here on take a list of parts, whereas set_gmSeqId takes the identifier as
    // one text.
    void set_gmSeqId_PS(const QStringList &p);
    void set_gmSeqId_PSGRP(const QStringList &p);
    void set_gmSeqId_JS(const QStringList &p);
    void set_gmSeqId_JSGRP(const QStringList &p);
    void set_gmSeqId_DB(const QStringList &p);
    void set_gmSeqId_PSFanQi(const QStringList &p);
    void set_gmSeqId_PsDbSDt(const QStringList &p);
    void set_gmSeqId_GrpDSDt(const QStringList &p);
    void set_gmSeqId_GrpPChg(const QStringList &p);
    void set_gmSeqId_PsItRdt(const QStringList &p);
    void set_gmSeqId_Plg(const QStringList &p);

    // These three are static and work from the identifier text alone, so no record has to be built
    // first.
    static int32_t get_GmChsType(const QString &gmid);
    static int32_t get_GmCntType(const QString &gmid);
    static QString get_GmShowStr(const QString &gmid);

    // Not const, so it cannot be called through a const record or pointer.
    QString get_GmCntInfo();
    QString get_GmCntInfo_FRmList();
    QString get_StatusShowString() const;
    QString get_GmResult_ShowStr() const;
    QString get_GmResult_WebStr() const;
    QString get_GmStdOff_OpeShowStr(bool isadgm);

    TKZColor getColor_CtType() const;
    TKZColor getColor_CtLevel() const { return col_ctlevel; }
    TKZColor getColor_CtRndStg() const { return col_ctrndstg; }
    TKZColor getColor_UsScrSh_1() const { return col_usscr_1; }
    TKZColor getColor_UsScrSh_2() const { return col_usscr_2; }
    TKZColor getColor_GmStus() const;
    int32_t get_ChsTypeIconIdx() const;
    int32_t get_FstUserIconIdx() const;
    int32_t get_SctUserIconIdx() const;

    bool is_GmCtType_SysCt() const;
    bool is_GmCtType_FullScreen() const;

private:
    // Takes a reference, so a null pointer must be dealt with before the call.
    void copyFields(const TKZQXGameInfo &src);
    void reset_Derived();
    void set_Official(int32_t type, int32_t level);
    void set_Club(int32_t type);
    void build_ShowInfo();
};
