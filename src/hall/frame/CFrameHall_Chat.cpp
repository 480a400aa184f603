// Hall chat line and information pane: "/N" enters room N, filtered words stop the line, face
// codes are appended, and the pane scrolls only while automatic scrolling is on.
#include "CFrameHall.h"

#include "CKZWebBSUtil.h"
#include "CKZWordShield.h"
#include "CTenroContext.h"
#include "CTenroUtils.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTextBrowser>

// An empty text ends here. Otherwise the text is either refused, taken as a request to enter a
// room, or sent as chat, and just one of these happens.
void TFrameHall::do_HallChatSend(const QString &text)
{
    if (text.isEmpty())
        return;
    // The filter given to the constructor wins. Otherwise the host is asked again at each send,
    // and null from both means the text goes out unfiltered.
    const TKZWordShield *shield = m_Shield ? m_Shield : m_Host->word_Shield();
    if (shield && shield->Is_InWordShield(text)) {
        add_HallInfo(TTenroUtils::get_HtmlSystemTipsString(tenroText(QStringLiteral("CAP_SYSTIPSHEAD")),
                                                           tenroText(QStringLiteral("CAP_SYSWORDCIVILITYPLS"))),
                     false);
        return;
    }
    // This runs after the filter, so a filtered word also stops a room command. A result of zero
    // or less means plain chat.
    const int rmid = TTenroUtils::parse_ChatMsgIsToRoom(text);
    if (rmid > 0) {
        m_Host->dotrs_AppComInRoom(rmid);
        return;
    }
    m_Host->dotrs_SendChatTxtMsg(-1, text);
}

void TFrameHall::Edit_ChatReturn()
{
    const QString text = Edit_Chat->text();
    // The text is taken before this and the line is emptied whatever happens next, so a refused
    // text must be typed again.
    Edit_Chat->clear();
    Edit_Chat->setFocus();
    do_HallChatSend(text);
}

void TFrameHall::add_FaceCode(const QString &code, bool grp)
{
    QLineEdit *e = grp ? Edit_Chat_Grp : Edit_Chat;
    // The code goes after the whole text, not at the cursor: "hi" with code "05" becomes
    // "hi///05".
    e->setText(e->text() + QStringLiteral("///") + code);
    e->setFocus();
    // False leaves nothing selected, so the next key adds to the text instead of replacing it.
    e->end(false);
}

void TFrameHall::Edit_Chat_GrpReturn()
{
    const QString text = Edit_Chat_Grp->text();
    Edit_Chat_Grp->clear();
    Edit_Chat_Grp->setFocus();
    if (!text.isEmpty())
        qxgrp_Web_SendChatInfo(text);
}

// Unlike the hall line, this one has no room command: "/12" goes to the club as ordinary text.
void TFrameHall::qxgrp_Web_SendChatInfo(const QString &text)
{
    const TKZWordShield *shield = m_Shield ? m_Shield : m_Host->word_Shield();
    if (shield && shield->Is_InWordShield(text)) {
        SWebBws_GrpInfo->add_WebShowMsg(TTenroUtils::get_HtmlSystemTipsString(
            tenroText(QStringLiteral("CAP_SYSTIPSHEAD")), tenroText(QStringLiteral("CAP_SYSWORDCIVILITYPLS"))));
        return;
    }
    // The own line shows when the server echoes it.
    m_Host->dotrs_SendChatTxtMsg(-2, text);
}

void TFrameHall::qxgrp_Web_RecChatMsg(const QString &html)
{
    if (html.isEmpty())
        return;
    SWebBws_GrpInfo->add_WebShowMsg(html);
    toStart_GpInfoNote();
}

void TFrameHall::add_HallInfo(const QString &infostr, bool)
{
    if (infostr.isEmpty())
        return;
    QScrollBar *sb = WBsw_HallInfo->verticalScrollBar();
    // Read before the message is added, because adding it can move the view.
    const int keep = sb->value();
    SWeb_HallInfo->add_WebShowMsg(infostr);
    // The pane object scrolls by itself; with automatic scrolling off the view stays put.
    if (hallinfo_autoscroll)
        sb->setValue(sb->maximum());
    else
        sb->setValue(keep);
    // Only the last line of the pane's plain text is reported, so a message of several lines shows
    // up by its final one.
    Q_EMIT sig_Note(QStringLiteral("hallinfo %1").arg(WBsw_HallInfo->toPlainText().split(QLatin1Char('\n')).last()));
}

QString TFrameHall::hallInfo_PlainText() const
{
    return WBsw_HallInfo->toPlainText();
}

// ---- shared diagrams ------------------------------------------------------------------------------

void TFrameHall::rec_UsScmDgm(const TKZHanvoSmcDgm &dgminfo)
{
    // The parameter is const, so a copy takes the nickname. Whatever nickname came with the
    // diagram is replaced, by an empty one when the sender is not listed.
    TKZHanvoSmcDgm dgm(&dgminfo);
    const TTenroUserInfo *me = ownUser();
    if (me && dgm.sdgm_usid == me->user_id) {
        dgm.sdgm_usnick = me->user_nickname;
    } else {
        const TTenroUserInfo *u = get_UserInfo_InAll(dgm.sdgm_usid);
        dgm.sdgm_usnick = u ? u->user_nickname : QString();
    }
    // An id already kept is shown once only.
    if (List_ShowDgm.add_SmcDgm(&dgm) != 1)
        return;
    show_ScmInfoToWeb(dgm);
}

void TFrameHall::show_ScmInfoToWeb(const TKZHanvoSmcDgm &dgm)
{
    // Level and icon are looked up for listed users, so a sender who is not in the list of all
    // users gets the line without them.
    if (!get_UserInfo_InAll(dgm.sdgm_usid) || !host()) {
        add_HallInfo(TTenroUtils::get_HtmlUsScmDgmMsgString_InHaGp(dgm.sdgm_id, dgm.sdgm_usid, dgm.sdgm_usnick,
                                                                   dgm.sdgm_note, dgm.sdgm_chstype),
                     false);
        return;
    }
    QString lev, icon;
    host()->get_UsLevAndIcon(dgm.sdgm_usid, dgm.sdgm_chstype, lev, icon);
    // Puts spaces inside the brackets: "【5段】" has 4 characters, the middle 2 are kept, and "【 5段
    // 】" results. Texts of 2 characters or fewer stay as they are.
    if (lev.size() > 2)
        lev = QString::fromUtf8("【 ") + lev.mid(1, lev.size() - 2) + QString::fromUtf8(" 】");
    add_HallInfo(TTenroUtils::get_HtmlUsScmDgmMsgString_InHall(dgm.sdgm_id, dgm.sdgm_usid, dgm.sdgm_usnick,
                                                               dgm.sdgm_note, dgm.sdgm_chstype, lev, icon),
                 false);
}

void TFrameHall::show_ScmDgmStudyDlg(const QString &dgmid)
{
    const TKZHanvoSmcDgm *d = List_ShowDgm.get_SmcDgm(dgmid);
    // Gomoku and unknown kinds have no study dialog.
    if (!d || d->sdgm_qpinfo.isEmpty() || d->sdgm_chstype < 0 || d->sdgm_chstype > 3 || !host())
        return;
    host()->show_StudyDgm(*d);
}
