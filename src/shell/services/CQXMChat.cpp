// Chat: sending under the bans; the HTML of a chat line with face pictures; preset messages; a
// room's line to the handler of its game kind.
#include "CQXMChat.h"
#include "CQXMForm.h"
#include "CRecordRoomScope.h"
#include "CTenroUserDirs.h"
#include "CQXMClubDesk.h"
#include "CKZCChsTrsBean.h"

#include "CKZIChsTrsBean.h"
#include "CKZPDTrsBean.h"

#include "dlgfrms/CDialogFaceImgs.h"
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

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>

namespace {
// A user's text as HTML: "&" too, so that no entity of the sender's reaches the pane.
QString escText(const QString &text)
{
    QString s = text;
    // The ampersand goes first: replaced after the conversion, it would also hit the entities made
    // there. A typed "&lt;" becomes "&amp;lt;" and so shows as it was typed.
    s.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    return TTenroUtils::get_HtmlTextFromMsgString(s);
}
} // namespace

TQXMChat::TQXMChat(TQXMForm &form) : m_F(form)
{
    QObject::connect(&m_F, &TQXMForm::sig_PreChatMsg, &m_F, [this](int cmdid) { send_Preset(cmdid); });
}

// ---- sending ---------------------------------------------------------------------------------------

void TQXMChat::send(int32_t rmid, const QString &text)
{
    if (!can_ChatAll()) {
        // The entries empty themselves before they send: the line goes back into the one it was
        // typed in, so that nothing typed is lost to the ban.
        QWidget *at = QApplication::focusWidget() ? QApplication::focusWidget() : m_F.focusWidget();
        // Only an empty, writable entry takes the line back, so text that stands in the focused
        // entry is not overwritten.
        if (auto *entry = qobject_cast<QLineEdit *>(at); entry && entry->text().isEmpty() && !entry->isReadOnly())
            entry->setText(text);
        m_F.m_Mod.show_MuteNote();
        return;
    }
    // The room has already switched its chat input off.
    if (is_Forbidden(rmid))
        return;
    TTENRONETTransActionRoot::do_SendTrs(1402, {QString::number(rmid), m_F.get_OwnUserId(), text});
}

// Sends the number of a preset line, not its text, to the room remembered by popup_Preset(). An id
// without a text is refused first, then the same bans as in send() apply.
void TQXMChat::send_Preset(int32_t msgid)
{
    if (preset_Text(msgid).isEmpty())
        return;
    if (!can_ChatAll()) {
        m_F.m_Mod.show_MuteNote();
        return;
    }
    if (is_Forbidden(m_PresetRoom))
        return;
    TTENRONETTransActionRoot::do_SendTrs(1401,
                                         {QString::number(m_PresetRoom), m_F.get_OwnUserId(), QString::number(msgid)});
}

bool TQXMChat::is_Forbidden(int32_t rmid) const
{
    return m_F.is_InForbitChatRm(rmid);
}

bool TQXMChat::can_ChatAll() const
{
    return m_F.IS_CanChatAll();
}

// ---- preset messages -------------------------------------------------------------------------------

void TQXMChat::build_PresetMenu()
{
    // The menu object is kept and only its content rebuilt, so a repeated call picks up the
    // dictionary's current texts. The dictionary has to exist by now, as it is read without a
    // test.
    if (!m_PresetMenu)
        m_PresetMenu = new QMenu(&m_F);
    m_PresetMenu->clear();
    for (int g = 1; g <= 8; ++g) {
        if (g > 1)
            m_PresetMenu->addSeparator();
        // Entry 0 of a group is its caption; the lines that can be sent are 1 to 6, the range
        // preset_Text() accepts.
        QMenu *grp = m_PresetMenu->addMenu(m_F.LANG_DIC->CHAT_PRMSG[g][0]);
        for (int k = 1; k <= 6; ++k) {
            if (k > 1)
                grp->addSeparator();
            QAction *a = grp->addAction(m_F.LANG_DIC->CHAT_PRMSG[g][k]);
            // The id travels in the object name: for id 20305 the action is called pcmsg_20305,
            // and the handler cuts off the six characters of the prefix to get the number back.
            a->setObjectName(QStringLiteral("pcmsg_%1").arg(preset_Id(g, k)));
            QObject::connect(a, &QAction::triggered, &m_F, [this, a] {
                bool ok = false;
                const int cmd = a->objectName().mid(6).toInt(&ok);
                if (ok)
                    Q_EMIT m_F.sig_PreChatMsg(cmd);
            });
        }
    }
}

QMenu *TQXMChat::preset_Menu() const
{
    return m_PresetMenu;
}

void TQXMChat::popup_Preset(int32_t rmid, const QPoint &pos)
{
    // Stored before the menu opens, because popup() returns at once and send_Preset() reads the
    // room only when a line is picked.
    m_PresetRoom = rmid;
    if (m_PresetMenu)
        m_PresetMenu->popup(pos);
}

QString TQXMChat::preset_Text(int32_t msgid) const
{
    if (msgid <= 20000 || !m_F.LANG_DIC)
        return {};
    const int32_t g = (msgid - 20000) / 100;
    const int32_t i = msgid % 100;
    if (g < 1 || g > 8 || i < 1 || i > 6)
        return {};
    return m_F.LANG_DIC->CHAT_PRMSG[g][i];
}

QString TQXMChat::choose_Face(QWidget *anchor)
{
    if (!m_Faces)
        m_Faces = std::make_shared<TDialogFaceImgs>();
    return m_Faces->to_Show(anchor) == 1 ? m_Faces->sel_img : QString();
}

// ---- received lines --------------------------------------------------------------------------------

IRoomTalkTrs *TQXMChat::room_Talk(int32_t rmid)
{
    // The frame tells the room's game, so a room without a frame has no handler. Types 0 and 1 are
    // decided by number, the others by asking the routes in turn; null means that no handler takes
    // the line.
    TTenroFrameInterface *frm = m_F.m_Tabs.frame(rmid);
    if (!frm)
        return nullptr;
    // Go's handler serves every client; the others come with their game's desk.
    if (frm->get_ChessType() == 0)
        return goTrsBean();
    if (frm->get_ChessType() == 1)
        return m_F.cchsTrsBean();
    if (m_F.ichs_Route(rmid))
        return ichsTrsBean();
    if (m_F.pd_Route(rmid))
        return pdTrsBean();
    return nullptr;
}

// The order matters here and in the other methods for typed text: escText() first, parse_Faces()
// second, since the image tags added by the latter must not be escaped. A user who is not found
// gets an empty nickname.
QString TQXMChat::club_Line(const QString &usid, const QString &msg)
{
    const TTenroUserInfo *us = m_F.get_UserInfo_InAll(usid);
    return TTenroUtils::get_HtmlUsTextMsgString_InGroup(usid, us ? us->user_nickname : QString(),
                                                        parse_Faces(escText(msg)), false);
}

void TQXMChat::sys_InRoom(int32_t rmid, const QString &html)
{
    TTenroFrameInterface *frm = m_F.m_Tabs.frame(rmid);
    if (!frm || frm->get_ChessType() != 0)
        return;
    // Class rooms take the line as system info, game rooms as a chat line; other room kinds drop
    // it.
    switch (frm->get_RoomType()) {
    case FRMTP_CLASS:
    case FRMTP_CLASS_LKON: frm->add_SysInfo(html); break;
    case FRMTP_PLAY:
    case FRMTP_LOOKON: frm->add_ChatMsg(html); break;
    default: break;
    }
}

// ---- HTML of chat lines ----------------------------------------------------------------------------

QString TQXMChat::level_Str(const TTenroUserInfo *usif, int32_t chstype) const
{
    return usif ? usif->get_UsLevelStr_InLstVw(chstype) : QString();
}

void TQXMChat::level_AndIcon(const QString &usid, int32_t chstype, QString &levstr, QString &icimg)
{
    levstr.clear();
    icimg.clear();
    const TTenroUserInfo *us = m_F.get_UserInfo_InAll(usid);
    if (!us)
        return;
    QString file;
    // The first match wins, so a manager's picture takes the place of the user's own icon. Own
    // icons count from 400: index 412 names 12.bmp, and an index below 400 gives no picture.
    if (us->ustype_IsNormMng())
        file = QStringLiteral("-1");
    else if (us->ustype_IsQXCntMng())
        file = QStringLiteral("-2");
    else if (const int32_t k = us->usicon_GetListVWIconIdx(); k >= 400)
        file = QString::number(k - 400);
    if (!file.isEmpty())
        icimg = TTenroUtils::get_HtmlOnlyIMGString(
            TTenroUserDirs::pictures(m_F.m_RootPath) + QStringLiteral("other/usicon/") + file + QStringLiteral(".bmp"),
            true);
    const QString lev = level_Str(us, chstype);
    if (!lev.isEmpty())
        levstr = QString::fromUtf8("【") + TTenroUtils::esc_HtmlText(lev) + QString::fromUtf8("】");
}

QString TQXMChat::line(const QString &userid, const QString &msg, int32_t chstype)
{
    const TTenroUserInfo *us = m_F.get_UserInfo_InAll(userid);
    QString lev, icon;
    level_AndIcon(userid, chstype, lev, icon);
    // level_AndIcon() returns the level in tight brackets; they are cut off and set again with
    // spaces inside. For 5D in brackets, four characters long, mid(1, 2) takes 5D.
    if (!lev.isEmpty())
        lev = QString::fromUtf8("【 ") + lev.mid(1, lev.size() - 2) + QString::fromUtf8(" 】");
    return TTenroUtils::get_HtmlUsTextMsgString_New(userid, us ? us->user_nickname : QString(), lev,
                                                    parse_Faces(escText(msg)), us && us->ustype_CanMnyQXCntRm(), icon,
                                                    false);
}

// The text comes from the language dictionary and not from the sender, so it is passed on without
// escText() and parse_Faces(). An id without a text gives an empty result.
QString TQXMChat::line(const QString &userid, int32_t msgid, int32_t chstype)
{
    const QString text = preset_Text(msgid);
    if (text.isEmpty())
        return {};
    const TTenroUserInfo *us = m_F.get_UserInfo_InAll(userid);
    QString lev, icon;
    level_AndIcon(userid, chstype, lev, icon);
    if (!lev.isEmpty())
        lev = QString::fromUtf8("【 ") + lev.mid(1, lev.size() - 2) + QString::fromUtf8(" 】");
    return TTenroUtils::get_HtmlUsTextMsgString_New(userid, us ? us->user_nickname : QString(), lev, text,
                                                    us && us->ustype_CanMnyQXCntRm(), icon, true);
}

// Here the level goes in without brackets or icon, but it is escaped too, because it becomes part
// of the HTML.
QString TQXMChat::plain(const QString &userid, const QString &msg, int32_t chstype)
{
    const TTenroUserInfo *us = m_F.get_UserInfo_InAll(userid);
    return TTenroUtils::get_HtmlUsTextMsgString(userid, us ? us->user_nickname : QString(),
                                                TTenroUtils::esc_HtmlText(level_Str(us, chstype)),
                                                parse_Faces(escText(msg)), false);
}

QString TQXMChat::plain(const QString &userid, const QString &msg)
{
    return plain(userid, msg, m_F.PT_GM_TYPE);
}

QString TQXMChat::plain(const QString &msg)
{
    return TTenroUtils::get_HtmlTextMsgString(parse_Faces(escText(msg)), false);
}

QString TQXMChat::plain(int32_t msgid)
{
    const QString text = preset_Text(msgid);
    return text.isEmpty() ? QString() : TTenroUtils::get_HtmlTextMsgString(text, true);
}

QString TQXMChat::plain(const QString &userid, int32_t msgid)
{
    const QString text = preset_Text(msgid);
    if (text.isEmpty())
        return {};
    const TTenroUserInfo *us = m_F.get_UserInfo_InAll(userid);
    return TTenroUtils::get_HtmlUsTextMsgString_InGroup(userid, us ? us->user_nickname : QString(), text, true);
}

// The code arrives as a number, so its leading zeros are gone: ///0012 looks for 12.gif. An empty
// path means that there is no such picture, and parse_Faces() then leaves the code out.
QString TQXMChat::face_File(int n) const
{
    const QString f = TTenroUserDirs::pictures(m_F.m_RootPath) + QStringLiteral("other/faces/") + QString::number(n)
                      + QStringLiteral(".gif");
    return QFileInfo::exists(f) ? f : QString();
}

// "///" and four characters that read as a number name a face picture; other codes stay as text.
QString TQXMChat::parse_Faces(const QString &text) const
{
    // For "hi///0012ok" the code is found at p = 2. Its seven characters end at 9, within the 11
    // of the text, and the digits give 12. So "hi" and the picture are written, the search goes on
    // at 9, and "ok" is added at the end.
    const QString code = QStringLiteral("///");
    QString out;
    qsizetype s = 0;
    qsizetype p = text.indexOf(code, s);
    while (p >= 0) {
        if (p + 7 > text.size()) {
            out += text.mid(s);
            return out;
        }
        bool ok = false;
        const QString digits = text.mid(p + 3, 4);
        const int n = digits.toInt(&ok);
        // Only plain digits: "+1 2" or "0x1f" are text.
        bool digitsOnly = ok;
        for (QChar c : digits)
            digitsOnly = digitsOnly && c.isDigit();
        if (digitsOnly) {
            out += text.mid(s, p - s);
            if (const QString f = face_File(n); !f.isEmpty())
                out += TTenroUtils::get_HtmlOnlyIMGString(f, true);
        } else {
            // The text is copied up to and including these seven characters, and the search
            // resumes behind them.
            out += text.mid(s, p + 7 - s);
        }
        s = p + 7;
        p = text.indexOf(code, s);
    }
    out += text.mid(s);
    return out;
}

QString TQXMChat::civility_Tip() const
{
    return TTenroUtils::get_HtmlSystemTipsString(tenroText("CAP_SYSTIPSHEAD"), tenroText("CAP_SYSWORDCIVILITYPLS"));
}

QString TQXMChat::room_Notice(int32_t rmid)
{
    const TTenroRoomInfo *r = m_F.frame_hall ? m_F.frame_hall->get_RoomInfo_InAll(rmid) : nullptr;
    // An unknown room and a notice of blanks alone both give an empty text. Any other notice is
    // escaped like a typed line.
    if (!r || r->room_msg.trimmed().isEmpty())
        return QString();
    return plain(r->room_msg);
}

QStringList TQXMChat::room_OpeTips() const
{
    const QString dir = TTenroUserDirs::pictures(m_F.m_RootPath) + QStringLiteral("other/faces/");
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

bool TQXMChat::in_WordShield(const QString &text) const
{
    return m_F.WORDSHIELD_DIC && m_F.WORDSHIELD_DIC->Is_InWordShield(text);
}

// ---- the club pane ---------------------------------------------------------------------------------

void TQXMChat::pane_Member(const TTenroUserInfo &usif)
{
    m_F.sgrp_UsIfStsChg(usif);
}

void TQXMChat::pane_Diagram(const TKZHanvoSmcDgm &dgm)
{
    m_F.sgrp_UsScmDgm(dgm);
}

// Links of the panes that report here: only the hall's club pane has user and diagram links of
// the window's own; rooms answer their own panes.
bool TQXMChat::is_ClubPaneClick() const
{
    const TKZWebBSUtil *pane = TKZWebBSUtil::reporting_Pane();
    return pane && m_F.frame_hall && pane == m_F.frame_hall->SWebBws_GrpInfo.get();
}
void TQXMChat::user_Click(const QString &usid)
{
    if (!is_ClubPaneClick())
        return;
    // The cast gives null for a missing club desk, a frame already gone or one of another class,
    // and the click is then dropped.
    if (auto *fr = qobject_cast<TFrameUsGrp *>(m_F.m_ClubDesk ? m_F.m_ClubDesk->Frame_UsGrp.data() : nullptr))
        fr->Show_UsWebOpeMenu(usid);
}
void TQXMChat::diagram_Click(const QString &dgmid)
{
    if (!is_ClubPaneClick())
        return;
    if (auto *fr = qobject_cast<TFrameUsGrp *>(m_F.m_ClubDesk ? m_F.m_ClubDesk->Frame_UsGrp.data() : nullptr))
        fr->Show_UsScmDgmDlg(dgmid);
}
// The club chat pane lives in the hall.
bool TQXMChat::pane_Msg(const QString &webmsg)
{
    if (webmsg.isEmpty() || !m_F.frame_hall || !m_F.frame_hall->SWebBws_GrpInfo)
        return false;
    m_F.frame_hall->qxgrp_Web_RecChatMsg(webmsg);
    return true;
}

// The note goes to one place: the room of the current TRecordRoomScope, else the first room where
// the own user is one of the two players, else the hall. A step that finds no frame falls through
// to the next.
void TQXMChat::note_RecordSaved(const QString &path)
{
    // A record in the user's own folder is named from there, where the record dialogs open: the
    // folder itself is long, the same every time, and filled four lines of a narrow pane.
    QString shown = QDir::cleanPath(path);
    const QString base = TTenroUserDirs::data();
    if (!base.isEmpty()) {
        // With the data folder /d, the file /d/rec/a.sgf is shown as rec/a.sgf. A file outside
        // gives a path starting with two dots, and one on another drive an absolute path; in both
        // cases the full path stays.
        const QString rel = QDir(base).relativeFilePath(shown);
        if (!rel.startsWith(QLatin1String("..")) && !QDir::isAbsolutePath(rel))
            shown = rel;
    }
    // The mark %1% is replaced as a whole, not through arg(). The path is escaped because file
    // names may hold characters with a meaning in HTML.
    const QString html = TTenroUtils::get_HtmlSystemInfoString(
        tenroText(QStringLiteral("MSG_QPSAVEDTO"))
            .replace(QStringLiteral("%1%"), QDir::toNativeSeparators(shown).toHtmlEscaped()),
        QStringLiteral("#165208"));
    if (const int32_t room = TRecordRoomScope::current(); room > 0)
        for (TTenroFrameInterface *f : m_F.m_Tabs.all_Frames())
            if (f && f->get_RoomNum() == room) {
                f->add_ChatMsg(html);
                return;
            }
    const QString me = m_F.USER_INFO ? m_F.USER_INFO->user_id : QString();
    // An empty own id must not be compared, as it would match a frame whose player fields are
    // empty.
    if (!me.isEmpty())
        for (TTenroFrameInterface *f : m_F.m_Tabs.all_Frames())
            if (f && (f->gmusid_fst == me || f->gmusid_sct == me)) {
                f->add_ChatMsg(html);
                return;
            }
    if (m_F.frame_hall)
        m_F.frame_hall->add_HallInfo(html, true);
}
