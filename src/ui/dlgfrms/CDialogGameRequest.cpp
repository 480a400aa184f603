/*
 * Builds, fills and reads back the two rule pages, contest and friendship, of a game request. The
 * caller prepares Rule_Info and the texts through the set_ methods before showing; unless it is a
 * first show, showEvent copies Rule_Info onto the page of its game_type through show_Page. The
 * buttons and reject end in close_With, which for the two results that carry a rule reads the
 * front page back through read_Page. On the friendship page, control signals also run read_Page on
 * a temporary rule to keep the compensation line current.
 */
#include "CDialogGameRequest.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZFitLabel.h"
#include "CKZReqPlayers.h"
#include "CTenroContext.h"
#include "CTenroLangKey.h"
#include "CTenroDrawUtil.h"
#include "CTenroImage.h"
#include "IResources.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
const QStringList kTimeBase = {"0", "1", "5", "10", "15", "20", "30", "40", "50", "60", "120", "180"};
const QStringList kTimeSec = {"10", "30", "60"};
const QStringList kCounts = {"1", "3", "5"};
const QStringList kRoads = {"9", "13", "19"};

QString cap(const char *key, const char *tail = " :")
{
    return tenroText(QLatin1String(key)) + QLatin1String(tail);
}

// A box without a selection has an empty text, which toInt turns into 0.
int num(const QComboBox *b)
{
    return b->currentText().toInt();
}

// A text that is not in the list leaves the current choice alone; show_Page relies on this to fall
// back to a default.
void select(QComboBox *b, const QString &text)
{
    const int i = b->findText(text);
    if (i >= 0)
        b->setCurrentIndex(i);
}
} // namespace

TDialogGameRequest::TDialogGameRequest(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    const TTenroUiEnv &env = tenroUi();
    Image_FormBag = new TTenroImage(this);
    Image_FormBag->Stretch = true;
    if (env.RES_MIX)
        Image_FormBag->set_Picture(env.RES_MIX->get_ListPicture(QLatin1String(TResName::bak_bmpList), 0));

    auto *root = new QVBoxLayout(this);
    auto *title = new TKZReqPlayers(this, QStringLiteral("bgimg_gocstvs"));
    Image1 = title->Image1;
    Label_Req = title->Label_Req;
    Label_Acp = title->Label_Acp;
    root->addWidget(title);

    PageControl1 = new QTabWidget(this);
    PageControl1->setFont(env.SFT_BIG);
    TbSht_Contest = build_Page(false);
    TbSht_FriendShip = build_Page(true);
    PageControl1->addTab(TbSht_Contest.page, tenroText(QStringLiteral("GAME_TPCONT")));
    PageControl1->addTab(TbSht_FriendShip.page, tenroText(QStringLiteral("GAME_TPFDSP")));
    PageControl1->setCurrentIndex(1);
    root->addWidget(PageControl1, 1);

    auto *btns = new QHBoxLayout();
    Btn_Agree = new TKZImgGdiBitBtn(this);
    Btn_Edit = new TKZImgGdiBitBtn(this);
    Btn_Cancel = new TKZImgGdiBitBtn(this);
    for (TKZImgGdiBitBtn *b : {Btn_Agree, Btn_Edit, Btn_Cancel}) {
        b->setFixedSize(114, 34);
        TTenroDrawUtil::set_GdiBtnSkin_LightA(b, env.SFT_BIG, false);
        btns->addWidget(b);
    }
    Btn_Agree->set_Caption(tenroText(QStringLiteral("GAME_REQ")));
    Btn_Edit->set_Caption(tenroText(QStringLiteral("GAME_REREQ")));
    Btn_Cancel->set_Caption(tenroText(QStringLiteral("GAME_CANCEL")));
    root->addLayout(btns);
    connect(Btn_Agree, &TKZImgGdiBitBtn::clicked, this, [this] { close_With(mrAgree); });
    connect(Btn_Edit, &TKZImgGdiBitBtn::clicked, this, [this] { close_With(mrReRequest); });
    connect(Btn_Cancel, &TKZImgGdiBitBtn::clicked, this, [this] { close_With(mrCancel); });

    setWindowTitle(tenroText(QStringLiteral("GAME_REQTITLE")) + QStringLiteral(" 【 ")
                   + tenroText(QStringLiteral("CAP_CPGO")) + QStringLiteral(" 】"));
    // The designed size, made larger where the pages' rows need more (fonts differ from the
    // designer's): a combo box pressed below its height shows half its text.
    setFixedSize(sizeHint().expandedTo(QSize(466, 457)));
    // Only now is the final size known, so the background is fitted here and then put behind the
    // controls, which were created after it or sit in the layout.
    Image_FormBag->setGeometry(rect());
    Image_FormBag->lower();
}

// Returns plain pointers to the controls, so copies of the struct refer to the same widgets. With
// fs false the friendship-only pointers stay null, and code that takes a page must not touch them.
TDialogGameRequest::TRulePage TDialogGameRequest::build_Page(bool fs)
{
    TRulePage p;
    // Made without a parent: addTab in the constructor hands the page to the tab widget.
    p.page = new QWidget();
    auto *v = new QVBoxLayout(p.page);
    auto combo = [&](const QStringList &items, const QString &initial) {
        auto *b = new QComboBox(p.page);
        b->addItems(items);
        select(b, initial);
        return b;
    };
    auto *base = new QGroupBox(tenroText(QStringLiteral("GAME_BASESET")), p.page);
    auto *bf = new QFormLayout(base);
    p.game_rule =
        combo({tenroText(QStringLiteral("GAME_RULECHN")), tenroText(QStringLiteral("GAME_RULEJP"))}, QString());
    p.game_rule->setCurrentIndex(0);
    bf->addRow(fs ? cap(LANG_KEY("GAME_RULE")) : cap(LANG_KEY("GAME_RULE"), ":"), p.game_rule);
    if (fs) {
        p.game_road = combo(kRoads, QStringLiteral("19"));
        bf->addRow(cap(LANG_KEY("GAME_ROAD")), p.game_road);
    }
    p.stone_col = combo({tenroText(QStringLiteral("GAME_BLACK")), tenroText(QStringLiteral("GAME_WHITE")),
                         tenroText(QStringLiteral("GAME_RANDOM"))},
                        QString());
    p.stone_col->setCurrentIndex(2);
    bf->addRow(cap(LANG_KEY("GAME_STSELECT")), p.stone_col);
    p.CkBox_Regret = new QCheckBox(cap(LANG_KEY("GAME_PMTREGRET")), p.page);
    p.regret_count = combo(kCounts, QStringLiteral("3"));
    p.regret_count->setEnabled(false);
    // Without take-backs there is no count: the box stays empty, as the other side sees it.
    p.regret_count->setCurrentIndex(-1);
    bf->addRow(p.CkBox_Regret, p.regret_count);
    QComboBox *regret = p.regret_count;
    // Keeps the count in step with the tick: off empties the box, on picks 3 unless a count is
    // already chosen. A ticked box therefore always has a count for read_Page to read.
    connect(p.CkBox_Regret, &QCheckBox::toggled, regret, [regret](bool on) {
        regret->setEnabled(on);
        if (!on)
            regret->setCurrentIndex(-1);
        else if (regret->currentIndex() < 0)
            select(regret, QStringLiteral("3"));
    });
    if (fs) {
        p.ChkBox_Yield = new QCheckBox(cap(LANG_KEY("GAME_YIELDCAP")), p.page);
        QStringList ys;
        for (const char *k : {LANG_KEY("GAME_YIELDONE"), LANG_KEY("GAME_YIELDTWO"), LANG_KEY("GAME_YIELDTHREE"),
                              LANG_KEY("GAME_YIELDFOUR"), LANG_KEY("GAME_YIELDFIVE"), LANG_KEY("GAME_YIELDSIX"),
                              LANG_KEY("GAME_YIELDSEVEN"), LANG_KEY("GAME_YIELDEIGHT"), LANG_KEY("GAME_YIELDNINE")})
            ys << tenroText(QLatin1String(k));
        p.ComBox_Yield = combo(ys, QString());
        p.ComBox_Yield->setCurrentIndex(0);
        p.ComBox_Yield->setEnabled(false);
        bf->addRow(p.ChkBox_Yield, p.ComBox_Yield);
        QComboBox *road = p.game_road, *yield = p.ComBox_Yield;
        // Handicap stones go with the 19 board only: ticking selects 19 and locks the board size,
        // unticking unlocks it but leaves 19 selected.
        connect(p.ChkBox_Yield, &QCheckBox::toggled, this, [road, yield](bool on) {
            if (on)
                select(road, QStringLiteral("19"));
            road->setEnabled(!on);
            yield->setEnabled(on);
        });
        // Empty while white gives none: the line below then tells the rule's own compensation,
        // which a "0" in the field would contradict. Both sides see the same.
        p.Edit_WY = new QLineEdit(p.page);
        // The validator only keeps the input to digits of a moderate length; the real limit of
        // MAX_WHITE_YIELD is applied in read_Page, so 200 can be typed but counts as 150.
        p.Edit_WY->setValidator(new QIntValidator(0, 999999, p.Edit_WY));
        p.Label_WY = new QLabel(QStringLiteral("0~") + QString::number(MAX_WHITE_YIELD), p.page);
        // dark red: pure red on the light page reads at 4 : 1 only
        p.Label_WY->setStyleSheet(QStringLiteral("color:#c00000"));
        auto *wy = new QHBoxLayout();
        wy->addWidget(p.Edit_WY);
        wy->addWidget(p.Label_WY);
        bf->addRow(cap(LANG_KEY("GAME_WHITEYDCT")), wy);
        // The compensation as the game will count it: an empty or 0 field means that black
        // gives the rule's own compensation, which the field cannot show.
        p.Label_Komi = new QLabel(p.page);
        p.Label_Komi->setObjectName(QStringLiteral("Label_Komi"));
        bf->addRow(p.Label_Komi);
    }
    p.ChkBox_Orbit = new QCheckBox(tenroText(QStringLiteral("MSG_IFORBITJUDGE")), p.page);
    p.ChkBox_Orbit->setChecked(true);
    bf->addRow(p.ChkBox_Orbit);
    v->addWidget(base);

    auto *times = new QGroupBox(tenroText(QStringLiteral("GAME_TIMESET")), p.page);
    auto *tf = new QFormLayout(times);
    auto unit = [&](QComboBox *b, const char *unitKey) {
        auto *h = new QHBoxLayout();
        h->addWidget(b);
        h->addWidget(new QLabel(tenroText(QLatin1String(unitKey)), p.page));
        return h;
    };
    p.time_base = combo(kTimeBase, QStringLiteral("20"));
    p.time_sec = combo(kTimeSec, QStringLiteral("30"));
    p.time_count = combo(kCounts, QStringLiteral("3"));
    tf->addRow(cap(LANG_KEY("GAME_TIMEBASE")), unit(p.time_base, LANG_KEY("GAME_TIMEMINS")));
    tf->addRow(cap(LANG_KEY("GAME_TIMESECST")), unit(p.time_sec, LANG_KEY("GAME_TIMESECS")));
    tf->addRow(cap(LANG_KEY("GAME_TIMESECCTST")), unit(p.time_count, LANG_KEY("GAME_COUNTCAP")));
    v->addWidget(times);
    if (!fs) {
        // Kept as a member and not in TRulePage because set_OnlyCol changes its text later.
        Label_CG_HINT = new QLabel(tenroText(QStringLiteral("MSG_CONTGAMEHINT")), p.page);
        Label_CG_HINT->setWordWrap(true);
        Label_CG_HINT->setStyleSheet(QStringLiteral("color:#c00000"));
        v->addWidget(Label_CG_HINT);
    }
    v->addStretch(1);
    if (fs) {
        // The lambda outlives this call, so it holds its own copy of the pointers instead of a
        // reference to p. The label is the context object, which ends the connections when it is
        // destroyed.
        const TRulePage pg = p;
        const auto komi = [pg] { show_Komi(pg); };
        connect(p.game_rule, &QComboBox::currentIndexChanged, p.Label_Komi, komi);
        connect(p.ChkBox_Yield, &QCheckBox::toggled, p.Label_Komi, komi);
        connect(p.ComBox_Yield, &QComboBox::currentIndexChanged, p.Label_Komi, komi);
        connect(p.Edit_WY, &QLineEdit::textChanged, p.Label_Komi, komi);
        // No signal has reached the new connections yet, so the first text is set by hand.
        show_Komi(p);
    }
    return p;
}

// Besides the captions this decides what showEvent does: on a first show the pages keep the
// choices already in the controls, otherwise they are filled from Rule_Info.
void TDialogGameRequest::set_FirstShow(bool isfirst)
{
    Is_FirstShow = isfirst;
    if (isfirst) {
        Btn_Agree->set_Caption(tenroText(QStringLiteral("GAME_REQ")));
        Btn_Edit->hide();
    } else {
        Btn_Agree->set_Caption(tenroText(QStringLiteral("GAME_AGREE")));
        Btn_Edit->set_Caption(tenroText(QStringLiteral("GAME_REREQ")));
        Btn_Edit->show();
    }
}

void TDialogGameRequest::set_Rule(const TTENROGameRuleInfo &ruleinfo)
{
    // Copy first, then turn the colour round: if the sender chose black (1), this side gets white
    // (2) and the other way about; any other value becomes 0, random.
    Rule_Info.set_Rule(ruleinfo);
    // this side plays the other colour
    Rule_Info.stone_col = ruleinfo.stone_col == 1 ? 2 : ruleinfo.stone_col == 2 ? 1 : 0;
}

// Fixes the colour on the contest page: 1 is black and 2 is white, one above their index in the
// box. Any other value unlocks the box and leaves its choice. Call it after set_Rule, which
// overwrites Rule_Info.stone_col, the value a later show puts back into the locked box.
void TDialogGameRequest::set_OnlyCol(int col)
{
    Only_Col = col;
    TbSht_Contest.stone_col->setEnabled(true);
    Label_CG_HINT->setText(tenroText(QStringLiteral("MSG_CONTGAMEHINT")));
    if (col == 1 || col == 2) {
        TbSht_Contest.stone_col->setEnabled(false);
        TbSht_Contest.stone_col->setCurrentIndex(col - 1);
        Rule_Info.stone_col = col;
        Label_CG_HINT->setText(tenroText(QStringLiteral("MSG_CONTYIELDGAMEHINT")));
    }
}

// 1 leaves only the contest tab and 2 only the friendship tab; any other value shows both with
// friendship in front. The front tab matters beyond the display, as read_ActivePage takes the rule
// from it.
void TDialogGameRequest::set_PageOnly(int pagemark)
{
    PageControl1->setTabVisible(0, pagemark != 2);
    PageControl1->setTabVisible(1, pagemark != 1);
    PageControl1->setCurrentIndex(pagemark == 1 ? 0 : 1);
}

void TDialogGameRequest::set_User(const QString &user_reqinfo, const QString &user_acpinfo)
{
    Label_Req->setText(user_reqinfo);
    Label_Acp->setText(user_acpinfo);
}

void TDialogGameRequest::show_Page(const TRulePage &p, bool fs, const TTENROGameRuleInfo &r)
{
    p.game_rule->setCurrentIndex(r.game_rule == 1 ? 0 : 1);
    // an unlisted main time leaves the default of 20 minutes
    select(p.time_base, QStringLiteral("20"));
    select(p.time_base, QString::number(r.time_base));
    select(p.time_sec, r.time_sec == 10   ? QStringLiteral("10")
                       : r.time_sec == 30 ? QStringLiteral("30")
                                          : QStringLiteral("60"));
    select(p.time_count, r.time_count == 1   ? QStringLiteral("1")
                         : r.time_count == 3 ? QStringLiteral("3")
                                             : QStringLiteral("5"));
    // Ticking runs the toggled handler, which enables the box and may pick 3, so the exact count
    // has to be selected afterwards. A count of 5 goes from empty to 3 to 5; a count of 0 unticks
    // and the box ends up empty.
    p.CkBox_Regret->setChecked(r.regt_count > 0);
    if (kCounts.contains(QString::number(r.regt_count)))
        select(p.regret_count, QString::number(r.regt_count));
    p.stone_col->setCurrentIndex(r.stone_col == 1 ? 0 : r.stone_col == 2 ? 1 : 2);
    p.ChkBox_Orbit->setChecked(r.orbit_judge);
    if (!fs)
        return;
    select(p.game_road, r.game_road == 9    ? QStringLiteral("9")
                        : r.game_road == 13 ? QStringLiteral("13")
                                            : QStringLiteral("19"));
    if (r.yield_count > 0) {
        p.ChkBox_Yield->setChecked(true);
        // Index 0 stands for one stone, so 4 stones select index 3; a count above nine is held at
        // the last entry.
        p.ComBox_Yield->setCurrentIndex(qBound(0, r.yield_count - 1, p.ComBox_Yield->count() - 1));
        // The handler sets 19 only when the tick changes. If the box was ticked before, the board
        // size selected above would otherwise stay, so it is forced and locked again here.
        select(p.game_road, QStringLiteral("19"));
        p.game_road->setEnabled(false);
    }
    p.Edit_WY->setText(r.white_yield > 0 ? QString::number(r.white_yield) : QString());
}

// Reads the page into a temporary rule exactly as a button would, so the line shows what would be
// sent while Rule_Info stays untouched until the dialog closes.
void TDialogGameRequest::show_Komi(const TRulePage &p)
{
    TTENROGameRuleInfo r;
    read_Page(p, true, r);
    p.Label_Komi->setText(TTENROGameRuleInfo::get_GmRuleYieldShowStr(&r));
}

// The inverse of show_Page: it turns box positions back into rule values, with game_type 2 for
// friendship and 1 for contest.
void TDialogGameRequest::read_Page(const TRulePage &p, bool fs, TTENROGameRuleInfo &r)
{
    r.game_type = fs ? 2 : 1;
    r.game_rule = p.game_rule->currentIndex() == 0 ? 1 : 2;
    r.time_base = num(p.time_base);
    r.time_sec = num(p.time_sec);
    r.time_count = num(p.time_count);
    const int c = p.stone_col->currentIndex();
    // Box order is black, white, random, while the rule counts 1, 2 and 0: index 1 gives 2 and
    // index 2 gives 0.
    r.stone_col = c == 0 ? 1 : c == 1 ? 2 : 0;
    if (p.CkBox_Regret->isChecked()) {
        r.perm_regt = 1;
        r.regt_count = num(p.regret_count);
    } else {
        r.perm_regt = 2;
        r.regt_count = 0;
    }
    r.orbit_judge = p.ChkBox_Orbit->isChecked();
    r.req_mod = 1;
    // A contest is always on the 19 board, and the controls read below do not exist on its page.
    if (!fs) {
        r.game_road = 19;
        return;
    }
    r.game_road = num(p.game_road);
    r.yield_count = p.ChkBox_Yield->isChecked() ? p.ComBox_Yield->currentIndex() + 1 : 0;
    bool ok = false;
    const qint64 wy = p.Edit_WY->text().trimmed().toLongLong(&ok);
    // An empty field fails to convert and gives 0. The value is bounded while still 64 bits wide,
    // so the cast to int cannot overflow.
    r.white_yield = ok ? int(qBound<qint64>(qint64(0), wy, qint64(MAX_WHITE_YIELD))) : 0;
}

// Fills the page of the rule's game_type, with anything but 1 treated as friendship. It does not
// bring that tab to the front; set_PageOnly does that.
void TDialogGameRequest::show_RuleOnPages()
{
    if (Rule_Info.game_type == 1)
        show_Page(TbSht_Contest, false, Rule_Info);
    else
        show_Page(TbSht_FriendShip, true, Rule_Info);
}

void TDialogGameRequest::read_ActivePage()
{
    // Index 1 is friendship because the constructor adds that tab second. The front tab, not the
    // old game_type, decides which kind of game is read.
    const bool fs = PageControl1->currentIndex() == 1;
    read_Page(fs ? TbSht_FriendShip : TbSht_Contest, fs, Rule_Info);
}

void TDialogGameRequest::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Rule_Info has to be complete before the dialog is shown, since this is where it reaches the
    // controls.
    if (!Is_FirstShow)
        show_RuleOnPages();
}

// QDialog calls this for Escape and for closing the window; without it the result would be 0
// instead of mrCancel.
void TDialogGameRequest::reject()
{
    close_With(mrCancel);
}

void TDialogGameRequest::close_With(int r)
{
    // Must come before done, so that the caller finds the new rule in Rule_Info once the dialog
    // returns. On cancel Rule_Info keeps what it held.
    if (r == mrAgree || r == mrReRequest)
        read_ActivePage();
    done(r);
}
