/*
 * Drives the wallet dialog with clicks, typed keys and direct calls, and checks what it shows and
 * what it requests. Two recording hosts take the place of the main window: RecWalletHost logs
 * requests of the dialog, and BoxPropsHost passes updates of the props manager back into it. A
 * purchase thus runs from the cart through the dialog's checks to the host log; the test then
 * feeds an answer to the manager, which refreshes the dialog. Balances and rules are shared
 * through tenroCtx(), so a test changes them in place between steps. Some tests render the dialog
 * with the default pictures and measure the result.
 */
#include "DlgTestEnv.h"
#include "CDlgSelfMnyBox.h"
#include "CKZImgGdiBitBtn.h"
#include "CQXPropsTMnger.h"
#include "CTenroImage.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "CWltStsCart.h"
#include "CWltStsPage.h"
#include "CFakeParamTable.h"
#include "IPropsHost.h"
#include "IWalletBoxHost.h"
#include "CTextContrast.h"
#include "TitleBarLook.h"

#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>
#include <algorithm>
#include <map>

namespace {

// The main window and the transaction handler as the wallet sees them: records every request.
class RecWalletHost : public IWalletBoxHost
{
public:
    std::map<QString, bool> users; // hall users: id -> manager
    std::map<int32_t, QString> clubs;
    QStringList log;

    // isMng is written only when the user is found, so it means nothing after a false return.
    // club_Find treats the name the same way.
    bool hall_FindUser(const QString &id, bool &isMng) const override
    {
        const auto it = users.find(id);
        if (it == users.end())
            return false;
        isMng = it->second;
        return true;
    }
    bool club_Find(int32_t id, QString &name) const override
    {
        const auto it = clubs.find(id);
        if (it == clubs.end())
            return false;
        name = it->second;
        return true;
    }
    // The flag is logged as a number, so enabling the button reads "btn:1".
    void hall_SetWalletBtnEnabled(bool e) override { log << QStringLiteral("btn:%1").arg(e); }
    void open_BuyGoldPage() override { log << QStringLiteral("buygold"); }
    void open_ShopPage() override { log << QStringLiteral("shop"); }
    // A log entry reads user:own:to:isId:amount:kind, for example "user:10086:20001:0:700:3". The
    // amount is logged as received, so leftover separators would show.
    void send_MnyToUser(const QString &own, const QString &to, bool isId, const QString &amount, int32_t kind) override
    {
        log << QStringLiteral("user:%1:%2:%3:%4:%5").arg(own, to).arg(isId).arg(amount).arg(kind);
    }
    // The order in the log is kind, amount, mark, club, note, as in "grp:3:12000000:2:401:for the
    // team".
    void send_MnyToGroup(int32_t kind, const QString &amount, int32_t mark, int32_t grp, const QString &note) override
    {
        log << QStringLiteral("grp:%1:%2:%3:%4:%5").arg(kind).arg(amount).arg(mark).arg(grp).arg(note);
    }
    // Writes a cart as id x count joined by commas, such as "1001x3,1002x499", so that one
    // comparison covers rows, counts and their order.
    static QString pairs(const TQXPropsCtList &l)
    {
        QStringList s;
        for (const TQXPropsCtInfo &p : l)
            s << QStringLiteral("%1x%2").arg(p.prp_id).arg(p.prp_count);
        return s.join(QLatin1Char(','));
    }
    void send_BuyStsWGold(int32_t m, const TQXPropsCtList &l) override
    {
        log << QStringLiteral("buy:%1:").arg(m) + pairs(l);
    }
    void send_RcyStsWCop(int32_t m, const TQXPropsCtList &l) override
    {
        log << QStringLiteral("rcy:%1:").arg(m) + pairs(l);
    }
    void send_ChgStsWDmd(int32_t m, const TQXPropsCtList &l) override
    {
        log << QStringLiteral("dmd:%1:").arg(m) + pairs(l);
    }
};

// The main window's side of the props manager: wallet calls go to the box, the rest is recorded.
class BoxPropsHost : public IPropsHost
{
public:
    // The update calls below use this pointer without testing it, so it must be set before the
    // manager passes a change on to the wallet.
    TDlgSelfMnyBox *box = nullptr;
    QStringList log;
    bool wallet_Exists() const override { return box != nullptr; }
    bool wallet_IsVisible() const override { return box && box->isVisible(); }
    void wallet_UpdStsPnl_All() override { box->do_UPdStsPnl_All(); }
    void wallet_UpdStsPnl_Self_All(bool clr) override { box->do_UPdStsPnl_Self_All(clr); }
    // Any kind other than bet and lock refreshes the page of the info props.
    void wallet_UpdStsPnl_Self(int32_t kind) override
    {
        if (kind == PRPKIND_BET)
            box->do_UPdStsPnl_Sf_Bet(true);
        else if (kind == PRPKIND_LCK)
            box->do_UPdStsPnl_Sf_Lck(true);
        else
            box->do_UPdStsPnl_Sf_Inf(true);
    }
    void wallet_ClearCart(int32_t type) override { box->doClr_ShopCat(type); }
    void wallet_ShowWait() override
    {
        // Logs the call and also switches the real panel, so a test can look at either.
        log << QStringLiteral("wait");
        box->doShow_SysWaitIf(true);
    }
    void wallet_HideWait() override
    {
        log << QStringLiteral("unwait");
        box->doShow_SysWaitIf(false);
    }
    void wallet_ShowMsg(const QString &t, int32_t) override { log << QStringLiteral("wmsg:") + t; }
    void main_ShowMsg(const QString &t, int32_t) override { log << QStringLiteral("mmsg:") + t; }
    void open_InfoPropsDlg(int32_t id) override { log << QStringLiteral("dlg:%1").arg(id); }
    void wallet_ShowMsgImg(const QString &, const QString &t, int32_t) override { log << QStringLiteral("wimg:") + t; }
    void notice_ShowImgAndStr(const QString &, const QString &t, int32_t) override
    {
        log << QStringLiteral("notice:") + t;
    }
    bool has_UsFace(const QString &) const override { return false; }
    void hall_SetWalletBtnEnabled(bool) override { }
    void hall_UpdSelfRow() override { log << QStringLiteral("row"); }
    void accounts_UpdNick(const QString &, const QString &) override { }
    void lottery_ReshSelfSts() override { }
    void betDlg_ReshSelfSts() override { }
    int32_t get_LevUpLimit(int32_t) const override { return 0; }
    void send_StsLck(int32_t, int32_t id) override { log << QStringLiteral("sndlck:%1").arg(id); }
    void send_StsUsInf(int32_t, int32_t id, const QString &) override { log << QStringLiteral("sndinf:%1").arg(id); }
};

// Key presses as the user types them (textEdited is only sent for those).
void typeInto(QWidget *w, const QString &text)
{
    for (const QChar ch : text) {
        // A carriage return stands for Enter, a digit counts up from Key_0 and a letter from
        // Key_A, so '4' becomes Key_0 + 4. Other characters go without a key code.
        const int key = ch == QLatin1Char('\r') ? int(Qt::Key_Return)
                        : ch.isDigit()          ? int(Qt::Key_0) + ch.digitValue()
                        : ch.isLetter()         ? int(Qt::Key_A) + (ch.toUpper().unicode() - 'A')
                                                : 0;
        // The character travels as the text of the event, which is what a line edit inserts.
        // sendEvent delivers at once, so the widget has reacted when the loop goes on.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(w, &press);
    }
}

// After the id come the price in gold, the price in diamonds and the copper paid for recycling. A
// price of 0 keeps the props out of the shop for that money.
TQXPropsNetPtIf netProp(int32_t id, int32_t gold, int32_t dmd, int32_t copp)
{
    TQXPropsNetPtIf n;
    n.prp_id = id;
    n.prp_pct_gold = gold;
    n.prp_pct_dmd = dmd;
    n.prp_pct_copp = copp;
    return n;
}

// A wallet over a props manager with bet props 1001 (200 gold, recycled for 50 copper) and 1002
// (2,000,000 gold), lock props 2002, info props 3001 (also 5 diamonds) and 3010 (20 diamonds);
// the user owns 5 x 1001, 1 x 2002 and 2 x 3001.
class WalletBoxTest : public ::testing::Test
{
protected:
    // All members are built before this body runs, so the dialog already exists when the context
    // gets its user and rules. The steps have an order of their own: names and ids first, then the
    // link from propsHost to the dialog, then the server's list, whose arrival may call back into
    // the dialog.
    WalletBoxTest()
    {
        tenroCtx().USER_INFO = &user;
        tenroCtx().CNTRULE_DIC = &rules;
        user.user_id = QStringLiteral("10086");
        user.omny_gold = 5000;
        user.omny_copp = 1500;
        user.omny_dmd = 7;
        rules.v.pmt_vtgpmnymin = 10000000;
        rules.v.pmt_vtgpmnyunt = 1000000;
        rules.v.pmt_vtgpmnymin_str = QStringLiteral("10,000,000");
        rules.v.pmt_vtgpmnyunt_str = QStringLiteral("1,000,000");
        // A commission of five percent: sending 12,000,000 costs 600,000 more.
        rules.v.mnyfe_ustogp = 0.05;
        const QStringList names{QStringLiteral("1001=Flower"), QStringLiteral("1002=Crown"),
                                QStringLiteral("2002=Key A"), QStringLiteral("3001=Face card"),
                                QStringLiteral("3010=Go up")};
        // ini_SysAllPrps receives names and hints but no ids, so the ids have to be in place
        // before it.
        mng.prp_ids = {QStringLiteral("1001"), QStringLiteral("1002"), QStringLiteral("2002"), QStringLiteral("3001"),
                       QStringLiteral("3010")};
        mng.ini_SysAllPrps(names, {});
        QImage none(86, 86, QImage::Format_ARGB32_Premultiplied);
        none.fill(QColor(230, 220, 200));
        mng.ptimg_none = none;
        propsHost.box = &box;
        const TQXPropsCtList own{{1001, 5}, {2002, 1}, {3001, 2}};
        const QList<TQXPropsNetPtIf> server{netProp(1001, 200, 0, 50), netProp(1002, 2000000, 0, 0),
                                            netProp(2002, 300, 0, 100), netProp(3001, 500, 5, 100),
                                            netProp(3010, 0, 20, 0)};
        mng.doNet_Rec_SysPropsLst(1, &own, &server);
    }
    // The name list lives outside the manager and would otherwise carry over into the next test.
    ~WalletBoxTest() override { CQXBetToolsDef::set_PropsNameList({}); }

    QString T(const char *key) const { return env.T(key); }
    // Gives an empty text when no message box was asked for, so a comparison fails normally
    // instead of reading the last item of an empty list.
    QString lastBox() const { return env.hub.asked.isEmpty() ? QString() : env.hub.asked.last().text; }
    static QStringList lines(const QTextEdit *e) { return e->toPlainText().split(QLatin1Char('\n')); }

    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse, so the dialog goes first while the manager and the hosts it points to are still
    // there.
    TDlgEnvGuard env;
    TTenroUserInfo user;
    TFakeParamTable rules;
    RecWalletHost host;
    BoxPropsHost propsHost;
    TQXPropsTMnger mng{QString(), &propsHost};
    TDlgSelfMnyBox box{&mng, &host};
};

} // namespace

TEST_F(WalletBoxTest, BalancesAndPropsComeFromTheModel)
{
    user.omny_gold = 12345678901234LL; // past 32 bits
    user.omny_copp = 9000000000LL;
    box.show();
    EXPECT_EQ(box.Lbl_SfOw_Gold->text(), QStringLiteral("12,345,678,901,234"));
    EXPECT_EQ(box.Lbl_SfOw_Copp->text(), QStringLiteral("9,000,000,000"));
    EXPECT_EQ(box.Lbl_SfOw_Dmd->text(), QStringLiteral("7"));
    EXPECT_EQ(box.Lab_Caption->text(), T("MNY_BOXCAP"));
    EXPECT_EQ(box.current_Page(), 0);
    EXPECT_TRUE(box.tsbtn_list[0]->Down());
    EXPECT_TRUE(box.tsbtn_list[2]->isHidden()); // no money conversion

    // shop pages: bet, lock, info props sold for gold, ascending
    EXPECT_EQ(box.fmlist_buy[0]->stslist_ids, (QList<int32_t>{1001, 1002}));
    EXPECT_EQ(box.fmlist_buy[1]->stslist_ids, QList<int32_t>{2002});
    EXPECT_EQ(box.fmlist_buy[2]->stslist_ids, QList<int32_t>{3001});
    const TWltStsOnePnl *p = box.fmlist_buy[0]->stslist_fm[1];
    EXPECT_EQ(p->pts_id, 1002);
    EXPECT_EQ(p->Lbl_Nm->text(), QStringLiteral("Crown"));
    // The label joins the manager's ready-made price text, a blank and the name of the money.
    EXPECT_EQ(p->Lbl_SPc->text(), mng.get_OnePrpObj(1002)->prp_buygd_str + QLatin1Char(' ') + T("MNY_GOLD"));
    EXPECT_EQ(box.fmlist_buy[0]->stslist_fm[2]->pts_id, 0); // empty place
    // own pages and the diamond page
    EXPECT_EQ(box.fmlist_sfow[0]->stslist_fm[0]->Lbl_SPc->text(), QStringLiteral("【 5 】"));
    EXPECT_EQ(box.fmlist_sfow[2]->stslist_fm[0]->pts_id, 3001);
    EXPECT_TRUE(box.fmlist_sfow[2]->stslist_fm[0]->SBtn_DoUse->S_Enabled());
    EXPECT_FALSE(box.fmlist_sfow[0]->stslist_fm[0]->SBtn_DoUse->S_Enabled()); // bet props are not used here
    // 3001 has a price in both gold and diamonds and so appears in both shops; 3010 costs 0 gold
    // and is found only here.
    EXPECT_EQ(box.fmshop_dmd->stslist_ids, (QList<int32_t>{3001, 3010}));

    // the main window's shop buttons
    box.doShowPage_Dmd();
    // Page numbers and button positions agree: 5 is the diamond shop, 3 the gold shop. Changing
    // the page must also release the button that was down before.
    EXPECT_EQ(box.current_Page(), 5);
    EXPECT_TRUE(box.tsbtn_list[5]->Down());
    EXPECT_FALSE(box.tsbtn_list[0]->Down());
    box.doShowPage_BuySt();
    EXPECT_EQ(box.current_Page(), 3);

    // a screenshot with a filled cart, kept for looking at
    box.do_FmBuyClick(1001, 3);
    box.do_FmBuyClick(1002, 2);
    const QString out = QDir::cleanPath(QStringLiteral(TENRO_BIN_DIR "/../artifacts"));
    QDir().mkpath(out);
    EXPECT_TRUE(box.grab().save(out + QStringLiteral("/wallet_box.png")));
    box.set_ToolsBtnDown(4);
    EXPECT_TRUE(box.grab().save(out + QStringLiteral("/wallet_box_own.png")));

    // closing hides and gives the hall its button back
    box.close();
    EXPECT_FALSE(box.isVisible());
    // The whole log is compared, so showing the wallet, changing pages and filling the cart must
    // not have asked anything of the host.
    EXPECT_EQ(host.log, QStringList{QStringLiteral("btn:1")});
}

// With the default set's skin and title pictures the wallet's title bar shows the icon and a
// close button that stands out from the band; the close button closes the wallet.
TEST_F(WalletBoxTest, TitleBarShowsTheIconAndAVisibleCloseButton)
{
    // The pictures have to be applied before a dialog is built, which is why the test makes its
    // own one: the dialog of the fixture already exists at this point.
    titlebarlook::TDefaultTitlePics real;
    ASSERT_TRUE(real.load());
    real.apply();
    TDlgSelfMnyBox b(&mng, &host);
    b.show();
    QCoreApplication::processEvents();
    const QImage shot = b.grab().toImage();
    QDir().mkpath(QStringLiteral(TENRO_BIN_DIR "/../artifacts"));
    EXPECT_TRUE(shot.save(QStringLiteral(TENRO_BIN_DIR "/../artifacts/wallet_titlebar.png")));
    for (const QWidget *w : {static_cast<QWidget *>(b.Img_Icon), static_cast<QWidget *>(b.Img_Close)}) {
        SCOPED_TRACE(w == b.Img_Close ? "close" : "icon");
        ASSERT_TRUE(w->isVisible());
        EXPECT_GE(w->width(), 12);
        EXPECT_GE(w->height(), 12);
        // QRect::right() is left + width - 1, so the last column inside the band is its width
        // minus one; bottom() works the same way for the rows.
        EXPECT_LE(w->geometry().right(), b.Panel_SPF_TitlBase->width() - 1);
        EXPECT_LE(w->geometry().bottom(), b.Panel_SPF_TitlBase->height() - 1);
        // At least the two strokes of the close glyph stand out (none do without the pictures).
        EXPECT_GE(titlebarlook::visiblePixels(b, shot, w->geometry()), 16);
    }
    // Icon and caption must not overlap, and the icon comes first.
    EXPECT_LT(b.Img_Icon->geometry().right(), b.Lab_Caption->x());
    // the white title reads on the band
    EXPECT_GE(tenro_TextContrast(shot, b.Lab_Caption->geometry().translated(b.Panel_SPF_TitlBase->pos())), 4.5);
    b.Img_Close->clicked();
    QCoreApplication::processEvents();
    EXPECT_FALSE(b.isVisible());
}

// The default set's props in the rendered wallet: every filled tile shows a Chinese name.
TEST(WalletDefaultSet, BuyingPageShowsTheDefaultItemsByChineseName)
{
    TDlgEnvGuard env;
    titlebarlook::TDefaultTitlePics real;
    ASSERT_TRUE(real.load());
    real.apply();
    // The ids, names and hints used below are read from the set after this second loading stage.
    real.mix->load_MnRes();
    ASSERT_TRUE(real.mix->res_OK) << real.mix->res_err_str.toStdString();
    TTenroUserInfo user;
    user.user_id = QStringLiteral("10086");
    user.omny_gold = 5000;
    tenroCtx().USER_INFO = &user;
    TFakeParamTable rules;
    tenroCtx().CNTRULE_DIC = &rules;
    RecWalletHost host;
    BoxPropsHost propsHost;
    TQXPropsTMnger mng(real.dir.path() + QLatin1Char('/'), &propsHost);
    mng.prp_ids = real.mix->prp_ids;
    mng.ini_SysAllPrps(real.mix->prpini_name, real.mix->prpini_hint);
    QList<TQXPropsNetPtIf> server;
    // Each props gets a gold price above 0, so none is missing from the shop for want of a price.
    for (const QString &id : mng.prp_ids)
        server << netProp(id.toInt(), 100, 0, 10);
    TDlgSelfMnyBox b(&mng, &host);
    // Set before the server's list is handed over, since the manager reaches the dialog through
    // this host.
    propsHost.box = &b;
    const TQXPropsCtList own;
    mng.doNet_Rec_SysPropsLst(1, &own, &server);
    b.show();
    b.doShowPage_BuySt();
    QCoreApplication::processEvents();
    QDir().mkpath(QStringLiteral(TENRO_BIN_DIR "/../artifacts"));
    EXPECT_TRUE(b.grab().toImage().save(QStringLiteral(TENRO_BIN_DIR "/../artifacts/wallet_default_items.png")));
    // Every filled place of the three buying pages (bet, lock and info props).
    int tiles = 0;
    // The search covers the tiles of all pages, but nothing is owned and every diamond price is 0,
    // so the filled ones belong to the gold shop. Empty places have id 0 and are passed over.
    for (const TWltStsOnePnl *t : b.findChildren<TWltStsOnePnl *>()) {
        if (t->pts_id == 0)
            continue;
        ++tiles;
        const QString name = t->Lbl_Nm->text();
        EXPECT_TRUE(std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.script() == QChar::Script_Han; }))
            << name.toStdString();
    }
    // Without this the test would pass even if no tile were filled.
    EXPECT_GT(tiles, 0);
}

// The page buttons on the left in the default set's skin: the caption of the page shown (on the
// pressed face) and those of the others (on the skin picture) read at 4.5 : 1 or more.
TEST(WalletDefaultSet, PageButtonCaptionsReadSelectedOrNot)
{
    TDlgEnvGuard env;
    titlebarlook::TDefaultTitlePics real;
    ASSERT_TRUE(real.load());
    real.apply();
    // the button faces come from the set's pictures, as in the client
    tenroUi().RES_MIX = real.mix.get();
    TTenroUserInfo user;
    user.user_id = QStringLiteral("10086");
    tenroCtx().USER_INFO = &user;
    TFakeParamTable rules;
    tenroCtx().CNTRULE_DIC = &rules;
    RecWalletHost host;
    BoxPropsHost propsHost;
    TQXPropsTMnger mng(real.dir.path() + QLatin1Char('/'), &propsHost);
    TDlgSelfMnyBox b(&mng, &host);
    propsHost.box = &b;
    b.show();
    QCoreApplication::processEvents();
    // The rectangle of a caption in the coordinates of its button: the position comes from
    // LabelPos, the size from measuring the text in the fitted font.
    const auto caption = [](const TKZImgGdiBitBtn *t) {
        const QFontMetrics fm(t->fit_Font());
        return QRect(t->LabelPos().cap_left, t->LabelPos().cap_top, fm.horizontalAdvance(t->Caption()), fm.height());
    };
    // The outer loop selects each visible page in turn, and the inner one measures all visible
    // buttons for it, so every caption is seen both selected and not selected.
    for (int page = 0; page < b.tsbtn_list.size(); ++page) {
        TKZImgGdiBitBtn *press = b.tsbtn_list[page];
        if (press->isHidden())
            continue;
        // a click on the button, the pointer then leaving it
        const QPointF at(press->width() / 2.0, press->height() / 2.0);
        QMouseEvent down(QEvent::MouseButtonPress, at, press->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QMouseEvent up(QEvent::MouseButtonRelease, at, press->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QCoreApplication::sendEvent(press, &down);
        QCoreApplication::sendEvent(press, &up);
        // The pointer leaves before the picture is taken, so a look shown only under the mouse
        // does not get measured as the selected one.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(press, &leave);
        QCoreApplication::processEvents();
        // If the click did not change the page, the measurements below would describe the wrong
        // button, so the test stops here.
        ASSERT_EQ(b.current_Page(), page);
        const QImage shot = b.grab().toImage();
        if (page == 3 && QDir().mkpath(QStringLiteral(TENRO_BIN_DIR "/../artifacts"))) {
            EXPECT_TRUE(shot.save(QStringLiteral(TENRO_BIN_DIR "/../artifacts/wallet_page_buttons.png")));
        }
        for (int i = 0; i < b.tsbtn_list.size(); ++i) {
            const TKZImgGdiBitBtn *t = b.tsbtn_list[i];
            if (t->isHidden())
                continue;
            // Moves the rectangle from the button to the dialog, whose coordinates the screenshot
            // uses.
            const QRect r = caption(t).translated(t->mapTo(&b, QPoint()));
            EXPECT_GE(tenro_TextContrast(shot, r), 4.5)
                << "page " << page << ", button " << i << (i == page ? " (selected)" : "");
        }
    }
}

// Walks through the reasons for refusing copper to another user, each with its own message, and
// through the inputs that go out. Each case sets role and balance anew, so the cases do not build
// on each other.
TEST_F(WalletBoxTest, CopperToAUserIsCheckedInOrder)
{
    struct Case
    {
        int32_t role;
        int64_t copp;
        const char *to;
        const char *amount;
        const char *errKey; // null: sent
        const char *sent;
    };
    // The cases follow the checks: role of the sender, empty fields, recipient, readable amount,
    // then its size. At most half the balance may go: of 1500 that is 750, so 1,000 is refused and
    // 700 passes. 150 out of 10000 is well under half and fails under another message.
    const Case cases[] = {
        {USTPPTF_MNG, 100000, "20001", "700", "MNY_ERRMNGOPEPMT", nullptr},
        {USTPPTF_QXCNTMNG, 100000, "20001", "700", "MNY_ERRMNGOPEPMT", nullptr},
        {USTPPTF_NORM, 100000, "", "700", "MNY_SENDREQERR", nullptr},
        {USTPPTF_NORM, 100000, "20001", "", "MNY_SENDREQERR", nullptr},
        {USTPPTF_NORM, 100000, "admin", "700", "ERR_QXADM_NOTAPPGM", nullptr},
        {USTPPTF_NORM, 100000, "20001", "7a0", "MNY_MNYINPUTERROR", nullptr},
        {USTPPTF_NORM, 100000, "20001", "99,999,999,999,999,999,999", "MNY_MNYINPUTERROR", nullptr},
        {USTPPTF_NORM, 1500, "20001", "1,000", "MNY_SENDREQERR", nullptr}, // more than half
        {USTPPTF_NORM, 1500, "20001", "0", "MNY_SENDREQERR", nullptr},
        {USTPPTF_NORM, 1500, "20001", "-100", "MNY_SENDREQERR", nullptr},
        {USTPPTF_NORM, 10000, "20001", "150", "MNY_MNYSENDCPMSTUT", nullptr},
        {USTPPTF_NORM, 1500, "20001", "700", nullptr, "700"},
        {USTPPTF_NORM, 1500, "nobody", "700", nullptr, "700"}, // not in the hall: passes
        {USTPPTF_NORM, 20000000000LL, "20001", "9,000,000,000", nullptr, "9000000000"},
    };
    // "admin" is in the hall as a manager and is refused as recipient; "nobody" is left out on
    // purpose to test an id the hall does not know.
    host.users = {{QStringLiteral("20001"), false}, {QStringLiteral("admin"), true}};
    box.show();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.to) + " " + c.amount);
        user.ustp_ptf = c.role;
        user.omny_copp = c.copp;
        // A case that sends leaves the button disabled, which would block the next one.
        box.dts_Rec_SdMnyToUs_Err(); // button enabled again
        host.log.clear();
        env.hub.asked.clear();
        box.Edt_SdUsid->setText(QString::fromUtf8(c.to));
        box.Edt_SdCount->setText(QString::fromUtf8(c.amount));
        box.dts_ToSndMny();
        if (c.errKey) {
            EXPECT_EQ(lastBox(), T(c.errKey));
            EXPECT_EQ(env.hub.asked.last().showTime, 20);
            EXPECT_TRUE(env.hub.asked.last().onlyOk);
            // A refusal must stop before the request and leave the button usable, so that the user
            // can correct the input.
            EXPECT_TRUE(host.log.isEmpty());
            EXPECT_TRUE(box.Btn_SdMny->S_Enabled());
        } else {
            EXPECT_TRUE(env.hub.asked.isEmpty());
            // The amount goes out without separators: 9,000,000,000 becomes 9000000000, allowed
            // because half of 20000000000 is larger. The last number, 3, is the id of copper.
            EXPECT_EQ(
                host.log,
                QStringList{
                    QStringLiteral("user:10086:%1:0:%2:3").arg(QString::fromUtf8(c.to), QString::fromUtf8(c.sent))});
            // Stays disabled until an answer arrives, so a second click cannot send the same money
            // again.
            EXPECT_FALSE(box.Btn_SdMny->S_Enabled());
        }
    }
    // replies re-enable the button; a message is logged
    box.dts_Rec_SdMnyToUs_OK(QStringLiteral("20001"), 3, QStringLiteral("Sent <b>700</b> copper"), QStringLiteral("70"),
                             QString(), QString(), QString(), QStringLiteral("700"));
    EXPECT_TRUE(box.Btn_SdMny->S_Enabled());
    const QStringList l = lines(box.REdt_SdMny);
    // One log entry takes three lines: a blank one, a header between equals signs and the text.
    // The lines are read by index below, so the test stops if one is missing.
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0], QString());
    EXPECT_TRUE(l[1].startsWith(QStringLiteral("===   ")) && l[1].endsWith(QStringLiteral("   ===")));
    EXPECT_EQ(l[2], QStringLiteral("Sent <b>700</b> copper")); // shown as typed, not as markup
    box.Btn_SdMny->set_S_Enabled(false);
    // Without arguments the answer only frees the button; the log keeps its three lines.
    box.dts_Rec_SdMnyToUs_OK();
    EXPECT_TRUE(box.Btn_SdMny->S_Enabled());
    EXPECT_EQ(lines(box.REdt_SdMny).size(), 3);
}

TEST_F(WalletBoxTest, CopperToAClubCollectsEveryReasonInOneLogEntry)
{
    host.clubs = {{401, QStringLiteral("Go Club")}};
    box.show();
    box.set_ToolsBtnDown(1);
    // Sets balance and inputs, empties the log, runs the check and returns its result with the log
    // lines. The result is the club id when all is well and 0 otherwise. The lines from index 2 on
    // are the reasons, after the blank line and the header.
    const auto check = [&](const QString &id, const QString &amount, int64_t copp) {
        user.omny_copp = copp;
        box.REdt_GpSdMny->clear();
        box.Edt_SMGp_GpID->setText(id);
        box.Edt_SMGp_Cut->setText(amount);
        QString text;
        // With true the check also writes a line when everything is in order; the sending further
        // down leaves that line out.
        const int32_t r = box.chk_SdGrpInput(true, text);
        return std::make_pair(r, lines(box.REdt_GpSdMny));
    };
    // The three places take the amount, the commission and their sum, each with separators.
    const QString shortOf =
        T("USGP_SDMNY_OVFWSF") + QStringLiteral(" < ")
        + TTenroUtils::fill_Pmt(
            TTenroUtils::fill_Pmt(TTenroUtils::fill_Pmt(T("USGP_SDMNY_OVFCLR"), 1, QStringLiteral("12,000,000")), 2,
                                  QStringLiteral("600,000")),
            3, QStringLiteral("12,600,000"))
        + QStringLiteral(">");
    // commission 5 %: 12,000,000 needs 12,600,000
    auto [r, l] = check(QStringLiteral(" 401 "), QStringLiteral("12,000,000"), 12599999);
    EXPECT_EQ(r, 0);
    // Being one copper short is the single reason given, so the blanks around 401 did not keep the
    // club from being found.
    EXPECT_EQ(l.mid(2), QStringList{shortOf});
    std::tie(r, l) = check(QStringLiteral("401"), QStringLiteral("12,000,000"), 12600000);
    // A balance equal to amount plus commission is enough, and the check answers with the club id.
    EXPECT_EQ(r, 401);
    EXPECT_EQ(box.Lbl_GPName->text(), QStringLiteral("Go Club"));
    EXPECT_EQ(l.mid(2), QStringList{T("USGP_SDMNY_CHKOK")});
    // step of 1,000,000
    std::tie(r, l) = check(QStringLiteral("401"), QStringLiteral("12,500,000"), 100000000);
    // 12,500,000 is above the minimum of 10,000,000 but leaves 500,000 over at a step of
    // 1,000,000. Minimum and step share one message, so 9,000,000 further down gives the same
    // text.
    const QString stepErr =
        TTenroUtils::fill_Pmt(TTenroUtils::fill_Pmt(T("USGP_ERR_SDMNYTOGPVD"), 1, QStringLiteral("10,000,000")), 2,
                              QStringLiteral("1,000,000"));
    EXPECT_EQ(l.mid(2), QStringList{stepErr});
    // every reason under one header
    std::tie(r, l) = check(QString(), QStringLiteral("9,000,000"), 0);
    EXPECT_EQ(r, 0);
    // Blank line, header and three reasons make five; the balance of 0 may add another, hence "at
    // least".
    ASSERT_GE(l.size(), 5);
    EXPECT_EQ(l.mid(2, 3), (QStringList{T("USGP_ERR_GPIDNMPT"),
                                        TTenroUtils::fill_Pmt(T("USGP_ERR_GPIDNOTEXT"), 1, QString()), stepErr}));
    EXPECT_EQ(l.filter(QStringLiteral("===")).size(), 1);
    // The name of the club found earlier must not stay beside an id that leads nowhere.
    EXPECT_TRUE(box.Lbl_GPName->text().isEmpty());
    std::tie(r, l) = check(QStringLiteral("401"), QStringLiteral("1e7"), 100000000);
    // The exponent form is not read as 10,000,000; only digits and separators count.
    EXPECT_EQ(l.mid(2), QStringList{T("MNY_MNYINPUTERROR")});
    // the largest amount: the total past 64 bits is never affordable, and nothing overflows
    std::tie(r, l) = check(QStringLiteral("401"), QStringLiteral("9,223,372,036,854,000,000"), INT64_MAX);
    // The amount lies just 775,807 below the 64-bit limit, so five percent on top goes far beyond
    // it.
    EXPECT_EQ(r, 0);
    EXPECT_TRUE(l.join(QLatin1Char('\n')).contains(T("USGP_SDMNY_OVFWSF")));
    // a step of 0 in the parameter table divides nothing by zero
    rules.v.pmt_vtgpmnyunt = 0;
    std::tie(r, l) = check(QStringLiteral("401"), QStringLiteral("12,345,678"), 100000000);
    // With a step of 0 any amount from the minimum up passes, here 12,345,678.
    EXPECT_EQ(r, 401);
    rules.v.pmt_vtgpmnyunt = 1000000;

    // sending: the check without its note, then the request with mark 2
    user.omny_copp = 100000000;
    box.REdt_GpSdMny->clear();
    box.Edt_SMGp_GpID->setText(QStringLiteral("401"));
    box.Edt_SMGp_Cut->setText(QStringLiteral("12,000,000"));
    box.Edt_SMGp_Note->setText(QStringLiteral("  for the team  "));
    box.dts_ToSndMnyToGrp();
    // The separators of the amount and the blanks around the note are gone in the request.
    EXPECT_EQ(host.log, QStringList{QStringLiteral("grp:3:12000000:2:401:for the team")});
    EXPECT_FALSE(box.SBtn_SdGpMny_OK->S_Enabled());
    // The log stays empty because a successful check writes nothing when sending.
    EXPECT_TRUE(box.REdt_GpSdMny->toPlainText().isEmpty());
    box.dts_ToSndMnyToGrp(); // disabled until the answer
    // Still one entry: the second call was stopped by the disabled button.
    EXPECT_EQ(host.log.size(), 1);

    TWltGrpMnyRec rec;
    rec.mny_kind = 3;
    rec.mny_count = QStringLiteral("12000000");
    rec.mny_note = QStringLiteral("for the team");
    box.dts_Rec_SndMnyToGrp_OK(rec, QStringLiteral("50000000"), 2, 401, QStringLiteral("600000"));
    EXPECT_TRUE(box.SBtn_SdGpMny_OK->S_Enabled());
    // Builds the expected entry: place 1 stays empty, 4 takes the money name, 3 the amount and 2
    // the club with its id. Commission and quoted note are added behind.
    QString mail = TTenroUtils::fill_Pmt(T("USGP_SDMNY_MAIL"), 1, QString());
    mail = TTenroUtils::fill_Pmt(mail, 4, T("MNY_COPPER"));
    mail = TTenroUtils::fill_Pmt(mail, 3, QStringLiteral("12,000,000"));
    mail = TTenroUtils::fill_Pmt(mail, 2,
                                 QStringLiteral("Go Club ( ") + T("USGP_JNVT_VTGPID") + QStringLiteral(" : 401 )"));
    // The commission text brackets itself: no second pair around it.
    mail += TTenroUtils::fill_Pmt(T("MNY_COMMSIN"), 1, QStringLiteral("600,000"));
    EXPECT_FALSE(mail.contains(QStringLiteral("(（")));
    mail += QStringLiteral("『 for the team 』");
    EXPECT_EQ(lines(box.REdt_GpSdMny).last(), mail);

    // refusals: not enough copper, anything else
    box.SBtn_SdGpMny_OK->set_S_Enabled(false);
    box.dts_Rec_SndMnyToGrp_Err(13011);
    // A refusal must free the button too, or the user could not try again.
    EXPECT_TRUE(box.SBtn_SdGpMny_OK->S_Enabled());
    EXPECT_EQ(lines(box.REdt_GpSdMny).last(), T("USGP_SDMNY_OVFWSF"));
    box.dts_Rec_SndMnyToGrp_Err(5);
    EXPECT_EQ(lines(box.REdt_GpSdMny).last(), T("USGP_MNY_OPEFAIL"));
}

TEST_F(WalletBoxTest, BuyingAndExchangingReachTheHostAndTheModel)
{
    box.show();
    box.doBuySts_Gold(); // empty cart: nothing
    EXPECT_TRUE(host.log.isEmpty());

    // gold cart: clicks add, the total follows
    box.fmlist_buy[0]->stslist_fm[0]->Edt_Ct->setText(QStringLiteral("3"));
    box.fmlist_buy[0]->stslist_fm[0]->do_RcyOrBuySts();
    EXPECT_EQ(box.fmlsvw_buysts->rowCount(), 1);
    // 3 flowers at 200 gold.
    EXPECT_EQ(box.Lbl_ToTal->text(), TTenroUtils::get_MnyShowDctStr_All(int64_t(600)));
    // the cart limit: 999 at 2,000,000 reaches the 1,000,000,000 ceiling after 499 more
    box.do_FmBuyClick(1002, 999);
    // 600 + 499 x 2,000,000 = 998,000,600; one more crown would make 1,000,000,600 and pass the
    // ceiling. The click for 999 is thus cut, not refused.
    EXPECT_EQ(box.fmlsvw_buysts->rowCountAt(1), 499);
    EXPECT_EQ(box.fmlsvw_buysts->Price_All_Gold, 600 + 499LL * 2000000);

    // short of gold: the suggestion comes first, the request goes out anyway
    user.omny_gold = 100;
    // Puts the reply to the next message box in line. With this one the purchase goes on in spite
    // of the missing gold.
    env.hub.answers = {2};
    box.doBuySts_Gold();
    EXPECT_EQ(lastBox(), TTenroUtils::fill_Pmt(T("MSG_SUGS_BUYMNY_MYTP"), 1, T("MNY_GOLD")));
    // Both rows go out in one request, in the order of the cart.
    EXPECT_EQ(host.log, QStringList{QStringLiteral("buy:1:1001x3,1002x499")});
    EXPECT_TRUE(box.Pnl_SysWait->isVisible());
    EXPECT_EQ(box.Pnl_SysWait->geometry(), box.Pnl_Content->geometry()); // covers every control
    EXPECT_TRUE(box.isVisible());

    // the model's answer empties the cart, refreshes the own pages and ends the wait
    user.omny_gold = 50;
    // The answer grants only the 3 flowers, so the own page shows 5 + 3 = 8. It enters through the
    // manager, which clears the cart, ends the wait and refreshes the pages by way of
    // BoxPropsHost.
    const TQXPropsCtList got{{1001, 3}};
    mng.dNet_Rec_BuyStsWGold(1, QStringLiteral("600"), nullptr, &got);
    EXPECT_EQ(box.fmlsvw_buysts->rowCount(), 0);
    EXPECT_EQ(box.Lbl_ToTal->text(), QStringLiteral("0"));
    EXPECT_FALSE(box.Pnl_SysWait->isVisible());
    EXPECT_TRUE(box.SBtn_BuySts->S_Enabled()); // the buttons work again after the wait
    EXPECT_EQ(box.fmlist_sfow[0]->stslist_fm[0]->Lbl_SPc->text(), QStringLiteral("【 8 】"));
    // The label repeats the balance of the user object; the dialog does not take the 600 off by
    // itself.
    EXPECT_EQ(box.Lbl_SfOw_Gold->text(), QStringLiteral("50"));

    // diamonds: 2 x 5 = 10 > 7 is refused without a request; with 10 diamonds it goes out
    host.log.clear();
    box.do_FmBuyDmdClick(3001, 2);
    EXPECT_EQ(box.Lbl_ToTalDmd->text(), QStringLiteral("10"));
    box.doChgSts_Dmd();
    EXPECT_EQ(lastBox(), TTenroUtils::fill_Pmt(T("STS_MSG_MNYNOF"), 1, T("USIF_CLRIF_QXPTCAP")));
    // Unlike gold, where the shortage only brings a suggestion, missing diamonds stop the exchange
    // before any request or wait.
    EXPECT_TRUE(host.log.isEmpty());
    EXPECT_FALSE(box.Pnl_SysWait->isVisible());
    user.omny_dmd = 10;
    box.doChgSts_Dmd();
    EXPECT_EQ(host.log, QStringList{QStringLiteral("dmd:1:3001x2")});
    EXPECT_TRUE(box.Pnl_SysWait->isVisible());
    // A failed exchange must end the wait as well, or the panel would go on covering the controls.
    // The cart keeps its rows, as the total checked after reopening shows.
    mng.dNet_Rec_ChgStsWDmd_Err(1, 3);
    EXPECT_FALSE(box.Pnl_SysWait->isVisible());

    // after reopening, each cart keeps its rows and the total beside it; an empty one reads 0
    box.do_FmBuyClick(1001, 1);
    box.do_FmRcyClick(1001, 1);
    box.hide();
    box.show();
    EXPECT_EQ(box.fmlsvw_buysts->rowCount(), 1);
    EXPECT_EQ(box.Lbl_ToTal->text(), TTenroUtils::get_MnyShowDctStr_All(box.fmlsvw_buysts->Price_All_Gold));
    EXPECT_NE(box.Lbl_ToTal->text(), QStringLiteral("0"));
    // In the recycling cart Price_All_Gold holds the copper to be paid out, in spite of its name.
    EXPECT_EQ(box.Lbl_ToTalRcy->text(), TTenroUtils::get_MnyShowDctStr_All(box.fmlsvw_rcysts->Price_All_Gold));
    EXPECT_NE(box.Lbl_ToTalRcy->text(), QStringLiteral("0"));
    EXPECT_EQ(box.Lbl_ToTalDmd->text(), QStringLiteral("10")); // the refused exchange kept its cart
    box.doClr_ShopCat(PRPPNL_DMD);
    box.hide();
    box.show();
    EXPECT_EQ(box.Lbl_ToTalDmd->text(), QStringLiteral("0"));
}

TEST_F(WalletBoxTest, RecyclingCountsWhatIsLeftAndUseGoesToTheModel)
{
    box.show();
    box.set_ToolsBtnDown(4);
    // The tile is kept by pointer for the whole test, which relies on the page updating its tiles
    // in place.
    TWltStsOnePnl *flower = box.fmlist_sfow[0]->stslist_fm[0];
    ASSERT_EQ(flower->pts_id, 1001);
    flower->Edt_Ct->setText(QStringLiteral("3"));
    flower->do_RcyOrBuySts();
    EXPECT_EQ(box.fmlsvw_rcysts->dget_StsList().size(), 1);
    EXPECT_EQ(box.fmlsvw_rcysts->rowCountAt(0), 3);
    // 3 flowers at 50 copper each. The tile shows the rest, 5 - 3 = 2, and its count box goes back
    // to 1.
    EXPECT_EQ(box.Lbl_ToTalRcy->text(), QStringLiteral("150"));
    EXPECT_EQ(flower->Lbl_SPc->text(), QStringLiteral("【 2 】"));
    EXPECT_EQ(flower->Edt_Ct->text(), QStringLiteral("1"));
    EXPECT_TRUE(flower->SBtn_Op->S_Enabled());
    flower->Edt_Ct->setText(QStringLiteral("9")); // cut to what is left
    flower->do_RcyOrBuySts();
    // The 9 is cut to the 2 left, so the row holds 3 + 2 = 5, all the user owns.
    EXPECT_EQ(box.fmlsvw_rcysts->rowCountAt(0), 5);
    EXPECT_EQ(flower->Lbl_SPc->text(), QStringLiteral("【 0 】"));
    EXPECT_FALSE(flower->SBtn_Op->S_Enabled());
    flower->do_RcyOrBuySts(); // nothing more to put in
    EXPECT_EQ(box.fmlsvw_rcysts->rowCountAt(0), 5);
    // a count changed in the cart and a removed row give the props back to the page
    box.fmlsvw_rcysts->do_UpdCt(0, 4);
    // The tile is worked out from what the cart holds now: 5 owned less 4 in the cart leaves 1.
    EXPECT_EQ(flower->Lbl_SPc->text(), QStringLiteral("【 1 】"));
    box.fmlsvw_rcysts->do_RmItem(0);
    EXPECT_EQ(flower->Lbl_SPc->text(), QStringLiteral("【 5 】"));
    EXPECT_TRUE(flower->SBtn_Op->S_Enabled());
    EXPECT_EQ(box.Lbl_ToTalRcy->text(), QStringLiteral("0"));

    box.do_FmRcyClick(1001, 2);
    // The dialog applies the cut itself, also without a tile: 9 becomes the 2 owned, as the
    // request below shows.
    box.do_FmRcyClick(3001, 9);
    box.doRcySts_Copp();
    EXPECT_EQ(host.log, QStringList{QStringLiteral("rcy:1:1001x2,3001x2")});
    EXPECT_TRUE(box.Pnl_SysWait->isVisible());

    // the use button of an info props goes to the props model, also after a wait
    box.doShow_SysWaitIf(false);
    EXPECT_TRUE(box.fmlist_sfow[2]->stslist_fm[0]->SBtn_DoUse->S_Enabled());
    box.fmlist_sfow[2]->stslist_fm[0]->do_UseSts();
    // The button passes the id to the manager, which asks its host to open the dialog for this
    // props.
    EXPECT_TRUE(propsHost.log.contains(QStringLiteral("dlg:3001")));
}

TEST_F(WalletBoxTest, ButtonsOutsideThePagesCloseTheWallet)
{
    box.show();
    box.SBtn_BuyGdClick();
    EXPECT_FALSE(box.isVisible());
    box.show();
    box.Lbl_MoreDmdClick();
    EXPECT_FALSE(box.isVisible());
    // For each button the page is requested first, and then closing gives the hall its button
    // back.
    EXPECT_EQ(host.log, (QStringList{QStringLiteral("buygold"), QStringLiteral("btn:1"), QStringLiteral("shop"),
                                     QStringLiteral("btn:1")}));
    // amounts are grouped while typed
    box.Edt_SdCount->setText(QString());
    // Typed key by key, because setText does not send textEdited.
    typeInto(box.Edt_SdCount, QStringLiteral("1234567"));
    EXPECT_EQ(box.Edt_SdCount->text(), QStringLiteral("1,234,567"));
}

// Filled and empty places of a page show their pictures at one height, in every kind of page.
TEST_F(WalletBoxTest, EveryTileShowsItsPictureAtOneHeight)
{
    // Pages also work alone, without the dialog around them; only the kind differs between the
    // rounds.
    for (int32_t kind : {PRPPNL_BUY, PRPPNL_RCY, PRPPNL_DMD}) {
        TWltStsPage page(&mng, kind);
        // Two ids fill the first two of eight places. The checks on places 0 and 2 make sure that
        // a filled and an empty tile are really being compared.
        page.setFm_Ids({1001, 1002});
        ASSERT_EQ(page.stslist_fm.size(), 8);
        ASSERT_NE(page.stslist_fm[0]->pts_id, 0);
        ASSERT_EQ(page.stslist_fm[2]->pts_id, 0);
        for (const TWltStsOnePnl *p : page.stslist_fm)
            EXPECT_EQ(p->Img_Sts->geometry(), page.stslist_fm[0]->Img_Sts->geometry()) << kind << " " << p->pts_id;
    }
}

TEST_F(WalletBoxTest, PagesOfEightWithPaging)
{
    TWltStsPage page(&mng, PRPPNL_BUY);
    // Reads the ids of all eight places, with 0 for an empty one.
    const auto shown = [&] {
        QList<int32_t> ids;
        for (const TWltStsOnePnl *p : page.stslist_fm)
            ids << p->pts_id;
        return ids;
    };
    // ids not in the catalogue show as empty places; only the page's positions matter here
    QList<int32_t> twenty;
    // Twenty ids make two full pages and a third with four. The two ids alternate, starting with
    // 1002, so neighbouring places differ.
    for (int i = 0; i < 20; ++i)
        twenty << (i % 2 ? 1001 : 1002);
    page.setFm_Ids(twenty);
    EXPECT_EQ(shown(), twenty.mid(0, 8));
    EXPECT_TRUE(page.SBtn_Next->S_Enabled());
    EXPECT_FALSE(page.SBtn_Pres->S_Enabled());
    page.doPage_Next();
    EXPECT_EQ(page.page_start, 8);
    page.doPage_Next();
    // The last page shows positions 16 to 19 and must empty the other four places, which still
    // held ids of the page before.
    EXPECT_EQ(shown(), (twenty.mid(16, 4) + QList<int32_t>{0, 0, 0, 0}));
    EXPECT_FALSE(page.SBtn_Next->S_Enabled());
    page.doPage_Next(); // nothing further
    EXPECT_EQ(page.page_start, 16);
    page.doPage_Pres();
    EXPECT_EQ(page.page_start, 8);
    EXPECT_TRUE(page.SBtn_Pres->S_Enabled());
    page.doPage_Pres();
    EXPECT_EQ(page.page_start, 0);
    EXPECT_FALSE(page.SBtn_Pres->S_Enabled());
    // Eight ids fill the page exactly, so there must be no second, empty page to turn to.
    page.setFm_Ids(twenty.mid(0, 8)); // exactly one page
    EXPECT_FALSE(page.SBtn_Next->S_Enabled());
    page.setFm_Ids(QList<int32_t>{});
    EXPECT_EQ(shown(), QList<int32_t>(8, 0));

    // an empty place ignores double clicks; a shown props buys with its count
    QStringList clicks;
    // Takes the place of the dialog's handler and records the id and count of each purchase.
    page.Fclick_Op = [&](int32_t id, int32_t ct) { clicks << QStringLiteral("%1x%2").arg(id).arg(ct); };
    page.setFm_Ids(QList<int32_t>{1001});
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(page.stslist_fm[1]->Img_Sts, &dbl);
    EXPECT_TRUE(clicks.isEmpty());
    page.stslist_fm[0]->Edt_Ct->setText(QStringLiteral("x"));
    QCoreApplication::sendEvent(page.stslist_fm[0]->Img_Sts, &dbl);
    EXPECT_EQ(clicks, QStringList{QStringLiteral("1001x1")}); // not a number: 1
    // The unreadable text is also replaced in the box, so the user sees the count that was used.
    EXPECT_EQ(page.stslist_fm[0]->Edt_Ct->text(), QStringLiteral("1"));
}

TEST_F(WalletBoxTest, CartRowCapAndInPlaceEditing)
{
    box.show();
    // The cart's page has to be on show, since isVisible() is false for a widget inside a hidden
    // parent.
    box.set_ToolsBtnDown(3);
    TWltStsCart *cart = box.fmlsvw_buysts;
    box.do_FmBuyClick(1001, 900);
    box.do_FmBuyClick(1001, 200); // a row holds at most 999
    EXPECT_EQ(cart->rowCountAt(0), 999);
    // 900 + 200 would be 1100; the row stops at 999, so the price is 199,800 rather than 220,000.
    EXPECT_EQ(cart->Price_All_Gold, 999 * 200);
    box.do_FmBuyClick(2002, 1);
    EXPECT_EQ(cart->rowCount(), 2);

    // a letter marks no change; digits and Enter apply
    cart->begin_EdtCt(0);
    ASSERT_TRUE(cart->Pnl_EdtCt->isVisible());
    EXPECT_EQ(cart->Edt_Ct2->text(), QStringLiteral("999"));
    typeInto(cart->Edt_Ct2, QStringLiteral("a"));
    EXPECT_FALSE(cart->is_edtCt);
    EXPECT_EQ(cart->Edt_Ct2->text(), QStringLiteral("999"));
    // Empties the field so that the typed 4 stands alone instead of joining the 999.
    cart->Edt_Ct2->setText(QString());
    typeInto(cart->Edt_Ct2, QStringLiteral("4\r"));
    EXPECT_FALSE(cart->Pnl_EdtCt->isVisible());
    EXPECT_EQ(cart->rowCountAt(0), 4);
    // 4 flowers at 200 and one lock props at 300 make 1100, so the total is rebuilt from the rows
    // after the change.
    EXPECT_EQ(cart->Price_All_Gold, 4 * 200 + 300);
    EXPECT_EQ(box.Lbl_ToTal->text(), TTenroUtils::get_MnyShowDctStr_All(int64_t(1100)));
    // a count of 0 removes the row
    cart->begin_EdtCt(1);
    cart->Edt_Ct2->setText(QString());
    typeInto(cart->Edt_Ct2, QStringLiteral("0\r"));
    EXPECT_EQ(cart->rowCount(), 1);
    // The 300 of the removed row are gone and the 4 flowers remain.
    EXPECT_EQ(cart->Price_All_Gold, 800);
    // the remove button
    cart->begin_EdtCt(0);
    // The button works on the row opened for editing just before, here row 0.
    cart->SBtn_RmItemClick();
    EXPECT_EQ(cart->rowCount(), 0);
    EXPECT_EQ(cart->Price_All_Gold, 0);
    EXPECT_EQ(box.Lbl_ToTal->text(), QStringLiteral("0"));
    // The editor closes along with its row; left open it would point at a row that no longer
    // exists.
    EXPECT_FALSE(cart->Pnl_EdtCt->isVisible());
}
