#include "CQPResourceMIX.h"
#include "CTenroSaveFile.h"
#include "CTenroUserDirs.h"
#include "CTenroImageRead.h"
#include "CKZLgDlgIf.h"
#include "CHallSetDic.h"
#include "CTenroServerListDic.h"
#include "CTENROQPLangDic.h"
#include "CTenroResLib.h"

#include "CTenroUiEnv.h"
#include "CTenroUtils.h"
#include "IResources.h"

#include <QBuffer>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <iterator>
#include <mutex>
#include <thread>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QtEndian>

namespace {
const QString RC = QStringLiteral("RCDATA");
const QString PNG = QStringLiteral("PNG");

std::unique_ptr<TTenroResLib> openLib(const QString &root, const QString &name, QString &err)
{
    const QString file = name + QStringLiteral(".rcc");
    TTenroResLib::TOpenResult why = TTenroResLib::rlOk;
    auto lib = TTenroResLib::open(root + file, &why);
    if (!lib)
        err = why == TTenroResLib::rlDamaged ? file + QStringLiteral("文件损坏!")
                                             : QStringLiteral("文件 %1 没有找到!").arg(file);
    return lib;
}

// A file of the cache, which is made again at every start: one already holding these bytes is
// left alone, another is written through a temporary file (never half a file under its name) but
// not synced to disk, which made the writing the slowest step before the login dialog.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile old(path);
    if (old.size() == bytes.size() && old.open(QIODevice::ReadOnly) && old.readAll() == bytes)
        return true;
    old.close();
    return TTenroSaveFile::write_Whole(path, bytes, nullptr, {}, TTenroSaveFile::NotSynced);
}

// A cache folder that cannot be written (read-only, full) fails every picture of the run: the
// first failure is told, from whichever thread writes it.
bool saveFile(const QString &path, const QByteArray &bytes)
{
    static std::atomic<bool> told{false};
    if (writeFile(path, bytes))
        return true;
    if (!told.exchange(true))
        TTenroUserDirs::tell_SaveFailed(QStringLiteral("图片"), path);
    return false;
}

QImage pngOf(const TTenroResLib &lib, int id)
{
    return TTenroImageRead::decode(lib.get_Data(PNG, id), "PNG");
}
} // namespace

bool TQPResourceMIX::is_FaceId(const QString &faceid)
{
    if (faceid.isEmpty() || faceid.size() > 64)
        return false;
    for (QChar c : faceid) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_' || u == '-'))
            return false;
    }
    return true;
}

QImage TQPResourceMIX::get_UsFace(const QString &faceid) const
{
    if (!is_FaceId(faceid))
        return {};
    QImage img;
    img.load(get_UsFaceDir() + faceid + QStringLiteral(".png"), "PNG");
    return img;
}

QStringList qp_TextLines(const QByteArray &bytes)
{
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// What the preload worker makes. Each step is done once, by the thread that claims it first; the
// other thread takes its result, waiting for it while it is under way.
struct TQPResourceMIX::TBsPreload
{
    std::thread worker, fonts;
    std::atomic<int> skins{StepFree}, buttons{StepFree}, lgpic_step{StepFree}, titles_step{StepFree};
    std::atomic<bool> finished{false}, cache_go{true}, dropped{false};
    QString root;
    int skidx = 0;
    bool skins_ok = false, buttons_ok = false;
    int count = 0, skin_idx = 0;
    QImage skin_img;
    QList<QByteArray> skin_files; // for the cache, from whichever thread read the skins
    QList<QImage> buttons_read;
    TKZLgDlgIf lgpic;
    bool lgpic_taken = false, titles_ok = false, titles_taken = false; // taken: main thread only
    TSkinTitlePics titles;
    // Lets the worker write the skin cache.
    void go_Cache();
    ~TBsPreload()
    {
        go_Cache();
        if (worker.joinable())
            worker.join();
        if (fonts.joinable())
            fonts.join();
    }
};

namespace {
const int ButtonIds[] = {11001, 11006, 11007, 11008, 11010, 11011, 11012, 5001, 5002, 5010, 5011};

// True for the thread that gets to do the step.
bool claimStep(std::atomic<int> &step)
{
    int free = TQPResourceMIX::StepFree;
    return step.compare_exchange_strong(free, TQPResourceMIX::StepBusy, std::memory_order_acq_rel);
}

// Waits block without spinning: the atomics' own waiting yields the processor first, and with
// the other loaders running, a thread that yields may get it back only a time slice later.
std::mutex stepMx;
std::condition_variable stepCv;

void endStep(std::atomic<int> &step)
{
    {
        const std::lock_guard<std::mutex> hold(stepMx);
        step.store(TQPResourceMIX::StepDone, std::memory_order_release);
    }
    stepCv.notify_all();
}

void waitStep(std::atomic<int> &step)
{
    std::unique_lock<std::mutex> hold(stepMx);
    stepCv.wait(hold, [&step] { return step.load(std::memory_order_acquire) == TQPResourceMIX::StepDone; });
}

// False when the caller has claimed the step; true once the other thread has done it.
bool takenByOther(std::atomic<int> &step)
{
    if (claimStep(step))
        return false;
    waitStep(step);
    return true;
}

// True when the worker has made what the step gives and it has not been taken yet. A step the
// worker had not begun is left to the caller and counts as taken.
bool toTake(std::atomic<int> &step, bool &taken)
{
    if (takenByOther(step))
        return !taken;
    taken = true;
    endStep(step);
    return false;
}

// The TENROS step: every skin into the cache folder (unless !write; into keep instead when
// given), the picture of skidx (the first when skidx is out of range) decoded. Data only, for
// either thread; err is set when the library does not open.
struct TSkinsRead
{
    bool ok = false;
    int count = 0, idx = 0;
    QImage img;
};
TSkinsRead readSkins(const QString &root, const QString &skinDir, int skidx, QString &err, bool write = true,
                     QList<QByteArray> *keep = nullptr)
{
    TSkinsRead r;
    auto lib = openLib(root, QStringLiteral("TENROS"), err);
    if (!lib)
        return r;
    bool ok = false;
    r.count = lib->get_String(2000).left(3).trimmed().toInt(&ok);
    if (!ok || r.count <= 0)
        return r;
    r.idx = skidx >= 0 && skidx < r.count ? skidx : 0;
    QDir().mkpath(skinDir);
    for (int i = 0; i < r.count; ++i) {
        const QByteArray jpg = lib->get_Data(RC, 2001 + i);
        if (jpg.isNull())
            return r;
        if (keep)
            keep->append(jpg);
        else if (write)
            saveFile(skinDir + TQPResourceMIX::get_SkinBkImgFName(i), jpg);
        if (i == r.idx)
            r.img = TTenroImageRead::decode(jpg, "JPEG");
    }
    r.ok = true;
    return r;
}

// The TENROBN step: the button pictures in the order of ButtonIds.
bool readButtons(const QString &root, QList<QImage> &b, QString &err)
{
    auto lib = openLib(root, QStringLiteral("TENROBN"), err);
    if (!lib)
        return false;
    for (int id : ButtonIds)
        b << pngOf(*lib, id);
    return true;
}
} // namespace

// The one preload of the process (main thread only).
std::unique_ptr<TQPResourceMIX::TBsPreload> &TQPResourceMIX::bs_Preload()
{
    static std::unique_ptr<TBsPreload> pre;
    return pre;
}

TQPResourceMIX::TBsPreload *TQPResourceMIX::my_Preload() const
{
    return bs_Preload() && bs_Preload()->root == m_root ? bs_Preload().get() : nullptr;
}

void TQPResourceMIX::release_BsPreload()
{
    if (bs_Preload())
        bs_Preload()->go_Cache();
}

void TQPResourceMIX::stop_BsPreload()
{
    if (!bs_Preload())
        return;
    bs_Preload()->dropped.store(true, std::memory_order_release);
    bs_Preload().reset();
}

void TQPResourceMIX::end_Preload()
{
    TBsPreload *pre = my_Preload();
    if (!pre)
        return;
    pre->go_Cache();
    pre->worker.join();
    if (pre->fonts.joinable())
        pre->fonts.join();
    // What was not asked for yet stays for its first asking.
    if (pre->lgpic_step.load() == StepDone && !pre->lgpic_taken)
        pre_LgPic = std::make_unique<TKZLgDlgIf>(std::move(pre->lgpic));
    if (pre->titles_step.load() == StepDone && pre->titles_ok && !pre->titles_taken)
        pre_TitlePics = std::make_unique<TSkinTitlePics>(std::move(pre->titles));
    bs_Preload().reset();
}

QString TQPResourceMIX::get_CacheDir()
{
    return TTenroUserDirs::cache() + QStringLiteral("tenro_other/");
}

TQPResourceMIX::TQPResourceMIX(const QString &rootPath) : m_root(rootPath)
{
    if (!m_root.endsWith(QLatin1Char('/')))
        m_root += QLatin1Char('/');
    QDir().mkpath(get_UsFaceDir());
    QDir().mkpath(get_SkinDir());
}

TQPResourceMIX::~TQPResourceMIX()
{
    // A preload of this folder writes into the cache: it ends first.
    if (my_Preload())
        bs_Preload().reset();
    // The cache is filled again at every start. It is the launcher's own: the game client keeps
    // its files in a folder of its own, which may be in use while the launcher ends.
    QDir(get_CacheDir()).removeRecursively();
}

QString TQPResourceMIX::get_LangValue(const QString &key) const
{
    return qp_ListValue(LangDic_List, key);
}

bool TQPResourceMIX::load_LangDic(TTenroServerListDic *servers)
{
    res_sts = false;
    auto lib = openLib(m_root, QStringLiteral("TENROL"), res_err_str);
    if (!lib)
        return false;
    const QByteArray lang = lib->get_Data(RC, 100);
    if (lang.isNull())
        return false;
    LangDic_List = qp_TextLines(lang);
    const QByteArray srv = lib->get_Data(RC, 200);
    if (srv.isNull())
        return false;
    const QStringList srvList = qp_TextLines(srv);
    if (servers)
        servers->ini_ServerList(srvList);
    const QByteArray urls = lib->get_Data(RC, 800);
    if (urls.isNull())
        return false;
    LGURL_DIC = qp_TextLines(urls);
    const QByteArray regs = lib->get_Data(RC, 910);
    if (regs.isNull())
        return false;
    UsAdClrIfDic_List = qp_TextLines(regs);
    const QByteArray page = lib->get_Data(RC, 900);
    if (page.isNull())
        return false;
    QXUSFaceSel_Html = TTenroUtils::decode_FileTextLoose(page).replace(QStringLiteral("%1%"), get_UsFaceDir());
    // Of the parameter list the launcher needs the login's time-out alone; the list is optional.
    bool ok = false;
    const int wait = qp_ListValue(qp_TextLines(lib->get_Data(RC, 500)), QStringLiteral("pmt_lgnwait")).toInt(&ok);
    LgnWait_Ms = ok ? std::clamp(wait, 1000, 600000) : 0;
    res_sts = true;
    return true;
}

void TQPResourceMIX::TBsPreload::go_Cache()
{
    {
        const std::lock_guard<std::mutex> hold(stepMx);
        cache_go.store(true, std::memory_order_release);
    }
    stepCv.notify_all();
}

void TQPResourceMIX::start_BsPreload(const QString &rootPath, int skidx, bool holdCache)
{
    std::unique_ptr<TBsPreload> &held = bs_Preload();
    held.reset();
    auto pre = std::make_unique<TBsPreload>();
    pre->root = rootPath.endsWith(QLatin1Char('/')) ? rootPath : rootPath + QLatin1Char('/');
    pre->skidx = skidx;
    pre->cache_go.store(!holdCache);
    TBsPreload *p = pre.get();
    const QString root = pre->root;
    // The login picture, by whichever thread comes to it first.
    const auto lgpic = [p, root] {
        if (claimStep(p->lgpic_step)) {
            if (p->lgpic.doChk_RsFile(root + QStringLiteral("SQPLGMG.sds")))
                p->lgpic.fit_Pic();
            endStep(p->lgpic_step);
        }
    };
    p->worker = std::thread([p, root, lgpic] {
        // A loader of its own: nothing of the main thread's is touched here. The buttons come
        // first (the main thread asks for them first and would read them itself otherwise), then
        // the skin; the login picture is the font thread's once it has read the fonts.
        QString err;
        const QString skinDir = get_CacheDir() + QStringLiteral("skimg/");
        if (claimStep(p->buttons)) {
            p->buttons_ok = readButtons(root, p->buttons_read, err);
            endStep(p->buttons);
        }
        if (claimStep(p->skins)) {
            const TSkinsRead r = readSkins(root, skinDir, p->skidx, err, false, &p->skin_files);
            p->skins_ok = r.ok;
            p->count = r.count;
            p->skin_idx = r.idx;
            p->skin_img = r.img;
            endStep(p->skins);
        }
        lgpic();
        if (claimStep(p->titles_step)) {
            p->titles_ok = read_TitlePics(root, p->titles);
            endStep(p->titles_step);
        }
        // The skin cache is for the settings dialog: written once the start-up has what it needs,
        // and when held, once the program's first window is on screen.
        {
            std::unique_lock<std::mutex> hold(stepMx);
            stepCv.wait(hold, [p] { return p->cache_go.load(std::memory_order_acquire); });
        }
        waitStep(p->skins);
        if (p->skins_ok && !p->dropped.load(std::memory_order_acquire))
            for (int i = 0; i < p->skin_files.size(); ++i)
                saveFile(skinDir + get_SkinBkImgFName(i), p->skin_files.at(i));
        p->finished.store(true, std::memory_order_release);
    });
    // The font list (the font configuration's set-up, several milliseconds) is read beside the
    // building of the windows: their first text waits for it only while it is not ready.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        p->fonts = std::thread([lgpic] {
            QFontDatabase::families();
            lgpic();
        });
    held = std::move(pre);
}

bool TQPResourceMIX::is_BsPreloadDone()
{
    const std::unique_ptr<TBsPreload> &held = bs_Preload();
    return held && held->finished.load(std::memory_order_acquire);
}

bool TQPResourceMIX::take_PreloadLgPic(TKZLgDlgIf &out)
{
    if (pre_LgPic) {
        out = std::move(*pre_LgPic);
        pre_LgPic.reset();
        return true;
    }
    TBsPreload *pre = my_Preload();
    if (!pre || !toTake(pre->lgpic_step, pre->lgpic_taken))
        return false;
    pre->lgpic_taken = true;
    out = std::move(pre->lgpic);
    return true;
}

bool TQPResourceMIX::read_TitlePics(const QString &rootPath, TSkinTitlePics &out)
{
    const auto exe = TTenroResLib::open(rootPath + QStringLiteral("TENROEXE.rcc"));
    if (!exe)
        return false;
    const std::pair<QImage *, int> want[] = {{&out.pmin, TTitleResId::MIN_NM},     {&out.pminps, TTitleResId::MIN_PS},
                                             {&out.pnm, TTitleResId::MAX_NM},      {&out.pnmps, TTitleResId::MAX_PS},
                                             {&out.pmax, TTitleResId::RST_NM},     {&out.pmaxps, TTitleResId::RST_PS},
                                             {&out.pcls, TTitleResId::CLOSE_NM},   {&out.pclsps, TTitleResId::CLOSE_PS},
                                             {&out.icimg, TTitleResId::TITLE_ICON}};
    for (const auto &[img, id] : want)
        *img = TTenroImageRead::decode(exe->get_Data(QStringLiteral("PNG"), id), "PNG");
    return true;
}

bool TQPResourceMIX::take_PreloadTitlePics(TSkinTitlePics &out)
{
    if (pre_TitlePics) {
        out = std::move(*pre_TitlePics);
        pre_TitlePics.reset();
        return true;
    }
    TBsPreload *pre = my_Preload();
    if (!pre || !toTake(pre->titles_step, pre->titles_taken) || !pre->titles_ok)
        return false;
    pre->titles_taken = true;
    out = std::move(pre->titles);
    return true;
}

bool TQPResourceMIX::bs_Skins(int skidx, TBsPreload *pre)
{
    TSkinsRead r;
    const bool theirs = pre && takenByOther(pre->skins);
    if (theirs && pre->skins_ok && pre->skidx == skidx) {
        r.ok = true;
        r.count = pre->count;
        r.idx = pre->skin_idx;
        r.img = pre->skin_img;
    } else if (pre && !theirs) {
        // Before the worker: read here and leave it the cache files to write (it waits for the
        // step to end, however it ends).
        r = readSkins(m_root, get_SkinDir(), skidx, res_err_str, false, &pre->skin_files);
        pre->skins_ok = r.ok;
        endStep(pre->skins);
    } else {
        // Without a worker, or with one that read another skin or failed (read again for its
        // error text): the cache files are written here unless the worker has them.
        r = readSkins(m_root, get_SkinDir(), skidx, res_err_str, !(theirs && pre->skins_ok));
    }
    if (r.count > 0)
        qxskin_count = r.count;
    if (!r.ok)
        return false;
    skin_idx = r.idx;
    skin_img = r.img;
    return true;
}

bool TQPResourceMIX::bs_Buttons(TBsPreload *pre, QList<QImage> &b, QString &err)
{
    if (pre && takenByOther(pre->buttons) && pre->buttons_ok) {
        b = pre->buttons_read;
        return true;
    }
    // Read here (again, for its error text, when the worker failed).
    const bool ok = readButtons(m_root, b, err);
    if (pre)
        endStep(pre->buttons);
    return ok;
}

bool TQPResourceMIX::Load_BsRes(int skidx, THallSetDic *hallset, TTENROQPLangDic *lang)
{
    res_sts = false;
    TBsPreload *pre = my_Preload();
    // Whatever the worker has not begun is read here; a failure is told in the order of the
    // steps, skins first.
    QList<QImage> b;
    QString btnErr;
    const bool btnOk = bs_Buttons(pre, b, btnErr);
    if (!bs_Skins(skidx, pre))
        return false;
    if (!btnOk) {
        res_err_str = btnErr;
        return false;
    }
    QImage *const to[] = {&BTNBKIMG_DSB,  &BTNBKLGTA_NM, &BTNBKLGTA_HOT, &BTNBKLGTA_PRS, &BTNBKLGTB_NM, &BTNBKLGTB_HOT,
                          &BTNBKLGTB_PRS, &BTPTTS_HOT,   &BTPTTS_PRS,    &BTPTGM_HOT,    &BTPTGM_PRS};
    for (int i = 0; i < int(std::size(to)); ++i)
        *to[i] = b.value(i);
    // A preload of this folder serves one loading; once finished it goes.
    if (pre && is_BsPreloadDone())
        end_Preload();
    res_sts = true;
    if (!Load_HallRes(hallset, lang)) {
        res_err_str = resAll_Hall.res_err_str;
        return false;
    }
    return true;
}

bool TQPResourceMIX::Load_HallRes(THallSetDic *hallset, TTENROQPLangDic *lang)
{
    TKZResHall &h = resAll_Hall;
    h.res_sts = false;
    auto lib = openLib(m_root, QStringLiteral("KZQPPT"), h.res_err_str);
    if (!lib) {
        res_sts = false;
        return false;
    }
    const QByteArray set = lib->get_Data(RC, 100), texts = lib->get_Data(RC, 101);
    if (set.isNull() || texts.isNull()) {
        res_sts = false;
        return false;
    }
    const QStringList setList = qp_TextLines(set), textList = qp_TextLines(texts);
    if (hallset)
        hallset->ini_HallSetList(&setList);
    if (lang)
        lang->ini_LangList(&textList);
    // The pictures are optional: the windows draw plain controls where one is absent.
    h.BtnLg_Nm = pngOf(*lib, 1001);
    h.BtnLg_Hot = pngOf(*lib, 1002);
    h.BtnLg_Prs = pngOf(*lib, 1003);
    h.BtnLg_Dsb = pngOf(*lib, 1004);
    h.pnglg_ipdbd = pngOf(*lib, 1101);
    h.pnglg_acselok = pngOf(*lib, 1102);
    h.pnglg_acselno = pngOf(*lib, 1103);
    h.pnglg_arr = pngOf(*lib, 1104);
    h.bmpbk_lgnt = TTenroImageRead::decode(lib->get_Data(RC, 1105), "JPEG");
    h.pnglg_nt = pngOf(*lib, 1106);
    h.pnglg_nt_a = pngOf(*lib, 1107);
    h.bticlst_top.clear();
    h.bticlst_gm.clear();
    const int ntop = hallset ? hallset->icct_top : 6, ngm = hallset ? hallset->icct_gm : 5;
    for (int k = 1; k <= ntop; ++k)
        h.bticlst_top << pngOf(*lib, 1200 + k);
    for (int k = 1; k <= ngm; ++k)
        h.bticlst_gm << pngOf(*lib, 2000 + k);
    h.res_sts = true;
    res_sts = true;
    return true;
}

bool TQPResourceMIX::Load_MnRes()
{
    return mn_UsFaces() && mn_ChatFaces() && mn_Flash() && mn_Props() && mn_Icons();
}

namespace CQPResourceMIX {
// A count of a string resource: a decimal number of at most maxChars characters in 0 ... maxVal.
bool readCount(const TTenroResLib &lib, int id, int maxChars, int maxVal, int &n)
{
    bool ok = false;
    n = lib.get_String(id).left(maxChars).trimmed().toInt(&ok);
    return ok && n >= 0 && n <= maxVal;
}

QString damaged(const QString &lib)
{
    return lib + QStringLiteral(".rcc文件损坏!");
}
} // namespace CQPResourceMIX

bool TQPResourceMIX::mn_UsFaces()
{
    res_sts = false;
    auto lib = openLib(m_root, QStringLiteral("TENROP"), res_err_str);
    if (!lib)
        return false;
    int n = 0;
    if (!CQPResourceMIX::readCount(*lib, 100, 8, MAX_FACES, n) || n <= 0)
        return false;
    const QString dir = get_UsFaceDir();
    QDir().mkpath(dir);
    first_facekey.clear();
    for (int i = 0; i < n; ++i) {
        const QString key = lib->get_String(101 + i).trimmed();
        const QByteArray png = lib->get_Data(PNG, 1001 + i);
        // A face key becomes a file name: nothing but a plain id, and the picture must be there.
        if (!is_FaceId(key) || png.isNull()) {
            res_err_str = CQPResourceMIX::damaged(QStringLiteral("TENROP"));
            return false;
        }
        saveFile(dir + key + QStringLiteral(".png"), png);
        if (i == 0)
            first_facekey = key;
    }
    res_sts = true;
    return true;
}

bool TQPResourceMIX::mn_ChatFaces()
{
    res_sts = false;
    auto lib = openLib(m_root, QStringLiteral("TENROF"), res_err_str);
    if (!lib)
        return false;
    const QString dir = get_CacheDir() + QStringLiteral("faces/");
    QDir().mkpath(dir);
    int g = 0;
    if (!CQPResourceMIX::readCount(*lib, 100, 8, 99, g)) {
        res_err_str = CQPResourceMIX::damaged(QStringLiteral("TENROF"));
        return false;
    }
    for (int c = 0; c < g; ++c) {
        int m = 0;
        if (!CQPResourceMIX::readCount(*lib, 201 + c, 8, 99, m)) {
            res_err_str = CQPResourceMIX::damaged(QStringLiteral("TENROF"));
            return false;
        }
        for (int k = 0; k < m; ++k) {
            const int id = 1100 + 100 * c + k;
            const QByteArray gif = lib->get_Data(RC, id);
            if (gif.isNull())
                return false;
            saveFile(dir + QString::number(id) + QStringLiteral(".gif"), gif);
        }
    }
    res_sts = true;
    return true;
}

bool TQPResourceMIX::mn_Flash()
{
    res_sts = false;
    auto lib = openLib(m_root, QStringLiteral("TENROK"), res_err_str);
    if (!lib)
        return false;
    const QString dir = get_CacheDir() + QStringLiteral("flash/");
    QDir().mkpath(dir);
    static const char *const names[7] = {"bkwin.swf",  "wtwin.swf",  "rdwin.swf", "bkfail.swf",
                                         "wtfail.swf", "rdfail.swf", "he.swf"};
    for (int i = 0; i < 7; ++i) {
        const QByteArray anim = lib->get_Data(RC, 1001 + i);
        if (anim.isNull())
            return false;
        saveFile(dir + QLatin1String(names[i]), anim);
    }
    res_sts = true;
    return true;
}

bool TQPResourceMIX::mn_Props()
{
    res_sts = false;
    auto lib = openLib(m_root, QStringLiteral("KZPTS"), res_err_str);
    if (!lib)
        return false;
    const QByteArray list = lib->get_Data(RC, 30010);
    if (list.isNull())
        return false;
    const QString dir = get_CacheDir() + QStringLiteral("props/");
    QDir().mkpath(dir);
    for (const QString &line : qp_TextLines(list)) {
        bool ok = false;
        const int n = line.trimmed().toInt(&ok);
        if (!ok)
            continue;
        const QByteArray pic = lib->get_Data(PNG, n);
        if (!pic.isNull())
            saveFile(dir + QString::number(n) + QStringLiteral(".png"), pic);
    }
    res_sts = true;
    return true;
}

bool TQPResourceMIX::mn_Icons()
{
    res_sts = false;
    auto lib = openLib(m_root, QStringLiteral("TENROC"), res_err_str);
    if (!lib)
        return false;
    const QString dir = get_CacheDir() + QStringLiteral("faces/");
    QDir().mkpath(dir);
    static const char *const icons[4] = {"bt_stp.png", "bt_htp.png", "bt_cod.png", "bt_max.png"};
    for (int i = 0; i < 4; ++i) {
        const QByteArray png = lib->get_Data(PNG, 12050 + i);
        if (!png.isNull())
            saveFile(dir + QLatin1String(icons[i]), png);
    }
    for (int i = 0; i < 3; ++i) {
        const QByteArray gif = lib->get_Data(RC, 7002 + i);
        if (gif.isNull())
            return false;
        saveFile(dir + QStringLiteral("gmnt_%1.gif").arg(i + 1), gif);
    }
    res_sts = true;
    return true;
}

bool TQPResourceMIX::load_usgrplogos()
{
    res_sts = false;
    const QString name = QStringLiteral("QXUsGrp.dat");
    QFile f(m_root + name);
    if (!f.exists()) {
        res_err_str = name + QStringLiteral(" 没有找到!");
        return false;
    }
    const auto bad = [&] {
        res_err_str = name + QStringLiteral("文件损坏!");
        return false;
    };
    if (f.size() > MAX_LOGOFILE || !f.open(QIODevice::ReadOnly))
        return bad();
    const QByteArray data = f.readAll();
    if (data.size() < 100)
        return bad();
    const auto *d = reinterpret_cast<const uchar *>(data.constData());
    // Lengths come from the file: each is checked against what remains before it is used.
    const quint64 len = qFromBigEndian<quint32>(d + 4);
    if (len > quint64(data.size()) - 12)
        return bad();
    const quint32 n = qFromBigEndian<quint32>(d + 8 + len);
    const QByteArray bmp = data.mid(qsizetype(12 + len));
    if (bmp.size() < 6 || !bmp.startsWith("BM")
        || qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(bmp.constData()) + 2) > quint32(bmp.size()))
        return bad();
    const QImage grid = TTenroImageRead::decode(bmp, "BMP");
    if (grid.isNull())
        return bad();
    constexpr int cell = 24, perRow = 30;
    const quint64 cells = quint64(std::min(grid.width() / cell, perRow)) * quint64(grid.height() / cell);
    if (n > cells)
        return bad();
    const QString dir = get_CacheDir() + QStringLiteral("usicon/");
    QDir().mkpath(dir);
    saveFile(get_CacheDir() + QStringLiteral("grpdsc_temp.ini"), data.mid(8, qsizetype(len)));
    for (quint32 j = 0; j < n; ++j) {
        QImage logo = grid.copy(int(j % perRow) * cell, int(j / perRow) * cell, cell, cell)
                          .convertToFormat(QImage::Format_ARGB32);
        // The corner's colour is the transparent one.
        const QRgb key = logo.pixel(0, 0);
        for (int y = 0; y < cell; ++y)
            for (int x = 0; x < cell; ++x)
                if (logo.pixel(x, y) == key)
                    logo.setPixel(x, y, qRgba(0, 0, 0, 0));
        QImage icon(22, 22, QImage::Format_RGB32);
        icon.fill(Qt::white);
        {
            QPainter p(&icon);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRect(2, 2, 18, 18), logo);
        }
        QByteArray bytes;
        QBuffer b(&bytes);
        b.open(QIODevice::WriteOnly);
        icon.save(&b, "BMP");
        saveFile(dir + QStringLiteral("%1.bmp").arg(j), bytes);
    }
    res_sts = true;
    return true;
}
