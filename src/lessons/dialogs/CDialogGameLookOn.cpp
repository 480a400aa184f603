/*
 * Shows a game record in a window of its own, with stepping, trial moves, counting, territory
 * judgement, saving and sending of diagrams. The buttons call the board object Mng_LookOn, and
 * after a change of mode set_BtnState enables the controls that fit it. Results of counting and
 * judgement are appended as text to Memo_Orbit, while Memo_ScmDgm holds the note sent with a
 * diagram. For a watched game the doRfsh methods change the record first; a take-back reaches the
 * board only in replay mode and is otherwise held until the trial closes. Files, messages and
 * pictures go through Host, which may be null.
 */
#include "CDialogGameLookOn.h"

#include "CKZFormStyle.h"

#include "CTenroContext.h"
#include "CTenroLookOnStudyMng.h"
#include "CTenroResourceMIX.h"
#include "CTenroSGFInfo.h"
#include "CTenroSGFSaver.h"
#include "CTenroUtils.h"
#include "IGoStudyDlgHost.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace dialoggamelookon {

QString K(const char *key)
{
    return tenroText(key);
}

// The shortest general form of a count: no trailing zeros.
QString dec(float x)
{
    // Halves and quarters are exact in a float, so 3.75 prints as 3.75 and 180.0 as 180.
    return QString::number(double(x), 'g', 9);
}

// A button as wide as its caption: the tool bar has to hold them all.
QPushButton *button(QWidget *p, QLayout *lay, const QString &cap, const char *hint = nullptr)
{
    auto *b = new QPushButton(cap, p);
    if (hint)
        b->setToolTip(K(hint));
    // The 16 pixels are room around the caption, and 28 is the least width: a caption 8 pixels
    // wide would give 24 and gets 28.
    b->setFixedWidth(qMax(28, b->fontMetrics().horizontalAdvance(cap) + 16));
    lay->addWidget(b);
    return b;
}

// An index outside the list or a null image gives a null icon, which the callers test to fall back
// to text.
QIcon picture(const QList<QImage> &list, int i)
{
    return i >= 0 && i < list.size() && !list.at(i).isNull() ? QIcon(QPixmap::fromImage(list.at(i))) : QIcon();
}

} // namespace dialoggamelookon

// The order matters: the controls come first because the board is built on Panel_TopBase, and the
// layout and button states need the board. A null host is accepted and leaves the window without
// pictures or a board host.
TDialogGameLookOn::TDialogGameLookOn(IGoStudyDlgHost *host) : QDialog(nullptr, Qt::Window), Host(host)
{
    setObjectName(QStringLiteral("TDialogGameLookOn"));
    setWindowTitle(tenroText("CAP_STUDYGO"));
    setMinimumSize(690, 540);
    resize(906, 700);
    crt_Controls();
    Mng_LookOn = std::make_unique<TTenroLookOnStudyMng>(Panel_TopBase, Host ? Host->get_ResMix() : nullptr, 19,
                                                        Host ? Host->get_GoBoardHost() : nullptr);
    set_Pictures();
    // The board's layers are the panel's later children: the corner button stays above them.
    Btn_ShowCod->raise();
    lay_Board();
    set_BtnState();
}

// The tools' and the stepping buttons' pictures; without a picture a tool shows its name.
void TDialogGameLookOn::set_Pictures()
{
    namespace d = dialoggamelookon;
    const TTenroResourceMIX *res = Host ? Host->get_ResMix() : nullptr;
    // A named empty list, so that the references below have something to refer to when there are
    // no resources.
    const QList<QImage> none;
    const QList<QImage> &dirs = res ? res->DirectBtnList : none;
    const QList<QImage> &tools = res ? res->NormToolsBtnList : none;
    int i = 0;
    // The order of the buttons is the order of the pictures in DirectBtnList. The index advances
    // even where a picture is missing, so the following buttons keep their own.
    for (QPushButton *b : {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd, Btn_goJump}) {
        const QIcon ic = d::picture(dirs, i++);
        if (ic.isNull())
            continue;
        b->setIcon(ic);
        if (b != Btn_goJump)
            b->setText(QString());
        else // the picture beside its caption
            b->setFixedWidth(b->fontMetrics().horizontalAdvance(b->text()) + b->iconSize().width() + 22);
    }
    // The numbers are positions in NormToolsBtnList.
    const std::pair<QToolButton *, int> pics[] = {
        {Btn_BKWTTrs, 8}, {Btn_AddBlack, 4}, {Btn_AddWhite, 5}, {Btn_AddCht, 6}};
    for (const auto &[b, n] : pics) {
        const QIcon ic = d::picture(tools, n);
        if (ic.isNull()) {
            b->setText(b->toolTip());
            b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        } else {
            b->setIcon(ic);
            // Width and height are limited separately, so a 32 by 20 picture gets an icon size of
            // 24 by 20. The index is valid here, since a non-null icon was made from it.
            b->setIconSize(tools.at(n).size().boundedTo(QSize(24, 24)));
        }
    }
    const QIcon cod = d::picture(tools, 2);
    if (cod.isNull())
        Btn_ShowCod->setText(QStringLiteral("#"));
    else
        Btn_ShowCod->setIcon(cod);
}

// The corner button at the board panel's bottom right; the board fills the panel.
void TDialogGameLookOn::lay_Board()
{
    // Placed by hand because the button is in no layout: on a panel of 500 by 500 the 22 pixel
    // button goes to 477, 472.
    Btn_ShowCod->move(Panel_TopBase->width() - Btn_ShowCod->width() - 1,
                      Panel_TopBase->height() - Btn_ShowCod->height() - 6);
    // The panel can be resized before the constructor has built the board.
    if (!Mng_LookOn)
        return;
    Mng_LookOn->set_Resize();
    // Counting repaints only its marks: the stones of the resized board come first.
    if (Mng_LookOn->Now_Mod == LKSTUDY_CALC)
        Mng_LookOn->Ctrl_Show->draw_AllStones(Mng_LookOn->Logic_Board.get(), Mng_LookOn->Mark_Last);
    Mng_LookOn->to_Repaint();
}

bool TDialogGameLookOn::eventFilter(QObject *o, QEvent *e)
{
    // The event is only observed: the base class's result is returned, so the panel still handles
    // its own resize.
    if (o == Panel_TopBase && e->type() == QEvent::Resize)
        lay_Board();
    return QDialog::eventFilter(o, e);
}

void TDialogGameLookOn::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    TKZFormStyle::set_StayOnTop(this, true);
}

void TDialogGameLookOn::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    // Stepped back behind a room, it stays on top again once the player turns to it.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        TKZFormStyle::set_StayOnTop(this, true);
}

TDialogGameLookOn::~TDialogGameLookOn()
{
    // The board draws on Panel_TopBase: gone before the widgets.
    Mng_LookOn.reset();
}

// Builds the widgets and connects them while Mng_LookOn is still null. The handlers use it without
// a test, so none of them may run before the constructor has created the board.
void TDialogGameLookOn::crt_Controls()
{
    namespace d = dialoggamelookon;
    auto *top = new QHBoxLayout(this);
    auto *left = new QVBoxLayout();
    top->addLayout(left, 1);
    Panel_TopBase = new QWidget(this);
    Panel_TopBase->setObjectName(QStringLiteral("Panel_TopBase"));
    Panel_TopBase->setMinimumSize(400, 400);
    Panel_TopBase->installEventFilter(this);
    left->addWidget(Panel_TopBase, 1);
    Btn_ShowCod = new QPushButton(Panel_TopBase);
    Btn_ShowCod->setObjectName(QStringLiteral("Btn_ShowCod"));
    Btn_ShowCod->setToolTip(d::K("HINT_BOARDCOD"));
    Btn_ShowCod->setFixedSize(22, 22);

    // The tool bar in two centred rows: stepping and study above, counting, saving and the
    // trial's tools below.
    Panel_BotBase = new QWidget(this);
    Panel_BotBase->setObjectName(QStringLiteral("Panel_BotBase"));
    left->addWidget(Panel_BotBase);
    auto *rows = new QVBoxLayout(Panel_BotBase);
    rows->setContentsMargins(2, 2, 2, 2);
    rows->setSpacing(3);
    auto *nav = new QHBoxLayout();
    auto *tools = new QHBoxLayout();
    for (QHBoxLayout *row : {nav, tools}) {
        row->setSpacing(3);
        // This stretch and the one added after the last widget share the free width, which keeps
        // the row centred.
        row->addStretch(1);
        rows->addLayout(row);
    }
    Btn_goStart = d::button(this, nav, QStringLiteral("|<"), "HINT_GOSTART");
    Btn_goPres5 = d::button(this, nav, QStringLiteral("<<"), "HINT_GOPRES5");
    Btn_goPres = d::button(this, nav, QStringLiteral("<"), "HINT_GOPRES");
    Btn_goNext = d::button(this, nav, QStringLiteral(">"), "HINT_GONEXT");
    Btn_goNext5 = d::button(this, nav, QStringLiteral(">>"), "HINT_GONEXT5");
    Btn_goEnd = d::button(this, nav, QStringLiteral(">|"), "HINT_GOEND");
    Edit_GoJump = new QLineEdit(this);
    Edit_GoJump->setValidator(new QIntValidator(0, 9999, Edit_GoJump));
    Edit_GoJump->setFixedWidth(44);
    nav->addWidget(Edit_GoJump);
    Btn_goJump = d::button(this, nav, QStringLiteral("Go"), "HINT_GOJUMP");
    Btn_Study = d::button(this, nav, d::K("CAP_STUDYPAUSE"));
    Btn_Restore = d::button(this, nav, d::K("CAP_STUDYRESTORE"));
    Btn_Orbit = d::button(this, nav, d::K("CAP_ORBITJUDGE"));
    Btn_ShowNum = d::button(this, nav, d::K("CAP_SHOWNUM"));
    Btn_CalcStart = d::button(this, tools, d::K("CAP_STDCALCBEGIN"));
    Btn_CalcOver = d::button(this, tools, d::K("CAP_STDCALCOVER"));
    Btn_SaveSGF = d::button(this, tools, d::K("CAP_SGFSAVE"));
    Btn_SaveSGF->setObjectName(QStringLiteral("Btn_SaveSGF"));
    // The tools are checkable but in no button group; choose_Tool keeps exactly one of them
    // checked.
    auto tool = [&](const char *hint, const char *name) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setCheckable(true);
        b->setToolTip(d::K(hint));
        tools->addWidget(b);
        return b;
    };
    Btn_BKWTTrs = tool("HINT_BKWTTRS", "Btn_BKWTTrs");
    Btn_AddBlack = tool("HINT_ADDBKSTONE", "Btn_AddBlack");
    Btn_AddWhite = tool("HINT_ADDWTSTONE", "Btn_AddWhite");
    Btn_AddCht = tool("HINT_ADDCHT", "Btn_AddCht");
    Btn_BKWTTrs->setChecked(true);
    Btn_ClearMark = d::button(this, tools, d::K("CAP_CLEARMARK"));
    CkBox_StSound = new QCheckBox(d::K("CAP_STSOUND"), this);
    // Checked before the toggled handler is connected, because that handler writes to Mng_LookOn,
    // which does not exist yet. Moving the connection up would use a null pointer.
    CkBox_StSound->setChecked(true);
    tools->addWidget(CkBox_StSound);
    for (QHBoxLayout *row : {nav, tools})
        row->addStretch(1);

    auto *right = new QVBoxLayout();
    top->addLayout(right);
    auto *infoCap = new QHBoxLayout();
    right->addLayout(infoCap);
    Label_InfoCap = new QLabel(d::K("CAP_SGFINFO"), this);
    infoCap->addWidget(Label_InfoCap, 1);
    Btn_ClrInfo = d::button(this, infoCap, d::K("CAP_CLRMEMOINFO"));
    Memo_Orbit = new QPlainTextEdit(this);
    Memo_Orbit->setObjectName(QStringLiteral("Memo_Orbit"));
    Memo_Orbit->setReadOnly(true);
    Memo_Orbit->setFixedWidth(200);
    right->addWidget(Memo_Orbit, 2);
    auto *dgmCap = new QHBoxLayout();
    right->addLayout(dgmCap);
    Label_ScmDgm = new QLabel(d::K("CAP_SCMDGMNOTE"), this);
    dgmCap->addWidget(Label_ScmDgm, 1);
    Btn_SdScmDgm = d::button(this, dgmCap, d::K("CAP_SDSCMDGM"));
    for (QLabel *l : {Label_InfoCap, Label_ScmDgm}) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, QColor(0, 0, 255));
        l->setPalette(pal);
    }
    // Unlike Memo_Orbit this box can be edited: its text becomes the note of a sent diagram.
    Memo_ScmDgm = new QPlainTextEdit(this);
    Memo_ScmDgm->setFixedWidth(200);
    right->addWidget(Memo_ScmDgm, 1);
    PopMnu_SdDgm = new QMenu(this);
    PMenu_ToRoom = PopMnu_SdDgm->addAction(d::K("MENU_DGM_TOROOM"));
    PopMnu_SdDgm->addSeparator();
    PMenu_ToHall = PopMnu_SdDgm->addAction(d::K("MENU_DGM_TOHALL"));
    PopMnu_SdDgm->addSeparator();
    PMenu_ToGroup = PopMnu_SdDgm->addAction(d::K("MENU_DGM_TOGROUP"));

    connect(Btn_goStart, &QPushButton::clicked, this, [this] { Mng_LookOn->go_Start(); });
    connect(Btn_goPres5, &QPushButton::clicked, this, [this] { Mng_LookOn->go_Pres5(); });
    connect(Btn_goPres, &QPushButton::clicked, this, [this] { Mng_LookOn->go_Pres(); });
    connect(Btn_goNext, &QPushButton::clicked, this, [this] { Mng_LookOn->go_Next(); });
    connect(Btn_goNext5, &QPushButton::clicked, this, [this] { Mng_LookOn->go_Next5(); });
    connect(Btn_goEnd, &QPushButton::clicked, this, [this] { Mng_LookOn->go_End(); });
    connect(Btn_goJump, &QPushButton::clicked, this, [this] {
        // An empty field is skipped, as toInt would turn it into a jump to 0.
        if (!Edit_GoJump->text().isEmpty())
            Mng_LookOn->go_ToNum(Edit_GoJump->text().toInt());
    });
    connect(Btn_Study, &QPushButton::clicked, this, [this] {
        Mng_LookOn->set_ToStudyPlay();
        set_BtnState();
    });
    // The trial has to be closed first, because doRfsh_BdWithRet acts only in replay mode. It then
    // catches up with a take-back that came during the trial.
    connect(Btn_Restore, &QPushButton::clicked, this, [this] {
        Mng_LookOn->set_ToStudyOnly();
        set_BtnState();
        doRfsh_BdWithRet();
    });
    connect(Btn_Orbit, &QPushButton::clicked, this, &TDialogGameLookOn::Btn_OrbitClick);
    connect(Btn_ShowNum, &QPushButton::clicked, this, [this] {
        // Only the first click goes through set_Resize; the flag then stays set and later clicks
        // just paint the numbers.
        if (!Is_PanelResize) {
            Is_PanelResize = true;
            Mng_LookOn->set_Resize();
        }
        Mng_LookOn->to_paintNum();
    });
    connect(Btn_ShowCod, &QPushButton::clicked, this, [this] { Mng_LookOn->draw_boardcod(); });
    connect(Btn_CalcStart, &QPushButton::clicked, this, &TDialogGameLookOn::set_ToBeginCalc);
    connect(Btn_CalcOver, &QPushButton::clicked, this, &TDialogGameLookOn::set_ToCancelCalc);
    connect(Btn_SaveSGF, &QPushButton::clicked, this, &TDialogGameLookOn::Btn_SaveSGFClick);
    connect(Btn_BKWTTrs, &QToolButton::clicked, this, [this] { choose_Tool(Btn_BKWTTrs, 20); });
    connect(Btn_AddBlack, &QToolButton::clicked, this, [this] { choose_Tool(Btn_AddBlack, 21); });
    connect(Btn_AddWhite, &QToolButton::clicked, this, [this] { choose_Tool(Btn_AddWhite, 22); });
    connect(Btn_AddCht, &QToolButton::clicked, this, [this] { choose_Tool(Btn_AddCht, 24); });
    connect(Btn_ClearMark, &QPushButton::clicked, this, [this] { Mng_LookOn->to_ClearAddMks(); });
    connect(CkBox_StSound, &QCheckBox::toggled, this, [this](bool on) { Mng_LookOn->Is_SoundPlay = on; });
    connect(Btn_ClrInfo, &QPushButton::clicked, this, [this] { Memo_Orbit->clear(); });
    // The rights are looked up each time the menu opens, since the room, its permission and the
    // player's group can change while the window is open. The hall entry has no such condition.
    connect(Btn_SdScmDgm, &QPushButton::clicked, this, [this] {
        PMenu_ToRoom->setEnabled(can_DgmToRoom());
        PMenu_ToGroup->setEnabled(can_DgmToGroup());
        PopMnu_SdDgm->popup(Btn_SdScmDgm->mapToGlobal(QPoint(0, Btn_SdScmDgm->height())));
    });
    connect(PMenu_ToRoom, &QAction::triggered, this, &TDialogGameLookOn::toSndScmDgm_ToRoom);
    connect(PMenu_ToHall, &QAction::triggered, this, &TDialogGameLookOn::toSndScmDgm_ToHall);
    connect(PMenu_ToGroup, &QAction::triggered, this, &TDialogGameLookOn::toSndScmDgm_ToGroup);
}

void TDialogGameLookOn::choose_Tool(QToolButton *btn, int32_t tool)
{
    // A click on a checkable button flips it before this runs, so choosing the active tool again
    // would switch it off; setting all four puts the check back.
    for (QToolButton *b : {Btn_BKWTTrs, Btn_AddBlack, Btn_AddWhite, Btn_AddCht})
        b->setChecked(b == btn);
    Mng_LookOn->set_MarkMode(tool);
}

// ---------------------------------------------------------------- loading

void TDialogGameLookOn::after_Load()
{
    // The handicap is kept in the window because the counting text chooses its headings by it. It
    // must be taken after the board has loaded the record.
    sgfyd = Mng_LookOn->SGF_Info->game_hate;
    set_BtnState();
}

// The board loads first; the information lines and the handicap are then read from the board's own
// record, not from the argument.
void TDialogGameLookOn::ini_StonesInfo(const QString &sgfstring, bool jumptoend)
{
    Mng_LookOn->ini_StonesInfo(sgfstring, jumptoend);
    add_GameInfo(Mng_LookOn->SGF_Info->get_SGFBaseInfoList());
    after_Load();
}

void TDialogGameLookOn::ini_StonesInfo(const TTenroSGFInfo &sgfobj, bool jumptoend)
{
    Mng_LookOn->ini_StonesInfo(sgfobj, jumptoend);
    add_GameInfo(Mng_LookOn->SGF_Info->get_SGFBaseInfoList());
    after_Load();
}

// A received diagram also brings its note, which replaces the text in the note box and goes out
// again if the diagram is sent on.
void TDialogGameLookOn::ini_StonesInfo(const TKZHanvoSmcDgm &smcinfo)
{
    Mng_LookOn->ini_StonesInfo(smcinfo);
    add_GameInfo(Mng_LookOn->SGF_Info->get_SGFBaseInfoList());
    Memo_ScmDgm->setPlainText(smcinfo.sdgm_note);
    after_Load();
}

// A bare list of stones has no game information to print, and the handicap comes from the caller
// instead of the record.
void TDialogGameLookOn::ini_StonesInfo(int32_t gmroad, int32_t ydsize, const QList<TTenroStone> &stids)
{
    Mng_LookOn->ini_StonesInfo(gmroad, ydsize, stids);
    set_BtnState();
    sgfyd = ydsize;
}

// Visibility and enabling are separate: set_BtnState enables the button in a trial only when this
// permission is set.
void TDialogGameLookOn::set_CanSdDgm(bool cansd)
{
    is_CanDgmMsg = cansd;
    Btn_SdScmDgm->setVisible(cansd);
    set_BtnState();
}

void TDialogGameLookOn::set_CanSaveSGF(bool cansave)
{
    Btn_SaveSGF->setVisible(cansave);
}

void TDialogGameLookOn::doGoJump_DxShow(int32_t toidx)
{
    Mng_LookOn->go_ToNum(toidx);
}

void TDialogGameLookOn::toShow_AllNum()
{
    Mng_LookOn->Mark_Last = MARKLAST_POLY;
    Mng_LookOn->to_paintNum();
}

// ---------------------------------------------------------------- a watched game

void TDialogGameLookOn::doRfsh_GoStep(int32_t posx, int32_t posy, int32_t stcol)
{
    // The stone's number is the count of stones before it, so the third move gets 2. Only the
    // record is handed the move; nothing here steps the board.
    TTenroStone s(posx, posy, stcol, int32_t(Mng_LookOn->SGF_Info->stone_id.size()));
    Mng_LookOn->SGF_Info->setStone(&s);
}

void TDialogGameLookOn::doRfsh_GoPass(int32_t stcol)
{
    // A pass is recorded as a stone at -1, -1, so it takes a number in the record like a move.
    doRfsh_GoStep(-1, -1, stcol);
}

void TDialogGameLookOn::doRfsh_RegRet()
{
    // Removes up to two moves and notes the shortest length the record has had since the board
    // last followed. With 50 moves, one take-back sets Cut_RgtIdx to 48. If it was already 46 from
    // an earlier take-back in the same trial, it stays 46, because what the board shows beyond
    // that point is no longer certain to match the record.
    TTenroSGFInfo &r = *Mng_LookOn->SGF_Info;
    for (int i = 0; i < 2 && !r.stone_id.isEmpty(); ++i)
        r.removeLastStone();
    const int32_t n = int32_t(r.stone_id.size());
    if (Cut_RgtIdx < 0 || Cut_RgtIdx > n)
        Cut_RgtIdx = n;
    Is_HsRgt = true;
    doRfsh_BdWithRet();
}

void TDialogGameLookOn::doRfsh_BdWithRet()
{
    // In a trial the board waits: the take-back is followed when the trial closes.
    if (!Is_HsRgt || Mng_LookOn->Now_Mod != LKSTUDY_REPLAY)
        return;
    // Cleared before stepping, so the same take-back is not followed twice.
    Is_HsRgt = false;
    if (Cut_RgtIdx < 0)
        Cut_RgtIdx = 0;
    // A board at move 50 with a limit of 48 steps back twice, while one at move 30 stays where it
    // is. The comparison with the previous index ends the loop if a step does not move, which
    // would otherwise repeat forever.
    while (Mng_LookOn->St_Index > Cut_RgtIdx) {
        const int32_t before = Mng_LookOn->St_Index;
        Mng_LookOn->go_Pres();
        if (Mng_LookOn->St_Index == before)
            break;
    }
    // -1 means that no take-back is pending, so the next one starts from the record's own length.
    Cut_RgtIdx = -1;
}

// ---------------------------------------------------------------- counting

void TDialogGameLookOn::set_ToBeginCalc()
{
    // A judgement still on display is cancelled and painted over before the counting mode begins,
    // so the two do not overlap.
    if (Mng_LookOn->IsOrbit_Judge) {
        Mng_LookOn->orbit_cancel();
        Mng_LookOn->to_Repaint();
    }
    Mng_LookOn->set_ModeSingleCalc();
    set_BtnState();
    // Printed once at the start; go_MarkDead prints a fresh result after a change.
    add_CalcResultInfo();
}

void TDialogGameLookOn::set_ToCancelCalc()
{
    Mng_LookOn->set_ModeSingleCalcCanCel();
    set_BtnState();
}

// The point itself is not needed, since the result is taken again from the whole board. Outside
// counting the call does nothing.
void TDialogGameLookOn::go_MarkDead(int32_t posx, int32_t posy)
{
    (void)posx;
    (void)posy;
    if (Mng_LookOn->Now_Mod == LKSTUDY_CALC)
        add_CalcResultInfo();
}

// Writes a count as whole units and a quarter, rounding the fraction down: 3.75 gives 3 and 3/4,
// and 2.3 gives 2 and 1/4. Below one unit the whole number is left out, except that 0.1 still
// gives 0 with the unit. Zero and negative values give an empty text, so callers pass the absolute
// value of a margin.
QString TDialogGameLookOn::get_QuarterCaption(float x)
{
    using dialoggamelookon::K;
    if (x <= 0.0f)
        return QString();
    const int64_t n = int64_t(x);
    const float f = x - float(n);
    const QString ns = QString::number(n);
    if (f < 0.25f)
        return ns + K("MSG_GAMEOVERCHN");
    if (f < 0.5f)
        return (n > 0 ? ns + K("MSG_CHNRESPREOVER") : QString()) + QStringLiteral("1/4") + K("MSG_GAMEOVERCHN");
    // The word order changes here: after a whole number the unit comes before the half, but a half
    // alone stands before the unit.
    if (f < 0.75f)
        return n > 0 ? ns + K("MSG_GAMEOVERCHN") + K("MSG_CHNRESHALF") : K("MSG_CHNRESHALF") + K("MSG_GAMEOVERCHN");
    return (n > 0 ? ns + K("MSG_CHNRESPREOVER") : QString()) + QStringLiteral("3/4") + K("MSG_GAMEOVERCHN");
}

// Turns the result values and stone counts into lines without touching the window. Black's counts
// come first, then White's, the shared points, the result by Chinese rules and the result by
// Japanese rules.
QStringList TDialogGameLookOn::get_CalcResultLines(const QList<float> &res, const TGoCalcCounts &c, int32_t sgfyd,
                                                   const QString &applv)
{
    using dialoggamelookon::dec;
    using dialoggamelookon::K;
    // All six values are used below, so a shorter list gives no lines at all.
    if (res.size() < 6)
        return {};
    // R and J are the margins seen from Black, by Chinese and Japanese rules. B and W are the two
    // totals for the first, b and w those for the second.
    const float R = res[0], J = res[1], B = res[2], W = res[3], b = res[4], w = res[5];
    // Both "1" and "2" show the totals in quarters, but the margin further down uses quarters only
    // for "1"; with "2" it is a plain number.
    const bool quarters = applv == QLatin1String("1") || applv == QLatin1String("2");
    const QString sep = QStringLiteral(" : ");
    QStringList l;
    l << K("MSG_BKSTINBD") + sep + QString::number(c.bk_stones)
      << K("MSG_BKSCOREPRE") + sep + QString::number(c.bk_area)
      << K("MSG_BKDEADINBD") + sep + QString::number(c.bk_dead) << K("MSG_BKDEADAGO") + sep + QString::number(c.bk_capt)
      << QStringLiteral(" ");
    l << K("MSG_WTSTINBD") + sep + QString::number(c.wt_stones)
      << K("MSG_WTSCOREPRE") + sep + QString::number(c.wt_area)
      << K("MSG_WTDEADINBD") + sep + QString::number(c.wt_dead) << K("MSG_WTDEADAGO") + sep + QString::number(c.wt_capt)
      << QStringLiteral(" ");
    l << K("MSG_DBALIVE") + sep + QString::number(c.shared) << QStringLiteral(" ");
    // With no handicap one heading is enough; otherwise a line of its own comes before the name of
    // the rules.
    if (sgfyd <= 0)
        l << K("GAME_RULECHN") + sep;
    else
        l << K("MSG_BLACKNOYIELD") << K("CAP_RULE_CHN");
    if (quarters)
        l << K("CAP_BLACK") + sep + get_QuarterCaption(B) << K("CAP_WHITE") + sep + get_QuarterCaption(W);
    else
        l << K("CAP_BLACK") + sep + dec(B) + K("MSG_GAMEOVERCHN")
          << K("CAP_WHITE") + sep + dec(W) + K("MSG_GAMEOVERCHN");
    if (R == 0.0f)
        l << K("MSG_GAMESTANDOFF");
    else {
        // The sign goes into the caption and the number is printed without it: an R of -2.5
        // becomes the caption for Black's loss followed by two and a half.
        const QString head = R > 0 ? K("MSG_BLACKWIN") + sep : K("MSG_BLACKLOSS") + sep;
        const float r = std::fabs(R);
        l << head
                 + (applv == QLatin1String("1") ? get_QuarterCaption(r)
                                                : dec(r) + QStringLiteral("  ") + K("MSG_GAMEOVERCHN"));
    }
    l << QString();
    if (sgfyd <= 0)
        l << K("GAME_RULEJP") + sep;
    else
        l << K("MSG_BLACKNOYIELD") << K("CAP_RULE_JPN");
    l << K("CAP_BLACK") + sep + dec(b) + K("MSG_GAMEOVERJPN") << K("CAP_WHITE") + sep + dec(w) + K("MSG_GAMEOVERJPN");
    // The Japanese margin is handled in the same way but is a plain number for every value of
    // applv.
    if (J == 0.0f)
        l << K("MSG_GAMESTANDOFF");
    else
        l << (J > 0 ? K("MSG_BLACKWIN") : K("MSG_BLACKLOSS")) + sep + dec(std::fabs(J)) + QStringLiteral("  ")
                 + K("MSG_GAMEOVERJPN");
    return l;
}

void TDialogGameLookOn::add_CalcResultInfo()
{
    // The field names are easy to mix up: dead_clblack and dead_clwhite go to the dead stones on
    // the board, dead_black and dead_white to the captured ones.
    const TTenroBoard &k = *Mng_LookOn->Logic_Board;
    TGoCalcCounts c;
    c.bk_stones = k.black_count;
    c.bk_area = k.area_black;
    c.bk_dead = k.dead_clblack;
    c.bk_capt = k.dead_black;
    c.wt_stones = k.white_count;
    c.wt_area = k.area_white;
    c.wt_dead = k.dead_clwhite;
    c.wt_capt = k.dead_white;
    c.shared = k.alive_double;
    // The handicap is the window's own sgfyd, which for a plain list of stones was given by the
    // caller.
    add_Lines(get_CalcResultLines(Mng_LookOn->game_calcResult(), c, sgfyd, tenroText("APP_LV")),
              QStringLiteral(" ----------"));
}

void TDialogGameLookOn::add_Lines(const QStringList &lines, const QString &sep)
{
    // The separator is written even when the list is empty; a caller that wants nothing at all
    // then has to test first, as the list form of add_GameInfo does.
    Memo_Orbit->appendPlainText(sep);
    // Lines are indented by one space, while an empty one stays empty and separates the two
    // results.
    for (const QString &s : lines)
        Memo_Orbit->appendPlainText(s.isEmpty() ? s : QLatin1Char(' ') + s);
}

void TDialogGameLookOn::add_GameInfo(const QString &info)
{
    add_Lines({info}, QStringLiteral(" ----------"));
}

void TDialogGameLookOn::add_GameInfo(const QStringList &infolist)
{
    if (!infolist.isEmpty())
        add_Lines(infolist, QStringLiteral(" ----------"));
}

// ---------------------------------------------------------------- judgement, saving, diagrams

void TDialogGameLookOn::Btn_OrbitClick()
{
    using dialoggamelookon::K;
    // The button works as a switch: a second click removes the judgement and adds no text.
    if (Mng_LookOn->IsOrbit_Judge) {
        Mng_LookOn->orbit_cancel();
        Mng_LookOn->to_Repaint();
        set_BtnState();
        return;
    }
    const QList<int32_t> c = Mng_LookOn->orbit_calc();
    // Elements 2 and 3 are the estimates for Black and White, and a shorter list prints nothing.
    // With 60 and 52 the lead is Black's by 8; with 50 and 53 the difference is -3 and is printed
    // as 3 for White.
    if (c.size() >= 6) {
        const int32_t d = c[2] - c[3];
        add_Lines({K("HINT_BLACKORBIT") + QStringLiteral(" :") + QString::number(c[2]) + QStringLiteral("; ")
                       + K("HINT_WHITEORBIT") + QStringLiteral(" :") + QString::number(c[3]),
                   (d > 0 ? K("MSG_BLACKPRE") + QStringLiteral(" : ") + QString::number(d)
                          : K("MSG_WHITEPRE") + QStringLiteral(" : ") + QString::number(-d))
                       + QStringLiteral("  ") + K("MSG_GAMEOVERJPN")},
                  QStringLiteral(" ---------"));
        Memo_Orbit->setVisible(true);
    }
    // Needed after the judgement has started, because set_BtnState looks at IsOrbit_Judge and
    // locks the stepping buttons.
    set_BtnState();
}

void TDialogGameLookOn::Btn_SaveSGFClick()
{
    const TTenroSGFInfo &r = *Mng_LookOn->SGF_Info;
    if (!Host)
        return;
    if (!r.has_Content()) {
        Host->Show_KZFMsgDlg(tenroText("ERR_NOSGFINFOTOSAVE"));
        return;
    }
    // The record as shown, with the result code it was read with rather than its display text.
    TTenroSGFInfo out;
    // The result is changed on a separate object, so the record on display keeps its readable
    // text.
    out.setSGFObj(&r);
    if (!r.game_resultcode.isEmpty())
        out.game_result = r.game_resultcode;
    const QString name = TTenroSGFSaver::proposed_Name(out);
    // The file dialog runs an event loop: the window may be replaced meanwhile.
    QPointer<TDialogGameLookOn> self(this);
    // Host and window pointer are held in locals, because no member may be read after the dialog
    // until self has been tested.
    IGoStudyDlgHost *host = Host;
    // While the file dialog is open the window must not stay above it.
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    const QString path = host->choose_SaveSgfFile(this, name);
    if (!self)
        return;
    // Changing a window flag hides the window in Qt, so show has to follow. Both come before the
    // test of the path, so that a cancelled dialog also brings the window back.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    show();
    if (path.isEmpty())
        return;
    TTenroUtils::tell_IfRecordNotSaved(path, out.writeToFile(path));
}

QString TDialogGameLookOn::get_DgmNote() const
{
    // The edit box separates lines with a single line feed; the note is sent with carriage return
    // and line feed, so two lines a and b become a, CR LF, b.
    return Memo_ScmDgm->toPlainText().split(QLatin1Char('\n')).join(QStringLiteral("\r\n"));
}

bool TDialogGameLookOn::can_DgmToRoom() const
{
    return room_num > 0 && Is_CanDgmToRm;
}

bool TDialogGameLookOn::can_DgmToGroup() const
{
    // A group id below 400 does not allow sending, and neither does a missing host.
    return Host && Host->get_OwnOrgId() >= 400;
}

void TDialogGameLookOn::toSndScmDgm_ToRoom()
{
    // The right is tested again here, because the menu entry was enabled when the menu opened and
    // the state may have changed since.
    if (!Host || !can_DgmToRoom())
        return;
    // The diagram is taken from the board at the moment of sending; its note and type are then
    // overwritten, so nothing is carried over from a diagram that was loaded.
    TKZHanvoSmcDgm d = Mng_LookOn->get_NowScmDgm();
    d.sdgm_note = get_DgmNote();
    d.sdgm_chstype = 0;
    Host->dts_SdSmcDgm(room_num, d);
}

void TDialogGameLookOn::toSndScmDgm_ToHall()
{
    if (!Host)
        return;
    TKZHanvoSmcDgm d = Mng_LookOn->get_NowScmDgm();
    d.sdgm_note = get_DgmNote();
    d.sdgm_chstype = 0;
    // The hall uses the same call as a group, with -1 in place of a group id.
    Host->dSnd_HGpSmcDgm(-1, d);
}

void TDialogGameLookOn::toSndScmDgm_ToGroup()
{
    if (!Host || !can_DgmToGroup())
        return;
    TKZHanvoSmcDgm d = Mng_LookOn->get_NowScmDgm();
    d.sdgm_note = get_DgmNote();
    d.sdgm_chstype = 0;
    Host->dSnd_HGpSmcDgm(Host->get_OwnOrgId(), d);
}

// ---------------------------------------------------------------- buttons by state

void TDialogGameLookOn::set_BtnState()
{
    // Enables the controls by the board's mode and has to be called after each change of mode or
    // judgement, as nothing here watches the board. Controls are grouped into forward, back and
    // tool lists; those that a branch does not name keep their state.
    const QList<QWidget *> fwd{Btn_goNext, Btn_goNext5, Btn_goEnd, Btn_goJump, Edit_GoJump, Btn_Study};
    const QList<QWidget *> back{Btn_goStart, Btn_goPres5, Btn_goPres, Btn_ShowCod};
    const QList<QWidget *> tools{Btn_BKWTTrs, Btn_AddBlack, Btn_AddWhite, Btn_AddCht};
    auto en = [](const QList<QWidget *> &ws, bool on) {
        for (QWidget *w : ws)
            w->setEnabled(on);
    };
    const int32_t mod = Mng_LookOn ? Mng_LookOn->Now_Mod : LKSTUDY_NONE;
    // Tested before the mode, because a judgement lies over a replay or a trial without replacing
    // it. The start of counting is not named here and stays as it was, which is why
    // set_ToBeginCalc can be reached with a judgement on display and cancels it.
    if (Mng_LookOn && Mng_LookOn->IsOrbit_Judge) {
        en({Btn_ShowNum, Btn_Orbit}, true);
        en(fwd, false);
        en(back, false);
        en(tools, false);
        en({Btn_Restore, Btn_SdScmDgm, Btn_ClearMark}, false);
        return;
    }
    switch (mod) {
    case LKSTUDY_REPLAY:
        en(fwd, true);
        en(back, true);
        en({Btn_ShowNum, Btn_Orbit, Btn_CalcStart}, true);
        en({Btn_Restore, Btn_CalcOver, Btn_SdScmDgm, Btn_ClearMark}, false);
        en(tools, false);
        break;
    // A trial has no record ahead of it, so the forward group is off and only stepping back
    // remains. Sending a diagram is possible in this mode alone, and only with the permission from
    // set_CanDgmMsg's flag is_CanDgmMsg.
    case LKSTUDY_TRIAL:
        en(back, true);
        en({Btn_Restore, Btn_ShowNum, Btn_Orbit, Btn_CalcStart, Btn_ClearMark}, true);
        en(tools, true);
        Btn_SdScmDgm->setEnabled(is_CanDgmMsg);
        en(fwd, false);
        Btn_CalcOver->setEnabled(false);
        break;
    // While counting, the position must stay still, so stepping, trial tools and judgement are off
    // until the count is ended.
    case LKSTUDY_CALC:
        en({Btn_ShowNum, Btn_CalcOver}, true);
        en(fwd, false);
        en(back, false);
        en(tools, false);
        en({Btn_Restore, Btn_Orbit, Btn_CalcStart, Btn_SdScmDgm}, false);
        break;
    default:
        en(fwd, false);
        en(back, false);
        en({Btn_Restore, Btn_ShowNum, Btn_Orbit, Btn_AddBlack, Btn_AddWhite, Btn_AddCht, Btn_SdScmDgm}, false);
        break;
    }
}

void TDialogGameLookOn::reset_GoImg(TTenroResourceMIX *resmix)
{
    if (!Mng_LookOn)
        return;
    // The new pictures are set before the full repaint, which would otherwise draw the old ones
    // again.
    Mng_LookOn->reset_GoImg(resmix);
    Mng_LookOn->to_RepaintAll();
}
