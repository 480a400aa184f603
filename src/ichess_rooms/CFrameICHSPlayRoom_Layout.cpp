// The left side of the chess play room: the player column with faces, colours, names and
// clocks, the board panel with its corner buttons, and the two tool panels below the board.
#include "CFrameICHSPlayRoom.h"

#include "CBoardCornerBtns.h"
#include "CKZICGMPlayMng.h"
#include "CGoRoomParts.h"
#include "CKZICPaintCtrl.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroDrawUtil.h"
#include "CTenroContext.h"
#include "CTenroResourceMIX.h"
#include "CTenroUiEnv.h"
#include "CTenroUserOBJ.h"
#include "IICPlayRoomHost.h"

#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace ichsplayroom_layout {
// The column is 4 pixels wider than a player panel, so a panel of the normal 108 pixels stands
// with 2 pixels free on each side. place_PlayerPanels relies on the same 4 when it widens the
// column for a long name.
constexpr int kUsColWidth = 112;
constexpr int kUsPanelW = 108, kUsPanelH = 160, kTimePanelH = 66;

// Gives a null image for an index below 0 or past the end, so a picture list shorter than expected
// leaves a label or button without a picture instead of reading outside the list.
QImage listPic(const QList<QImage> &list, int i)
{
    return i >= 0 && i < list.size() ? list[i] : QImage();
}

// The geometry is relative to the parent, which also owns the label and deletes it. A null name
// leaves the object name empty.
QLabel *label(QWidget *parent, const char *name, const QRect &geo)
{
    auto *l = new QLabel(parent);
    if (name)
        l->setObjectName(QLatin1String(name));
    l->setGeometry(geo);
    return l;
}

// The button gets no position here: place_BoardButtons sets it once the board panel has a size.
// The 18 by 18 size is set again at the end of set_BtnSkins, and the offsets in place_BoardButtons
// count on it.
TKZImgGdiBitBtn *cornerButton(QWidget *parent, const char *name, const char *hint)
{
    auto *b = new TKZImgGdiBitBtn(parent);
    b->setObjectName(QLatin1String(name));
    b->resize(18, 18);
    b->setToolTip(tenroText(hint));
    return b;
}
} // namespace ichsplayroom_layout

void TFrameICHSPlayRoom::build_LeftSide()
{
    using namespace ichsplayroom_layout;
    Panel_LeftBase = new QWidget(this);
    Panel_LeftBase->setObjectName(QStringLiteral("Panel_LeftBase"));
    auto *left = new QVBoxLayout(Panel_LeftBase);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);

    // Above: the player column and the board, placed by hand as the panel resizes.
    Panel_LtTopBase = new QWidget(Panel_LeftBase);
    Panel_LtTopBase->setObjectName(QStringLiteral("Panel_LtTopBase"));
    // At this smallest size, 512 by 400, place_PlayerPanels reckons 382 pixels for the board and
    // has 400 beside the column, so the narrow layout is not yet needed.
    Panel_LtTopBase->setMinimumSize(kUsColWidth + 400, 400);
    // The children of this panel are in no layout. Without the filter they would keep their old
    // places when the window changes size.
    Panel_LtTopBase->installEventFilter(this);
    // The stretch of 1 gives this panel all the height that the fixed-height tool panel below
    // leaves free, so hiding the tools enlarges the board area.
    left->addWidget(Panel_LtTopBase, 1);
    Panel_GMUsBase = new QWidget(Panel_LtTopBase);
    Panel_GMUsBase->setObjectName(QStringLiteral("Panel_GMUsBase"));
    // Builds one player's panel and stores the new widgets in the frame's members through the
    // reference parameters. The positions are those for the normal width of 108; fit_SidePanel
    // works them out anew for other widths and for wrapped names.
    auto side = [this](QWidget *&panel, const char *name, QLabel *&stone, const char *stname, QLabel *&face,
                       const char *fcname, QLabel *&nick, const char *nkname, QLabel *&clock, const char *ckname,
                       QLabel *&flag) {
        panel = new QWidget(Panel_GMUsBase);
        panel->setObjectName(QLatin1String(name));
        panel->resize(kUsPanelW, kUsPanelH);
        // The face is made before the stone because later siblings are painted on top: the stone
        // reaches to x 18 and the face starts at x 14, so the stone lies over the face's edge.
        face = label(panel, fcname, QRect(14, 2, 80, 80));
        face->setScaledContents(true);
        stone = label(panel, stname, QRect(2, 2, 16, 16));
        stone->setScaledContents(true);
        nick = label(panel, nullptr, QRect(2, 84, 104, 18));
        nick->setObjectName(QLatin1String(nkname));
        nick->setAlignment(Qt::AlignCenter);
        clock = label(panel, ckname, QRect(5, 106, 98, 38));
        clock->setText(QStringLiteral("00:00"));
        clock->setAlignment(Qt::AlignCenter);
        QFont f = clock->font();
        f.setPointSize(f.pointSize() + 8);
        f.setBold(true);
        clock->setFont(f);
        // The clock that waits is greyed, and still read.
        TTenroDrawUtil::keep_WaitingClockReadable(clock);
        // The winner's flag covers the clock after the game.
        flag = label(panel, nullptr, QRect(6, 96, 96, 60));
        flag->setAlignment(Qt::AlignCenter);
        flag->setWordWrap(true);
        flag->hide();
    };
    side(Panel_FstUser, "Panel_FstUser", ImgStone_F, "ImgStone_F", Image_WTFace, "Image_WTFace", Label_WTName,
         "Label_WTName", SpTm_Wt_AllTm, "SpTm_Wt_AllTm", Img_RstF_WT);
    side(Panel_SctUser, "Panel_SctUser", ImgStone_S, "ImgStone_S", Image_BKFace, "Image_BKFace", Label_BlackName,
         "Label_BlackName", SpTm_BK_AllTm, "SpTm_BK_AllTm", Img_RstF_BK);
    Panel_GmTimeInfo = new QWidget(Panel_GMUsBase);
    Panel_GmTimeInfo->setObjectName(QStringLiteral("Panel_GmTimeInfo"));
    Panel_GmTimeInfo->resize(kUsPanelW, kTimePanelH);
    Label_LmtmInfo = label(Panel_GmTimeInfo, nullptr, QRect(2, 4, 104, 18));
    Label_StpTmInfo = label(Panel_GmTimeInfo, nullptr, QRect(2, 24, 104, 18));
    // This label and ShpLabel_DisCont take the same rectangle and both start hidden. If both were
    // shown, the later one would lie on top.
    Img_RstF_EQ = label(Panel_GmTimeInfo, "Img_RstF_EQ", QRect(2, 44, 104, 20));
    Img_RstF_EQ->setAlignment(Qt::AlignCenter);
    Img_RstF_EQ->hide();
    ShpLabel_DisCont = label(Panel_GmTimeInfo, nullptr, QRect(2, 44, 104, 20));
    ShpLabel_DisCont->setAlignment(Qt::AlignCenter);
    ShpLabel_DisCont->hide();

    Panel_LeftTopBase = new QWidget(Panel_LtTopBase);
    Panel_LeftTopBase->setObjectName(QStringLiteral("Panel_LeftTopBase"));
    Panel_LeftTopBase->installEventFilter(this);
    Btn_FullScreenP = cornerButton(Panel_LeftTopBase, "Btn_FullScreenP", "CAP_FULLSCREEN");
    Btn_ShowTools = cornerButton(Panel_LeftTopBase, "Btn_ShowTools", "HINT_HIDETOOLBAR");
    Btn_ShowCodP = cornerButton(Panel_LeftTopBase, "Btn_ShowCodP", "HINT_BOARDCOD");
    Btn_TrsBoard = cornerButton(Panel_LeftTopBase, "Btn_TrsBoard", "HINT_TRSBOARD");
    connect(Btn_ShowTools, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_ShowToolsClick(); });
    connect(Btn_ShowCodP, &TKZImgGdiBitBtn::clicked, this, [this] { Mng_GamePlay->to_PaintBoardCod(); });
    // The flip comes first: place_PlayerPanels asks the game manager which side is down, and asked
    // before the flip it would leave the players at the old edges.
    connect(Btn_TrsBoard, &TKZImgGdiBitBtn::clicked, this, [this] {
        Mng_GamePlay->to_TrsBoard();
        place_PlayerPanels();
    });
    // The host is tested at each click, not when the button is connected, so it may be set after
    // the build.
    connect(Btn_FullScreenP, &TKZImgGdiBitBtn::clicked, this, [this] {
        if (m_Host)
            m_Host->opt_FullScreen();
    });

    // Below: the game tools, or during a review the review tools; one is shown at a time.
    Panel_LeftBotmBase = new QWidget(Panel_LeftBase);
    Panel_LeftBotmBase->setObjectName(QStringLiteral("Panel_LeftBotmBase"));
    left->addWidget(Panel_LeftBotmBase);
    auto named = [](TKZImgGdiBitBtn *b, const char *name) {
        b->setObjectName(QLatin1String(name));
        return b;
    };
    Panel_LeftBtomTools = new QWidget(Panel_LeftBotmBase);
    Panel_LeftBtomTools->setObjectName(QStringLiteral("Panel_LeftBtomTools"));
    auto *game = new QHBoxLayout(Panel_LeftBtomTools);
    game->setContentsMargins(2, 2, 2, 2);
    Btn_Regret = named(crt_Btn(Panel_LeftBtomTools, "CAP_REGRET"), "Btn_Regret");
    Btn_StandOff = named(crt_Btn(Panel_LeftBtomTools, "CAP_STANDOFF"), "Btn_StandOff");
    Btn_ToLoss = named(crt_Btn(Panel_LeftBtomTools, "CAP_TOLOSS"), "Btn_ToLoss");
    Btn_BgDiscuss = named(crt_Btn(Panel_LeftBtomTools, "CAP_BGDISCUSS"), "Btn_BgDiscuss");
    // The fixed size replaces the smaller minimum width of 84 from crt_Btn, so the four game
    // buttons are equally wide whatever their captions.
    for (TKZImgGdiBitBtn *b : {Btn_Regret, Btn_StandOff, Btn_ToLoss, Btn_BgDiscuss}) {
        b->setFixedSize(102, 28);
        game->addWidget(b);
    }
    Panel_LeftBtomTools->adjustSize();

    Panel_GmStudyTools = new QWidget(Panel_LeftBotmBase);
    Panel_GmStudyTools->setObjectName(QStringLiteral("Panel_GmStudyTools"));
    auto *rows = new QVBoxLayout(Panel_GmStudyTools);
    rows->setContentsMargins(2, 2, 2, 2);
    rows->setSpacing(2);
    auto *nav = new QHBoxLayout;
    auto *study = new QHBoxLayout;
    rows->addLayout(nav);
    rows->addLayout(study);
    Btn_FPStart = named(crt_Btn(Panel_GmStudyTools, nullptr), "Btn_FPStart");
    Btn_FPPres5 = named(crt_Btn(Panel_GmStudyTools, nullptr), "Btn_FPPres5");
    Btn_FPPres = named(crt_Btn(Panel_GmStudyTools, nullptr), "Btn_FPPres");
    Btn_FPNext = named(crt_Btn(Panel_GmStudyTools, nullptr), "Btn_FPNext");
    Btn_FPNext5 = named(crt_Btn(Panel_GmStudyTools, nullptr), "Btn_FPNext5");
    Btn_FPEnd = named(crt_Btn(Panel_GmStudyTools, nullptr), "Btn_FPEnd");
    Label_ChgCap = new QLabel(tenroText("CAP_FUPANCHGNOWUS") + QStringLiteral(" :"), Panel_GmStudyTools);
    Label_ChgCap->setObjectName(QStringLiteral("Label_ChgCap"));
    Label_ChgUsNick = new QLabel(Panel_GmStudyTools);
    Label_ChgUsNick->setObjectName(QStringLiteral("Label_ChgUsNick"));
    // Plain text shows the string as it is. With the label's default setting, text that looks like
    // markup would be rendered as rich text.
    Label_ChgUsNick->setTextFormat(Qt::PlainText);
    Label_ChgUsNick->setStyleSheet(QStringLiteral("color:#800000;"));
    nav->addWidget(Label_ChgCap);
    nav->addWidget(Label_ChgUsNick);
    nav->addSpacing(6);
    // picture buttons: the hints say where each steps
    const char *const hints[] = {"HINT_GOSTART", "HINT_GOPRES5", "HINT_GOPRES",
                                 "HINT_GONEXT",  "HINT_GONEXT5", "HINT_GOEND"};
    // The index walks through the hints in step with the button list below, so both must keep the
    // same order and the same length of six.
    int h = 0;
    for (TKZImgGdiBitBtn *b : {Btn_FPStart, Btn_FPPres5, Btn_FPPres, Btn_FPNext, Btn_FPNext5, Btn_FPEnd}) {
        b->setFixedSize(30, 24);
        b->setToolTip(tenroText(hints[h++]));
        nav->addWidget(b);
    }
    Btn_Study = named(crt_Btn(Panel_GmStudyTools, "CAP_STUDYPAUSE"), "Btn_Study");
    Btn_Restore = named(crt_Btn(Panel_GmStudyTools, "CAP_STUDYRESTORE"), "Btn_Restore");
    Btn_RecPower = named(crt_Btn(Panel_GmStudyTools, "CAP_RECPOWER"), "Btn_RecPower");
    Btn_ClearMark = named(crt_Btn(Panel_GmStudyTools, "CAP_CLEARMARK"), "Btn_ClearMark");
    Btn_DiscussOver = named(crt_Btn(Panel_GmStudyTools, "CAP_DISCUSSOVER"), "Btn_DiscussOver");
    ChkBox_AddMark = new QCheckBox(tenroText("CAP_ADDMARK"), Panel_GmStudyTools);
    ChkBox_AddMark->setObjectName(QStringLiteral("ChkBox_AddMark"));
    ChkBox_AddMark->setEnabled(false);
    for (QWidget *w : std::initializer_list<QWidget *>{Btn_Study, Btn_Restore, Btn_RecPower, Btn_ClearMark,
                                                       ChkBox_AddMark, Btn_DiscussOver})
        study->addWidget(w);
    Panel_GmStudyTools->adjustSize();
    Panel_GmStudyTools->hide();
    // The exit button stands in the right-hand row.
    Btn_RExtRoom = named(crt_Btn(this, "CAP_EXITROOM"), "Btn_RExtRoom");
    Btn_RExtRoom->setToolTip(tenroText("CAP_EXITROOM"));

    // Without resources the faces and stones stay empty. The default face put in here remains
    // until set_UsFace finds a picture for the player.
    if (m_Res) {
        const QImage dft = m_Res->get_UsFace();
        for (QLabel *f : {Image_WTFace, Image_BKFace})
            if (!dft.isNull())
                f->setPixmap(QPixmap::fromImage(dft));
        ImgStone_F->setPixmap(QPixmap::fromImage(listPic(m_Res->StoneIconList_IC, 0)));
        ImgStone_S->setPixmap(QPixmap::fromImage(listPic(m_Res->StoneIconList_IC, 1)));
    }
    // Comes last because it reads both tool panels and the width of the player column, which must
    // exist by then. It also decides by Is_InDiscuss which of the two panels is really shown.
    place_ToolPanels();
}

// Control runs down in steps: a resize of the outer panel places the players, which sets the
// geometry of the board panel, whose own resize then places the corner buttons, the board and the
// tools. The event is not consumed here but goes on to the base class.
bool TFrameICHSPlayRoom::eventFilter(QObject *obj, QEvent *e)
{
    if (e->type() == QEvent::Resize) {
        if (obj == Panel_LtTopBase)
            place_PlayerPanels();
        else if (obj == Panel_LeftTopBase) {
            // The tools come after the board has been resized, because place_ToolPanels centres
            // them under the board's current squares.
            place_BoardButtons();
            if (Mng_GamePlay)
                Mng_GamePlay->to_ResizeBdSize();
            place_ToolPanels();
        }
    }
    return TTenroFrameInterface::eventFilter(obj, e);
}

// Shares the width between players and board. It must run again after a resize, a flip or a
// changed name, since it reads the panel size, the board's direction and the name labels afresh
// each time.
void TFrameICHSPlayRoom::place_PlayerPanels()
{
    using namespace ichsplayroom_layout;
    const int W = Panel_LtTopBase->width();
    const int H = Panel_LtTopBase->height();
    // The width reckoned for the board, taken from the height. The division comes first and drops
    // the remainder: a height of 605 gives 60 * 9 + 22 = 562.
    const int h = H / 10 * 9 + 22;
    // Narrow means that nothing is left over beside the normal column and the board. With W 900
    // and H 600 there are 788 pixels against 562, so 226 are spare.
    const bool narrow = W - kUsColWidth <= h;
    // The panels widen for a long name, at most into what the board leaves over; a name longer
    // than that goes on more lines. The names stand 2 pixels inside their panels.
    int pw = kUsPanelW;
    for (const QLabel *l : {Label_WTName, Label_BlackName})
        pw = std::max(pw, TTenroDrawUtil::line_Need(l) + 4);
    // The cap keeps the board's width whole. With 226 spare pixels a panel grows to 334 at most;
    // the column is then 338, and 900 - 338 leaves exactly the 562 reckoned for the board. With
    // nothing spare the cap is the normal 108.
    pw = std::min(pw, kUsPanelW + std::max(0, W - kUsColWidth - h));
    fit_SidePanel(Panel_FstUser, Image_WTFace, ImgStone_F, Label_WTName, SpTm_Wt_AllTm, Img_RstF_WT, pw);
    fit_SidePanel(Panel_SctUser, Image_BKFace, ImgStone_S, Label_BlackName, SpTm_BK_AllTm, Img_RstF_BK, pw);
    Panel_GmTimeInfo->resize(pw, kTimePanelH);
    // These labels keep their 2 pixel margin on both sides and follow the common panel width;
    // their heights stay as built.
    for (QLabel *l : {Label_LmtmInfo, Label_StpTmInfo, Img_RstF_EQ, ShpLabel_DisCont})
        l->resize(pw - 4, l->height());
    // A third of the spare width goes to the column, but never less than the panel needs. With 226
    // spare and a normal panel it is 112 + 75 = 187; a panel of 334 raises it to 338.
    const int colw = std::max(narrow ? kUsColWidth : kUsColWidth + (W - kUsColWidth - h) / 3, pw + 4);
    Panel_GMUsBase->setGeometry(0, 0, colw, H);
    // When there is room the panels stand at the right of the column, next to the board: 187 - 108
    // - 2 = 77.
    const int x = narrow ? 2 : colw - pw - 2;
    // The panels follow the board: each side's panel on the edge of the board its pieces start
    // from, also after the game and after a flip.
    const bool whitetop = Mng_GamePlay && !Mng_GamePlay->get_IsWhiteDown();
    QWidget *top = whitetop ? Panel_FstUser : Panel_SctUser;
    QWidget *bottom = whitetop ? Panel_SctUser : Panel_FstUser;
    top->move(x, 3);
    // Uses the panel's height, so fit_SidePanel must have run before: a wrapped name makes the
    // panel taller, and it then has to start higher to stay inside.
    bottom->move(x, H - bottom->height() - 2);
    Panel_GmTimeInfo->move(x, (H - kTimePanelH) / 2);
    // The board panel takes everything right of the column. If this changes its size, the resize
    // event carries on the work in eventFilter.
    Panel_LeftTopBase->setGeometry(colw, 0, W - colw, H);
}

// Lays out one player's panel for the width w. At 108 it gives the positions from build_LeftSide
// again: face at x 14, stone at 2, clock at 5, flag at 6.
void TFrameICHSPlayRoom::fit_SidePanel(QWidget *panel, QLabel *face, QLabel *stone, QLabel *nick, QLabel *clock,
                                       QLabel *flag, int w)
{
    using namespace ichsplayroom_layout;
    // Must come before the height is reckoned, because the label's word wrap setting decides below
    // between one line and several.
    TTenroDrawUtil::wrap_UnlessFits(nick, w - 4);
    // a wrapped name pushes the clock and the winner's flag down by its further lines
    const int nickh = nick->wordWrap() ? std::max(18, nick->heightForWidth(w - 4)) : 18;
    // The height beyond the single line of 18. A name 36 high gives 18 more, so the panel becomes
    // 178 high and the clock moves from y 106 to 124.
    const int more = nickh - 18;
    panel->resize(w, kUsPanelH + more);
    face->move((w - 80) / 2, 2);
    stone->move(face->x() - 12, 2);
    nick->setGeometry(2, 84, w - 4, nickh);
    clock->move((w - clock->width()) / 2, 106 + more);
    flag->move((w - flag->width()) / 2, 96 + more);
}

// Keeps the 18 pixel buttons 2 pixels from the right edge. The lower three stand 26 apart, which
// leaves 8 pixels between them.
void TFrameICHSPlayRoom::place_BoardButtons()
{
    const int W = Panel_LeftTopBase->width();
    const int H = Panel_LeftTopBase->height();
    Btn_FullScreenP->move(W - 20, 3);
    Btn_ShowTools->move(W - 20, H - 20);
    Btn_ShowCodP->move(W - 20, H - 20 - 26);
    Btn_TrsBoard->move(W - 20, H - 20 - 52);
}

void TFrameICHSPlayRoom::place_ToolPanels()
{
    // While the tools are hidden nothing is arranged, even if Is_InDiscuss changes.
    // Btn_ShowToolsClick calls here again on opening, and the right panel is chosen then.
    if (!Tools_Shown)
        return;
    QWidget *shown = Is_InDiscuss ? Panel_GmStudyTools : Panel_LeftBtomTools;
    QWidget *other = Is_InDiscuss ? Panel_LeftBtomTools : Panel_GmStudyTools;
    other->hide();
    shown->show();
    shown->adjustSize();
    const int top = Is_InDiscuss ? 4 : 2;
    // The fixed height goes through the layout to the panel above, so a change can resize the
    // board and lead back here through eventFilter. That second pass finds the same height and
    // changes nothing more.
    Panel_LeftBotmBase->setFixedHeight(shown->height() + top + 2);
    // Centred under the board's squares, never past the panel's right edge.
    int boardleft = 0, boardw = Panel_LeftTopBase->width();
    // Before the board has a painter or a size, the tools are centred under the whole board panel
    // instead.
    if (Mng_GamePlay && Mng_GamePlay->paint_ctrl) {
        // Two opposite corner squares united span the whole board, and they do so whichever way it
        // is turned.
        const QRect r =
            Mng_GamePlay->paint_ctrl->get_SquareRect(0, 0).united(Mng_GamePlay->paint_ctrl->get_SquareRect(7, 7));
        if (r.width() > 0) {
            boardleft = r.left();
            boardw = r.width();
        }
    }
    // The squares are measured from the board panel's left edge, so the width of the player column
    // is added. With a column of 187, squares from 20 with width 520 and tools 420 wide, left is
    // 20 + 187 + 50 = 257.
    int left = boardleft + Panel_GMUsBase->width() + (boardw - shown->width()) / 2;
    // The lower limit is applied last: if the tools are wider than the panel, they start at 0 and
    // run over on the right, not on the left.
    left = std::max(0, std::min(left, Panel_LeftBotmBase->width() - shown->width()));
    shown->move(left, top);
}

void TFrameICHSPlayRoom::Btn_ShowToolsClick()
{
    const bool show = !Tools_Shown;
    // Must be set before place_ToolPanels, which returns at once while this is false.
    Tools_Shown = show;
    Panel_LeftBotmBase->setVisible(show);
    place_ToolPanels();
    Btn_ShowTools->setToolTip(tenroText(show ? "HINT_HIDETOOLBAR" : "HINT_SHOWTOOLBAR"));
    // Picture 1 belongs to the open toolbar and 0 to the hidden one; set_BtnSkins also gives this
    // button picture 1.
    if (m_Res)
        Btn_ShowTools->set_S_ShowPic(ichsplayroom_layout::listPic(m_Res->NormToolsBtnList, show ? 1 : 0));
}

void TFrameICHSPlayRoom::show_ToolBar()
{
    // The click handler toggles, so without this test a toolbar already open would be closed.
    if (!Tools_Shown)
        Btn_ShowToolsClick();
    place_PlayerPanels();
}

void TFrameICHSPlayRoom::set_UsFace(const QString &fcid, bool isblack)
{
    // An empty id, missing resources or a face that yields no image leave the picture already on
    // the label.
    const QImage img = m_Res && !fcid.isEmpty() ? m_Res->get_UsFace(fcid) : QImage();
    if (!img.isNull())
        (isblack ? Image_BKFace : Image_WTFace)->setPixmap(QPixmap::fromImage(img));
}

// A null key leaves the button without a caption, as for the picture buttons of the review row.
// The size here is only a minimum, and setFixedSize replaces it, even with a smaller one such as
// 30 by 24.
TKZImgGdiBitBtn *TFrameICHSPlayRoom::crt_Btn(QWidget *parent, const char *key)
{
    auto *b = new TKZImgGdiBitBtn(parent);
    if (key)
        b->set_Caption(tenroText(key));
    b->setMinimumSize(84, 28);
    return b;
}

// Also reaches buttons that build_LeftSide does not make, such as Btn_ChatImgs, which is
// dereferenced here, so they must exist before this is called.
void TFrameICHSPlayRoom::set_BtnSkins()
{
    using ichsplayroom_layout::listPic;
    const TTenroUiEnv &ui = tenroUi();
    for (TKZImgGdiBitBtn *b :
         {Btn_Regret, Btn_StandOff, Btn_RecPower, Btn_Study, Btn_Restore, Btn_ClearMark, Btn_RStudy, Btn_RMenu})
        TTenroDrawUtil::set_GdiBtnSkin_LightA(b, ui.SFT_BIG, false);
    for (TKZImgGdiBitBtn *b : {Btn_RExtRoom, Btn_ToLoss, Btn_BgDiscuss, Btn_DiscussOver})
        TTenroDrawUtil::set_GdiBtnSkin_LightB(b, ui.SFT_BIG, false);
    TTenroDrawUtil::set_GdiBtnSkin_Dark(Btn_PreChatMsg, ui.SFT_NORM, false);
    // Stands in for the resource lists when m_Res is null. The list is chosen before pic is
    // entered, so the test inside pic alone would come too late to prevent reading through a null
    // pointer.
    const QList<QImage> none;
    const TTenroResourceMIX *res = m_Res;
    auto pic = [res](const QList<QImage> &l, int i) { return res ? listPic(l, i) : QImage(); };
    auto iconTop = [](TKZImgGdiBitBtn *b) { b->set_S_ShowPicLayout(blGlyphTop); };
    TTenroDrawUtil::set_GdiBtnSkin_SmBtnA(Btn_ChatImgs, pic(res ? res->SBtnIcnList : none, 2),
                                          pic(res ? res->SBtnIcnAList : none, 2), ui.SFT_NORM, false);
    iconTop(Btn_ChatImgs);
    // The position in the list is also the picture index, 0 for Btn_FPStart to 5 for Btn_FPEnd, so
    // reordering the buttons would mix up their pictures.
    int i = 0;
    for (TKZImgGdiBitBtn *b : {Btn_FPStart, Btn_FPPres5, Btn_FPPres, Btn_FPNext, Btn_FPNext5, Btn_FPEnd}) {
        TTenroDrawUtil::set_GdiBtnSkin_SmBtnA(b, pic(res ? res->DirectBtnList : none, i),
                                              pic(res ? res->DirectBtnAList : none, i), ui.SFT_NORM, false);
        iconTop(b);
        ++i;
    }
    // Starts at 1 because picture 0 is the hidden-toolbar state of Btn_ShowTools. The three
    // buttons get 1, 2 and 3 in this order.
    i = 1;
    for (TKZImgGdiBitBtn *b : {Btn_ShowTools, Btn_ShowCodP, Btn_FullScreenP}) {
        TTenroDrawUtil::set_GdiBtnSkin_SmBtnB(b, pic(res ? res->NormToolsBtnList : none, i),
                                              pic(res ? res->NormToolsBtnAList : none, i), ui.SFT_NORM, true);
        ++i;
    }
    TBoardCornerBtns::skin_TurnTool(res, Btn_TrsBoard, true);
    // Btn_TrsBoard is skinned apart from the other three but joins them here, so all four corner
    // buttons end with the same picture layout, border settings and size.
    for (TKZImgGdiBitBtn *b : {Btn_ShowTools, Btn_ShowCodP, Btn_FullScreenP, Btn_TrsBoard}) {
        iconTop(b);
        b->set_DrawBoard(false);
        b->set_OnlyBdInHot(true);
        b->resize(18, 18);
    }
}
