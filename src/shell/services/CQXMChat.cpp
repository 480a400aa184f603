#include "CQXMChat.h"
#include "CQXMForm.h"

QString TQXMChat::line(const QString &usid, const QString &msg, int32_t chstype)
{
    return m_F.get_ShowChatMsg_New(usid, msg, chstype);
}

QString TQXMChat::line(const QString &usid, int32_t msgid, int32_t chstype)
{
    return m_F.get_ShowChatMsg_New(usid, msgid, chstype);
}

QString TQXMChat::plain(const QString &text)
{
    return m_F.get_ShowChatMsg(text);
}

QString TQXMChat::plain(const QString &usid, const QString &msg)
{
    return m_F.get_ShowChatMsg(usid, msg);
}

QString TQXMChat::plain(const QString &usid, int32_t msgid)
{
    return m_F.get_ShowChatMsg(usid, msgid);
}

QString TQXMChat::club_Line(const QString &usid, const QString &msg)
{
    return m_F.club_ChatLine(usid, msg);
}

QString TQXMChat::parse_Faces(const QString &text) const
{
    return m_F.parse_RecChatMsg(text);
}

void TQXMChat::send(int32_t rmid, const QString &text)
{
    m_F.dotrs_SendChatTxtMsg(rmid, text);
}

void TQXMChat::popup_Preset(int32_t rmid, const QPoint &pos)
{
    m_F.popup_PreChatMsg(rmid, pos);
}

QString TQXMChat::choose_Face(QWidget *anchor)
{
    return m_F.choose_ChatFace(anchor);
}

bool TQXMChat::is_Forbidden(int32_t rmid) const
{
    return m_F.is_InForbitChatRm(rmid);
}

bool TQXMChat::can_ChatAll() const
{
    return m_F.IS_CanChatAll();
}

bool TQXMChat::in_WordShield(const QString &text) const
{
    return m_F.is_InWordShield(text);
}

QString TQXMChat::civility_Tip() const
{
    return m_F.get_SysTipsWordCivility();
}

QStringList TQXMChat::room_OpeTips() const
{
    return m_F.get_SysChsRmOpeInfos();
}

void TQXMChat::level_AndIcon(const QString &usid, int32_t chstype, QString &levstr, QString &icimg)
{
    m_F.doSet_UsWebScrLvAndIcImgUrl(usid, chstype, levstr, icimg);
}

IRoomTalkTrs *TQXMChat::room_Talk(int32_t rmid)
{
    return m_F.room_TalkTrs(rmid);
}

void TQXMChat::pane_Member(const TTenroUserInfo &usif)
{
    m_F.sgrp_UsIfStsChg(usif);
}

void TQXMChat::pane_Diagram(const TKZHanvoSmcDgm &dgm)
{
    m_F.sgrp_UsScmDgm(dgm);
}

bool TQXMChat::pane_Msg(const QString &html)
{
    return m_F.sgrp_AddWebShowMsg(html);
}

void TQXMChat::user_Click(const QString &usid)
{
    m_F.web_UserClick(usid);
}

void TQXMChat::diagram_Click(const QString &dgmid)
{
    m_F.web_DgmClick(dgmid);
}
