/*
 * Loads the program's shared resources in two stages: texts, buttons, skin and user faces first,
 * then icons, sounds, chat faces, animations and the pictures of the chosen game. Each stage is a
 * chain of steps joined by ||, so the first step that returns false ends it, and res_OK holds the
 * outcome for the caller. Steps that keep files in the picture folder compare a library digest
 * with has_Unpacked and write the files again only when it does not match. They call end_Unpack
 * after their loop, so a step that gives up halfway never reaches it. The last step of the second
 * stage reuses pictures that its first step left in memory.
 */
#include "CTenroResourceMIX.h"
#include "CTenroImageRead.h"

#include "CTenroResLib.h"
#include "ITenroResHost.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

// The list has exactly count entries, because a picture is appended whatever lib_Png returned.
// Callers can thus rely on index i being resource first + i: a start of 12301 with 34 entries ends
// at 12334.
QList<QImage> pngRange(const TTenroResLib &lib, int first, int count)
{
    QList<QImage> out;
    for (int i = 0; i < count; ++i)
        out.append(TTenroResourceMIX::lib_Png(lib, first + i));
    return out;
}

// Text of a page by its byte-order mark; without one, UTF-8 when valid, else the old code page.
QString decodePage(const QByteArray &bytes, QStringConverter::Encoding *used)
{
    // This looks only at a leading byte-order mark, so an empty result says nothing yet about the
    // text itself.
    auto enc = QStringConverter::encodingForData(bytes);
    if (!enc) {
        QStringDecoder utf8(QStringConverter::Utf8);
        const QString s = utf8(bytes);
        // The decoder does its work while the QString above is filled, so the error state can be
        // asked only after that line.
        if (!utf8.hasError()) {
            *used = QStringConverter::Utf8;
            return s;
        }
        // Qt may be built without this code page, hence the isValid check. System is stored as the
        // marker for it, and decodeWith turns that marker back into GB18030.
        QStringDecoder gb("GB18030");
        if (gb.isValid()) {
            *used = QStringConverter::System;
            return gb(bytes);
        }
        *used = QStringConverter::Latin1;
        // Latin-1 maps every byte to one character, so this last resort cannot fail, though other
        // scripts come out as wrong letters.
        return QString::fromLatin1(bytes);
    }
    *used = *enc;
    // The flag makes the decoder pass the mark on as U+FEFF instead of dropping it, so it is cut
    // off by hand below.
    QStringDecoder dec(*enc, QStringDecoder::Flag::ConvertInitialBom);
    QString s = dec(bytes);
    if (s.startsWith(QChar(0xFEFF)))
        s.remove(0, 1);
    return s;
}

// Decodes a second page with the encoding that decodePage found for the first, without guessing
// again. It must understand the same System marker that decodePage sets.
QString decodeWith(const QByteArray &bytes, QStringConverter::Encoding enc)
{
    if (enc == QStringConverter::System) {
        QStringDecoder gb("GB18030");
        return gb(bytes);
    }
    QStringDecoder dec(enc);
    QString s = dec(bytes);
    if (s.startsWith(QChar(0xFEFF)))
        s.remove(0, 1);
    return s;
}

} // namespace

// ================================================================ first stage

void TTenroResourceMIX::load_BsRes(int skinIndex)
{
    // The pictures are tried only when the required texts are in; otherwise res_OK stays as the
    // text step left it.
    if (load_BsTexts())
        load_BsPics(skinIndex);
}

// Callable apart from load_BsPics, so the texts can be ready before any picture is read. It
// returns true even if optional lists are absent.
bool TTenroResourceMIX::load_BsTexts()
{
    res_OK = false;
    return bs_Texts();
}

void TTenroResourceMIX::load_BsPics(int skinIndex)
{
    // Cleared first so that a failing step cannot leave a true value from the text stage behind.
    res_OK = false;
    if (!bs_Icons() || !bs_Buttons() || !bs_Skins(skinIndex))
        return;
    // The return value is not needed: bs_Faces either keeps the true that bs_Skins has just set or
    // writes its own result to res_OK.
    bs_Faces();
}

bool TTenroResourceMIX::bs_Texts()
{
    auto lib = open_Lib(QStringLiteral("TENROL"));
    if (!lib)
        return false;
    res_OK = false;
    // These four lists are required. The || stops at the first failure, and res_OK is then still
    // false.
    if (!load_TextList(*lib, 100, LangDic_List) || !load_TextList(*lib, 200, ServDic_List)
        || !load_TextList(*lib, 610, CtRgsAtIf_List) || !load_TextList(*lib, 300, WdShdDic_List))
        return false;
    res_OK = true;
    // Optional lists: loading stops quietly at the first one missing.
    if (!load_TextList(*lib, 800, WebUrlDic_List) || !load_TextList(*lib, 500, SysDftRuleDic_List)
        || !load_TextList(*lib, 910, UsAdClrIfDic_List))
        return true;
    // From here on each return gives true, since res_OK was already set once the required lists
    // were read.
    const QByteArray face = lib->get_Data(QStringLiteral("RCDATA"), 900);
    if (face.isNull())
        return true;
    QStringConverter::Encoding enc = QStringConverter::Utf8;
    QString html = decodePage(face, &enc);
    // The folder goes into HTML text, where forward slashes are needed as separators, so
    // backslashes are turned round before it replaces the %1% mark.
    const QString faceDir =
        QString(pic_path + QStringLiteral("other/usfaces/")).replace(QLatin1Char('\\'), QLatin1Char('/'));
    html.replace(QStringLiteral("%1%"), faceDir, Qt::CaseInsensitive);
    QXUSFaceSel_Html = html;
    const QByteArray jump = lib->get_Data(QStringLiteral("RCDATA"), 600);
    // This page is read only after the face page, because enc is filled by decodePage and used
    // here.
    if (!jump.isNull())
        QXUSLoginJmp_Html = decodeWith(jump, enc);
    return true;
}

bool TTenroResourceMIX::bs_Icons()
{
    auto lib = open_Lib(QStringLiteral("TENROC"));
    if (!lib)
        return false;
    res_OK = false;
    SBtnIcnList = pngRange(*lib, 12301, 34);
    SBtnIcnAList = pngRange(*lib, 12401, 34);
    atimg_wait = lib->get_Data(QStringLiteral("GIF"), 7001);
    // Only the waiting animation decides the result; a null entry in the two icon lists does not
    // fail the step.
    res_OK = !atimg_wait.isNull();
    return res_OK;
}

bool TTenroResourceMIX::bs_Buttons()
{
    auto lib = open_Lib(QStringLiteral("TENROBN"));
    if (!lib)
        return false;
    res_OK = false;
    bak_bmpList = pngRange(*lib, 3001, 12);
    BTNBKIMG_DSB = lib_Png(*lib, 11001);
    BTNBKDARK_NM = lib_Png(*lib, 11002);
    BTNBKDARK_HOT = lib_Png(*lib, 11003);
    BTNBKDARK_PRS = lib_Png(*lib, 11004);
    BTNBKLGTA_NM = lib_Png(*lib, 11006);
    BTNBKLGTA_HOT = lib_Png(*lib, 11007);
    BTNBKLGTA_PRS = lib_Png(*lib, 11008);
    BTNBKLGTB_NM = lib_Png(*lib, 11010);
    BTNBKLGTB_HOT = lib_Png(*lib, 11011);
    BTNBKLGTB_PRS = lib_Png(*lib, 11012);
    BTPTTS_HOT = lib_Png(*lib, 5001);
    BTPTTS_PRS = lib_Png(*lib, 5002);
    BTPTGM_HOT = lib_Png(*lib, 5010);
    BTPTGM_PRS = lib_Png(*lib, 5011);
    // The program's own pictures: without their file the install is broken like a missing library.
    auto exe = open_Lib(QStringLiteral("TENROEXE"));
    // res_OK was lowered above and is raised only at the end, so the stage also fails when this
    // second library cannot be opened.
    if (!exe)
        return false;
    BTNTABRP_NM = lib_Png(*exe, 6060);
    BTNTABRP_HOT = lib_Png(*exe, 6061);
    BTNTABRP_PRS = lib_Png(*exe, 6062);
    BTNTABRP_HOT_2 = lib_Png(*exe, 6063);
    BTNTABRP_HOT_3 = lib_Png(*exe, 6064);
    SMBTNList_A = pngRange(*lib, 11013, 3);
    SMBTNList_B = pngRange(*lib, 11016, 3);
    SPgCtrlTabSelBk_Png = lib_Png(*lib, 14401);
    SPgCtrlTabSelBk_Bmp = lib_Bmp(*lib, 14402);
    SPgCtrlTabSelBk_GDImg = trsTBmpToGdipGrpcs(SPgCtrlTabSelBk_Bmp);
    res_OK = true;
    return true;
}

// Picks the skin, takes it from the unpacked files when they match the library, and otherwise
// unpacks all skins while decoding the chosen one. The picture then goes to the host, if there is
// one, and the dialog backgrounds are put aside still compressed.
bool TTenroResourceMIX::bs_Skins(int skinIndex)
{
    auto lib = open_Lib(QStringLiteral("TENROS"));
    if (!lib)
        return false;
    res_OK = false;
    int n = 0;
    if (!read_Count(*lib, QStringLiteral("TENROS"), 2000, 101, n))
        return false;
    qxskin_count = n;
    // Valid numbers are 0 to n - 1: with five skins, 4 is kept, while 5 or -1 becomes 0. The host
    // is told to save the 0, so the bad number is not met again at the next start.
    if (skinIndex < 0 || skinIndex >= n) {
        skinIndex = 0;
        if (m_host)
            m_host->save_SkinIndex(0);
    }
    skin_Index = skinIndex;
    TUnpack u{QStringLiteral("other/skimg/.unpacked-TENROS"), lib_Digest(QStringLiteral("TENROS"))};
    QImage skin;
    if (has_Unpacked(u.list, u.source))
        skin = QImage(pic_path + QStringLiteral("other/skimg/") + get_SkinBkImgFName(skinIndex), "JPG");
    // Reached when the files do not match the library, and also when the chosen file is gone or
    // unreadable. In both cases the whole set is written again.
    if (skin.isNull()) {
        for (int k = 0; k < n; ++k) {
            const QByteArray jpg = lib->get_Data(QStringLiteral("JPEG"), 2001 + k);
            if (jpg.isNull())
                return false;
            put_Unpacked(u, QStringLiteral("other/skimg/") + get_SkinBkImgFName(k), jpg);
            // Decoded from the library's bytes rather than from the file just written, so the skin
            // does not depend on that file being readable.
            if (k == skinIndex)
                skin = TTenroImageRead::decode(jpg, "JPG");
        }
        end_Unpack(u);
    }
    // A chosen picture that cannot be decoded ends the step here, before skin_Img or the host is
    // touched.
    if (skin.isNull())
        return false;
    // A photograph without transparency: three bytes a pixel keep it whole for a quarter less.
    skin_Img = skin.hasAlphaChannel() ? skin : skin.convertToFormat(QImage::Format_RGB888);
    // A narrow picture is treated differently from a wide one: 347 pixels gives spfdws_title, 348
    // gives spfdws_stretch.
    skin_DrawStyle = skin.width() < 348 ? spfdws_title : spfdws_stretch;
    if (m_host)
        m_host->set_MFormSkinPic(skin_Img, skin_DrawStyle);
    // Dialog backgrounds: none is on screen at start.
    QImage *const backs[] = {&bkimg_ivtdlg,  &bgimg_gocstbase, &bgimg_gocstvs, &bgimg_cccstbase,
                             &bgimg_cccstvs, &bgimg_iccstbase, &bgimg_iccstvs};
    // The order of the array is tied to the resource numbers: entry 0 is 1011 and entry 3,
    // bgimg_cccstbase, is 1014. Moving an entry would give a dialog another one's background.
    for (int k = 0; k < 7; ++k) {
        *backs[k] = QImage();
        const QByteArray jpg = lib->get_Data(QStringLiteral("JPEG"), 1011 + k);
        // The address of the field is the key in m_packed. Removing the entry matters on a later
        // call, when bytes stored earlier could otherwise stand for a picture this library does
        // not have.
        if (jpg.isNull())
            m_packed.remove(backs[k]);
        else
            m_packed.insert(backs[k], jpg);
    }
    res_OK = true;
    return true;
}

// Unpacks the user faces, each under the name the library gives it. The digest is compared before
// the library is opened, so a start with matching files skips the opening altogether.
bool TTenroResourceMIX::bs_Faces()
{
    TUnpack u{QStringLiteral("other/usfaces/.unpacked-TENROP"), lib_Digest(QStringLiteral("TENROP"))};
    if (has_Unpacked(u.list, u.source))
        return res_OK; // the faces are in their folder already
    auto lib = open_Lib(QStringLiteral("TENROP"));
    if (!lib)
        return false;
    res_OK = false;
    int n = 0;
    if (!read_Count(*lib, QStringLiteral("TENROP"), 100, 101, n))
        return false;
    // A library without faces counts as a failure, and nothing has been written at this point.
    if (n <= 0)
        return false;
    for (int i = 0; i < n; ++i) {
        // Names are cut to 20 characters before the checks below, so the text that is checked is
        // the same text that goes into the path.
        const QString name = lib->get_String(101 + i).left(20);
        const QByteArray pic = lib->get_Data(QStringLiteral("PNG"), 1001 + i);
        // A name that could leave the folder is a damaged library, not a path.
        if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
            || name.startsWith(QLatin1Char('.'))) {
            set_Damaged(QStringLiteral("TENROP"));
            return false;
        }
        if (pic.isNull())
            return false;
        put_Unpacked(u, QStringLiteral("other/usfaces/") + name + QStringLiteral(".png"), pic);
        if (i == 0)
            first_facekey = name;
    }
    end_Unpack(u);
    res_OK = true;
    return true;
}

// ================================================================ second stage

void TTenroResourceMIX::load_MnRes()
{
    // The order matters in two places: mn_Icons must come before mn_ToolCaches, which saves its
    // pictures, and mn_GameKind comes last in the chain because its loaders set the final res_OK.
    // The tool caches do not touch res_OK, so they cannot undo a finished load.
    res_OK = false;
    if (!mn_Icons() || !mn_Areas() || !mn_Sounds() || !mn_ChatFaces() || !mn_Flash() || !mn_Clubs() || !mn_Bets()
        || !mn_Props() || !mn_GameKind())
        return;
    mn_ToolCaches();
}

// Fails early without the program icon and at the end without the three running animations. Single
// pictures in between are not checked, so they may be null in a load that succeeds.
bool TTenroResourceMIX::mn_Icons()
{
    auto lib = open_Lib(QStringLiteral("TENROC"));
    if (!lib)
        return false;
    res_OK = false;
    const QByteArray ico = lib->get_Data(QStringLiteral("RCDATA"), 12510);
    if (ico.isNull())
        return false;
    QFile::remove(pic_path + QStringLiteral("TENRO.ico"));
    write_Cache(QStringLiteral("TENRO.ico"), ico);
    listbmp_rmic = lib_Bmp(*lib, 4000);
    listbmp_uspos = lib_Bmp(*lib, 4002);
    us_shopcart = lib_Png(*lib, 2100);
    us_selfbox = lib_Png(*lib, 2101);
    us_rcybox = lib_Png(*lib, 2102);
    uscrimg_win = lib_Png(*lib, 1001);
    uscrimg_fail = lib_Png(*lib, 1002);
    uscrimg_stdoff = lib_Png(*lib, 1003);
    Invate_Go = lib_Png(*lib, 12600);
    Invate_CChs = lib_Png(*lib, 12601);
    Invate_IChs = lib_Png(*lib, 12602);
    Invate_PD = lib_Png(*lib, 12603);
    Invate_WZQ = lib_Png(*lib, 12604);
    InvGPImg_GO = trsTPngToGdipGrpcs(Invate_Go);
    InvGPImg_CC = trsTPngToGdipGrpcs(Invate_CChs);
    InvGPImg_IC = trsTPngToGdipGrpcs(Invate_IChs);
    SGmRstPng_W = lib_Png(*lib, 7601);
    SGmRstPng_S = lib_Png(*lib, 7602);
    SGmRstPng_N = lib_Png(*lib, 7603);
    SelStBk_SrcPng = lib_Png(*lib, 12701);
    RwdPng_Box = lib_Png(*lib, 12702);
    RwdPng_Ok = lib_Png(*lib, 12703);
    RwdPng_No = lib_Png(*lib, 12704);
    const QImage okno = lib_Bmp(*lib, 1111);
    // The strip holds two pictures of 56 by 28 side by side, so the second starts at x = 56.
    // Without the strip both fields keep what they had.
    if (!okno.isNull()) {
        bmp_OK = auto_Transparent(okno.copy(0, 0, 56, 28));
        bmp_NO = auto_Transparent(okno.copy(56, 0, 56, 28));
    }
    bet_clrinfo_vscp = pngRange(*lib, 2010, 4);
    {
        // The inner block limits the life of this library to the three cursors, so it is let go
        // before the long rest of the function.
        auto exe = open_Lib(QStringLiteral("TENROEXE"));
        if (!exe)
            return false;
        CURSOR_BK = lib_Pic(*exe, QStringLiteral("CURSOR"), 5001);
        CURSOR_WT = lib_Pic(*exe, QStringLiteral("CURSOR"), 5002);
        CURSOR_KZ = lib_Pic(*exe, QStringLiteral("CURSOR"), 5003);
    }
    SclWvBtnList = pngRange(*lib, 11001, 8);
    SclWvBtnAList = pngRange(*lib, 11101, 8);
    DirectBtnList = pngRange(*lib, 12001, 9);
    DirectBtnAList = pngRange(*lib, 12101, 9);
    NormToolsBtnList = pngRange(*lib, 12050, 14);
    NormToolsBtnAList = pngRange(*lib, 12150, 14);
    KZToolsBtnList = pngRange(*lib, 8001, 6);
    KZToolsBtnList_A = pngRange(*lib, 8301, 6);
    UsMailIcnList = pngRange(*lib, 12801, 6);
    UsMailIcnList_A = pngRange(*lib, 12851, 6);
    SMenuIconList = pngRange(*lib, 14301, 13);
    // This list grows by append, unlike the ones assigned whole, so it has to be emptied first to
    // keep its indexes equal to those of SMenuIconList.
    SMenuIconList_GDImg.clear();
    for (const QImage &i : SMenuIconList)
        SMenuIconList_GDImg.append(trsTPngToGdipGrpcs(i));
    StoneIconList_GO = pngRange(*lib, 14001, 10);
    StoneIconList_CC = pngRange(*lib, 14101, 10);
    StoneIconList_IC = pngRange(*lib, 14201, 12);
    StoneIconList_PD = pngRange(*lib, 14401, 6);
    StoneIconList_WZQ = pngRange(*lib, 14601, 2);
    QXCntGuess_GO = pngRange(*lib, 14501, 3);
    QXCntGuess_CC = pngRange(*lib, 14511, 3);
    QXCntGuess_IC = pngRange(*lib, 14521, 3);
    QXCntGuess_PD = pngRange(*lib, 14531, 3);
    WHOLE_TRSPNG = lib_Png(*lib, 9999);
    gmrunt_1 = lib->get_Data(QStringLiteral("GIF"), 7002);
    gmrunt_2 = lib->get_Data(QStringLiteral("GIF"), 7003);
    gmrunt_3 = lib->get_Data(QStringLiteral("GIF"), 7004);
    res_OK = !gmrunt_1.isNull() && !gmrunt_2.isNull() && !gmrunt_3.isNull();
    return res_OK;
}

bool TTenroResourceMIX::mn_Areas()
{
    auto lib = open_Lib(QStringLiteral("KZMGP"));
    if (!lib)
        return false;
    res_OK = false;
    const QImage grid = lib_Bmp(*lib, 100);
    if (grid.isNull())
        return false;
    // The cells are 24 pixels wide, 20 to a row, so 300 of them take 15 rows: a grid of 480 by 360
    // pixels.
    ListBmp_UsCountry = cut_Cells(grid, 24, 300, 20);
    res_OK = true;
    return true;
}

// Points each sound field at its data inside the library. The fields are views and not copies, so
// the library must outlive this function, which is why sound_Lib takes it over at the end.
bool TTenroResourceMIX::mn_Sounds()
{
    // This step keeps res_OK as it was; only a missing library fails it.
    auto lib = open_Lib(QStringLiteral("TENROD"));
    if (!lib)
        return false;
    // Pairs a resource number with the field that receives it; the pointer to member lets one loop
    // fill all the fields.
    struct W
    {
        int id;
        QByteArray TTenroResourceMIX::*field;
    };
    // Each row stands on its own, so the numbers need not be in order. A new sound needs a field
    // and one row here.
    static const W table[] = {
        {6000, &TTenroResourceMIX::WAVEHANDLE_GO},     {6001, &TTenroResourceMIX::WAVEHANDLE_PASS},
        {6002, &TTenroResourceMIX::WAVEHANDLE_EATONE}, {6003, &TTenroResourceMIX::WAVEHANDLE_EATMORE},
        {7004, &TTenroResourceMIX::WAVEHANDLE_REQ},    {7005, &TTenroResourceMIX::WAVEHANDLE_CCREQ},
        {7006, &TTenroResourceMIX::WAVEHANDLE_ICREQ},  {7801, &TTenroResourceMIX::WAVEHANDLE_PD},
        {7901, &TTenroResourceMIX::WAVEHANDLE_WZQ},    {7008, &TTenroResourceMIX::WAVEHANDLE_CSPF},
        {7009, &TTenroResourceMIX::WAVEHANDLE_QZY},    {7010, &TTenroResourceMIX::WAVEHANDLE_GMBEGIN},
        {7011, &TTenroResourceMIX::WAVEHANDLE_BGSCT},  {7012, &TTenroResourceMIX::WAVEHANDLE_CT4},
        {7013, &TTenroResourceMIX::WAVEHANDLE_CT3},    {7014, &TTenroResourceMIX::WAVEHANDLE_CT2},
        {7015, &TTenroResourceMIX::WAVEHANDLE_CT1},    {7016, &TTenroResourceMIX::WAVEHANDLE_S58M},
        {7017, &TTenroResourceMIX::WAVEHANDLE_S55M},   {7021, &TTenroResourceMIX::WAVEHANDLE_S28M},
        {7023, &TTenroResourceMIX::WAVEHANDLE_S25M},   {7035, &TTenroResourceMIX::WAVEHANDLE_S8M},
        {7036, &TTenroResourceMIX::WAVEHANDLE_S5M},    {7018, &TTenroResourceMIX::WAVEHANDLE_S50M},
        {7019, &TTenroResourceMIX::WAVEHANDLE_S40M},   {7020, &TTenroResourceMIX::WAVEHANDLE_S30M},
        {7024, &TTenroResourceMIX::WAVEHANDLE_S20M},   {7025, &TTenroResourceMIX::WAVEHANDLE_S10M},
        {7026, &TTenroResourceMIX::WAVEHANDLE_S9},     {7027, &TTenroResourceMIX::WAVEHANDLE_S8},
        {7028, &TTenroResourceMIX::WAVEHANDLE_S7},     {7029, &TTenroResourceMIX::WAVEHANDLE_S6},
        {7030, &TTenroResourceMIX::WAVEHANDLE_S5},     {7031, &TTenroResourceMIX::WAVEHANDLE_S4},
        {7032, &TTenroResourceMIX::WAVEHANDLE_S3},     {7033, &TTenroResourceMIX::WAVEHANDLE_S2},
        {7034, &TTenroResourceMIX::WAVEHANDLE_S1},     {7501, &TTenroResourceMIX::WAVEHANDLE_CC_SEL},
        {7502, &TTenroResourceMIX::WAVEHANDLE_CC_GO},  {7503, &TTenroResourceMIX::WAVEHANDLE_CC_EAT},
        {7504, &TTenroResourceMIX::WAVEHANDLE_CC_CHK}, {7601, &TTenroResourceMIX::WAVEHANDLE_IC_SEL},
        {7602, &TTenroResourceMIX::WAVEHANDLE_IC_GO},  {7603, &TTenroResourceMIX::WAVEHANDLE_IC_EAT},
        {7604, &TTenroResourceMIX::WAVEHANDLE_IC_CHK}, {7701, &TTenroResourceMIX::WAVEHANDLE_ATTENTION},
        {7802, &TTenroResourceMIX::PD_SD_Sel},         {7803, &TTenroResourceMIX::PD_SD_Mv},
        {7804, &TTenroResourceMIX::PD_SD_EtO},         {7805, &TTenroResourceMIX::PD_SD_EtM},
    };
    for (const W &w : table)
        this->*w.field = lib->get_DataView(QStringLiteral("WAVE"), w.id); // absent: silence
    lib->drop_Pages();   // the look-ups mapped most of it; a sound's pages come back when it plays
    sound_Lib.swap(lib); // a library read before goes only now, after its views
    return true;
}

// Names and counts live only in memory, so the library is opened and read through on each call.
// Only the writing of the picture files is skipped when they are already unpacked.
bool TTenroResourceMIX::mn_ChatFaces()
{
    auto lib = open_Lib(QStringLiteral("TENROF"));
    if (!lib)
        return false;
    res_OK = false;
    int g = 0;
    if (!read_Count(*lib, QStringLiteral("TENROF"), 100, 101, g))
        return false;
    face_names.clear();
    face_counts.clear();
    TUnpack u{QStringLiteral("other/faces/.unpacked-TENROF"), lib_Digest(QStringLiteral("TENROF"))};
    const bool unpacked = has_Unpacked(u.list, u.source);
    for (int c = 0; c < g; ++c) {
        int m = 0;
        // Group c has its count at 201 + c and its name at 301 + c, so the two lists grow together
        // and share an index.
        if (!read_Count(*lib, QStringLiteral("TENROF"), 201 + c, 101, m))
            return false;
        face_names.append(lib->get_String(301 + c).left(101));
        face_counts.append(m);
        if (unpacked)
            continue;
        for (int k = 0; k < m; ++k) {
            // Each group starts 100 numbers after the one before: picture 5 of group 2 is 1100 +
            // 200 + 5 = 1305. The file carries the same number, 1305.gif.
            const int id = 1100 + 100 * c + k;
            const QByteArray gif = lib->get_Data(QStringLiteral("RCDATA"), id);
            if (gif.isNull())
                return false;
            put_Unpacked(u, QStringLiteral("other/faces/%1.gif").arg(id), gif);
        }
    }
    if (!unpacked)
        end_Unpack(u);
    res_OK = true;
    return true;
}

bool TTenroResourceMIX::mn_Flash()
{
    TUnpack u{QStringLiteral("other/flash/.unpacked-TENROK"), lib_Digest(QStringLiteral("TENROK"))};
    // Nothing from this library is kept in memory, so matching files are all the step needs and
    // the library stays closed.
    if (has_Unpacked(u.list, u.source)) {
        res_OK = true;
        return true;
    }
    auto lib = open_Lib(QStringLiteral("TENROK"));
    if (!lib)
        return false;
    res_OK = false;
    static const char *names[7] = {"bkwin.swf",  "wtwin.swf",  "rdwin.swf", "bkfail.swf",
                                   "wtfail.swf", "rdfail.swf", "he.swf"};
    // The position in names fixes the number: bkwin.swf is 1001 and he.swf is 1007. One missing
    // animation fails the step before end_Unpack.
    for (int i = 0; i < 7; ++i) {
        const QByteArray anim = lib->get_Data(QStringLiteral("RCDATA"), 1001 + i);
        if (anim.isNull())
            return false;
        put_Unpacked(u, QStringLiteral("other/flash/") + QLatin1String(names[i]), anim);
    }
    end_Unpack(u);
    res_OK = true;
    return true;
}

bool TTenroResourceMIX::mn_Clubs()
{
    auto lib = open_Lib(QStringLiteral("KZGPC"));
    if (!lib)
        return false;
    res_OK = false;
    // All 21 cells lie in a single row, so the strip is 21 * 24 = 504 pixels wide.
    QXGrpTvBmp_List = cut_Cells(lib_Bmp(*lib, 18000), 24, 21, 21);
    QXGrpOpeBtnIc_List = pngRange(*lib, 18001, 20);
    QXGrpOpeBtnIc_List_A = pngRange(*lib, 18101, 20);
    // This number also lies inside the range read above, where the same picture is entry 16; 18117
    // is likewise entry 16 of the second list.
    ImgCsmCt_Chmp = lib_Png(*lib, 18017);
    ImgCsmCt_Chmp_A = lib_Png(*lib, 18117);
    res_OK = true;
    return true;
}

bool TTenroResourceMIX::mn_Bets()
{
    auto lib = open_Lib(QStringLiteral("KZBTM"));
    if (!lib)
        return false;
    res_OK = false;
    QXBet_BtCutList = pngRange(*lib, 1000, 9);
    QXBet_BtCutList_A = pngRange(*lib, 1500, 9);
    QXBet_BtCtCpList = pngRange(*lib, 2000, 8);
    QXBet_BtNtList = pngRange(*lib, 3000, 5);
    // Entries 3 and 4 are resources 3003 and 3004. value() returns a null picture rather than
    // failing if the list were shorter.
    QXBet_Rate_Fst = trsTPngToGdipGrpcs(QXBet_BtNtList.value(3));
    QXBet_Rate_Sct = trsTPngToGdipGrpcs(QXBet_BtNtList.value(4));
    res_OK = true;
    return true;
}

bool TTenroResourceMIX::mn_Props()
{
    auto lib = open_Lib(QStringLiteral("KZPTS"));
    if (!lib)
        return false;
    res_OK = false;
    QDir().mkpath(pic_path + QStringLiteral("other/props/"));
    // The results of these three calls are not looked at, so a missing list does not fail the
    // step. prp_ids also drives the unpacking below.
    load_TextList(*lib, 30010, prp_ids);
    load_TextList(*lib, 30011, prpini_name);
    load_TextList(*lib, 30012, prpini_hint);
    ptimg_none = lib_Png(*lib, 30000);
    ptimg_none_s = lib_Png(*lib, 30001);
    TUnpack u{QStringLiteral("other/props/.unpacked-KZPTS"), lib_Digest(QStringLiteral("KZPTS"))};
    if (!has_Unpacked(u.list, u.source)) {
        for (const QString &line : prp_ids) {
            bool ok = false;
            // A blank line or one that is not a number is passed over. The number finds the
            // picture but the trimmed text names the file, so "007" reads resource 7 and writes
            // 007.png.
            const int n = line.trimmed().toInt(&ok);
            if (!ok)
                continue;
            const QByteArray pic = lib->get_Data(QStringLiteral("PNG"), n);
            if (!pic.isNull())
                put_Unpacked(u, QStringLiteral("other/props/") + line.trimmed() + QStringLiteral(".png"), pic);
        }
        end_Unpack(u);
    }
    res_OK = true;
    return true;
}

// Runs the loaders that the game kind needs and returns their res_OK. Where two are needed, the
// second starts only if the first succeeded, because it would otherwise overwrite the failure with
// its own result.
bool TTenroResourceMIX::mn_GameKind()
{
    switch (PT_GM_TYPE) {
    case 0:
    case 4:
        // The territory engine is a layer of the program, not a file: nothing to open.
        load_boards();
        if (res_OK)
            load_stones();
        break;
    case 1:
        load_boards();
        if (res_OK)
            load_ccres();
        break;
    case 2: load_icres(); break;
    case 3:
        load_icres();
        if (res_OK)
            load_pdres();
        break;
    // An unknown kind fails the whole second stage, so load_MnRes returns before the tool caches.
    default: res_OK = false;
    }
    return res_OK;
}

// Writes pictures already in memory to the chat face folder as files. It keeps its own list there,
// tied to TENROC, so a change in that library renews these files without touching the ones
// mn_ChatFaces unpacked from TENROF.
void TTenroResourceMIX::mn_ToolCaches()
{
    TUnpack u{QStringLiteral("other/faces/.unpacked-TENROC"), lib_Digest(QStringLiteral("TENROC"))};
    if (has_Unpacked(u.list, u.source))
        return;
    // The four buttons are written together or not at all. The size check comes first because the
    // indexes 0 to 3 are used right after it.
    if (NormToolsBtnList.size() > 3 && !NormToolsBtnList[0].isNull() && !NormToolsBtnList[1].isNull()
        && !NormToolsBtnList[2].isNull() && !NormToolsBtnList[3].isNull()) {
        static const char *names[4] = {"bt_stp.png", "bt_htp.png", "bt_cod.png", "bt_max.png"};
        for (int i = 0; i < 4; ++i) {
            QByteArray bytes;
            QBuffer b(&bytes);
            b.open(QIODevice::WriteOnly);
            // Encoded into a memory buffer first, since put_Unpacked takes the finished bytes and
            // not a picture.
            NormToolsBtnList[i].save(&b, "PNG");
            put_Unpacked(u, QStringLiteral("other/faces/") + QLatin1String(names[i]), bytes);
        }
    }
    // These are the original GIF bytes from mn_Icons, written unchanged, so the animation is kept.
    if (!gmrunt_1.isNull() && !gmrunt_2.isNull() && !gmrunt_3.isNull()) {
        put_Unpacked(u, QStringLiteral("other/faces/gmnt_1.gif"), gmrunt_1);
        put_Unpacked(u, QStringLiteral("other/faces/gmnt_2.gif"), gmrunt_2);
        put_Unpacked(u, QStringLiteral("other/faces/gmnt_3.gif"), gmrunt_3);
    }
    end_Unpack(u);
}
