/*
 * Loads the board and piece pictures of the current game from its resource libraries and switches
 * the ones on show. Each loader opens its library, lowers res_OK, reads how many entries there
 * are, fills its lists by computed resource numbers and raises res_OK only at its end. A return
 * after the library is open therefore leaves res_OK false, and mn_GameKind reads that flag to
 * decide whether the next loader may run. The clearing functions go before the loops that append,
 * so that a second load does not add to the first.
 */
#include "CTenroResourceMIX.h"

#include "CTenroResLib.h"

void TTenroResourceMIX::load_boards()
{
    auto lib = open_Lib(QStringLiteral("TENROA"));
    if (!lib)
        return;
    res_OK = false;
    int n = 0;
    if (!read_Count(*lib, QStringLiteral("TENROA"), 100, 10, n))
        return;
    bagnum = n;
    img_bg.clear();
    for (int k = 0; k < n; ++k) {
        // Kept compressed: one board at a time is on screen.
        if (!img_bg.append(lib->get_Data(QStringLiteral("RCDATA"), 3000 + k)))
            return;
    }
    // The shown index and picture belonged to the list just replaced, so both start again.
    m_showBgIdx = 0;
    img_showbg = QImage();
    res_OK = true;
}

// White pictures are numbered from 2000 and black from 1000, so set 3 is made of 2003 and 1003.
// Both lists grow in every turn, which keeps one index valid for the pair.
void TTenroResourceMIX::load_stones()
{
    auto lib = open_Lib(QStringLiteral("TENROB"));
    if (!lib)
        return;
    res_OK = false;
    int n = 0;
    if (!read_Count(*lib, QStringLiteral("TENROB"), 200, 10, n))
        return;
    stnnum = n;
    imgstone_bk.clear();
    imgstone_wt.clear();
    for (int k = 0; k < n; ++k) {
        // A missing stone leaves a null picture in its place; the set count stays.
        imgstone_wt.append(trsTPngToGdipGrpcs(lib_Pic(*lib, QStringLiteral("RCDATA"), 2000 + k)));
        imgstone_bk.append(trsTPngToGdipGrpcs(lib_Pic(*lib, QStringLiteral("RCDATA"), 1000 + k)));
    }
    // With no sets this call changes nothing, because index 0 is then out of range.
    set_StoneImg(0);
    res_OK = true;
}

void TTenroResourceMIX::load_ccres()
{
    auto lib = open_Lib(QStringLiteral("KZCCS"));
    if (!lib)
        return;
    res_OK = false;
    CC_ChuHe = lib_Png(*lib, 900);
    CC_HanJie = lib_Png(*lib, 901);
    CC_NowShaDow = 0;
    int n = 0;
    if (!read_Count(*lib, QStringLiteral("KZCCS"), 600, 10, n))
        return;
    stnnum = n;
    clr_ccStones();
    for (int k = 0; k < n; ++k) {
        QList<QImage> set;
        // The kind of piece moves the number by 100 and the set by 1: piece 3 of set 2 is 1001 +
        // 300 + 2 = 1303.
        for (int i = 0; i < 14; ++i)
            set.append(lib_Png(*lib, 1001 + 100 * i + k));
        CC_StoneList.append(set);
    }
    // value(0) gives an empty list when there are no sets, where an index would be out of range.
    CC_MenuStoneList = menu_Pictures(CC_StoneList.value(0));
    res_OK = true;
}

void TTenroResourceMIX::load_icres()
{
    auto lib = open_Lib(QStringLiteral("KZICS"));
    if (!lib)
        return;
    res_OK = false;
    clr_icBoardAndStones();
    IC_3DSHADOW = trsTPngToGdipGrpcs(lib_Png(*lib, 3000));
    IC_LTMARKDST = trsTPngToGdipGrpcs(lib_Png(*lib, 3100));
    IC_LTMARKSRC = trsTPngToGdipGrpcs(lib_Png(*lib, 3200));
    IC_DKMARK = trsTPngToGdipGrpcs(lib_Png(*lib, 3300));
    IC_MOVMARK = trsTPngToGdipGrpcs(lib_Png(*lib, 3400));
    IC_MOVMARKSRC = trsTPngToGdipGrpcs(lib_Png(*lib, 3500));
    // All three counts are read before a list is filled, so a bad one leaves the lists empty.
    int boards = 0, sets2d = 0, sets3d = 0;
    if (!read_Count(*lib, QStringLiteral("KZICS"), 600, 10, boards)
        || !read_Count(*lib, QStringLiteral("KZICS"), 700, 10, sets2d)
        || !read_Count(*lib, QStringLiteral("KZICS"), 800, 10, sets3d))
        return;
    for (int k = 0; k < boards; ++k)
        IC_BoardList.append({trsTBmpToGdipGrpcs(lib_Bmp(*lib, 1001 + k)), trsTBmpToGdipGrpcs(lib_Bmp(*lib, 1101 + k)),
                             trsTBmpToGdipGrpcs(lib_Bmp(*lib, 1201 + k))});
    // Kind 3 takes only the boards from here; mn_GameKind goes on with load_pdres, which needs
    // res_OK true.
    if (PT_GM_TYPE == 3) {
        res_OK = true;
        return;
    }
    // Flat sets from the highest number down: entry 0 holds the last set.
    for (int k = sets2d - 1; k >= 0; --k) {
        QList<QImage> set;
        for (int i = 0; i < 12; ++i) {
            const QImage p = lib_Png(*lib, 10001 + 100 * i + k);
            set.append(trsTPngToGdipGrpcs(p));
            // Set 0 comes last in this loop; its pictures are also kept as they were before
            // conversion.
            if (k == 0)
                IC_PtStonePngList.append(p);
        }
        IC_PtStoneList.append(set);
    }
    for (int k = 0; k < sets3d; ++k) {
        QList<QImage> set;
        for (int i = 0; i < 12; ++i)
            set.append(trsTPngToGdipGrpcs(lib_Png(*lib, 20001 + 100 * i + k)));
        IC_3DStoneList.append(set);
    }
    for (int i = 0; i < 12; ++i)
        IC_NMStoneList.append(trsTPngToGdipGrpcs(lib_Png(*lib, 30001 + i)));
    IC_MenuStoneList = menu_Pictures(IC_NMStoneList);
    res_OK = true;
}

void TTenroResourceMIX::load_pdres()
{
    auto lib = open_Lib(QStringLiteral("KZPD"));
    if (!lib)
        return;
    res_OK = false;
    clr_PdStones();
    PD_LSTMV_SRC = trsTPngToGdipGrpcs(lib_Png(*lib, 1001));
    PD_LSTMV_DST = trsTPngToGdipGrpcs(lib_Png(*lib, 1002));
    PD_STN_SEL = trsTPngToGdipGrpcs(lib_Png(*lib, 1003));
    PD_STN_CMV = trsTPngToGdipGrpcs(lib_Png(*lib, 1004));
    PD_MOUSE_PT = trsTPngToGdipGrpcs(lib_Png(*lib, 1005));
    int n = 0;
    if (!read_Count(*lib, QStringLiteral("KZPD"), 100, 10, n))
        return;
    // Sets lie ten numbers apart with four pictures each, so set 2 is 10021 to 10024.
    for (int k = 0; k < n; ++k) {
        QList<QImage> set;
        for (int i = 0; i < 4; ++i)
            set.append(trsTPngToGdipGrpcs(lib_Png(*lib, 10001 + 10 * k + i)));
        PD_StnList.append(set);
    }
    res_OK = true;
}

void TTenroResourceMIX::set_BoardImg(int index)
{
    if (index >= 0 && index < img_bg.size()) {
        m_showBgIdx = index;
        img_showbg = QImage();
    }
}

void TTenroResourceMIX::set_StoneImg(int index)
{
    // Both lists are checked, so the two colours change together or not at all.
    if (index >= 0 && index < imgstone_bk.size() && index < imgstone_wt.size()) {
        img_showbkstone = imgstone_bk[index];
        img_showwtstone = imgstone_wt[index];
    }
}

void TTenroResourceMIX::clr_ccStones()
{
    CC_StoneList.clear();
    CC_MenuStoneList.clear();
}

void TTenroResourceMIX::clr_icBoardAndStones()
{
    IC_BoardList.clear();
    IC_PtStoneList.clear();
    IC_PtStonePngList.clear();
    IC_3DStoneList.clear();
    IC_NMStoneList.clear();
    IC_MenuStoneList.clear();
}

void TTenroResourceMIX::clr_PdStones()
{
    PD_StnList.clear();
}
