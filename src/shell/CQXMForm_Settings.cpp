// The user's settings: look indices repaired, looks handed to the resource loader, and a changed
// setting saved, applied to the open rooms and reported to the server.
#include "CQXMForm.h"
#include "CKZSkinIndices.h"

#include "CFmQXArea.h"
#include "CFrameHall.h"
#include "CFrameUsGrp.h"
#include "CQXMClubDesk.h"
#include "CKZHotKeySetting.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroFrameInterface.h"
#include "CTenroResourceMIX.h"
#include "CTenroUserOBJ.h"

// Counts the pictures the loader holds and passes them with the settings to the check. Both
// objects must exist, since an index can only be judged against loaded lists.
void TQXMForm::chk_SkinIndices()
{
    if (!SETTING_DIC || !RES_MIX)
        return;
    const TTenroResourceMIX &m = *RES_MIX;
    TKZSkinCounts c;
    c.boards = int32_t(m.img_bg.size());
    // An empty list is passed as -1 here, while the other lists pass a plain 0 when empty.
    c.stoneBgs = m.imgstone_bk.isEmpty() ? -1 : int32_t(m.imgstone_bk.size());
    c.ccStones = int32_t(m.CC_StoneList.size());
    c.icBoards = int32_t(m.IC_BoardList.size());
    c.ic3DStones = int32_t(m.IC_3DStoneList.size());
    c.ic2DStones = int32_t(m.IC_PtStoneList.size());
    c.pdStones = int32_t(m.PD_StnList.size());
    CKZSkinIndices::chk_SkinIndices(*SETTING_DIC, PT_GM_TYPE, c);
}

namespace qxmform_settings_detail {
void hand_Go(TTenroResourceMIX &m, const TTENROSettingInfoDic &s)
{
    m.set_BoardImg(s.INFO_SKIN_BOARD);
    m.set_StoneImg(s.INFO_SKIN_STONE);
    // Zero or less means no shadow; other values move up by 6, so setting 1 becomes 7 and 3
    // becomes 9.
    m.now_shadow = s.INFO_SKIN_SHADOW <= 0 ? 0 : s.INFO_SKIN_SHADOW + 6;
    // Each step of the setting is worth 15, so 2 becomes 30, and zero or less turns it off.
    m.now_board3d = s.INFO_SKIN_BOARD3D <= 0 ? 0 : s.INFO_SKIN_BOARD3D * 15;
}

void hand_Others(TTenroResourceMIX &m, const TTENROSettingInfoDic &s)
{
    m.CC_NowBdImgIdx = s.INFO_CCSKIN_BOARD;
    m.CC_NowStImgIdx = s.INFO_CCSKIN_STONE;
    m.set_CCHsSkinShadow(s.INFO_CCSKIN_SHADOW);
    m.set_CCHsSkinBD3D(s.INFO_CCSKIN_BOARD3D);
    m.IC_IsStone3D = s.INFO_ICSKIN_STONE3D;
    // One setting serves both stone lists. Only the index of the chosen kind is written; the other
    // keeps its earlier value.
    if (s.INFO_ICSKIN_STONE3D)
        m.IC_NowStImg3DIdx = s.INFO_ICSKIN_STONE;
    else
        m.IC_NowStImg2DIdx = s.INFO_ICSKIN_STONE;
    m.IC_NowBdImgIdx = s.INFO_ICSKIN_BOARD;
    m.IC_StoneMove = s.INFO_ICSKIN_STMVAVI;
    m.PD_NowBDIdx = s.INFO_PD_BOARD;
    m.PD_NowStIdx = s.INFO_PD_STONE;
}
} // namespace qxmform_settings_detail

// Fills the loader only and leaves open rooms alone. Unlike apply_UserSettings it hands over the
// Go looks whatever PT_GM_TYPE is.
void TQXMForm::apply_SkinsToResources()
{
    if (!SETTING_DIC || !RES_MIX)
        return;
    RES_MIX->is_mouseCrt = SETTING_DIC->INFO_SYS_MOUSECRT;
    qxmform_settings_detail::hand_Go(*RES_MIX, *SETTING_DIC);
    qxmform_settings_detail::hand_Others(*RES_MIX, *SETTING_DIC);
}

// The loader is filled first because the rooms are then told to take their pictures from it. After
// that come fonts, study windows, the own user record, sounds and the report to the server.
void TQXMForm::apply_UserSettings()
{
    if (!SETTING_DIC)
        return;
    const TTENROSettingInfoDic &s = *SETTING_DIC;
    if (RES_MIX) {
        // The gomoku client keeps its own Go looks.
        if (PT_GM_TYPE == 0) {
            RES_MIX->is_mouseCrt = s.INFO_SYS_MOUSECRT;
            qxmform_settings_detail::hand_Go(*RES_MIX, s);
        }
        qxmform_settings_detail::hand_Others(*RES_MIX, s);
    }
    // The hall (with the club frame's pane) and the zone, then every room.
    if (frame_hall)
        frame_hall->reset_WebFont();
    // The cast gives null for a null pointer, so a missing desk or a frame already gone is simply
    // skipped.
    if (auto *club = qobject_cast<TFrameUsGrp *>(m_ClubDesk ? m_ClubDesk->Frame_UsGrp.data() : nullptr))
        club->reset_WebFont();
    if (frame_area)
        frame_area->reset_WebFont();
    for (TTenroFrameInterface *f : get_AllRoomFrame()) {
        f->reset_GoImg(RES_MIX.get());
        f->reset_WebFont();
    }
    // Hidden windows need no update, as they are painted when shown again.
    for (QPointer<QWidget> &d : StudyDlg)
        if (d && d->isVisible())
            d->update();
    if (USER_INFO) {
        USER_INFO->is_invated = s.INFO_USER_IsGmInvate;
        USER_INFO->us_cchs_isinvated = s.INFO_USER_CCHSInvate;
        USER_INFO->us_ichs_isinvated = s.INFO_USER_ICHSInvate;
    }
    m_Sound.update_StoneSounds();
    dotrs_ReqUpdateUserSetInfo();
}

// The dialog's whole set is copied in, then the two kept values are put back before saving, so
// neither the file nor the rooms see the dialog's copies of them.
void TQXMForm::set_SelfSysSetting(const TTENROSettingInfoDic &set)
{
    if (!SETTING_DIC)
        return;
    // The automatic login and the window background are not the dialog's to change.
    const bool autopwd = SETTING_DIC->INFO_SYS_AUTOUSPWD;
    const int32_t bkimg = SETTING_DIC->INFO_APPSKIN_BKIMG;
    // Compared before the copy below; afterwards both sides would be equal and a changed hot key
    // would go unnoticed.
    const bool hkchanged =
        set.INFO_HTKEY_ISSET != SETTING_DIC->INFO_HTKEY_ISSET || set.INFO_HTKEY_CTRL != SETTING_DIC->INFO_HTKEY_CTRL
        || set.INFO_HTKEY_ALT != SETTING_DIC->INFO_HTKEY_ALT || set.INFO_HTKEY_SHIFT != SETTING_DIC->INFO_HTKEY_SHIFT
        || set.INFO_HTKEY_KECHR != SETTING_DIC->INFO_HTKEY_KECHR;
    SETTING_DIC->setIfWithSet(&set);
    SETTING_DIC->INFO_SYS_AUTOUSPWD = autopwd;
    SETTING_DIC->INFO_APPSKIN_BKIMG = bkimg;
    SETTING_DIC->saveSettingInfo();
    // Runs after the copy, so that the registration finds the new key in SETTING_DIC.
    if (hkchanged && KZHotKey_Obj)
        rgs_HotKeyFromSetting();
    apply_UserSettings();
}

void TQXMForm::set_SelfSettingToDft()
{
    if (!SETTING_DIC)
        return;
    // No old values are compared here, so the hot key is registered again whenever its object
    // exists.
    SETTING_DIC->doSet_DefaultSetting();
    if (KZHotKey_Obj)
        rgs_HotKeyFromSetting();
    apply_UserSettings();
}

// Choosing the picture already set returns early and spares a write. Only the index is kept here;
// the window is redrawn by reDraw_BkImg.
void TQXMForm::doSave_SkinSet(int imgidx)
{
    if (!SETTING_DIC || imgidx == SETTING_DIC->INFO_APPSKIN_BKIMG)
        return;
    SETTING_DIC->INFO_APPSKIN_BKIMG = imgidx;
    SETTING_DIC->saveSettingInfo();
}
