// Test commands of the Go lecture rooms (the teacher's and the listener's):
//   lecture create <0|1> [<money kind> <fee>]   asks for a lecture room, with voice or without,
//                          and with the entry fee given (request 1501)
//   lecture click <x> <y>  the teacher's board clicked at a point with the chosen tool
//   lecture mouse <x> <y>  the same as the window gets it from the mouse: pressed and released at
//                          that point of the screen, going to whatever lies on top there; prints
//                          "ui: lecture mouse to=<board|object name or class of the widget hit>
//                          grab=<the mouse grabber> modal=<the modal window> popup=<the popup>"
//   lecture tool <20-24>   the teacher's click tool
//   lecture press <name>   a button of the teacher's room clicked (Btn_Study, Btn_goStart, ...)
//   lecture size <n>       the teacher's board size
//   lecture sgf <path>     the teacher loads a record file
//   lecture mic <user>     the teacher gives the microphone
//   lecture recv <udp|tcp> a listener's voice transport
//   lecture study          the study button of the teacher's or a listener's room
//   lecture dgm <0|1>      the teacher's settings menu: diagrams to the room forbidden or allowed
//   lecture rec <name>     the teacher starts recording under that name
//   lecture clock <ms>     the recording's clock set to that time, and its timer ticks once
//   lecture stoprec        the stop button; prints "ui: lecture rec path=<file> unsaved=<0|1>"
//   lecture shot <file>    brings the room's tab forward and saves a picture of the main window
//   lecture state          prints "ui: lecture type=<1|4> room=<n> mode=<board mode> road=<size>
//                          mic=<holder> running=<0|1> sound=<0|1> capture=<0|1> dgm=<0|1 diagrams to the room
//                          permitted> users=<ids in list order> hands=<ids with a raised hand, in list
//                          order> sgfun=<rows of the teacher's courseware
//                          list, -1 for a listener> hand=<0|1 a listener's hand button pressed> nosdin=<times
//                          the chat pane says there is no recording device> picture=<what the board's picture
//                          shows at each point, as board> board=<one digit a point, x then y> marks=<x,y,c;...>"
#include "CKZUiScript.h"
#include "CQXMForm.h"

#include "CFrameSchoolRoom.h"
#include "CFrameStudyLookOn.h"
#include "CLectureRecorder.h"
#include "CSclClassCtrl.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroShowLayerCtrl.h"
#include "CTenroStudyRMMng.h"

#include <QAction>
#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>

namespace uiscriptlecture {

TTenroFrameInterface *lectureRoom(TQXMForm *f)
{
    for (int i = 0; i < f->PageControl_Main->count(); ++i)
        if (TTenroFrameInterface *r = f->m_Tabs.frame_At(i);
            dynamic_cast<TFrameSchoolRoom *>(r) || dynamic_cast<TFrameStudyLookOn *>(r))
            return r;
    return nullptr;
}

void print_Lecture(TTenroFrameInterface *r)
{
    auto *t = dynamic_cast<TFrameSchoolRoom *>(r);
    auto *l = dynamic_cast<TFrameStudyLookOn *>(r);
    const TTenroStudyRMLookOnMng &m = t ? *t->manager() : *l->manager();
    QString board;
    for (int x = 0; x < m.Go_Road; ++x)
        for (int y = 0; y < m.Go_Road; ++y)
            board += QString::number(qMax(0, m.Logic_Board->get_StoneColor(x, y)));
    QStringList marks;
    for (const Stone_Mark &k : m.cur_Marks())
        marks << QStringLiteral("%1,%2,").arg(k.x).arg(k.y) + k.adchr;
    const QString mic = t ? t->Usid_Mic : l->Usid_Mic;
    const bool running = t ? true : l->Is_SclWorking;
    const bool sound = t ? t->Rm_IsSound : l->Rm_IsSound;
    const bool capture = t ? t->capture_Open() : l->capture_Open();
    const QStringList users = t ? t->user_Order() : l->user_Order();
    const QString chat = t ? t->chat_Text() : l->chat_Text();
    // The stone layer's picture read a quarter cell off each point (clear of the grid lines): dark
    // for a black stone, pale grey for a white one, the board's wood otherwise.
    QString picture;
    const TTenroShowLayerCtrl *show = m.Ctrl_Show.get();
    const QImage img = show && show->ctl_stones ? show->ctl_stones->img : QImage();
    const int32_t cell = show ? show->get_CellSize() : 0;
    for (int x = 0; x < m.Go_Road; ++x)
        for (int y = 0; y < m.Go_Road; ++y) {
            const QPoint at(show ? show->BOARD_PRESIZE + x * cell + cell / 2 + cell / 4 : 0,
                            show ? show->BOARD_PRESIZE + y * cell + cell / 2 + cell / 4 : 0);
            const QColor c = cell > 0 && img.valid(at) ? img.pixelColor(at) : QColor();
            const int lo = qMin(c.red(), qMin(c.green(), c.blue())), hi = qMax(c.red(), qMax(c.green(), c.blue()));
            picture += QLatin1Char(!c.isValid() ? '0' : hi < 90 ? '1' : lo > 170 ? '2' : '0');
        }
    qInfo("ui: lecture type=%d room=%d mode=%d road=%d mic=%s running=%d sound=%d capture=%d dgm=%d enabled=%d "
          "users=%s hands=%s sgfun=%d hand=%d nosdin=%d picture=%s board=%s marks=%s",
          r->get_RoomType(), r->get_RoomNum(), m.Now_Mod, m.Go_Road, qUtf8Printable(mic), int(running), int(sound),
          int(capture), int(t ? t->Is_SclPmDgm : l->Is_SclPmDgm), r->isEnabled() ? 1 : 0,
          qUtf8Printable(users.join(QLatin1Char(','))),
          qUtf8Printable((t ? t->raised_Hands() : l->raised_Hands()).join(QLatin1Char(','))), t ? t->sgfUn_Count() : -1,
          int(l && l->SBtn_SdSet_PHand->isChecked()), int(chat.count(tenroText("MSG_NOSDINDEVICE"))),
          qUtf8Printable(picture), qUtf8Printable(board), qUtf8Printable(marks.join(QLatin1Char(';'))));
}

} // namespace uiscriptlecture

bool TKZUiScript::run_Lecture(const QString &cmd, const QString &arg)
{
    using namespace uiscriptlecture;
    if (cmd != QLatin1String("lecture"))
        return false;
    const QString sub = arg.section(QLatin1Char(' '), 0, 0);
    const QString rest = arg.section(QLatin1Char(' '), 1);
    if (sub == QLatin1String("create")) {
        const QStringList a = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const auto num = [&](int i) { return QString::number(a.value(i).toInt()); };
        TTENRONETTransActionRoot::do_SendTrs(
            1501,
            {QStringLiteral("lecture"), a.value(0) == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0"),
             QString(), QStringLiteral("0"), num(1), num(2)});
        return true;
    }
    TTenroFrameInterface *r = lectureRoom(m_Form);
    if (!r) {
        qInfo("ui: lecture none");
        return true;
    }
    auto *t = dynamic_cast<TFrameSchoolRoom *>(r);
    if (sub == QLatin1String("state")) {
        print_Lecture(r);
    } else if (sub == QLatin1String("shot")) {
        m_Form->PageControl_Main->setCurrentWidget(r->parentWidget() ? r->parentWidget() : r);
        m_Form->grab().save(rest);
        qInfo("ui: shot %s", qUtf8Printable(rest));
    } else if (sub == QLatin1String("study")) {
        if (auto *g = dynamic_cast<TGoSclRoomBase *>(r))
            g->Btn_RStudy->click();
    } else if (sub == QLatin1String("recv") && !t) {
        dynamic_cast<TFrameStudyLookOn *>(r)->choose_RecvMode(rest.trimmed() == QLatin1String("udp"));
    } else if (!t) {
        qInfo("ui: lecture not the teacher's");
    } else if (sub == QLatin1String("click")) {
        t->manager()->click_Point(Qt::LeftButton, rest.section(QLatin1Char(' '), 0, 0).toInt(),
                                  rest.section(QLatin1Char(' '), 1, 1).toInt());
    } else if (sub == QLatin1String("mouse")) {
        const TTenroShowLayerCtrl *show = t->manager()->Ctrl_Show.get();
        QWidget *top = show ? show->ctl_codlayer : nullptr;
        const int32_t cell = show ? show->get_CellSize() : 0;
        const auto name = [top](const QWidget *w) {
            return !w                          ? QStringLiteral("none")
                   : w == top                  ? QStringLiteral("board")
                   : w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                               : w->objectName();
        };
        const QString grab = name(QWidget::mouseGrabber()), modal = name(QApplication::activeModalWidget()),
                      popup = name(QApplication::activePopupWidget());
        const QPoint at(show ? show->BOARD_PRESIZE + rest.section(QLatin1Char(' '), 0, 0).toInt() * cell + cell / 2 : 0,
                        show ? show->BOARD_PRESIZE + rest.section(QLatin1Char(' '), 1, 1).toInt() * cell + cell / 2
                             : 0);
        qInfo("ui: lecture mouse to=%s grab=%s modal=%s popup=%s", qUtf8Printable(name(uiscript_WindowClick(top, at))),
              qUtf8Printable(grab), qUtf8Printable(modal), qUtf8Printable(popup));
    } else if (sub == QLatin1String("tool")) {
        t->press_Tool(rest.toInt());
    } else if (sub == QLatin1String("press")) {
        if (auto *b = t->findChild<QPushButton *>(rest.trimmed()))
            b->click();
        else
            qInfo("ui: lecture no button %s", qUtf8Printable(rest));
    } else if (sub == QLatin1String("size")) {
        t->set_BoardSize(rest.toInt());
    } else if (sub == QLatin1String("sgf")) {
        t->load_LocalSGF(rest.trimmed());
    } else if (sub == QLatin1String("rec")) {
        t->start_Rec(rest.trimmed());
    } else if (sub == QLatin1String("clock")) {
        t->Rec_Clock.manual = rest.toLongLong();
        t->Timer_RecTimer();
    } else if (sub == QLatin1String("stoprec")) {
        t->Btn_StopRecClick();
        qInfo("ui: lecture rec path=%s unsaved=%d", qUtf8Printable(t->recorder()->path()),
              int(t->recorder()->has_Unsaved()));
    } else if (sub == QLatin1String("dgm")) {
        (rest.trimmed() == QLatin1String("1") ? t->Cls->Menu_Set_PDgm : t->Cls->Menu_Set_FDgm)->trigger();
    } else if (sub == QLatin1String("mic")) {
        t->dNet_Snd_MicUser(rest.trimmed());
    }
    return true;
}
