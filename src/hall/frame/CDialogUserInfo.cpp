/*
 * Builds a card about one user: identity and money at the top, a button column on the left and a
 * stack of pages on the right, one per game kind plus one for the user's position. The constructor
 * creates everything empty and shows only the button of the client's own game kind. set_UsAllInfo
 * then fills the card from a received record and can be called again for another user. It also
 * keeps the raw user id, which the request buttons later pass to the main window or to a callback.
 * Arrays and lists are indexed by the same game number, 0 to 4, throughout.
 */
#include "CDialogUserInfo.h"

#include "CKZFormStyle.h"
#include "CKZHanvoLogicDef.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroResourceMIX.h"
#include "CTenroRoomOBJ.h"
#include "CTenroUiEnv.h"
#include "CTenroUtils.h"
#include "IDlgMainWnd.h"
#include "IGnrlRelays.h"
#include "IMainWndLookup.h"
#include "IResources.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

#include <utility>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVariant>

namespace dlguserinfo_detail {
// In pixels: width of the button column, width and height of a page, height of the top block. The
// pages start at (110, 124) inside the content panel.
constexpr int kLeftW = 110, kPageW = 560, kPageH = 362, kTopH = 124;
// These three tables are indexed by game number and must keep the order used by gameIcons and
// levelCaption.
const char *const kGmCaps[5] = {"USIF_CLRIF_GO", "USIF_CLRIF_CC", "USIF_CLRIF_IC", "USIF_CLRIF_PD", "USIF_CLRIF_WZQ"};
const char *const kRecCaps[5] = {"USIF_CLRIF_QPGO", "USIF_CLRIF_QPCC", "USIF_CLRIF_QPIC", "USIF_CLRIF_QPPD",
                                 "USIF_CLRIF_QPWZQ"};
// Appended to "USIF_CLRIF_CNTCPRD_" to form the text key of the game's count caption.
const char *const kGmSuffix[5] = {"GO", "CC", "IC", "PD", "WZQ"};

// Places a caption and a read-only edit side by side and returns the edit; w is the edit's width
// alone. With x 100, capw 80 and w 150 the caption starts at 100 and the edit covers 180 to 330.
QLineEdit *labelledEdit(QWidget *parent, const char *capkey, int x, int y, int w, int capw)
{
    auto *l = new QLabel(tenroText(capkey), parent);
    l->setFont(tenroUi().SFT_BIG);
    // 26 high: the large font's line with the edit's frame
    l->setGeometry(x, y, capw, 26);
    auto *e = new QLineEdit(parent);
    e->setReadOnly(true);
    e->setFont(tenroUi().SFT_XBIG);
    e->setGeometry(x + capw, y, w, 26);
    // The caption goes with its edit when the edit is hidden.
    e->setProperty("tenro_caption", QVariant::fromValue(static_cast<QObject *>(l)));
    return e;
}

// Creates a table with a fixed set of captioned rows. Column 0 is only a filler that callers make
// one pixel wide, so row captions go to column 1 and values start at column 2. The fill methods
// address rows by position, so the order of rows here has to match theirs.
QTreeWidget *table(QWidget *parent, const QList<QPair<QString, int>> &cols, const QStringList &rows)
{
    auto *t = new QTreeWidget(parent);
    t->setRootIsDecorated(false);
    t->setColumnCount(int(cols.size()));
    QStringList heads;
    for (const auto &c : cols)
        heads << c.first;
    t->setHeaderLabels(heads);
    for (int i = 0; i < cols.size(); ++i)
        t->setColumnWidth(i, cols[i].second);
    for (int r = 0; r < rows.size(); ++r) {
        auto *it = new QTreeWidgetItem(t);
        it->setText(1, rows[r]);
        // Alternate light red and light green rows.
        const QColor bk = (r % 2 == 0) ? QColor(255, 240, 240) : QColor(238, 253, 243);
        // A tree item takes its background per column, so the row colour is set cell by cell.
        for (int c = 0; c < cols.size(); ++c) {
            it->setBackground(c, bk);
            if (c >= 1)
                it->setTextAlignment(c, Qt::AlignCenter);
        }
    }
    return t;
}

// Faces are fetched through the concrete class and not through IResources. The result is null when
// no resources are set or when they are of another class, so callers must test it.
TTenroResourceMIX *resMix()
{
    return dynamic_cast<TTenroResourceMIX *>(tenroUi().RES_MIX);
}

// Each game has its own level names; the default branch serves game 4 and also takes any number
// outside 0 to 3.
QString levelCaption(int chstype, int level)
{
    switch (chstype) {
    case 0: return TTenroUserInfo::getUserLevelString(level);
    case 1: return TTenroUserInfo::getUserCCHSLevelString(level);
    case 2: return TTenroUserInfo::getUserICHSLevelString(level);
    case 3: return TTenroUserInfo::getUserPDLevelString(level);
    default: return TTenroUserInfo::getUserWZQLevelString(level);
    }
}
// A game's button picture, normal or disabled: pictures 4 and 5 of its stone icons (gomoku shares
// Go's); draughts has no such pair and shows its menu icon in both states.
std::pair<QImage, QImage> gameIcons(int g)
{
    const IResources *r = tenroUi().RES_MIX;
    if (r && g == 3) {
        const QImage menu = r->get_ListPicture(QString::fromLatin1(TResName::SMenuIconList), 11);
        return {menu, menu};
    }
    const char *list = g == 0 || g == 4 ? TResName::StoneIconList_GO
                       : g == 1         ? TResName::StoneIconList_CC
                       : g == 2         ? TResName::StoneIconList_IC
                                        : nullptr;
    // Without resources, or for a game number outside 0 to 4, the caller gets two null images.
    if (!r || !list)
        return {};
    return {r->get_ListPicture(QString::fromLatin1(list), 4), r->get_ListPicture(QString::fromLatin1(list), 5)};
}

// The normal and the disabled picture share one index in two parallel lists.
std::pair<QImage, QImage> smallIcons(int i)
{
    const IResources *r = tenroUi().RES_MIX;
    if (!r)
        return {};
    return {r->get_ListPicture(QString::fromLatin1(TResName::SBtnIcnList), i),
            r->get_ListPicture(QString::fromLatin1(TResName::SBtnIcnAList), i)};
}
} // namespace dlguserinfo_detail

using namespace dlguserinfo_detail;

TDialogUserInfo::TDialogUserInfo()
{
    setFont(tenroUi().SFT_BIG);
    apply_MainSkin();
    set_S_WinIconMaxEnable(false);
    set_S_WinIconMinEnable(false);
    set_S_BoardSizeable(false);
    set_S_Title(tenroText("MENU_USINFO"));
    TKZFormStyle::set_StayOnTop(this, true);

    QWidget *base = Panel_SPF_ContBase;
    base->setFont(tenroUi().SFT_BIG);
    auto *top = new QWidget(base);
    top->setGeometry(0, 0, kLeftW + kPageW, kTopH);
    Image_UsFace = new QLabel(top);
    Image_UsFace->setGeometry(8, 8, 80, 80);
    Img_Cty = new QLabel(top);
    Img_Cty->setGeometry(8, 96, 32, 22);
    Edit_UsId = labelledEdit(top, "CAP_USERID", 100, 6, 150, 80);
    Edit_UsNick = labelledEdit(top, "CAP_USNICK", 100, 34, 150, 80);
    Label_UsGroup = new QLabel(tenroText("CAP_GROUP") + QStringLiteral(" : "), top);
    Label_UsGroup->setGeometry(100, 62, 80, 24);
    Img_GpIcon = new QLabel(top);
    Img_GpIcon->setGeometry(180, 62, 24, 24);
    Edit_GpName = new QLineEdit(top);
    Edit_GpName->setReadOnly(true);
    Edit_GpName->setGeometry(206, 62, 124, 24);
    Label_LstLoginPt = new QLabel(tenroText("CAP_LASTLOGINTIME") + QStringLiteral(" : "), top);
    Label_LstLoginPt->setGeometry(100, 90, 110, 24);
    Label_LstLoginDtTm = new QLabel(top);
    Label_LstLoginDtTm->setGeometry(210, 90, 200, 24);
    Label_LstLoginDtTm->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    // Plain text keeps QLabel from treating the value it is given as markup.
    Label_LstLoginDtTm->setTextFormat(Qt::PlainText);
    Edit_VrMoney = labelledEdit(top, "MNY_COPPER", 350, 6, 150, 70);
    Edit_QXPoints = labelledEdit(top, "USIF_CLRIF_QXPTCAP", 350, 34, 150, 70);

    PgCtrl_UsCrInfo = new QStackedWidget(base);
    PgCtrl_UsCrInfo->setGeometry(kLeftW, kTopH, kPageW, kPageH);
    // the pages lie on the light veil: their dark captions did not read on the blue skin
    PgCtrl_UsCrInfo->setAutoFillBackground(true);
    QPalette veil = PgCtrl_UsCrInfo->palette();
    veil.setColor(QPalette::Window, QColor(255, 255, 255, TTenroDrawUtil::LIGHT_VEIL_ALPHA));
    PgCtrl_UsCrInfo->setPalette(veil);
    // Button i and page i are appended in the same pass, so one index serves both lists, as
    // SBtn_Lft_Click expects. Indices 0 to 4 are the games and 5 is the position page.
    for (int i = 0; i < 6; ++i) {
        auto *b = new TKZImgGdiBitBtn(base);
        const auto [icon, dsb] = i < 5 ? gameIcons(i) : smallIcons(16);
        TTenroDrawUtil::set_GdiBtnSkin_LightB(b, icon, dsb, tenroUi().SFT_NORM, false);
        b->set_S_IconMargin(12);
        b->set_s_AlowDown(true);
        b->set_Caption(tenroText(i < 5 ? kGmCaps[i] : "USIF_CLRIF_QPPOS"));
        // Starting places are 40 pixels apart; do_SetUsIf_WithGTp later closes the gap left by the
        // hidden buttons.
        b->setGeometry(4, kTopH + i * 40, kLeftW - 8, 36);
        b->setObjectName(QStringLiteral("SBtn_Lft_%1").arg(i + 1));
        connect(b, &TKZImgGdiBitBtn::clicked, this, [this, i] { SBtn_Lft_Click(i); });
        tsbtn_list << b;
        QWidget *page = i < 5 ? build_GmPage(i) : build_PosPage();
        tbsht_list << page;
        PgCtrl_UsCrInfo->addWidget(page);
    }
    resize(kLeftW + kPageW + 2 * SPF_CONT_INSET, 524);
    // Must come last: it uses the left buttons, the pages and the record buttons, and the latter
    // are made only in the final pass of the loop, by build_PosPage.
    do_SetUsIf_WithGTp();
}

TDialogUserInfo::~TDialogUserInfo() = default;

// Builds the page of game g and stores its widgets under g in the member arrays. The page is
// created without a parent; the stacked widget takes ownership when the constructor adds it.
QWidget *TDialogUserInfo::build_GmPage(int g)
{
    auto *page = new QWidget;
    Edit_Scr[g] = labelledEdit(page, "USIF_CLRIF_QXCTSCR", 4, 4, 220, 100);
    Edit_Level[g] = labelledEdit(page, "USER_HALLLEV", 330, 4, 120, 60);
    // Count_Last stands in the heading only until set_UsAllInfo puts in the count from the user's
    // record.
    Label_LastGmHead[g] = new QLabel(get_LastCtHint(Count_Last), page);
    Label_LastGmHead[g]->setGeometry(4, 32, 400, 20);
    Label_LastGmHead[g]->setStyleSheet(QStringLiteral("color: darkred; font-weight: bold;"));
    auto *strip = new QWidget(page);
    strip->setObjectName(QStringLiteral("Panel_UsScrImg"));
    const int side = 26;
    strip->setGeometry(4, 54, side * STRIP_COUNT, side);
    for (int i = 0; i < STRIP_COUNT; ++i) {
        auto *img = new QLabel(strip);
        img->setGeometry(i * side, 0, side, side);
        Img_Scr[g][i] = img;
        // The strip states of all games lie in one flat array, STRIP_COUNT entries per game; -1
        // marks a slot with nothing drawn.
        m_StripState[g * STRIP_COUNT + i] = -1;
    }
    // Six rows: five kinds of score and a total. set_UsScr_InLstVw writes to them by row number,
    // so a row added or moved here must be added or moved there too.
    LstVw_Scr[g] = table(page,
                         {{QString(), 1},
                          {tenroText("CAP_USSCOREHIS"), 151},
                          {tenroText("CAP_TOTALSCORE"), 51},
                          {tenroText("USER_WINCT"), 51},
                          {tenroText("USER_FAILCT"), 51},
                          {tenroText("USER_STDOFF"), 50}},
                         {tenroText("CAP_USSCORECTGM"), tenroText("QXCNT_SCRCTCAP"), tenroText("QXCNT_JSCTCAP"),
                          tenroText("QXCNT_OTHCSMCTCAP"), tenroText("CAP_USSCOREFDGM"), tenroText("CAP_USSCORETOTAL")});
    LstVw_Scr[g]->setGeometry(4, 84, 380, 142);
    Lbl_CtChp[g] = new QLabel(page);
    Lbl_CtChp[g]->setGeometry(4, 228, 300, 20);
    Lbl_CtChp[g]->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    // Five rows, filled by position in set_UsChpCount_InLstVw.
    LstVw_CtChp[g] =
        table(page, {{QString(), 1}, {tenroText("USIF_CLRIF_CNTCAP"), 201}, {tenroText("USIF_CLRIF_CNTCPCTCAP"), 48}},
              {tenroText("USIF_CLRIF_CT_PSSCR"), tenroText("USIF_CLRIF_CT_GRPSCR"), tenroText("USIF_CLRIF_CT_PSJS"),
               tenroText("USIF_CLRIF_CT_GRPJS"), tenroText("QXCNT_OTHCSMCTCAP")});
    LstVw_CtChp[g]->setGeometry(4, 248, 300, 108);
    return page;
}

QWidget *TDialogUserInfo::build_PosPage()
{
    auto *page = new QWidget;
    Edit_UsPos = labelledEdit(page, "USER_HALLPOS", 4, 4, 300, 80);
    ListView_UsPos = new QTreeWidget(page);
    ListView_UsPos->setRootIsDecorated(false);
    ListView_UsPos->setColumnCount(4);
    ListView_UsPos->setHeaderLabels({tenroText("USER_HALLRMCD"), tenroText("USER_CHS_TYPE"), tenroText("USER_HALLTYPE"),
                                     tenroText("CAP_USPOSTINFO")});
    ListView_UsPos->setGeometry(4, 32, kPageW - 8, 200);
    ListView_UsPos->setColumnWidth(0, 50);
    ListView_UsPos->setColumnWidth(1, 40);
    ListView_UsPos->setColumnWidth(2, 60);
    // The first three columns take 150 pixels; subtracting 166 leaves 16 spare. With the list 552
    // wide the last column gets 386.
    ListView_UsPos->setColumnWidth(3, ListView_UsPos->width() - 166);
    // The lambda reads SBtn_ReqCmRm when the selection changes, not now, so it does not matter
    // that the button is created further down.
    connect(ListView_UsPos, &QTreeWidget::itemSelectionChanged, this,
            [this] { SBtn_ReqCmRm->set_S_Enabled(!ListView_UsPos->selectedItems().isEmpty()); });
    auto *cap = new QLabel(tenroText("USIF_CLRIF_LKQP"), page);
    cap->setGeometry(4, 240, 300, 20);
    // Makes one action button of 130 by 30 pixels; callers space them 134 apart.
    auto mk = [page](const QString &caption, int x, int y, const std::pair<QImage, QImage> &icons) {
        auto *b = new TKZImgGdiBitBtn(page);
        TTenroDrawUtil::set_GdiBtnSkin_LightA(b, icons.first, icons.second, tenroUi().SFT_NORM, false);
        b->set_Caption(caption);
        b->setGeometry(x, y, 130, 30);
        return b;
    };
    for (int g = 0; g < 5; ++g) {
        SBtn_ReqRec[g] = mk(tenroText(kRecCaps[g]), 4 + g * 134, 264, gameIcons(g));
        connect(SBtn_ReqRec[g], &TKZImgGdiBitBtn::clicked, this, [this, g] { SBtn_ReqRecClick(g); });
    }
    SBtn_ReqCmRm = mk(tenroText("MENU_CMINROOM"), 4, 310, smallIcons(7));
    SBtn_ReqMkFriend = mk(tenroText("MENU_ADDFD"), 138, 310, smallIcons(17));
    SBtn_ReqPrison = mk(tenroText("MENU_ADDPRS"), 272, 310, smallIcons(18));
    SBtn_ReqCmRm->setObjectName(QStringLiteral("SBtn_ReqCmRm"));
    SBtn_ReqMkFriend->setObjectName(QStringLiteral("SBtn_ReqMkFriend"));
    SBtn_ReqPrison->setObjectName(QStringLiteral("SBtn_ReqPrison"));
    // These stay disabled until there is something to act on: a selected row for the room button,
    // a record of another user for the other two.
    for (auto *b : {SBtn_ReqCmRm, SBtn_ReqMkFriend, SBtn_ReqPrison})
        b->set_S_Enabled(false);
    connect(SBtn_ReqCmRm, &TKZImgGdiBitBtn::clicked, this, &TDialogUserInfo::SBtn_ReqCmRmClick);
    connect(SBtn_ReqMkFriend, &TKZImgGdiBitBtn::clicked, this, &TDialogUserInfo::SBtn_ReqMkFriendClick);
    connect(SBtn_ReqPrison, &TKZImgGdiBitBtn::clicked, this, &TDialogUserInfo::SBtn_ReqPrisonClick);
    return page;
}

// Shows the left button and the record button of the client's game kind and hides those of the
// other games. A kind outside 0 to 4 is clamped to the nearest end.
void TDialogUserInfo::do_SetUsIf_WithGTp()
{
    const int gt = qBound(0, tenroCtx().PT_GM_TYPE, 4);
    // The first button's place is the anchor for whichever button is shown. It stays valid on a
    // repeated call, since button 0 is only ever set to its own place. The same holds for the
    // record button's row.
    const QRect first = tsbtn_list[0]->geometry();
    for (int i = 0; i < 5; ++i) {
        tsbtn_list[i]->setVisible(i == gt);
        SBtn_ReqRec[i]->setVisible(i == gt);
        if (i == gt) {
            tsbtn_list[i]->setGeometry(first);
            SBtn_ReqRec[i]->move(4, SBtn_ReqRec[0]->y());
        }
    }
    // The position button goes directly under the visible game button: with that one at y 124 and
    // 36 high, it lands at y 162.
    tsbtn_list[PAGE_POS]->setGeometry(first.translated(0, first.height() + 2));
    SBtn_Lft_Click(gt);
}

QString TDialogUserInfo::get_LastCtHint(int lstct)
{
    // The text holds the mark "%1%", with a percent sign on both sides. QString::arg would replace
    // only "%1" and leave the second sign behind, so the whole mark is replaced by hand.
    return tenroText("USIF_CLRIF_NGMSJLSTSCR").replace(QStringLiteral("%1%"), QString::number(lstct));
}

// Switches to a page and sets the pressed state of every left button, so that just the one
// belonging to the page is down. An index without a page changes nothing.
void TDialogUserInfo::SBtn_Lft_Click(int index)
{
    if (index < 0 || index >= tbsht_list.size())
        return;
    PgCtrl_UsCrInfo->setCurrentWidget(tbsht_list[index]);
    for (int i = 0; i < tsbtn_list.size(); ++i)
        tsbtn_list[i]->set_Down(i == index);
}

// The index is the same as for SBtn_Lft_Click; -1 when the stack shows no page from the list.
int TDialogUserInfo::current_Page() const
{
    return int(tbsht_list.indexOf(PgCtrl_UsCrInfo->currentWidget()));
}

void TDialogUserInfo::to_ShowUsPosDrt()
{
    SBtn_Lft_Click(PAGE_POS);
}

void TDialogUserInfo::bring_ToFront()
{
    // Raising a minimized window does not restore it, so that is done first.
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

// Returns what a slot of the result strip shows: -1 empty, 0 to 2 a result, 3 an open box.
// Arguments out of range also give -1, so they cannot be told from an empty slot.
int TDialogUserInfo::strip_State(int chstype, int index) const
{
    if (chstype < 0 || chstype > 4 || index < 0 || index >= STRIP_COUNT)
        return -1;
    return m_StripState[chstype * STRIP_COUNT + index];
}

// Draws one slot of a game's strip and records its state. With ispic it shows a result picture: 2
// for a win, 1 for a loss and the stand-off picture otherwise. Without ispic it draws an empty box
// for a game not yet played, and scid is ignored.
void TDialogUserInfo::set_UsScrImg_Gm(int g, int imgindex, int scid, bool ispic)
{
    if (g < 0 || g > 4 || imgindex < 0 || imgindex >= STRIP_COUNT)
        return;
    QLabel *img = Img_Scr[g][imgindex];
    const int side = img->height();
    if (ispic) {
        const char *name = scid == 2 ? "uscrimg_win" : scid == 1 ? "uscrimg_fail" : "uscrimg_stdoff";
        IResources *res = tenroUi().RES_MIX;
        QImage pic = res ? res->get_Picture(QString::fromLatin1(name)) : QImage();
        // Each result keeps to its own slot: a wider picture would run under the next one.
        if (pic.width() > img->width() || pic.height() > img->height())
            pic = pic.scaled(img->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        img->setPixmap(pic.isNull() ? QPixmap() : QPixmap::fromImage(pic));
        m_StripState[g * STRIP_COUNT + imgindex] = qBound(0, scid, 2);
        return;
    }
    QImage box(side, side, QImage::Format_ARGB32);
    box.fill(Qt::transparent);
    QPainter p(&box);
    p.setPen(Qt::black);
    // The outline of drawRect reaches one pixel beyond the rectangle's inclusive corner. For a
    // side of 26 the corner is at 24 and the box covers pixels 6 to 25, just inside the slot.
    p.drawRect(QRect(QPoint(6, 6), QPoint(side - 2, side - 2)));
    // The drawing is finished before the image is copied into a pixmap.
    p.end();
    img->setPixmap(QPixmap::fromImage(box));
    m_StripState[g * STRIP_COUNT + imgindex] = 3;
}

// Splits a text of up to four numbers joined by "-". "12-5-4-3" gives 12, 5, 4, 3. Missing or
// unreadable parts become 0 and parts after the fourth are ignored, so an empty text gives four
// zeros.
std::array<int, 4> TDialogUserInfo::parse_ScrText(const QString &text)
{
    std::array<int, 4> v{};
    QStringList parts = text.split(QLatin1Char('-'));
    // A negative total score starts with the separator.
    if (parts.size() > 1 && parts[0].trimmed().isEmpty()) {
        // "-12-5-4-3" splits into "", "12", "5", "4", "3". Dropping the empty part and giving the
        // sign back to the next one yields -12, 5, 4, 3. Only the first number can be negative in
        // this format.
        parts.removeFirst();
        parts[0].prepend(QLatin1Char('-'));
    }
    for (int i = 0; i < 4 && i < parts.size(); ++i) {
        bool ok = false;
        const int n = parts[i].trimmed().toInt(&ok);
        v[size_t(i)] = ok ? n : 0;
    }
    return v;
}

// Fills the score table of one game and works out its total row from the five rows above, so the
// total always agrees with what is shown. A null table or one with fewer than six rows is left
// alone.
void TDialogUserInfo::set_UsScr_InLstVw(QTreeWidget *lstvw, const QString &ctsc, const QString &fdsc,
                                        const QString &scrctscr, const QString &jsctscr, const QString &csmctscr)
{
    if (!lstvw || lstvw->topLevelItemCount() < 6)
        return;
    // The array follows the rows of the table, not the parameters: fdsc comes second in the call
    // but belongs in the fifth row.
    const QString texts[5] = {ctsc, scrctscr, jsctscr, csmctscr, fdsc};
    // Five 32-bit values are added per column, which could exceed 32 bits; the sums are therefore
    // 64 bits wide.
    qint64 sum[4] = {0, 0, 0, 0};
    for (int r = 0; r < 5; ++r) {
        const auto v = parse_ScrText(texts[r]);
        for (int c = 0; c < 4; ++c) {
            lstvw->topLevelItem(r)->setText(2 + c, QString::number(v[size_t(c)]));
            sum[c] += v[size_t(c)];
        }
    }
    for (int c = 0; c < 4; ++c)
        lstvw->topLevelItem(5)->setText(2 + c, QString::number(sum[c]));
}

void TDialogUserInfo::set_UsChpCount_InLstVw(QTreeWidget *lstvw, int psscr, int gpscr, int psjs, int gpjs, int csm)
{
    if (!lstvw || lstvw->topLevelItemCount() < 5)
        return;
    const int v[5] = {psscr, gpscr, psjs, gpjs, csm};
    for (int r = 0; r < 5; ++r)
        lstvw->topLevelItem(r)->setText(2, QString::number(v[r]));
}

// Fills the whole card from one record. The scores of all five games are set, but level, result
// strip and tables only for the client's own game kind, since only that game's button is shown.
// Parts that depend on the previous user are cleared or hidden first, so nothing of that user
// remains when a picture or group is absent.
void TDialogUserInfo::set_UsAllInfo(const TKZUserClrInfo &info)
{
    TTenroUserInfo *me = tenroCtx().USER_INFO;
    // The record is the logged-in user's own when either id or nickname matches. Empty fields are
    // not compared, or two empty values would count as a match.
    const bool isself = me
                        && ((!info.usid.isEmpty() && info.usid == me->user_id)
                            || (!info.usnick.isEmpty() && info.usnick == me->user_nickname));
    // The id is shown on the user's own card and to viewers with the right tested here; for
    // everyone else the edit is hidden and emptied. Even then the raw id appears only if
    // ustype_IsQXCntMng holds; others get the form made by get_UsRealIdShow.
    if (isself || (me && me->ustype_CanMnyQXCntRm())) {
        Edit_UsId->setVisible(true);
        Edit_UsId->setText(me && me->ustype_IsQXCntMng() ? info.usid : TTenroUserInfo::get_UsRealIdShow(info.usid));
    } else {
        Edit_UsId->setVisible(false);
        Edit_UsId->clear();
    }
    // The property must be read back as QObject pointer, the type it was stored under. isHidden is
    // asked because isVisible would be false for any edit while the dialog itself is not on
    // screen.
    if (auto *cap = qobject_cast<QWidget *>(Edit_UsId->property("tenro_caption").value<QObject *>()))
        cap->setVisible(!Edit_UsId->isHidden());
    // The record is newer than the figure held in the shared user data, so that is updated too;
    // isself implies that me is not null.
    if (isself)
        me->omny_dmd = info.qxgv_points;

    // The request buttons use this copy, because the edit may be hidden or show an altered id.
    ori_usid = info.usid;
    Edit_UsNick->setText(info.usnick);
    Image_UsFace->clear();
    if (TTenroResourceMIX *mix = resMix()) {
        const QImage face = mix->get_UsFace(info.faceid);
        if (!face.isNull())
            Image_UsFace->setPixmap(QPixmap::fromImage(face.scaled(80, 80)));
    }
    Img_Cty->clear();
    IResources *res = tenroUi().RES_MIX;
    // Ids 100 to 399 map to pictures 0 to 299, so 186 takes picture 86. Any other id leaves the
    // flag empty.
    if (res && info.cuntyid >= 100 && info.cuntyid < 400) {
        const QImage flag = res->get_ListPicture(QStringLiteral("ListBmp_UsCountry"), info.cuntyid - 100);
        if (!flag.isNull())
            Img_Cty->setPixmap(QPixmap::fromImage(flag));
    }
    IMainWndLookup *lk = tenroCtx().MAIN_LOOKUP;
    const int logo = lk ? lk->get_GroupLogoImgidx(info.grpid) : -1;
    const QString grpname = lk ? lk->get_GroupName(info.grpid) : QString();
    Img_GpIcon->clear();
    // A logo or a name is enough to show the group. Logo 405 becomes picture 5 of the club list;
    // an index below 400 shows the name without an icon.
    if (logo >= 0 || !grpname.isEmpty()) {
        Edit_GpName->setText(grpname);
        Edit_GpName->setVisible(true);
        // The lookup places the logo in the main icon list, where the club logos follow the
        // flags; the card draws it from the club logo list itself.
        constexpr int kFirstLogoIcon = 400;
        const QImage li = (res && logo >= kFirstLogoIcon)
                              ? res->get_ListPicture(QStringLiteral("ListBmp_UsGrpLogo"), logo - kFirstLogoIcon)
                              : QImage();
        Img_GpIcon->setVisible(!li.isNull());
        if (!li.isNull())
            Img_GpIcon->setPixmap(QPixmap::fromImage(li));
    } else {
        Edit_GpName->clear();
        Edit_GpName->setVisible(false);
        Img_GpIcon->setVisible(false);
    }
    for (int g = 0; g < 5; ++g) {
        const int sc = info.qxscr[size_t(g)];
        // Without scrini the number has no meaning yet, so a fixed text takes its place.
        Edit_Scr[g]->setText(info.scrini ? QStringLiteral("%1 < %2 >").arg(sc).arg(get_ScrLevCaption(sc, g))
                                         : tenroText("QXCNT_USSCOR_NOTINI_CP"));
    }
    Label_LstLoginDtTm->setText(info.lastlgdt);
    Edit_VrMoney->setText(TTenroUtils::to_splitMoneyStr(info.virmoney));
    Edit_QXPoints->setText(TTenroUtils::to_splitMoneyStr(int32_t(info.qxgv_points)));

    const int g = qBound(0, tenroCtx().PT_GM_TYPE, 4);
    const TKZUserClrGmInfo &gi = info.gm[size_t(g)];
    Edit_Level[g]->setText(levelCaption(g, gi.level));
    Label_LastGmHead[g]->setText(get_LastCtHint(gi.maxct));
    // The strip is emptied first, since the previous user may have filled more slots than this one
    // will.
    for (int i = 0; i < STRIP_COUNT; ++i) {
        Img_Scr[g][i]->clear();
        m_StripState[g * STRIP_COUNT + i] = -1;
    }
    int32_t count = 0;
    QVector<int32_t> ids;
    TTenroUtils::to_getScrIDFromNetStr(gi.nowsc, count, ids);
    for (int i = 0; i < ids.size() && i < STRIP_COUNT; ++i)
        set_UsScrImg_Gm(g, i, ids[i], true);
    // The slots between the games played and gi.maxct become open boxes. With 3 results and a
    // maxct of 10, slots 0 to 2 hold pictures, 3 to 9 boxes, and later ones stay empty.
    // STRIP_COUNT limits both loops.
    for (int i = int(ids.size()); i < gi.maxct && i < STRIP_COUNT; ++i)
        set_UsScrImg_Gm(g, i, 0, false);
    set_UsScr_InLstVw(LstVw_Scr[g], gi.ctsc, gi.fdsc, gi.scrctscr, gi.jsctscr, gi.csmctscr);
    set_UsChpCount_InLstVw(LstVw_CtChp[g], gi.qxctchp_psscr, gi.qxctchp_gpscr, gi.qxctchp_psjs, gi.qxctchp_gpjs,
                           gi.qxctchp_csm);
    // Widening the first operand makes the whole sum 64-bit.
    const qint64 chp = qint64(gi.qxctchp_psscr) + gi.qxctchp_gpscr + gi.qxctchp_psjs + gi.qxctchp_gpjs + gi.qxctchp_csm;
    Lbl_CtChp[g]->setText(tenroText(QStringLiteral("USIF_CLRIF_CNTCPRD_") + QLatin1String(kGmSuffix[g]))
                          + QStringLiteral("【 %1 】").arg(chp));

    ListView_UsPos->clear();
    QString svname = tenroText("USER_PSNOT");
    if (IDlgMainWnd *mw = tenroCtx().DLG_MAINWND) {
        int32_t now = -1;
        // The ids are compared as text. If no listed server matches, the "not there" text set
        // above remains.
        for (const TDlgSrvItem &sv : mw->get_ServerList(now))
            if (!info.usposid.isEmpty() && QString::number(sv.sv_id) == info.usposid)
                svname = sv.sv_name;
    }
    Edit_UsPos->setText(svname);
    for (const UserPos_Info &p : info.posinfo)
        add_UsPosItem(p);

    // All three are switched off before the checks. The room button stays off because the new list
    // has no selected row.
    for (auto *b : {SBtn_ReqCmRm, SBtn_ReqMkFriend, SBtn_ReqPrison})
        b->set_S_Enabled(false);
    if (!info.usid.isEmpty() && !(me && info.usid == me->user_id)) {
        IDlgMainWnd *mw = tenroCtx().DLG_MAINWND;
        // Lists 2 and 3 carry the same numbers that the two buttons send in their requests. A user
        // found in either list can be added to neither, so both buttons follow one test.
        const bool listed = mw && (mw->is_UserInList(2, info.usid) || mw->is_UserInList(3, info.usid));
        SBtn_ReqMkFriend->set_S_Enabled(!listed);
        SBtn_ReqPrison->set_S_Enabled(!listed);
        // Another user's card opens on the game page. A caller that wants the position page must
        // therefore call to_ShowUsPosDrt after this method; called before, it would be overridden
        // here.
        SBtn_Lft_Click(g);
    }
}

// Adds one row to the position list. The room number in column 0 is more than display:
// SBtn_ReqCmRmClick reads it back from the text.
void TDialogUserInfo::add_UsPosItem(const UserPos_Info &pos)
{
    auto *it = new QTreeWidgetItem(ListView_UsPos);
    it->setText(0, QString::number(pos.uspos_roomid));
    int img = -1;
    // Room types 21 and 22 have pictures of their own and win over the game. Otherwise games 0 to
    // 2 take pictures 9 to 11, and anything else has none.
    if (pos.uspos_roomtype == 21)
        img = 18;
    else if (pos.uspos_roomtype == 22)
        img = 19;
    else if (pos.uspos_chesstype >= 0 && pos.uspos_chesstype <= 2)
        img = 9 + pos.uspos_chesstype;
    // The picture number is kept with the row even when it is -1 or when no icon source is set.
    it->setData(1, Qt::UserRole, img);
    // The game pictures of the hall's room list, from the same list.
    if (img >= 0 && list_Icon)
        it->setIcon(1, list_Icon(img));
    it->setText(2, TTenroRoomInfo::get_RMTypeShowString(pos.uspos_roomtype));
    static const char *const acts[] = {"USER_PSWAIT", "USER_PSLKON", "USER_PSGMING", "USER_PSNOT", "ROOM_GMREPY"};
    // The action counts from 1, so 3 takes the third text, USER_PSGMING. Values outside 1 to 5
    // leave the cell blank.
    if (pos.uspos_actn >= 1 && pos.uspos_actn <= 5)
        it->setText(3, tenroText(acts[pos.uspos_actn - 1]));
}

void TDialogUserInfo::SBtn_ReqRecClick(int chstype)
{
    // Gomoku has no record request.
    if (chstype < 0 || chstype > 3)
        return;
    // The request goes out through a callback that the owner may leave unset; the card is hidden
    // either way.
    if (req_UserRecords)
        req_UserRecords(chstype, ori_usid, Edit_UsNick->text());
    hide();
}

// Asks the main window to enter the room of the selected row. The card is hidden once a row is
// selected, even if its number cannot be read or there is no main window.
void TDialogUserInfo::SBtn_ReqCmRmClick()
{
    const auto sel = ListView_UsPos->selectedItems();
    if (sel.isEmpty())
        return;
    bool ok = false;
    const int rmid = sel.first()->text(0).toInt(&ok);
    if (ok && tenroCtx().DLG_MAINWND)
        tenroCtx().DLG_MAINWND->dotrs_AppComInRoom(rmid);
    // Hiding does not run closeEvent, so the dialog is not handed over for deletion and can be
    // shown again.
    hide();
}

void TDialogUserInfo::SBtn_ReqMkFriendClick()
{
    if (!SBtn_ReqMkFriend->S_Enabled())
        return;
    if (tenroCtx().DLG_MAINWND)
        tenroCtx().DLG_MAINWND->dotrs_ReqAddUserToSAct(3, ori_usid);
    // One request settles both choices: the two buttons stay off until set_UsAllInfo checks the
    // lists again.
    SBtn_ReqMkFriend->set_S_Enabled(false);
    SBtn_ReqPrison->set_S_Enabled(false);
}

void TDialogUserInfo::SBtn_ReqPrisonClick()
{
    if (!SBtn_ReqPrison->S_Enabled())
        return;
    if (tenroCtx().DLG_MAINWND)
        tenroCtx().DLG_MAINWND->dotrs_ReqAddUserToSAct(2, ori_usid);
    SBtn_ReqMkFriend->set_S_Enabled(false);
    SBtn_ReqPrison->set_S_Enabled(false);
}

// The flag makes no difference here; a repaint is only scheduled, not done at once.
void TDialogUserInfo::to_PaintInnerBkImg(bool)
{
    update();
}

// Runs the skin's own close handling first, then asks the main window to remove the dialog.
void TDialogUserInfo::closeEvent(QCloseEvent *e)
{
    TKZDlgRpSkinIntface::closeEvent(e);
    // The register frees the dialog after this event.
    if (IDlgMainWnd *mw = tenroCtx().DLG_MAINWND)
        mw->post_DelQXMDlg(31);
}
