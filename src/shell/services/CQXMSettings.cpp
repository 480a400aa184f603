/*
 * Carries the user's stored settings to whatever acts on them: the loaded pictures, the frames,
 * the user record, the stone sounds, the server and the show/hide hot key. The dictionary,
 * resources and rule table are held by the form and may still be null, so they are tested before
 * their contents are used. A change from the dialog goes into the dictionary first and is spread
 * from there, because the later steps read the dictionary and not the dialog's copy. The hot key
 * needs ini_HotKey before rgs_HotKeyFromSetting, which does nothing without the key object.
 */
#include "CQXMSettings.h"
#include "IStudyLooks.h"
#include "CQXMForm.h"

#include "CTENROSettingInfoDic.h"
#include "CTenroResourceMIX.h"
#include "CTenroContext.h"
#include "params/CKZQXContestDftRuleObj.h"
#include "CKZSkinIndices.h"
#include "CFmQXArea.h"
#include "CFrameHall.h"
#include "CFrameUsGrp.h"
#include "CQXMClubDesk.h"
#include "CDlgSetting.h"
#include "CKZHotKeySetting.h"
#include "CQXMDlgMnger.h"
#include "CTenroContext.h"
#include "CTenroFrameInterface.h"
#include "CTenroHotKeyGrab.h"
#include "CTenroUserOBJ.h"

#include <QLineEdit>

#include <QDir>

namespace qxmsettings_detail {

// The record folder of a game under the program folder, made when missing; a failure to make it
// is not reported and the path stays the same.
QString qipu_Path(const QString &root, const char *gamecap)
{
    // Both folder names are texts looked up by key. If such a text changes, the path points to
    // another folder and the records saved before stay in the old one.
    QDir dir(root);
    const QString top = tenroText(QStringLiteral("CAP_SGFCAP"));
    dir.mkpath(top);
    const QString game = tenroText(gamecap);
    dir.mkpath(top + QLatin1Char('/') + game);
    // The root is joined without a separator, so it must already end in "/": root "/app/" with the
    // texts "A" and "B" gives "/app/A/B/".
    return root + top + QLatin1Char('/') + game + QLatin1Char('/');
}

} // namespace qxmsettings_detail

TTENROSettingInfoDic *TQXMSettings::settings() const
{
    return m_F.SETTING_DIC.get();
}

// Without the rule table the reference is to a static set of defaults. A caller that keeps it goes
// on reading those defaults after the table has come, so ask again each time.
const TKZPmtRuleVals &TQXMSettings::rule_Vals() const
{
    static const TKZPmtRuleVals dft;
    return m_F.CNTRULE_DIC ? m_F.CNTRULE_DIC->get_RuleVals() : dft;
}

// A missing table means false outright, whatever default the field has in rule_Vals.
bool TQXMSettings::follow_Study() const
{
    return m_F.CNTRULE_DIC && m_F.CNTRULE_DIC->get_RuleVals().pmt_boc_sstdy;
}

TTenroResourceMIX *TQXMSettings::res() const
{
    return m_F.RES_MIX.get();
}

// An index outside 0 to size - 1 gives a null image, so callers can pass an unchecked number and
// test the result.
QImage TQXMSettings::icon(int32_t idx) const
{
    return idx >= 0 && idx < m_F.IMGLIST_ICONS.size() ? m_F.IMGLIST_ICONS.at(idx) : QImage();
}

TQXPropsTMnger *TQXMSettings::props() const
{
    return m_F.Props_Dic;
}

QString TQXMSettings::root_Path() const
{
    return m_F.RootPath_EXE();
}

QString TQXMSettings::go_Folder() const
{
    return qxmsettings_detail::qipu_Path(m_F.RootPath_EXE(), "CAP_CPGO");
}

QString TQXMSettings::cchs_Folder() const
{
    return qxmsettings_detail::qipu_Path(m_F.RootPath_EXE(), "CAP_CPCCHS");
}

QString TQXMSettings::ichs_Folder() const
{
    return qxmsettings_detail::qipu_Path(m_F.RootPath_EXE(), "CAP_CPICHS");
}

QString TQXMSettings::pd_Folder() const
{
    return qxmsettings_detail::qipu_Path(m_F.RootPath_EXE(), "CAP_CPPD");
}

QString TQXMSettings::wzq_Folder() const
{
    return qxmsettings_detail::qipu_Path(m_F.RootPath_EXE(), "CAP_CPWZQ");
}

// Run this before the looks are handed over: hand_Go and hand_Others pass the indices on as they
// stand in the dictionary.
void TQXMSettings::chk_SkinIndices()
{
    if (!m_F.SETTING_DIC || !m_F.RES_MIX)
        return;
    const TTenroResourceMIX &m = *m_F.RES_MIX;
    TKZSkinCounts c;
    c.boards = int32_t(m.img_bg.size());
    // An empty list is reported as -1 here but as 0 for the other counts, so the check receives it
    // as a case of its own.
    c.stoneBgs = m.imgstone_bk.isEmpty() ? -1 : int32_t(m.imgstone_bk.size());
    c.ccStones = int32_t(m.CC_StoneList.size());
    c.icBoards = int32_t(m.IC_BoardList.size());
    c.ic3DStones = int32_t(m.IC_3DStoneList.size());
    c.ic2DStones = int32_t(m.IC_PtStoneList.size());
    c.pdStones = int32_t(m.PD_StnList.size());
    CKZSkinIndices::chk_SkinIndices(*m_F.SETTING_DIC, m_F.PT_GM_TYPE, c);
}

namespace settings_detail {
// Kept apart from hand_Others because apply_UserSettings leaves this half out when PT_GM_TYPE is
// not 0.
void hand_Go(TTenroResourceMIX &m, const TTENROSettingInfoDic &s)
{
    m.set_BoardImg(s.INFO_SKIN_BOARD);
    m.set_StoneImg(s.INFO_SKIN_STONE);
    // Zero or less switches the effect off; otherwise shadow 1 becomes 7 and 3 becomes 9, while
    // board depth 1 becomes 15 and 3 becomes 45.
    m.now_shadow = s.INFO_SKIN_SHADOW <= 0 ? 0 : s.INFO_SKIN_SHADOW + 6;
    m.now_board3d = s.INFO_SKIN_BOARD3D <= 0 ? 0 : s.INFO_SKIN_BOARD3D * 15;
}

void hand_Others(TTenroResourceMIX &m, const TTENROSettingInfoDic &s)
{
    m.CC_NowBdImgIdx = s.INFO_CCSKIN_BOARD;
    m.CC_NowStImgIdx = s.INFO_CCSKIN_STONE;
    m.set_CCHsSkinShadow(s.INFO_CCSKIN_SHADOW);
    m.set_CCHsSkinBD3D(s.INFO_CCSKIN_BOARD3D);
    m.IC_IsStone3D = s.INFO_ICSKIN_STONE3D;
    // One stored index serves two picture lists. Only the slot of the chosen kind is written, and
    // the other keeps the index it had.
    if (s.INFO_ICSKIN_STONE3D)
        m.IC_NowStImg3DIdx = s.INFO_ICSKIN_STONE;
    else
        m.IC_NowStImg2DIdx = s.INFO_ICSKIN_STONE;
    m.IC_NowBdImgIdx = s.INFO_ICSKIN_BOARD;
    m.IC_StoneMove = s.INFO_ICSKIN_STMVAVI;
    m.PD_NowBDIdx = s.INFO_PD_BOARD;
    m.PD_NowStIdx = s.INFO_PD_STONE;
}
} // namespace settings_detail

// Unlike apply_UserSettings, this hands over the Go looks for every game type and touches neither
// the frames nor the server.
void TQXMSettings::apply_SkinsToResources()
{
    if (!m_F.SETTING_DIC || !m_F.RES_MIX)
        return;
    m_F.RES_MIX->is_mouseCrt = m_F.SETTING_DIC->INFO_SYS_MOUSECRT;
    settings_detail::hand_Go(*m_F.RES_MIX, *m_F.SETTING_DIC);
    settings_detail::hand_Others(*m_F.RES_MIX, *m_F.SETTING_DIC);
}

// The order matters: the resources take the new looks before the frames and study windows are told
// to fetch their pictures from them, and the user's invitation flags are set before the settings
// are reported.
void TQXMSettings::apply_UserSettings()
{
    if (!m_F.SETTING_DIC)
        return;
    const TTENROSettingInfoDic &s = *m_F.SETTING_DIC;
    if (m_F.RES_MIX) {
        // The gomoku client keeps its own Go looks.
        if (m_F.PT_GM_TYPE == 0) {
            m_F.RES_MIX->is_mouseCrt = s.INFO_SYS_MOUSECRT;
            settings_detail::hand_Go(*m_F.RES_MIX, s);
        }
        settings_detail::hand_Others(*m_F.RES_MIX, s);
    }
    // The hall (with the club frame's pane) and the zone, then every room.
    if (m_F.frame_hall)
        m_F.frame_hall->reset_WebFont();
    // qobject_cast lets null through, so this one test covers a missing desk, a missing frame and
    // a frame of another class.
    if (auto *club = qobject_cast<TFrameUsGrp *>(m_F.m_ClubDesk ? m_F.m_ClubDesk->Frame_UsGrp.data() : nullptr))
        club->reset_WebFont();
    if (m_F.frame_area)
        m_F.frame_area->reset_WebFont();
    for (TTenroFrameInterface *f : m_F.m_Tabs.all_Frames()) {
        f->reset_GoImg(m_F.RES_MIX.get());
        f->reset_WebFont();
    }
    // An open study window takes the new pictures too.
    for (QPointer<QWidget> &d : m_F.StudyDlg)
        if (d && d->isVisible()) {
            // Found by dynamic_cast because the window is held as a plain QWidget; one without
            // this interface is only repainted.
            if (auto *looks = dynamic_cast<IStudyLooks *>(d.data()))
                looks->reset_GoImg(m_F.RES_MIX.get());
            d->update();
        }
    if (m_F.USER_INFO) {
        m_F.USER_INFO->is_invated = s.INFO_USER_IsGmInvate;
        m_F.USER_INFO->us_cchs_isinvated = s.INFO_USER_CCHSInvate;
        m_F.USER_INFO->us_ichs_isinvated = s.INFO_USER_ICHSInvate;
    }
    m_F.m_Sound.update_StoneSounds();
    m_F.m_Session.send_UserSet();
}

void TQXMSettings::set_SelfSysSetting(const TTENROSettingInfoDic &set)
{
    if (!m_F.SETTING_DIC)
        return;
    // The automatic login and the window background are not the dialog's to change.
    const bool autopwd = m_F.SETTING_DIC->INFO_SYS_AUTOUSPWD;
    const int32_t bkimg = m_F.SETTING_DIC->INFO_APPSKIN_BKIMG;
    // Compared before the copy below, which overwrites the old values.
    const bool hkchanged = set.INFO_HTKEY_ISSET != m_F.SETTING_DIC->INFO_HTKEY_ISSET
                           || set.INFO_HTKEY_CTRL != m_F.SETTING_DIC->INFO_HTKEY_CTRL
                           || set.INFO_HTKEY_ALT != m_F.SETTING_DIC->INFO_HTKEY_ALT
                           || set.INFO_HTKEY_SHIFT != m_F.SETTING_DIC->INFO_HTKEY_SHIFT
                           || set.INFO_HTKEY_KECHR != m_F.SETTING_DIC->INFO_HTKEY_KECHR;
    m_F.SETTING_DIC->setIfWithSet(&set);
    // Put back after the copy and before the save, so that the stored settings keep the two held
    // values.
    m_F.SETTING_DIC->INFO_SYS_AUTOUSPWD = autopwd;
    m_F.SETTING_DIC->INFO_APPSKIN_BKIMG = bkimg;
    m_F.SETTING_DIC->saveSettingInfo();
    if (hkchanged && m_F.KZHotKey_Obj)
        rgs_HotKeyFromSetting();
    apply_UserSettings();
}

// Registers the hot key without comparing old and new, unlike set_SelfSysSetting.
void TQXMSettings::set_SelfSettingToDft()
{
    if (!m_F.SETTING_DIC)
        return;
    m_F.SETTING_DIC->doSet_DefaultSetting();
    if (m_F.KZHotKey_Obj)
        rgs_HotKeyFromSetting();
    apply_UserSettings();
}

// Only remembers the picture's number and draws nothing. An unchanged number returns early and
// spares the write.
void TQXMSettings::doSave_SkinSet(int imgidx)
{
    if (!m_F.SETTING_DIC || imgidx == m_F.SETTING_DIC->INFO_APPSKIN_BKIMG)
        return;
    m_F.SETTING_DIC->INFO_APPSKIN_BKIMG = imgidx;
    m_F.SETTING_DIC->saveSettingInfo();
}

// A second call keeps both objects, so the press signal stays connected once.
void TQXMSettings::ini_HotKey()
{
    if (!m_F.KZHotKey_Obj)
        m_F.KZHotKey_Obj = std::make_unique<TKZHotKeySetting>();
    if (!m_F.HotKey_Grab) {
        m_F.HotKey_Grab = new TTenroHotKeyGrab(&m_F);
        QObject::connect(m_F.HotKey_Grab, &TTenroHotKeyGrab::hotKeyPressed, &m_F, [this](int id) {
            // The signal brings only an id. The stored combination is passed along with it, so the
            // comparison in dotrs_HotKey holds.
            if (m_F.KZHotKey_Obj && id == m_F.KZHotKey_Obj->FHotKeyId)
                dotrs_HotKey(m_F.KZHotKey_Obj->hky_setass, m_F.KZHotKey_Obj->hky_setchr);
        });
    }
    tenroCtx().HOTKEY_HOST = &m_F;
}

void TQXMSettings::rgs_HotKeyFromSetting()
{
    if (!m_F.KZHotKey_Obj || !m_F.SETTING_DIC)
        return;
    const TTENROSettingInfoDic &s = *m_F.SETTING_DIC;
    m_F.KZHotKey_Obj->ini_HtKeyObj(s.INFO_HTKEY_ISSET, s.INFO_HTKEY_CTRL, s.INFO_HTKEY_ALT, s.INFO_HTKEY_SHIFT,
                                   uint32_t(s.INFO_HTKEY_KECHR));
}

void TQXMSettings::dotrs_HotKey(uint32_t mods, uint32_t vkey)
{
    // The settings dialog is taking a new key: the press is its own. The editor's being up is the
    // one mark of that, so no way of ending the edit can leave the hot key dead.
    if (auto *set = m_F.QXMDlg_Mnger ? qobject_cast<TDlgSetting *>(m_F.QXMDlg_Mnger->get_Dlg(DGTP_USSETTING)) : nullptr)
        if (set->Edt_HtKey && set->Edt_HtKey->isVisible())
            return;
    if (!m_F.KZHotKey_Obj || !m_F.KZHotKey_Obj->hky_issetted)
        return;
    // The modifiers are compared as a whole: with Ctrl+Alt set, a press of Ctrl+Alt+Shift is
    // refused.
    if (mods != m_F.KZHotKey_Obj->hky_setass || vkey != m_F.KZHotKey_Obj->hky_setchr)
        return;
    m_F.to_ShowHideAll();
}
