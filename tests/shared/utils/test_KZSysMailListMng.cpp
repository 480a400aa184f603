/*
 * Checks how a system mail's raw content becomes a title and a readable text. The content starts
 * with a command of four digits between percent signs, followed by fields parted by character 1;
 * the command picks the dictionary text and the fields fill its numbered slots. The fixture
 * supplies short templates with slots parted by "|", so an expected string shows which field
 * landed where. The last test covers the list that keeps mails by id.
 */
#include "CKZSysMailListMng.h"
#include "CTenroContext.h"
#include "FakeLangDic.h"
#include "IPropsText.h"
#include <gtest/gtest.h>

namespace {
// Marks text that went through the property lookup: "p1" becomes "props:p1". An empty list stays
// empty.
class FakeProps : public IPropsText
{
public:
    QString get_PropsLstStrByStr(const QString &list) const override
    {
        return list.isEmpty() ? QString() : QLatin1String("props:") + list;
    }
};

// Callers pass an empty first part so that a separator follows the command: "%0005%" with {"",
// "Ann"} gives the command, character 1, then "Ann". After a split at character 1, index 0 is the
// command and "Ann" is field 1.
QString mail(const char *cmd, const QStringList &parts)
{
    return QString::fromLatin1(cmd) + parts.join(QChar(0x0001));
}

class SysMail : public ::testing::Test
{
protected:
    FakeLangDic d;
    FakeProps props;
    IPropsText *old = nullptr;
    void SetUp() override
    {
        // Kept for TearDown, because the context outlives the fixture and must not go on pointing
        // at props.
        old = tenroCtx().PROPS_TEXT;
        tenroCtx().PROPS_TEXT = &props;
        d.texts = {
            {"APP_LV", "3"},
            {"MNY_GOLD", "gold"},
            {"MNY_SILVER", "silver"},
            {"MNY_COPPER", "copper"},
            {"MNY_MNYSENDMILINFO", "sent %1%|%2%|%3%|%4%"},
            {"MNY_COMMSIN", "fee %1%"},
            {"MNY_MNYBETINFOOK", "bet %1%|%2%|%3%|%4%|%5%"},
            {"USGP_MAIL_USREJTVT", "rej %1%|%2%"},
            {"USGP_MSG_SEFGETBM_OLD", "old %1%|%2%|%3%"},
            {"USGP_MSG_SEFGETBM", "new %1%|%2%|%3%|%4%"},
            {"USGP_SDMNY_MAIL", "club %1%|%2%|%3%|%4%"},
            {"USGP_JNVT_VTGPID", "id"},
            {"MNY_BTLOTVTRET", "ret %1%|%2%|%3%"},
            {"MNY_MNYSYSDWRTUS", "sys %1%|%2%|%3%"},
            {"MNY_SYSRET_CAP", "with"},
            {"SMAIL_0029", "r %1%|%2%|%3%|%4%|%5%"},
            {"SMAIL_RWD_COP", "%1%c"},
            {"SMAIL_RWDCAP_WIN", "WIN"},
            {"SMAIL_RWDCAP_LOSS", "LOSS"},
            {"SMAIL_0030", "lot %1%|%2%|%3%|%4%"},
            {"SMAIL_0026", "rw %1%|%2%|%3%"},
            {"SMAIL_RWD_GOLD", "%1%g"},
            {"SMIL_CMD_0001", "T1"},
            {"SMIL_CMD_0003", "T3"},
            {"SMIL_CMD_0024", "T24"},
            {"SMIL_CMD_0026", "T26"},
            {"SMAIL_0027", "f %1%|%2%|%3%|%4%|%5%"},
            {"KZREC_FILESGN", "N"},
            {"KZREC_FILESGD", "D"},
        };
    }
    void TearDown() override { tenroCtx().PROPS_TEXT = old; }
};
} // namespace

TEST_F(SysMail, Commands)
{
    EXPECT_EQ(TKZSysMailListMng::SMail_MCommand("%0001%x"), "%0001%");
    // "-1" stands for no command: nothing follows the closing percent sign, one of the four places
    // is not a digit, or the opening percent sign is absent.
    EXPECT_EQ(TKZSysMailListMng::SMail_MCommand("%0001%"), "-1");
    EXPECT_EQ(TKZSysMailListMng::SMail_MCommand("%00A1%abc"), "-1");
    EXPECT_EQ(TKZSysMailListMng::SMail_MCommand("x0001%abc"), "-1");
    // Content without a valid command comes back unchanged. So does a known command with no
    // separator behind it, unlike a separated mail with too few fields, which gives an empty text.
    EXPECT_EQ(TKZSysMailListMng::SMail_MCont("%00A1%abc"), "%00A1%abc");
    EXPECT_EQ(TKZSysMailListMng::SMail_MCont("%0001%a"), "%0001%a");
}

TEST_F(SysMail, NoticeTexts)
{
    // In the first case field 1 is the name, field 3 the club in brackets, field 4 the coin (1 is
    // gold), field 5 the amount with thousands separators and field 6 the fee.
    const struct
    {
        // The number of fields matters. "%0010%" with four fields after the command takes the old
        // template, with five the new one, and with three it gives an empty text. "%0001%" without
        // its fee is empty as well.
        QString content;
        // For "%0029%" the two amounts decide the ending: 100 then 250 is WIN, 300 then 100 is
        // LOSS, and 100 twice shows the property list instead. A reward of 0, as at the end of
        // "%0026%" and "%0028%", adds no text. Fields that are no numbers leave "%0030%" with an
        // empty slot and a 0.
        const char *want;
    } cases[] = {
        {mail("%0001%", {"", "Ann", "x", "Club", "1", "1234567", "100"}),
         "sent Ann| 【 Club 】|gold|1,234,567  fee 100"},
        {mail("%0001%", {"", "Ann", "x", "Club", "1", "5"}), ""},
        {mail("%0003%", {"", "a", "b", "c", "1", "2", "x", "9000"}), "bet a|b|c|silver|9,000"},
        {mail("%0003%", {"", "a", "b", "c", "7", "2", "x", "9000"}), ""},
        {mail("%0005%", {"", "Ann", "x"}), ""},
        {mail("%0005%", {"", "Ann", "x", "Club"}), "rej Ann| 【 Club 】"},
        {mail("%0004%", {"", "Ann", "3", "1500", "p1"}), "ret 3|1,500| 『with props:p1 』 ！"},
        {mail("%0004%", {"", "Ann", "x", "1500"}), "sys Ann|1,500|"},
        {mail("%0010%", {"", "a", "b", "300", "note"}), "old a|b|300 ( note )"},
        {mail("%0010%", {"", "a", "b", "c", "4000", "why"}), "new a|b|c|4,000 ( why )"},
        {mail("%0010%", {"", "a", "b", "c"}), ""},
        {mail("%0015%", {"", "Ann", "401", "Go Club", "12000", "x"}), "club Ann|Go Club ( id : 401 )|12,000|copper"},
        {mail("%0029%", {"", "a", "b", "100", "250"}), "r a|b|100c|250c|WIN"},
        {mail("%0029%", {"", "a", "b", "100", "100", "p"}), "r a|b|100c|100c| 『 props:p 』 ！"},
        {mail("%0029%", {"", "a", "b", "300", "100"}), "r a|b|300c|100c|LOSS"},
        {mail("%0026%", {"", "a", "b", "1", "5000", "0"}), "rw a|b|『5,000』g"},
        {mail("%0026%", {"", "a", "b", "x", "5000", "0"}), ""},
        {mail("%0028%", {"", "a", "b", "c", "1", "20", "0"}), "f a|b|D|c|『20』g"},
        {mail("%0030%", {"", "a", "b", "x", "y"}), "lot a|b||0"},
        {mail("%0099%", {"", "a"}), nullptr}, // not a known notice: shown as it came
    };
    for (const auto &c : cases) {
        // Null means the content itself is expected, which has to be told apart from "", the
        // result for a known notice with missing or bad fields.
        const QString want = c.want ? QString::fromUtf8(c.want) : c.content;
        EXPECT_EQ(TKZSysMailListMng::SMail_MCont(c.content), want) << c.content.toStdString();
    }
}

// All slots must be filled in a single pass. Replacing them one after the other would put "%2%"
// into the first slot and then overwrite it with the club, so the club would show twice.
TEST_F(SysMail, ValuesAreNeverFilledTwice)
{
    // A nickname that looks like a placeholder stays as it is.
    EXPECT_EQ(TKZSysMailListMng::SMail_MCont(mail("%0005%", {"", "%2%", "x", "Club"})),
              QString::fromUtf8("rej %2%| 【 Club 】"));
}

TEST_F(SysMail, TitlesAndRecords)
{
    const struct
    {
        // Several commands share a title: "%0029%" takes that of 0003, "%0030%" that of 0024, and
        // both "%0027%" and "%0028%" that of 0026. An unknown command, including the "-1" of
        // SMail_MCommand, is its own title.
        const char *cmd, *title;
    } cases[] = {
        {"%0001%", "T1"},  {"%0029%", "T3"},     {"%0030%", "T24"}, {"%0027%", "T26"},
        {"%0028%", "T26"}, {"%0099%", "%0099%"}, {"-1", "-1"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TKZSysMailListMng::SMail_MTitle(c.cmd), c.title) << c.cmd;

    TKZSysMailListMng m;
    EXPECT_EQ(m.add_OneSMail({"1", "2026-01-01", "c"}), 1);
    // An id already in the list is refused with 0 and the first record stays, so the content below
    // is still "c" and not "y".
    EXPECT_EQ(m.add_OneSMail({"1", "x", "y"}), 0);
    EXPECT_EQ(m.get_SmcDgm("1").smail_cont, "c");
    // An unknown id yields a record with an empty id, which is how a caller can tell that nothing
    // was found.
    EXPECT_EQ(m.get_SmcDgm("9").smail_id, "");
    EXPECT_EQ(m.get_size(), 1);
    // The result is the number of mails removed, 0 for an unknown id.
    EXPECT_EQ(m.del_OneSMail("9"), 0);
    EXPECT_EQ(m.del_OneSMail("1"), 1);
}
