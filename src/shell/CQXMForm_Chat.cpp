// Chat: sending under the bans; the HTML of a chat line with face pictures; preset messages; a
// room's line to the handler of its game kind.
#include "CQXMForm.h"
#include "CRecordRoomScope.h"
#include "CTenroUserDirs.h"
#include "CQXMClubDesk.h"
#include "CKZCChsTrsBean.h"

#include "CKZIChsTrsBean.h"
#include "CKZPDTrsBean.h"

#include "CFmQXArea.h"
#include "CFrameHall.h"
#include "CFrameUsGrp.h"
#include "CKZHanvoSmcDgm.h"
#include "CKZWebBSUtil.h"
#include "CKZWordShield.h"
#include "CTENROLangDic.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroRoomOBJ.h"
#include "CTenroContext.h"
#include "CTenroFrameInterface.h"
#include "CTenroTrsBean.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"

#include <QDir>
#include <QFileInfo>

namespace qxmform_chat {
// A user's text as HTML: "&" too, so that no entity of the sender's reaches the pane.
QString escText(const QString &text)
{
    QString s = text;
    // Has to run before the helper below, or the ampersands of entities the helper writes could be
    // escaped a second time. A typed "&lt;" leaves this line as "&amp;lt;" and so shows as it was
    // typed.
    s.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    return TTenroUtils::get_HtmlTextFromMsgString(s);
}
} // namespace qxmform_chat

// ---- sending ---------------------------------------------------------------------------------------

void TQXMForm::dotrs_SendChatTxtMsg(int32_t rmid, const QString &text)
{
    // The two bans answer differently: the general one shows the user a note, the room's own one
    // ends the call silently.
    if (!IS_CanChatAll()) {
        show_FbtMsgNote();
        return;
    }
    // The room has already switched its chat input off.
    if (is_InForbitChatRm(rmid))
        return;
    // The text goes out exactly as typed. Escaping happens on the receiving side, in escText, when
    // the line is turned into HTML.
    TTENRONETTransActionRoot::do_SendTrs(1402, {QString::number(rmid), get_OwnUserId(), text});
}

// Sends only the number of a preset message, and only for the room RMNUM_CHATMSG. Each receiver
// looks the words up in its own dictionary through preMsg_TrsCmdToStr, so a number without a text
// is dropped here, before the bans are even checked.
void TQXMForm::dotrs_SendPreChatMsg(int32_t msgid)
{
    if (preMsg_TrsCmdToStr(msgid).isEmpty())
        return;
    if (!IS_CanChatAll()) {
        show_FbtMsgNote();
        return;
    }
    if (is_InForbitChatRm(RMNUM_CHATMSG))
        return;
    TTENRONETTransActionRoot::do_SendTrs(1401,
                                         {QString::number(RMNUM_CHATMSG), get_OwnUserId(), QString::number(msgid)});
}

// To be called once for a window: these are plain connects, so a second call would double them and
// every preset message would be sent twice.
bool TQXMForm::wire_ChatAndUsers()
{
    connect(this, &TQXMForm::sig_PreChatMsg, this, &TQXMForm::dotrs_SendPreChatMsg);
    connect(this, &TQXMForm::sig_ReceiveUsCmd, this, &TQXMForm::show_UsCmdNote);
    return true;
}

// ---- preset messages -------------------------------------------------------------------------------

QString TQXMForm::preMsg_TrsCmdToStr(int32_t msgid) const
{
    // A preset number is 20000 plus a hundred for each group plus the place in the group: 20305
    // gives group 3, place 5. Without a dictionary there is no text, and callers take the empty
    // string as "nothing to send or show".
    if (msgid <= 20000 || !LANG_DIC)
        return {};
    const int32_t g = (msgid - 20000) / 100;
    const int32_t i = msgid % 100;
    // Keeps the table lookup below to groups 1 to 8 and places 1 to 6. 20005 falls out with group
    // 0, 20300 with place 0 and 20907 with group 9.
    if (g < 1 || g > 8 || i < 1 || i > 6)
        return {};
    return LANG_DIC->CHAT_PRMSG[g][i];
}

// ---- received lines --------------------------------------------------------------------------------

IRoomTalkTrs *TQXMForm::room_TalkTrs(int32_t rmid)
{
    // Callers must expect null: it comes back when the room has no frame here, and also when no
    // handler fits its game kind.
    TTenroFrameInterface *frm = get_RoomFrame(rmid);
    if (!frm)
        return nullptr;
    // Go's handler serves every client; the others come with their game's desk.
    if (frm->get_ChessType() == 0)
        return goTrsBean();
    if (frm->get_ChessType() == 1)
        return cchsTrsBean();
    // The last two kinds are not read from the frame; their routes are asked by room number.
    if (ichs_Route(rmid))
        return ichsTrsBean();
    if (pd_Route(rmid))
        return pdTrsBean();
    return nullptr;
}

QString TQXMForm::club_ChatLine(const QString &usid, const QString &msg)
{
    // The sender may be unknown here, in which case the nickname stays empty and the line is still
    // built. Escaping must come before parse_RecChatMsg, since that adds picture tags which a
    // later escape would turn into visible text.
    const TTenroUserInfo *us = get_UserInfo_InAll(usid);
    return TTenroUtils::get_HtmlUsTextMsgString_InGroup(usid, us ? us->user_nickname : QString(),
                                                        parse_RecChatMsg(qxmform_chat::escText(msg)), false);
}

void TQXMForm::dotrs_ShowSysInfoInRoom(int32_t rmid, const QString &html)
{
    // The HTML is passed on as it stands, so whoever calls this must have escaped any user text in
    // it. Class rooms show it as system information, playing and watching rooms as a chat line,
    // and other room types drop it.
    TTenroFrameInterface *frm = get_RoomFrame(rmid);
    if (!frm || frm->get_ChessType() != 0)
        return;
    switch (frm->get_RoomType()) {
    case FRMTP_CLASS:
    case FRMTP_CLASS_LKON: frm->add_SysInfo(html); break;
    case FRMTP_PLAY:
    case FRMTP_LOOKON: frm->add_ChatMsg(html); break;
    default: break;
    }
}

// ---- HTML of chat lines ----------------------------------------------------------------------------

QString TQXMForm::get_ChatMsg_UsLevStr(const TTenroUserInfo *usif, int32_t chstype) const
{
    return usif ? usif->get_UsLevelStr_InLstVw(chstype) : QString();
}

QString TQXMForm::get_ChatMsg_UsLevStr(const TTenroUserInfo *usif) const
{
    return get_ChatMsg_UsLevStr(usif, PT_GM_TYPE);
}

void TQXMForm::doSet_UsWebScrLvAndIcImgUrl(const QString &usid, int32_t chstype, QString &levstr, QString &icimg)
{
    // Both results are cleared first, so an unknown user leaves them empty and nothing of an
    // earlier call stays behind.
    levstr.clear();
    icimg.clear();
    const TTenroUserInfo *us = get_UserInfo_InAll(usid);
    if (!us)
        return;
    QString file;
    // A manager's picture goes before the icon the user has chosen. Chosen icons count from 400,
    // so index 412 names "12.bmp"; an index below 400 gives no picture at all.
    if (us->ustype_IsNormMng())
        file = QStringLiteral("-1");
    else if (us->ustype_IsQXCntMng())
        file = QStringLiteral("-2");
    else if (const int32_t k = us->usicon_GetListVWIconIdx(); k >= 400)
        file = QString::number(k - 400);
    if (!file.isEmpty())
        icimg = TTenroUtils::get_HtmlOnlyIMGString(
            TTenroUserDirs::pictures(m_RootPath) + QStringLiteral("other/usicon/") + file + QStringLiteral(".bmp"),
            true);
    // The level is escaped before the brackets go round it. The get_ShowChatMsg_New methods rely
    // on exactly one bracket character at each end.
    const QString lev = get_ChatMsg_UsLevStr(us, chstype);
    if (!lev.isEmpty())
        levstr = QString::fromUtf8("【") + TTenroUtils::esc_HtmlText(lev) + QString::fromUtf8("】");
}

QString TQXMForm::get_ShowChatMsg_New(const QString &userid, const QString &msg, int32_t chstype)
{
    const TTenroUserInfo *us = get_UserInfo_InAll(userid);
    QString lev, icon;
    doSet_UsWebScrLvAndIcImgUrl(userid, chstype, lev, icon);
    // Swaps the tight brackets for spaced ones by cutting one character off each end: a level
    // string of four characters keeps the two in the middle. An empty level must skip this, or
    // bare brackets would be shown.
    if (!lev.isEmpty())
        lev = QString::fromUtf8("【 ") + lev.mid(1, lev.size() - 2) + QString::fromUtf8(" 】");
    return TTenroUtils::get_HtmlUsTextMsgString_New(userid, us ? us->user_nickname : QString(), lev,
                                                    parse_RecChatMsg(qxmform_chat::escText(msg)),
                                                    us && us->ustype_CanMnyQXCntRm(), icon, false);
}

QString TQXMForm::get_ShowChatMsg_New(const QString &userid, int32_t msgid, int32_t chstype)
{
    // Preset text comes from the client's own dictionary, so it is neither escaped nor searched
    // for face codes. The closing true marks a preset line, where typed lines pass false.
    const QString text = preMsg_TrsCmdToStr(msgid);
    if (text.isEmpty())
        return {};
    const TTenroUserInfo *us = get_UserInfo_InAll(userid);
    QString lev, icon;
    doSet_UsWebScrLvAndIcImgUrl(userid, chstype, lev, icon);
    if (!lev.isEmpty())
        lev = QString::fromUtf8("【 ") + lev.mid(1, lev.size() - 2) + QString::fromUtf8(" 】");
    return TTenroUtils::get_HtmlUsTextMsgString_New(userid, us ? us->user_nickname : QString(), lev, text,
                                                    us && us->ustype_CanMnyQXCntRm(), icon, true);
}

QString TQXMForm::get_ShowChatMsg(const QString &userid, const QString &msg, int32_t chstype)
{
    // Here the level is escaped without brackets and no icon is added. A null user is fine, as
    // get_ChatMsg_UsLevStr then returns an empty string.
    const TTenroUserInfo *us = get_UserInfo_InAll(userid);
    return TTenroUtils::get_HtmlUsTextMsgString(userid, us ? us->user_nickname : QString(),
                                                TTenroUtils::esc_HtmlText(get_ChatMsg_UsLevStr(us, chstype)),
                                                parse_RecChatMsg(qxmform_chat::escText(msg)), false);
}

QString TQXMForm::get_ShowChatMsg(const QString &userid, const QString &msg)
{
    return get_ShowChatMsg(userid, msg, PT_GM_TYPE);
}

QString TQXMForm::get_ShowChatMsg(const QString &msg)
{
    return TTenroUtils::get_HtmlTextMsgString(parse_RecChatMsg(qxmform_chat::escText(msg)), false);
}

QString TQXMForm::get_ShowChatMsg(int32_t msgid)
{
    const QString text = preMsg_TrsCmdToStr(msgid);
    return text.isEmpty() ? QString() : TTenroUtils::get_HtmlTextMsgString(text, true);
}

QString TQXMForm::get_ShowChatMsg(const QString &userid, int32_t msgid)
{
    // Checked before the user is looked up, so a number without a text yields an empty result and
    // not a line with a name and no words.
    const QString text = preMsg_TrsCmdToStr(msgid);
    if (text.isEmpty())
        return {};
    const TTenroUserInfo *us = get_UserInfo_InAll(userid);
    return TTenroUtils::get_HtmlUsTextMsgString_InGroup(userid, us ? us->user_nickname : QString(), text, true);
}

QString TQXMForm::get_FaceFile(int n) const
{
    // The name is built from the number, not from the typed digits, so "0012" and 12 both lead to
    // "12.gif". An empty result means the picture is not on disk.
    const QString f = TTenroUserDirs::pictures(m_RootPath) + QStringLiteral("other/faces/") + QString::number(n)
                      + QStringLiteral(".gif");
    return QFileInfo::exists(f) ? f : QString();
}

// "///" and four characters that read as a number name a face picture; other codes stay as text.
QString TQXMForm::parse_RecChatMsg(const QString &text) const
{
    // The text must be escaped already, because everything between the codes is copied unchanged
    // into the HTML. For "hi///0012!" the code is found at 2, "hi" and picture 12 are written, and
    // the search goes on at 9, leaving "!" for the end.
    const QString code = QStringLiteral("///");
    QString out;
    qsizetype s = 0;
    qsizetype p = text.indexOf(code, s);
    while (p >= 0) {
        // A code takes seven characters, three slashes and four digits. With fewer left, as in
        // "///12", no code can follow either, so the rest is copied as text.
        if (p + 7 > text.size()) {
            out += text.mid(s);
            return out;
        }
        bool ok = false;
        const QString digits = text.mid(p + 3, 4);
        const int n = digits.toInt(&ok);
        // Only plain digits: "+1 2" or "0x1f" are text.
        bool plain = ok;
        for (QChar c : digits)
            plain = plain && c.isDigit();
        if (plain) {
            // The text before the code is written in either case. A number without a picture file
            // adds nothing, so its seven characters drop out of the line.
            out += text.mid(s, p - s);
            if (const QString f = get_FaceFile(n); !f.isEmpty())
                out += TTenroUtils::get_HtmlOnlyIMGString(f, true);
        } else {
            // All seven characters are taken as text and the search resumes behind them, so a code
            // that begins inside them is not seen: "////0012" is cut into "////001" and "2" and
            // shows no picture.
            out += text.mid(s, p + 7 - s);
        }
        s = p + 7;
        p = text.indexOf(code, s);
    }
    out += text.mid(s);
    return out;
}

QString TQXMForm::get_SysTipsWordCivility() const
{
    return TTenroUtils::get_HtmlSystemTipsString(tenroText("CAP_SYSTIPSHEAD"), tenroText("CAP_SYSWORDCIVILITYPLS"));
}

QStringList TQXMForm::get_SysChsRmOpeInfos() const
{
    // These pictures are named directly, without the check on disk that get_FaceFile makes, so the
    // three files have to be in the faces folder.
    const QString dir = TTenroUserDirs::pictures(m_RootPath) + QStringLiteral("other/faces/");
    const QString gap = QStringLiteral("&nbsp;&nbsp;");
    auto img = [&dir](const char *f, bool noborder) {
        return TTenroUtils::get_HtmlOnlyIMGString(dir + QLatin1String(f), noborder);
    };
    const QString head = tenroText("CAP_SYSTIPSHEAD");
    return {TTenroUtils::get_HtmlSystemTipsString(head, tenroText("MSG_SHTBDRU") + gap + img("bt_max.png", true) + gap
                                                            + tenroText("MSG_SHTORMAXFSN")),
            TTenroUtils::get_HtmlSystemTipsString(head, tenroText("MSG_SHTBDRD") + gap + img("bt_cod.png", true) + gap
                                                            + tenroText("MSG_SHTORSHOWCOD")),
            TTenroUtils::get_HtmlSystemTipsString(head, tenroText("MSG_SHTBDRD") + gap + img("bt_stp.png", true) + gap
                                                            + img("bt_htp.png", false) + gap
                                                            + tenroText("MSG_SHTORSHOWTPANEL"))};
}

bool TQXMForm::is_InWordShield(const QString &text) const
{
    // Without a dictionary no text counts as shielded. dotrs_SendChatTxtMsg does not ask this
    // itself, so the test is up to whoever sends.
    return WORDSHIELD_DIC && WORDSHIELD_DIC->Is_InWordShield(text);
}

// ---- the club pane ---------------------------------------------------------------------------------

// Links of the panes that report here: only the hall's club pane has user and diagram links of
// the window's own; rooms answer their own panes.
bool TQXMForm::is_ClubPaneClick() const
{
    // The hall is tested before its pane is read, so a click that comes while there is no hall
    // counts as not ours.
    const TKZWebBSUtil *pane = TKZWebBSUtil::reporting_Pane();
    return pane && frame_hall && pane == frame_hall->SWebBws_GrpInfo.get();
}
void TQXMForm::web_UserClick(const QString &usid)
{
    if (!is_ClubPaneClick())
        return;
    // A missing desk, a closed frame or one of another class all end as null in the cast, and the
    // click is then ignored.
    if (auto *fr = qobject_cast<TFrameUsGrp *>(m_ClubDesk ? m_ClubDesk->Frame_UsGrp.data() : nullptr))
        fr->Show_UsWebOpeMenu(usid);
}
void TQXMForm::web_DgmClick(const QString &dgmid)
{
    if (!is_ClubPaneClick())
        return;
    if (auto *fr = qobject_cast<TFrameUsGrp *>(m_ClubDesk ? m_ClubDesk->Frame_UsGrp.data() : nullptr))
        fr->Show_UsScmDgmDlg(dgmid);
}
// The club chat pane lives in the hall.
bool TQXMForm::sgrp_AddWebShowMsg(const QString &webmsg)
{
    // The result tells the caller whether there was a pane to take the line; nothing is kept for
    // later when there was none.
    if (webmsg.isEmpty() || !frame_hall || !frame_hall->SWebBws_GrpInfo)
        return false;
    frame_hall->qxgrp_Web_RecChatMsg(webmsg);
    return true;
}

void TQXMForm::note_RecordSaved(const QString &path)
{
    // The path is escaped as it goes in, so a folder name with "&" or "<" in it is shown and not
    // read as markup.
    const QString html = TTenroUtils::get_HtmlSystemInfoString(
        tenroText(QStringLiteral("MSG_QPSAVEDTO"))
            .replace(QStringLiteral("%1%"), QDir::toNativeSeparators(path).toHtmlEscaped()),
        QStringLiteral("#165208"));
    // The place for the note is sought in three steps, and the first hit ends the search: the room
    // named by the current scope, a room where the user is one of the two players, then the hall.
    // A scope whose room has no frame any more falls through to the next step.
    if (const int32_t room = TRecordRoomScope::current(); room > 0)
        for (TTenroFrameInterface *f : get_AllRoomFrame())
            if (f && f->get_RoomNum() == room) {
                f->add_ChatMsg(html);
                return;
            }
    // The id must not be empty, or it would match a room whose player fields are still empty.
    const QString me = USER_INFO ? USER_INFO->user_id : QString();
    if (!me.isEmpty())
        for (TTenroFrameInterface *f : get_AllRoomFrame())
            if (f && (f->gmusid_fst == me || f->gmusid_sct == me)) {
                f->add_ChatMsg(html);
                return;
            }
    if (frame_hall)
        frame_hall->add_HallInfo(html, true);
}
