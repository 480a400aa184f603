#pragma once
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class TKZLgDlgIf;
class THallSetDic;
class TTENROQPLangDic;
class TTenroServerListDic;
struct TSkinTitlePics;

// The launcher's pictures of its own resource library (login button, input frame, marks, icons).
struct TKZResHall
{
    QString res_err_str;
    bool res_sts = true;
    QImage BtnLg_Nm, BtnLg_Hot, BtnLg_Prs, BtnLg_Dsb;
    QImage pnglg_ipdbd, pnglg_acselok, pnglg_acselno, pnglg_arr, pnglg_nt, pnglg_nt_a;
    QImage bmpbk_lgnt;
    QList<QImage> bticlst_top, bticlst_gm;
};

// The launcher's resource loader: texts, the server dictionary, skins and button pictures from
// the resource libraries of the program folder, and the faces, animations, props, icons and club
// logos into its cache folder (removed again when the loader is destroyed; the game client has a
// cache of its own). The loading steps produce data only, so the main resources may load on a
// worker thread.
class TQPResourceMIX
{
public:
    explicit TQPResourceMIX(const QString &rootPath);
    ~TQPResourceMIX();

    // TENROL: language list, server dictionary, address list, registration lists.
    bool load_LangDic(TTenroServerListDic *servers);
    // TENROS skins (the picture of skidx into skin_img), TENROBN buttons, then the hall pictures.
    bool Load_BsRes(int skidx, THallSetDic *hallset, TTENROQPLangDic *lang);
    // Reads the TENROS and TENROBN steps of Load_BsRes (skin cache files, the skin picture of
    // skidx, the buttons) of a program folder on a worker thread while the windows are built.
    // Load_BsRes of that folder and skin takes what the worker has made or is making (waiting for
    // a step under way) and does itself the steps the worker has not begun. One preload at a time.
    // holdCache: the skin cache files wait for release_BsPreload (the first window on screen).
    static void start_BsPreload(const QString &rootPath, int skidx, bool holdCache = false);
    static void release_BsPreload();
    // Ends the preload without writing its cache, waiting for its threads: they use Qt's image
    // and font readers, which must not outlive the application.
    static void stop_BsPreload();
    static bool is_BsPreloadDone();
    // Waits for the preload of this folder (its skin cache files written) and lets it go, keeping
    // what was not taken yet.
    void end_Preload();
    // Each step of the preload is free, under way or done.
    enum : int { StepFree, StepBusy, StepDone };
    // The login picture container (SQPLGMG.sds) the preload of rootPath read and checked, when it
    // has or is reading it; false leaves the reading to the caller. Given once.
    bool take_PreloadLgPic(TKZLgDlgIf &out);
    // The title-bar pictures (TENROEXE); false when the library does not open. The preload reads
    // them last; take_PreloadTitlePics gives its pictures once, false when it has not begun them.
    static bool read_TitlePics(const QString &rootPath, TSkinTitlePics &out);
    bool take_PreloadTitlePics(TSkinTitlePics &out);
    bool Load_HallRes(THallSetDic *hallset, TTENROQPLangDic *lang);
    static constexpr int MAX_FACES = 100000;
    static constexpr qint64 MAX_LOGOFILE = 64LL * 1024 * 1024;
    // User faces (TENROP), chat faces (TENROF), animations (TENROK), props (KZPTS) and icons
    // (TENROC) into the cache, in this order; stops at the first failure.
    bool Load_MnRes();
    bool mn_UsFaces();
    bool mn_ChatFaces();
    bool mn_Flash();
    bool mn_Props();
    bool mn_Icons();
    // The club logos of QXUsGrp.dat as 22 x 22 icons in the cache (after login).
    bool load_usgrplogos();
    // The pictures taken out of the libraries, in the user's cache folder.
    static QString get_CacheDir();
    QString get_SkinDir() const { return get_CacheDir() + QStringLiteral("skimg/"); }

    // The picture of a face of the cache (null when absent or the id is not a face id); without
    // an id the first face.
    QImage get_UsFace(const QString &faceid) const;
    QImage get_UsFace() const { return get_UsFace(first_facekey); }
    QString get_UsFaceDir() const { return get_CacheDir() + QStringLiteral("usfaces/"); }
    // Whether a text from outside may name a face file: [A-Za-z0-9_-]{1,64}.
    static bool is_FaceId(const QString &faceid);

    static QString get_SkinBkImgFName(int imgidx) { return QStringLiteral("kzqxskbk_%1.jpg").arg(imgidx + 1); }
    // The text of a language key of the language list.
    QString get_LangValue(const QString &key) const;

    QString res_err_str;
    bool res_sts = true;
    int qxskin_count = 0;
    QString first_facekey;
    QStringList LangDic_List, LGURL_DIC, UsAdClrIfDic_List;
    // The login's time-out of the parameter list (pmt_lgnwait, ms), bounded; 0 when not given.
    int LgnWait_Ms = 0;
    QString QXUSFaceSel_Html; // the face-selection page
    QImage skin_img;          // the chosen skin picture
    int skin_idx = 0;
    QImage BTNBKIMG_DSB, BTNBKLGTA_NM, BTNBKLGTA_HOT, BTNBKLGTA_PRS, BTNBKLGTB_NM, BTNBKLGTB_HOT, BTNBKLGTB_PRS,
        BTPTTS_HOT, BTPTTS_PRS, BTPTGM_HOT, BTPTGM_PRS;
    TKZResHall resAll_Hall;

private:
    // The preload's login picture, kept when the preload goes before it is asked for.
    std::unique_ptr<TKZLgDlgIf> pre_LgPic;
    std::unique_ptr<TSkinTitlePics> pre_TitlePics;

private:
    struct TBsPreload;
    static std::unique_ptr<TBsPreload> &bs_Preload();
    TBsPreload *my_Preload() const;
    bool bs_Skins(int skidx, TBsPreload *pre);
    bool bs_Buttons(TBsPreload *pre, QList<QImage> &b, QString &err);

    QString m_root;
};

// The lines of UTF-8 text (a byte-order mark dropped, line ends of both kinds).
QStringList qp_TextLines(const QByteArray &bytes);
