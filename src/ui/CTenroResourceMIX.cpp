#include "CTenroResourceMIX.h"
#include "CTenroSaveFile.h"
#include "CTenroUserDirs.h"
#include "CTenroImageRead.h"

#include "CDlgUsFaceSel.h"
#include "CTenroResLib.h"
#include "ITenroResHost.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QThread>
#include <QCoreApplication>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
const char *const CacheDirs[] = {"other/",       "other/faces/", "other/usfaces/", "other/skimg/",
                                 "other/flash/", "other/props/", "other/usicon/"};
}

TTenroResourceMIX::TTenroResourceMIX(const QString &rootPath, int gmType, bool sfDefault, ITenroResHost *host)
    : file_path(rootPath), PT_SF_DEFAULT(sfDefault), PT_GM_TYPE(gmType), m_host(host)
{
    if (!file_path.isEmpty() && !file_path.endsWith(QLatin1Char('/')))
        file_path += QLatin1Char('/');
    pic_path = TTenroUserDirs::pictures(file_path);
    for (const char *d : CacheDirs)
        QDir().mkpath(pic_path + QLatin1String(d)); // errors ignored
    build_Registry();
}

TTenroResourceMIX::~TTenroResourceMIX()
{
    // The unpacked codec file lives only while the program runs.
    QFile::remove(file_path + QStringLiteral("TENROSR.dat"));
}

QString TTenroResourceMIX::lib_Path(const QString &lib) const
{
    // The root is the user's folder in the game client: the libraries ship in the program folder.
    return TTenroUserDirs::shipped(file_path, lib + QStringLiteral(".rcc"));
}

QString TTenroResourceMIX::txt_Missing(const QString &fileName)
{
    return QStringLiteral("文件 ") + fileName + QStringLiteral(" 没有找到!");
}

QString TTenroResourceMIX::txt_Damaged(const QString &fileName)
{
    return fileName + QStringLiteral("文件损坏!");
}

std::unique_ptr<TTenroResLib> TTenroResourceMIX::open_Lib(const QString &lib)
{
    TTenroResLib::TOpenResult why = TTenroResLib::rlOk;
    auto out = TTenroResLib::open(lib_Path(lib), &why);
    if (!out) {
        res_OK = false;
        res_err_str = why == TTenroResLib::rlMissing ? txt_Missing(lib + QStringLiteral(".rcc"))
                                                     : txt_Damaged(lib + QStringLiteral(".rcc"));
    }
    return out;
}

void TTenroResourceMIX::set_Damaged(const QString &libName)
{
    res_OK = false;
    res_err_str = txt_Damaged(libName + QStringLiteral(".rcc"));
}

// A count is decimal text in a string entry of limited length. A count that is not a number
// means a damaged library; the step then fails with that text instead of throwing.
bool TTenroResourceMIX::read_Count(TTenroResLib &lib, const QString &libName, int id, int maxChars, int &count)
{
    const QString text = lib.get_String(id).left(maxChars).trimmed();
    bool ok = false;
    count = text.toInt(&ok);
    if (!ok) {
        set_Damaged(libName);
        return false;
    }
    return true;
}

bool TTenroResourceMIX::load_TextList(TTenroResLib &lib, int id, QStringList &list)
{
    list.clear();
    const QByteArray bytes = lib.get_Data(QStringLiteral("RCDATA"), id);
    if (bytes.isNull())
        return false;
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    list = text.split(QLatin1Char('\n'));
    for (QString &line : list) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    if (!list.isEmpty() && list.last().isEmpty())
        list.removeLast();
    m_textLoaded.insert(id);
    return true;
}

QString TTenroResourceMIX::cache_Dir(const QString &sub) const
{
    return pic_path + sub;
}

bool TTenroResourceMIX::write_Cache(const QString &relPath, const QByteArray &bytes) const
{
    const QString path = pic_path + relPath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (TTenroSaveFile::write_Whole(path, bytes))
        return true;
    tell_CacheFailed(path);
    return false;
}

void TTenroResourceMIX::tell_CacheFailed(const QString &path) const
{
    // A folder that cannot be written fails every picture: the first one is enough.
    if (!m_cacheTold.exchange(true))
        TTenroUserDirs::tell_SaveFailed(QStringLiteral("图片"), path);
}

void TTenroResourceMIX::put_Unpacked(TUnpack &u, const QString &relPath, const QByteArray &bytes) const
{
    if (write_Cache(relPath, bytes))
        u.files << QString::number(bytes.size()) + QLatin1Char(' ') + relPath;
    else
        u.whole = false;
}

void TTenroResourceMIX::end_Unpack(const TUnpack &u) const
{
    const QString path = pic_path + u.list;
    if (!u.whole || u.files.isEmpty()) {
        QFile::remove(path);
        return;
    }
    write_Cache(u.list, u.source.toHex() + '\n' + u.files.join(QLatin1Char('\n')).toUtf8() + '\n');
}

bool TTenroResourceMIX::has_Unpacked(const QString &list, const QByteArray &source) const
{
    if (!PT_SF_DEFAULT)
        return false;
    QFile f(pic_path + list);
    constexpr qint64 MaxList = 4 * 1024 * 1024;
    if (f.size() > MaxList || !f.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = f.readAll().split('\n');
    if (lines.isEmpty() || (!source.isEmpty() && lines.first() != source.toHex()))
        return false;
    int files = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        const qsizetype gap = lines[i].indexOf(' ');
        bool ok = false;
        const qint64 size = lines[i].left(gap).toLongLong(&ok);
        const QFileInfo fi(pic_path + QString::fromUtf8(lines[i].mid(gap + 1)));
        if (gap <= 0 || !ok || !fi.isFile() || fi.size() != size)
            return false;
        ++files;
    }
    return files > 0;
}

QByteArray TTenroResourceMIX::lib_Digest(const QString &lib) const
{
    return TTenroResLib::read_Digest(lib_Path(lib));
}

void TTenroResourceMIX::del_Folder(const QString &sub)
{
    QDir d(cache_Dir(sub));
    if (!d.exists())
        return;
    for (const QString &f : d.entryList(QDir::Files | QDir::Hidden | QDir::System))
        d.remove(f);
    QDir().rmdir(d.absolutePath());
}

void TTenroResourceMIX::del_faces()
{
    del_Folder(QStringLiteral("other/faces/"));
}
void TTenroResourceMIX::del_usfaces()
{
    del_Folder(QStringLiteral("other/usfaces/"));
}
void TTenroResourceMIX::del_skins()
{
    del_Folder(QStringLiteral("other/skimg/"));
}
void TTenroResourceMIX::del_flash()
{
    del_Folder(QStringLiteral("other/flash/"));
}
void TTenroResourceMIX::del_uswebicon()
{
    del_Folder(QStringLiteral("other/usicon/"));
}
void TTenroResourceMIX::clr_PrpsRes()
{
    del_Folder(QStringLiteral("other/props/"));
}

void TTenroResourceMIX::del_GrpIniFile()
{
    if (QDir(cache_Dir(QStringLiteral("other/"))).exists())
        QFile::remove(cache_Dir(QStringLiteral("other/grpdsc_temp.ini")));
}

// ---------------------------------------------------------------- pictures

QImage TTenroResourceMIX::auto_Transparent(const QImage &src)
{
    // The automatic transparent colour is the bottom-left pixel's.
    if (src.isNull())
        return src;
    QImage img = src.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = img.pixel(0, img.height() - 1) | 0xff000000u;
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if ((line[x] | 0xff000000u) == key)
                line[x] = 0;
        }
    }
    return img;
}

QList<QImage> TTenroResourceMIX::cut_Cells(const QImage &grid, int cell, int count, int perRow)
{
    QList<QImage> out;
    for (int j = 0; j < count; ++j) {
        const QRect r(cell * (j % perRow), cell * (j / perRow), cell, cell);
        // Cells outside the picture come out transparent rather than reading past it.
        QImage c(cell, cell, QImage::Format_ARGB32);
        c.fill(Qt::transparent);
        if (grid.rect().intersects(r)) {
            QPainter p(&c);
            p.drawImage(QPoint(0, 0), grid, r);
        }
        out.append(auto_Transparent(c));
    }
    return out;
}

QList<QImage> TTenroResourceMIX::menu_Pictures(const QList<QImage> &pieces) const
{
    QList<QImage> out;
    for (const QImage &pc : pieces) {
        const int s = ImgList_ImgSize;
        QImage img(s, s, QImage::Format_ARGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.setRenderHint(QPainter::Antialiasing);
            p.drawImage(QRect(0, 0, s, s), pc);
        }
        // White is the transparent colour of these bitmaps.
        for (int y = 0; y < s; ++y) {
            auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
            for (int x = 0; x < s; ++x)
                if ((line[x] & 0xffffffu) == 0xffffffu)
                    line[x] = 0;
        }
        out.append(img);
    }
    return out;
}

QImage TTenroResourceMIX::trsTPngToGdipGrpcs(const QImage &png)
{
    return png.isNull() ? QImage() : png.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage TTenroResourceMIX::trsTPicToGdipGrpcs(const QImage &pic)
{
    return trsTPngToGdipGrpcs(pic);
}
QImage TTenroResourceMIX::trsTBmpToGdipGrpcs(const QImage &bmp)
{
    return trsTPngToGdipGrpcs(bmp);
}
QImage TTenroResourceMIX::trsTBmpToGdipGrpcs_Bmp(const QImage &bmp)
{
    return trsTPngToGdipGrpcs(bmp);
}
QImage TTenroResourceMIX::trsTPngToGdipGrpcs_Bmp(const QImage &png)
{
    return trsTPngToGdipGrpcs(png);
}

QString TTenroResourceMIX::get_SkinBkImgFName(int index)
{
    return QStringLiteral("kzqxskbk_") + QString::number(index + 1) + QStringLiteral(".jpg");
}

QImage TTenroResourceMIX::get_UsFace(const QString &faceId) const
{
    // A face file that does not decode is treated like a missing one: callers test for null.
    // The id comes from other users: only a plain name may become part of a path.
    if (!TDlgUsFaceSel::is_FaceIdOk(faceId))
        return QImage();
    const QString path = pic_path + QStringLiteral("other/usfaces/") + faceId + QStringLiteral(".png");
    if (!QFileInfo::exists(path))
        return QImage();
    return QImage(path, "PNG");
}

void TTenroResourceMIX::make_Cursors()
{
    Q_ASSERT(QThread::currentThread() == QCoreApplication::instance()->thread());
    auto mk = [](const QImage &img, int hx, int hy) {
        return img.isNull() ? QCursor() : QCursor(QPixmap::fromImage(img), hx, hy);
    };
    crs_BK = mk(CURSOR_BK, 16, 16);
    crs_WT = mk(CURSOR_WT, 16, 16);
    crs_KZ = mk(CURSOR_KZ, 2, 2);
}

void TTenroResourceMIX::give_BackLoadMemory()
{
#ifdef __GLIBC__
    // The compressed libraries and decoding buffers are freed by now, but the loader threads'
    // heaps keep their pages until trimmed.
    malloc_trim(0);
#endif
}

// ---------------------------------------------------------------- IResources

QImage TTenroResourceMIX::lib_Pic(const TTenroResLib &lib, const QString &type, int id)
{
    return TTenroImageRead::decode(lib.get_Data(type, id));
}

QImage TTenroResourceMIX::get_ProgramPng(int resId) const
{
    auto it = m_progPng.constFind(resId);
    if (it != m_progPng.cend())
        return it.value();
    auto lib = TTenroResLib::open(lib_Path(QStringLiteral("TENROEXE")));
    const QImage img = lib ? lib_Png(*lib, resId) : QImage();
    if (lib)
        m_progPng.insert(resId, img);
    return img;
}

QImage TTenroResourceMIX::get_Picture(const QString &name) const
{
    if (name == QLatin1String("img_showbg"))
        return get_BoardImg();
    const QImage *p = m_pics.value(name);
    if (!p)
        return QImage();
    if (auto it = m_packed.find(p); it != m_packed.end()) {
        // The member itself is not const: only this lookup is.
        *const_cast<QImage *>(p) = TTenroImageRead::decode(it.value());
        m_packed.erase(it);
    }
    return *p;
}

QImage TTenroResourceMIX::get_ListPicture(const QString &listName, int index) const
{
    if (listName == QLatin1String("img_bg"))
        return img_bg.value(index);
    const QList<QImage> *l = m_lists.value(listName);
    return l && index >= 0 && index < l->size() ? l->at(index) : QImage();
}

int TTenroResourceMIX::get_ListCount(const QString &listName) const
{
    if (listName == QLatin1String("img_bg"))
        return int(img_bg.size());
    const QList<QImage> *l = m_lists.value(listName);
    return l ? int(l->size()) : 0;
}

void TTenroResourceMIX::build_Registry()
{
#define TENRO_PIC(f) m_pics.insert(QStringLiteral(#f), &f)
#define TENRO_LST(f) m_lists.insert(QStringLiteral(#f), &f)
    TENRO_PIC(BTNBKIMG_DSB);
    TENRO_PIC(BTNBKDARK_NM);
    TENRO_PIC(BTNBKDARK_HOT);
    TENRO_PIC(BTNBKDARK_PRS);
    TENRO_PIC(BTNBKLGTA_NM);
    TENRO_PIC(BTNBKLGTA_HOT);
    TENRO_PIC(BTNBKLGTA_PRS);
    TENRO_PIC(BTNBKLGTB_NM);
    TENRO_PIC(BTNBKLGTB_HOT);
    TENRO_PIC(BTNBKLGTB_PRS);
    TENRO_PIC(BTPTTS_HOT);
    TENRO_PIC(BTPTTS_PRS);
    TENRO_PIC(BTPTGM_HOT);
    TENRO_PIC(BTPTGM_PRS);
    TENRO_PIC(BTNTABRP_NM);
    TENRO_PIC(BTNTABRP_HOT);
    TENRO_PIC(BTNTABRP_PRS);
    TENRO_PIC(BTNTABRP_HOT_2);
    TENRO_PIC(BTNTABRP_HOT_3);
    TENRO_PIC(SPgCtrlTabSelBk_Png);
    TENRO_PIC(SPgCtrlTabSelBk_Bmp);
    TENRO_PIC(SPgCtrlTabSelBk_GDImg);
    TENRO_PIC(bkimg_ivtdlg);
    TENRO_PIC(bgimg_gocstbase);
    TENRO_PIC(bgimg_gocstvs);
    TENRO_PIC(bgimg_cccstbase);
    TENRO_PIC(bgimg_cccstvs);
    TENRO_PIC(bgimg_iccstbase);
    TENRO_PIC(bgimg_iccstvs);
    TENRO_PIC(listbmp_rmic);
    TENRO_PIC(listbmp_uspos);
    TENRO_PIC(us_shopcart);
    TENRO_PIC(us_selfbox);
    TENRO_PIC(us_rcybox);
    TENRO_PIC(uscrimg_win);
    TENRO_PIC(uscrimg_fail);
    TENRO_PIC(uscrimg_stdoff);
    TENRO_PIC(Invate_Go);
    TENRO_PIC(Invate_CChs);
    TENRO_PIC(Invate_IChs);
    TENRO_PIC(Invate_PD);
    TENRO_PIC(Invate_WZQ);
    TENRO_PIC(InvGPImg_GO);
    TENRO_PIC(InvGPImg_CC);
    TENRO_PIC(InvGPImg_IC);
    TENRO_PIC(SGmRstPng_W);
    TENRO_PIC(SGmRstPng_S);
    TENRO_PIC(SGmRstPng_N);
    TENRO_PIC(SelStBk_SrcPng);
    TENRO_PIC(RwdPng_Box);
    TENRO_PIC(RwdPng_Ok);
    TENRO_PIC(RwdPng_No);
    TENRO_PIC(bmp_OK);
    TENRO_PIC(bmp_NO);
    TENRO_PIC(CURSOR_BK);
    TENRO_PIC(CURSOR_WT);
    TENRO_PIC(CURSOR_KZ);
    TENRO_PIC(WHOLE_TRSPNG);
    TENRO_PIC(ImgCsmCt_Chmp);
    TENRO_PIC(ImgCsmCt_Chmp_A);
    TENRO_PIC(QXBet_Rate_Fst);
    TENRO_PIC(QXBet_Rate_Sct);
    TENRO_PIC(ptimg_none);
    TENRO_PIC(ptimg_none_s);
    TENRO_PIC(skin_Img);
    TENRO_PIC(img_showbg);
    TENRO_PIC(img_showbkstone);
    TENRO_PIC(img_showwtstone);
    TENRO_PIC(CC_ChuHe);
    TENRO_PIC(CC_HanJie);
    TENRO_PIC(IC_3DSHADOW);
    TENRO_PIC(IC_LTMARKDST);
    TENRO_PIC(IC_LTMARKSRC);
    TENRO_PIC(IC_DKMARK);
    TENRO_PIC(IC_MOVMARK);
    TENRO_PIC(IC_MOVMARKSRC);
    TENRO_PIC(PD_LSTMV_SRC);
    TENRO_PIC(PD_LSTMV_DST);
    TENRO_PIC(PD_STN_SEL);
    TENRO_PIC(PD_STN_CMV);
    TENRO_PIC(PD_MOUSE_PT);

    TENRO_LST(SBtnIcnList);
    TENRO_LST(SBtnIcnAList);
    TENRO_LST(bak_bmpList);
    TENRO_LST(SMBTNList_A);
    TENRO_LST(SMBTNList_B);
    TENRO_LST(bet_clrinfo_vscp);
    TENRO_LST(SclWvBtnList);
    TENRO_LST(SclWvBtnAList);
    TENRO_LST(DirectBtnList);
    TENRO_LST(DirectBtnAList);
    TENRO_LST(NormToolsBtnList);
    TENRO_LST(NormToolsBtnAList);
    TENRO_LST(KZToolsBtnList);
    TENRO_LST(KZToolsBtnList_A);
    TENRO_LST(UsMailIcnList);
    TENRO_LST(UsMailIcnList_A);
    TENRO_LST(SMenuIconList);
    TENRO_LST(SMenuIconList_GDImg);
    TENRO_LST(StoneIconList_GO);
    TENRO_LST(StoneIconList_CC);
    TENRO_LST(StoneIconList_IC);
    TENRO_LST(StoneIconList_PD);
    TENRO_LST(StoneIconList_WZQ);
    TENRO_LST(QXCntGuess_GO);
    TENRO_LST(QXCntGuess_CC);
    TENRO_LST(QXCntGuess_IC);
    TENRO_LST(QXCntGuess_PD);
    TENRO_LST(ListBmp_UsCountry);
    TENRO_LST(ListBmp_UsGrpLogo);
    TENRO_LST(QXGrpTvBmp_List);
    TENRO_LST(QXGrpOpeBtnIc_List);
    TENRO_LST(QXGrpOpeBtnIc_List_A);
    TENRO_LST(QXBet_BtCutList);
    TENRO_LST(QXBet_BtCutList_A);
    TENRO_LST(QXBet_BtCtCpList);
    TENRO_LST(QXBet_BtNtList);
    TENRO_LST(imgstone_bk);
    TENRO_LST(imgstone_wt);
    TENRO_LST(CC_MenuStoneList);
    TENRO_LST(IC_PtStonePngList);
    TENRO_LST(IC_NMStoneList);
    TENRO_LST(IC_MenuStoneList);
#undef TENRO_PIC
#undef TENRO_LST
}
