// Test commands of the chess school rooms (teacher and pupil):
//   icsclcreate            creates a chess school room with voice (request 30041)
//   icsclset <on|off>      the teacher's set-up box
//   icsclpiece <w|b> <k|q|b|n|r|p>  the piece the teacher's set-up places
//   icsclmark              the teacher's letter-mark tool
//   icsclclick <square>    a click on that square of the teacher's board ("e2")
//   icsclmouse <square>    the same from the mouse, sent to the window there; prints
//                          "ui: icsclmouse board=<1 when the board's layer was hit, else 0>"
//   icsclnav <start|pres5|pres|next|next5|end>  the teacher's navigation buttons
//   icsclstudy <on|off>    begins or ends the teacher's study branch
//   icsclnew | icsclclear | icsclclrmk  new board, clear board, clear marks
//   icsclload <file>       loads a local record onto the teacher's board
//   icsclshow              brings the school room's tab to the front
//   icsclmic <user>        the teacher gives the microphone from the user menu on that user's row
//                          (to himself: takes it back); prints "ui: icsclmic offered=<0|1>"
//   icsclhand <up|down>    the pupil raises or lowers his hand
//   icsclperm <pdgm|fdgm|phnd|fhnd>  the teacher picks that permission item of his settings menu;
//                          prints "ui: icsclperm checks=<diagrams allowed, forbidden, hands allowed,
//                          forbidden: 1 checked, 0 not>"
//   icsclrecv <udp|tcp>    how this client takes the room's voice
//   icsclrtmic             the pupil's button that gives the microphone back
//   icsclclock <ms>        the teacher's recording clock stands at <ms> from now on
//   icsclrec <name>        starts the teacher's lesson recording under that name
//   icsclstoprec           stops it; prints "ui: icsclrec path=<file> written=<0|1>"
//   icsclchat              prints "ui: icsclchat pane=<the room's chat pane as the user reads it>"
//   icsclnotes             prints "ui: icsclnotes lines=<the chat pane's lines led by the room-notice
//                          picture, joined by " | ">"
//   icscltitle             prints "ui: icscltitle text=<the room's title>"
//   icsclqpinfo [show]     prints "ui: icsclqpinfo text=<the record-information page, lines joined by " | ">";
//                          with show the page is brought to the front first
//   icsclroom              prints "ui: icsclroom room=<n> type=<1|4> mode=<board mode> idx=<record step>
//                          fen=<placement> marks=<letters and squares> users=<n> moving=<0|1>
//                          mic=<holder> sound=<0|1> capture=<0|1> enabled=<0|1> rtmic=<0|1 the pupil's
//                          give-back or the teacher's take-back button enabled> play=<0|1 the window's
//                          voice player open> rows=<user:picture,... in list order, - for none>
//                          owner=<teacher line>" or "ui: icsclroom none"
#include "CKZUiScript.h"
#include "CQXMForm.h"

#include "CFrameICHSSCLRm.h"
#include "CFrameICHSSclLkOnRm.h"
#include "CSclClassCtrl.h"
#include "CKZICPaintCtrl.h"
#include "CACMWaveIn.h"
#include "CACMWaveOut.h"

#include <QAction>
#include <QMenu>
#include "CKZICSCLMng.h"
#include "CKZIChsTrsBean.h"

#include <QFileInfo>
#include <QTimer>
#include <QPointer>
#include <QPushButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextBrowser>
#include <QTreeWidget>

namespace uiscriptichsscl_detail {
int32_t pieceType(const QString &s)
{
    static const QString order = QStringLiteral("kqbnrp");
    const qsizetype i = order.indexOf(s.left(1));
    return i < 0 ? 0 : int32_t(i) + 1;
}
// The lines of a pane that carry the room-notice picture, as the user reads them.
QStringList noticeLines(const QTextDocument *doc)
{
    QStringList lines;
    for (QTextBlock b = doc ? doc->begin() : QTextBlock(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (const QTextCharFormat f = it.fragment().charFormat();
                f.isImageFormat() && QFileInfo(f.toImageFormat().name()).fileName() == QLatin1String("gmnt_2.gif")) {
                lines << b.text().remove(QChar::ObjectReplacementCharacter).simplified();
                break;
            }
    return lines;
}
} // namespace uiscriptichsscl_detail

bool TKZUiScript::run_IChsScl(const QString &cmd, const QString &arg)
{
    using namespace uiscriptichsscl_detail;
    if (!cmd.startsWith(QLatin1String("icscl")))
        return false;
    if (cmd == QLatin1String("icsclcreate")) {
        if (TKZIChsTrsBean *b = ichsTrsBean())
            b->dotrs_IChsAppCrtSCLRM(QStringLiteral("lesson"), true, QString(), 0, 0, 0);
        return true;
    }
    TFrameICHSSclBase *r = uiscript_Room<TFrameICHSSclBase>(m_Form);
    if (!r) {
        qInfo("ui: %s none", qUtf8Printable(cmd));
        return true;
    }
    TKZICSclLkOnMng *bd = r->board();
    if (cmd == QLatin1String("icsclshow")) {
        QTabWidget *tabs = m_Form->PageControl_Main;
        for (int i = 0; tabs && i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(r))
                tabs->setCurrentIndex(i);
        return true;
    }
    if (cmd == QLatin1String("icsclroom")) {
        QStringList mk;
        for (const KZIC_MARK &m : bd->Add_Marks)
            mk << QStringLiteral("%1%2%3").arg(m.mk_val).arg(m.mk_pos.x()).arg(m.mk_pos.y());
        QStringList rows;
        for (int i = 0; i < r->ListView_UserAll->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *it = r->ListView_UserAll->topLevelItem(i);
            const int32_t pic = TSclClassCtrl::row_Role(it);
            rows << r->doUs_LstVw_getUsid(it) + u':' + (pic < 0 ? QStringLiteral("-") : QString::number(pic));
        }
        auto *pupil = dynamic_cast<TFrameICHSSclLkOnRm *>(r);
        auto *teacher = dynamic_cast<TFrameICHSSCLRm *>(r);
        const QPushButton *rt = pupil ? pupil->SBtn_SdSet_Renp : teacher ? teacher->SBtn_SdSet_RcPw : nullptr;
        const TACMWaveOut *out = m_Form->m_Sound.voice_Player(false);
        qInfo("ui: icsclroom room=%d type=%d mode=%d idx=%d fen=%s marks=%s users=%d moving=%d mic=%s sound=%d "
              "capture=%d enabled=%d rtmic=%d play=%d rows=%s owner=%s",
              r->get_RoomNum(), r->get_RoomType(), bd->Mng_Mode, bd->Index_QPStep,
              qUtf8Printable(bd->the_board->get_NowFenString(1).section(QLatin1Char(' '), 0, 0)),
              qUtf8Printable(mk.isEmpty() ? QStringLiteral("-") : mk.join(u',')), int(r->user_Ids().size()),
              bd->paint_ctrl->is_Moving() ? 1 : 0,
              qUtf8Printable(r->Usid_Mic.isEmpty() ? QStringLiteral("-") : r->Usid_Mic), r->Rm_IsSound ? 1 : 0,
              r->ACWave_In && !r->ACWave_In->is_Closed() ? 1 : 0, r->isEnabled() ? 1 : 0, rt && rt->isEnabled() ? 1 : 0,
              out && !out->is_Closed() ? 1 : 0, qUtf8Printable(rows.join(u',')),
              qUtf8Printable(r->Label_RmOwnerInfo->text().replace(u' ', u'_')));
        return true;
    }
    if (cmd == QLatin1String("icsclrtmic")) {
        if (auto *p = dynamic_cast<TFrameICHSSclLkOnRm *>(r))
            p->SBtn_SdSet_Renp->click();
        return true;
    }
    if (cmd == QLatin1String("icsclhand")) {
        if (auto *p = dynamic_cast<TFrameICHSSclLkOnRm *>(r))
            p->do_Hand(arg == QLatin1String("up"));
        return true;
    }
    if (cmd == QLatin1String("icsclchat")) {
        qInfo("ui: icsclchat pane=%s", qUtf8Printable(r->WB_ChatInfo->toPlainText().simplified()));
        return true;
    }
    if (cmd == QLatin1String("icsclnotes")) {
        qInfo("ui: icsclnotes lines=%s",
              qUtf8Printable(noticeLines(r->WB_ChatInfo->document()).join(QStringLiteral(" | "))));
        return true;
    }
    if (cmd == QLatin1String("icscltitle")) {
        qInfo("ui: icscltitle text=%s", qUtf8Printable(r->get_FrameTitleInfo()));
        return true;
    }
    if (cmd == QLatin1String("icsclqpinfo")) {
        if (arg == QLatin1String("show"))
            r->PageControl1->setCurrentWidget(r->Memo_QPInfo);
        qInfo("ui: icsclqpinfo text=%s",
              qUtf8Printable(r->Memo_QPInfo->toPlainText().split(QLatin1Char('\n')).join(QStringLiteral(" | "))));
        return true;
    }
    if (cmd == QLatin1String("icsclrecv")) {
        r->choose_RecvMode(arg != QLatin1String("tcp"));
        return true;
    }
    auto *t = dynamic_cast<TFrameICHSSCLRm *>(r);
    if (!t) {
        qInfo("ui: %s not the teacher", qUtf8Printable(cmd));
        return true;
    }
    TKZICSCLMng *m = t->manager();
    if (cmd == QLatin1String("icsclset")) {
        t->ChkBox_AddClick(arg == QLatin1String("on"));
    } else if (cmd == QLatin1String("icsclperm")) {
        // the settings button's menu, as the teacher opens it and picks the item
        Q_ASSERT(t->Cls->Menu_Set_PDgm);
        QAction *a = arg == QLatin1String("pdgm")   ? t->Cls->Menu_Set_PDgm
                     : arg == QLatin1String("fdgm") ? t->Cls->Menu_Set_FDgm
                     : arg == QLatin1String("phnd") ? t->Cls->Menu_Set_PHnd
                                                    : t->Cls->Menu_Set_FHnd;
        t->SBtn_SdSet_Set->click();
        a->trigger();
        t->Cls->PMnu_SclSet->close();
        const auto on = [](const QAction *x) { return x->isChecked() ? '1' : '0'; };
        qInfo("ui: icsclperm checks=%c%c%c%c", on(t->Cls->Menu_Set_PDgm), on(t->Cls->Menu_Set_FDgm),
              on(t->Cls->Menu_Set_PHnd), on(t->Cls->Menu_Set_FHnd));
    } else if (cmd == QLatin1String("icsclpiece")) {
        t->choose_Piece(arg.startsWith(u'w') ? 1 : 2, pieceType(arg.section(u' ', 1, 1)));
    } else if (cmd == QLatin1String("icsclmark")) {
        t->choose_MarkTool();
    } else if (cmd == QLatin1String("icsclclick")) {
        if (arg.size() < 2)
            return true;
        const QPoint b(arg.at(0).toLatin1() - 'a', 8 - (arg.at(1).toLatin1() - '0'));
        const QPoint s = TKZICPaintCtrl::to_Screen(b, m->is_WhiteDown);
        const int u = m->paint_ctrl->ST_UnitSz;
        m->MkLayer_MouseDown(s.x() * u + u / 2, s.y() * u + u / 2);
    } else if (cmd == QLatin1String("icsclmouse")) {
        if (arg.size() < 2)
            return true;
        const QPoint b(arg.at(0).toLatin1() - 'a', 8 - (arg.at(1).toLatin1() - '0'));
        const QPoint s = TKZICPaintCtrl::to_Screen(b, m->is_WhiteDown);
        const int u = m->paint_ctrl->ST_UnitSz;
        TTenroBoardLayer *l = m->paint_ctrl->ctl_StMKLayer;
        qInfo("ui: icsclmouse board=%d",
              int(uiscript_WindowClick(l, QPoint(s.x() * u + u / 2, s.y() * u + u / 2)) == l));
    } else if (cmd == QLatin1String("icsclnav")) {
        QPushButton *b = arg == QLatin1String("start")   ? t->Btn_goStart
                         : arg == QLatin1String("pres5") ? t->Btn_goPres5
                         : arg == QLatin1String("pres")  ? t->Btn_goPres
                         : arg == QLatin1String("next")  ? t->Btn_goNext
                         : arg == QLatin1String("next5") ? t->Btn_goNext5
                                                         : t->Btn_goEnd;
        b->click();
    } else if (cmd == QLatin1String("icsclstudy")) {
        (arg == QLatin1String("on") ? t->Btn_Study : t->Btn_Restore)->click();
    } else if (cmd == QLatin1String("icsclnew")) {
        t->Btn_NewBoard->click();
    } else if (cmd == QLatin1String("icsclclear")) {
        t->Btn_ClearSGF->click();
    } else if (cmd == QLatin1String("icsclclrmk")) {
        t->Btn_ClearMark->click();
    } else if (cmd == QLatin1String("icsclclock")) {
        const qint64 ms = arg.toLongLong();
        t->Rec.clock_Ms = [ms] { return ms; };
    } else if (cmd == QLatin1String("icsclrec")) {
        qInfo("ui: icsclrec on=%d", t->start_Recording(arg) ? 1 : 0);
    } else if (cmd == QLatin1String("icsclstoprec")) {
        // Posted: the file dialog a failed write opens is answered by later commands.
        QPointer<TFrameICHSSCLRm> room(t);
        QTimer::singleShot(0, t, [room] {
            if (!room)
                return;
            const QString path = room->Rec.path();
            room->stop_LessonRec();
            qInfo("ui: icsclrec path=%s written=%d", qUtf8Printable(path), QFileInfo::exists(path) ? 1 : 0);
        });
    } else if (cmd == QLatin1String("icsclmic")) {
        if (arg == t->own_Id()) {
            qInfo("ui: icsclmic offered=%d", t->SBtn_SdSet_RcPw->isEnabled() ? 1 : 0);
            t->SBtn_SdSet_RcPw->click();
        } else {
            // the user menu opened on his row, as a right click on the list does
            t->ListView_UserAll->setCurrentItem(t->doUs_LstVw_GetUsItem(t->ListView_UserAll, arg));
            t->prep_UserMenu(arg, true);
            qInfo("ui: icsclmic offered=%d", t->Mnu_Scl_SelPw->isEnabled() ? 1 : 0);
            t->Mnu_Scl_SelPw->trigger();
        }
    } else if (cmd == QLatin1String("icsclload")) {
        t->load_LocalFile(arg);
    } else {
        return false;
    }
    return true;
}
