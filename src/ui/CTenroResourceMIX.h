#pragma once
#include "CKZPackedImages.h"
#include "CTenroUiEnv.h"
#include "IResources.h"

#include <QByteArray>
#include <QCursor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>

class ITenroResHost;
class TTenroResLib;

// The loader of pictures, sounds, cursors, texts and pages from the resource libraries beside the
// program. The first stage (load_BsRes) runs on the main thread, the second (load_MnRes) on a
// loader thread; both produce data only (images, bytes, texts). Cursors are made from the data on
// the main thread afterwards (make_Cursors).
class TTenroResourceMIX : public IResources
{
public:
    // rootPath: the program folder with a trailing "/". gmType: the client's game kind 0-4.
    // sfDefault: started by the launcher, so what an earlier run unpacked is reused while whole.
    TTenroResourceMIX(const QString &rootPath, int gmType, bool sfDefault, ITenroResHost *host = nullptr);
    ~TTenroResourceMIX() override;
    TTenroResourceMIX(const TTenroResourceMIX &) = delete;
    TTenroResourceMIX &operator=(const TTenroResourceMIX &) = delete;

    // ---- stages; result in res_OK, failure text in res_err_str
    void load_BsRes(int skinIndex);
    // load_BsRes in two steps: the texts (enough for the window's title), then the pictures.
    bool load_BsTexts();
    void load_BsPics(int skinIndex);
    void load_MnRes();
    void load_usgrplogos();

    // ---- voice codec file
    bool chk_SdDtFExists();
    bool ini_IlbcDll();

    // ---- boards and pieces
    void load_boards();
    void load_stones();
    void load_ccres();
    void load_icres();
    void load_pdres();
    void set_BoardImg(int index);
    void set_StoneImg(int index);
    // The chosen board; decoded when first read unless a picture was put in img_showbg.
    QImage get_BoardImg() const { return img_showbg.isNull() ? img_bg.value(m_showBgIdx) : img_showbg; }
    QImage get_BKStoneImg() const { return img_showbkstone; }
    QImage get_WTStoneImg() const { return img_showwtstone; }
    void set_CCHsSkinShadow(int index) { CC_NowShaDow = index >= 1 ? index + 7 : 0; }
    void set_CCHsSkinBD3D(int index) { CC_Board3D = 15 * index; }
    void clr_ccStones();
    void clr_icBoardAndStones();
    void clr_PdStones();

    // ---- picture conversions; null in, null out
    // The picture of a library's resource (type "PNG", "BITMAP", "RCDATA", "CURSOR"); null when
    // absent or not a picture.
    static QImage lib_Pic(const TTenroResLib &lib, const QString &type, int id);
    static QImage lib_Png(const TTenroResLib &lib, int id) { return lib_Pic(lib, QStringLiteral("PNG"), id); }
    static QImage lib_Bmp(const TTenroResLib &lib, int id) { return lib_Pic(lib, QStringLiteral("BITMAP"), id); }
    static QImage trsTPngToGdipGrpcs(const QImage &png);
    static QImage trsTPicToGdipGrpcs(const QImage &pic);
    static QImage trsTBmpToGdipGrpcs(const QImage &bmp);
    static QImage trsTBmpToGdipGrpcs_Bmp(const QImage &bmp);
    static QImage trsTPngToGdipGrpcs_Bmp(const QImage &png);
    static QString get_SkinBkImgFName(int index);
    QImage get_UsFace(const QString &faceId) const;
    QImage get_UsFace() const { return get_UsFace(QStringLiteral("U10001")); }

    // ---- cache cleaners
    void del_faces();
    void del_usfaces();
    void del_skins();
    void del_flash();
    void del_uswebicon();
    void clr_PrpsRes();
    void del_GrpIniFile();

    // ---- made on the main thread from the loaded pictures
    void make_Cursors();
    // Gives the memory the loaders read their libraries into back to the system (call once
    // every loading stage has ended).
    static void give_BackLoadMemory();
    QCursor crs_BK, crs_WT, crs_KZ;

    // ---- IResources
    QImage get_ProgramPng(int resId) const override;
    QImage get_Picture(const QString &name) const override;
    QImage get_ListPicture(const QString &listName, int index) const override;
    int get_ListCount(const QString &listName) const override;

    // Whether a text list of the language library was loaded (the optional ones may be unset).
    bool has_TextList(int resId) const { return m_textLoaded.contains(resId); }

    // ---- common state
    QString res_err_str;
    // The root: the user's data folder in the game client (downloaded pictures under other/); the
    // resource libraries are read here or, when missing, from the program folder.
    QString file_path;
    // Where the pictures under other/ are unpacked and downloaded (TTenroUserDirs::pictures).
    QString pic_path;
    int ImgList_ImgSize = 18;
    bool res_OK = false;
    QString first_facekey;
    QStringList face_names;
    QList<int> face_counts;
    int qxskin_count = 0;
    bool PT_SF_DEFAULT = false;
    int PT_GM_TYPE = 0;

    // ---- texts and pages (language library)
    QStringList LangDic_List, ServDic_List, CtRgsAtIf_List, WdShdDic_List, WebUrlDic_List, UsAdClrIfDic_List,
        SysDftRuleDic_List;
    QString QXUSFaceSel_Html, QXUSLoginJmp_Html;

    // ---- first stage pictures
    QList<QImage> SBtnIcnList, SBtnIcnAList;
    QByteArray atimg_wait; // GIF
    QList<QImage> bak_bmpList;
    QImage BTNBKIMG_DSB, BTNBKDARK_NM, BTNBKDARK_HOT, BTNBKDARK_PRS, BTNBKLGTA_NM, BTNBKLGTA_HOT, BTNBKLGTA_PRS,
        BTNBKLGTB_NM, BTNBKLGTB_HOT, BTNBKLGTB_PRS, BTPTTS_HOT, BTPTTS_PRS, BTPTGM_HOT, BTPTGM_PRS, BTNTABRP_NM,
        BTNTABRP_HOT, BTNTABRP_PRS, BTNTABRP_HOT_2, BTNTABRP_HOT_3;
    QList<QImage> SMBTNList_A, SMBTNList_B;
    QImage SPgCtrlTabSelBk_Png, SPgCtrlTabSelBk_Bmp, SPgCtrlTabSelBk_GDImg;
    QImage skin_Img; // the chosen window skin, also handed to the host
    TSPnlSkFmImgDwStyle skin_DrawStyle = spfdws_stretch;
    int skin_Index = 0;
    // Decoded on demand: read them through get_Picture.
    QImage bkimg_ivtdlg, bgimg_gocstbase, bgimg_gocstvs, bgimg_cccstbase, bgimg_cccstvs, bgimg_iccstbase, bgimg_iccstvs;

    // ---- second stage: icons
    QImage listbmp_rmic, listbmp_uspos, us_shopcart, us_selfbox, us_rcybox, uscrimg_win, uscrimg_fail, uscrimg_stdoff,
        Invate_Go, Invate_CChs, Invate_IChs, Invate_PD, Invate_WZQ, InvGPImg_GO, InvGPImg_CC, InvGPImg_IC, SGmRstPng_W,
        SGmRstPng_S, SGmRstPng_N, SelStBk_SrcPng, RwdPng_Box, RwdPng_Ok, RwdPng_No, bmp_OK, bmp_NO, CURSOR_BK,
        CURSOR_WT, CURSOR_KZ, WHOLE_TRSPNG;
    QList<QImage> bet_clrinfo_vscp, SclWvBtnList, SclWvBtnAList, DirectBtnList, DirectBtnAList, NormToolsBtnList,
        NormToolsBtnAList, KZToolsBtnList, KZToolsBtnList_A, UsMailIcnList, UsMailIcnList_A, SMenuIconList,
        SMenuIconList_GDImg, StoneIconList_GO, StoneIconList_CC, StoneIconList_IC, StoneIconList_PD, StoneIconList_WZQ,
        QXCntGuess_GO, QXCntGuess_CC, QXCntGuess_IC, QXCntGuess_PD;
    QByteArray gmrunt_1, gmrunt_2, gmrunt_3; // GIF

    // ---- areas, clubs, bets, props
    QList<QImage> ListBmp_UsCountry, ListBmp_UsGrpLogo, QXGrpTvBmp_List, QXGrpOpeBtnIc_List, QXGrpOpeBtnIc_List_A,
        QXBet_BtCutList, QXBet_BtCutList_A, QXBet_BtCtCpList, QXBet_BtNtList;
    QImage ImgCsmCt_Chmp, ImgCsmCt_Chmp_A, QXBet_Rate_Fst, QXBet_Rate_Sct;
    QStringList prp_ids, prpini_name, prpini_hint; // handed to the props manager by the main window
    QImage ptimg_none, ptimg_none_s;

    // ---- sounds (WAVE bytes; empty is silence): views into their library, kept mapped
    std::unique_ptr<TTenroResLib> sound_Lib;
    QByteArray WAVEHANDLE_GO, WAVEHANDLE_PASS, WAVEHANDLE_EATONE, WAVEHANDLE_EATMORE, WAVEHANDLE_REQ, WAVEHANDLE_CCREQ,
        WAVEHANDLE_ICREQ, WAVEHANDLE_PD, WAVEHANDLE_WZQ, WAVEHANDLE_GMBEGIN, WAVEHANDLE_BGSCT, WAVEHANDLE_QZY,
        WAVEHANDLE_CSPF, WAVEHANDLE_CT4, WAVEHANDLE_CT3, WAVEHANDLE_CT2, WAVEHANDLE_CT1, WAVEHANDLE_S58M,
        WAVEHANDLE_S55M, WAVEHANDLE_S28M, WAVEHANDLE_S25M, WAVEHANDLE_S8M, WAVEHANDLE_S5M, WAVEHANDLE_S10M,
        WAVEHANDLE_S20M, WAVEHANDLE_S30M, WAVEHANDLE_S40M, WAVEHANDLE_S50M, WAVEHANDLE_S9, WAVEHANDLE_S8, WAVEHANDLE_S7,
        WAVEHANDLE_S6, WAVEHANDLE_S5, WAVEHANDLE_S4, WAVEHANDLE_S3, WAVEHANDLE_S2, WAVEHANDLE_S1, WAVEHANDLE_CC_SEL,
        WAVEHANDLE_CC_GO, WAVEHANDLE_CC_EAT, WAVEHANDLE_CC_CHK, WAVEHANDLE_IC_SEL, WAVEHANDLE_IC_GO, WAVEHANDLE_IC_EAT,
        WAVEHANDLE_IC_CHK, WAVEHANDLE_ATTENTION, PD_SD_Sel, PD_SD_Mv, PD_SD_EtO, PD_SD_EtM;

    // ---- Go boards and stones; the boards (also of Chinese chess) stay compressed until read
    TKZPackedImages img_bg;
    QList<QImage> imgstone_bk, imgstone_wt;
    QImage img_showbg, img_showbkstone, img_showwtstone;
    int bagnum = 0, stnnum = 0, now_shadow = 0, now_board3d = 0;
    bool is_mouseCrt = false;

    // ---- Chinese chess
    QImage CC_ChuHe, CC_HanJie;
    QList<QList<QImage>> CC_StoneList;
    QList<QImage> CC_MenuStoneList;
    int CC_NowBdImgIdx = 0, CC_NowStImgIdx = 0, CC_NowShaDow = 0, CC_Board3D = 0;

    // ---- international chess (boards also of draughts)
    QList<QList<QImage>> IC_BoardList, IC_PtStoneList, IC_3DStoneList;
    QList<QImage> IC_PtStonePngList, IC_NMStoneList, IC_MenuStoneList;
    QImage IC_3DSHADOW, IC_LTMARKDST, IC_LTMARKSRC, IC_DKMARK, IC_MOVMARK, IC_MOVMARKSRC;
    int IC_NowBdImgIdx = 0, IC_NowStImg3DIdx = 0, IC_NowStImg2DIdx = 0, IC_NowShaDow = 0;
    bool IC_IsStone3D = false, IC_StoneMove = false;

    // ---- draughts
    QImage PD_LSTMV_SRC, PD_LSTMV_DST, PD_STN_SEL, PD_STN_CMV, PD_MOUSE_PT;
    QList<QList<QImage>> PD_StnList;
    int PD_NowBDIdx = 0, PD_NowStIdx = 0;

    // ---- voice codec (the codec itself is a layer of its own; only its file steps are kept)
    bool ilbc_ini = false;
    // The unpacked codec when the user's folder could not take its file.
    QByteArray m_CodecHeld;

    // Library file of a library name ("TENROL" -> program folder + "TENROL.rcc").
    QString lib_Path(const QString &lib) const;
    // Texts of the two failures.
    static QString txt_Missing(const QString &fileName);
    static QString txt_Damaged(const QString &fileName);

private:
    // Opens a library; on failure sets the texts and answers null.
    std::unique_ptr<TTenroResLib> open_Lib(const QString &lib);
    bool read_Count(TTenroResLib &lib, const QString &libName, int id, int maxChars, int &count);
    void set_Damaged(const QString &libName);
    bool load_TextList(TTenroResLib &lib, int id, QStringList &list);
    QString cache_Dir(const QString &sub) const;
    // Writes a picture below pic_path; one that cannot be written is told (once).
    bool write_Cache(const QString &relPath, const QByteArray &bytes) const;
    void tell_CacheFailed(const QString &path) const;
    // What one step unpacks into a cache folder: every file with its size, listed in the folder
    // (list, relative to pic_path) once all were written, under the digest of the library (or
    // file) they came from (source).
    struct TUnpack
    {
        TUnpack(const QString &l, const QByteArray &s) : list(l), source(s) { }
        QString list;
        QByteArray source;
        QStringList files;
        bool whole = true;
    };
    void put_Unpacked(TUnpack &u, const QString &relPath, const QByteArray &bytes) const;
    void end_Unpack(const TUnpack &u) const;
    // Started by the launcher, what an earlier run unpacked is reused while it is whole: its list
    // is there, every file of it with its size, from the same source (a source that is gone is
    // not asked). The first run, a picture deleted, a run killed part-way or an upgraded library
    // unpack the step afresh.
    bool has_Unpacked(const QString &list, const QByteArray &source) const;
    QByteArray lib_Digest(const QString &lib) const;
    void del_Folder(const QString &sub);
    static QImage auto_Transparent(const QImage &img);
    static QList<QImage> cut_Cells(const QImage &grid, int cell, int count, int perRow);
    QList<QImage> menu_Pictures(const QList<QImage> &pieces) const;

    bool bs_Texts();
    bool bs_Icons();
    bool bs_Buttons();
    bool bs_Skins(int skinIndex);
    bool bs_Faces();
    bool mn_Icons();
    bool mn_Areas();
    bool mn_Sounds();
    bool mn_ChatFaces();
    bool mn_Flash();
    bool mn_Clubs();
    bool mn_Bets();
    bool mn_Props();
    bool mn_GameKind();
    void mn_ToolCaches();

    void build_Registry();

    ITenroResHost *m_host = nullptr;
    mutable std::atomic<bool> m_cacheTold{false};
    QSet<int> m_textLoaded;
    QHash<QString, const QImage *> m_pics;
    QHash<QString, const QList<QImage> *> m_lists;
    mutable QHash<int, QImage> m_progPng;
    // Pictures kept compressed until get_Picture first asks for them (not shown at start).
    mutable QHash<const QImage *, QByteArray> m_packed;
    qsizetype m_showBgIdx = 0;
};
