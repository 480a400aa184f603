/*
 * Drives the hot key setting against a fake host that writes down each call as text and can be
 * told to refuse. The fixture puts that host and a settings object on a temporary folder into the
 * global context, where the setting finds them. A test then compares the order of host calls and
 * the warnings, and opens a second settings object on the same folder to see what reached the
 * disk.
 */
#include "CKZHotKeySetting.h"
#include "CTENROSettingInfoDic.h"
#include "FakeLangDic.h"
#include "IHotKeyHost.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Both host calls go into one list, so a test can check their order against each other and not
// just their number.
class FakeHost : public IHotKeyHost
{
public:
    bool refuse = false;
    // While true, a refused combination is expected to stay without a warning.
    bool waitDlg = false;
    QStringList calls;
    QStringList warnings;
    bool register_HotKey(int32_t id, uint32_t mods, uint32_t key) override
    {
        // Logged before the answer is given, so a refused attempt shows up too. Id, modifiers and
        // key follow in that order, as in "reg 5 2 116".
        calls << QString("reg %1 %2 %3").arg(id).arg(mods).arg(key);
        return !refuse;
    }
    void unregister_HotKey(int32_t id) override { calls << QString("unreg %1").arg(id); }
    bool is_WaitDlgVisible() const override { return waitDlg; }
    void show_Warning(const QString &text) override { warnings << text; }
};

class HotKey : public ::testing::Test
{
protected:
    FakeLangDic d;
    FakeHost host;
    QTemporaryDir dir;
    // Declared after dir, so it is destroyed before the temporary folder is removed.
    std::unique_ptr<TTENROSettingInfoDic> settings;
    void SetUp() override
    {
        // A key that has no text here would come back as "<KEY>" and show up in a comparison.
        d.texts = {{"CAP_HKNULL", "none"}, {"CAP_HOTKEYRGSNO", "taken: %1%"}};
        settings = std::make_unique<TTENROSettingInfoDic>(dir.path(), true);
        tenroCtx().HOTKEY_HOST = &host;
        tenroCtx().SETTING_DIC = settings.get();
    }
    void TearDown() override
    {
        // The context outlives each test, while host and settings go with the fixture, so no
        // pointer to them may stay behind.
        tenroCtx().HOTKEY_HOST = nullptr;
        tenroCtx().SETTING_DIC = nullptr;
    }
};
} // namespace

TEST_F(HotKey, DisplayTextsAndFlags)
{
    TKZHotKeySetting k;
    EXPECT_EQ(k.hkey_showstr, "none");
    // The id is the atom less 0xC000: atom 0xC005 would give id 5. The lower bound checked next
    // keeps the difference from going below zero.
    EXPECT_EQ(k.FHotKeyId, k.gbatom_hkey - 0xC000);
    EXPECT_GE(k.gbatom_hkey, 0xC000);
    EXPECT_EQ(TKZHotKeySetting().FHotKeyId, k.FHotKeyId);

    const struct
    {
        uint16_t key;
        uint32_t state;
        // False for keys 46 and 8 pressed alone, which mean "no hot key". With Ctrl, 46 is a real
        // combination, and F12 needs no modifier.
        bool set;
        // Key 18 with Alt has no name of its own, so the text ends after the plus sign.
        const char *text;
        // Sum of 1 for Alt, 2 for Ctrl and 4 for Shift: Ctrl + Alt gives 3.
        uint32_t mods;
    } cases[] = {
        {116, TKZHotKeySetting::SS_CTRL | TKZHotKeySetting::SS_ALT, true, "Ctrl + Alt + F5", 3},
        {'Q', TKZHotKeySetting::SS_SHIFT, true, "Shift + Q", 4},
        {123, 0, true, "F12", 0},
        {46, 0, false, "none", 0},
        {8, 0, false, "none", 0},
        {46, TKZHotKeySetting::SS_CTRL, true, "Ctrl + Delete", 2},
        {18, TKZHotKeySetting::SS_ALT, true, "Alt + ", 1},
        // Keys that are no letter or digit by their names, not by the character of their code.
        {36, TKZHotKeySetting::SS_CTRL, true, "Ctrl + Home", 2},
        {32, TKZHotKeySetting::SS_CTRL | TKZHotKeySetting::SS_ALT, true, "Ctrl + Alt + Space", 3},
        {100, 0, true, "Num 4", 0},
        {222, TKZHotKeySetting::SS_SHIFT, true, "Shift + '", 4},
    };
    for (const auto &c : cases) {
        const auto s = TKZHotKeySetting::get_HtKeyObj_ByEditDown(c.key, c.state);
        EXPECT_EQ(s->hky_issetted, c.set) << c.key;
        EXPECT_EQ(s->hkey_showstr, c.text) << c.key;
        EXPECT_EQ(s->hky_setass, c.mods) << c.key;
    }
}

TEST_F(HotKey, ApplyingRegistersAndStores)
{
    TKZHotKeySetting k;
    const auto pick = TKZHotKeySetting::get_HtKeyObj_ByEditDown(116, TKZHotKeySetting::SS_CTRL);
    k.set_HtKeyObj(pick.get());
    const QString id = QString::number(k.FHotKeyId);
    // The old registration is given up before the new one is asked for, even when nothing was
    // registered yet. Here 2 is Ctrl and 116 is F5.
    EXPECT_EQ(host.calls, QStringList({"unreg " + id, "reg " + id + " 2 116"}));
    EXPECT_TRUE(k.hky_issetted);
    // A fresh object sees only what is on disk, so this shows that applying also saves.
    TTENROSettingInfoDic stored(dir.path(), true);
    EXPECT_TRUE(stored.INFO_HTKEY_ISSET);
    EXPECT_TRUE(stored.INFO_HTKEY_CTRL);
    EXPECT_EQ(stored.INFO_HTKEY_KECHR, 116);

    host.calls.clear();
    // Null only gives up the registration; the stored combination stays for a later load.
    k.set_HtKeyObj(nullptr);
    EXPECT_EQ(host.calls, QStringList({"unreg " + id}));
    EXPECT_TRUE(TTENROSettingInfoDic(dir.path(), true).INFO_HTKEY_ISSET);

    k.do_UnRgsHotKey();
    EXPECT_FALSE(k.hky_issetted);
    EXPECT_EQ(k.hkey_showstr, "none");
}

TEST_F(HotKey, RefusedCombinationTurnsUnsetAndWarnsOnce)
{
    host.refuse = true;
    TKZHotKeySetting k;
    // The set flag comes first, then the modifiers, then the key.
    k.ini_HtKeyObj(true, true, true, false, 116);
    EXPECT_FALSE(k.hky_issetted);
    EXPECT_EQ(host.warnings, QStringList({QString::fromUtf8("taken: 【Ctrl + Alt + F5】")}));
    EXPECT_FALSE(TTENROSettingInfoDic(dir.path(), true).INFO_HTKEY_ISSET); // ini_ stores nothing

    host.waitDlg = true;
    // Refused again, but with the wait dialog up the warning count stays at 1.
    k.ini_HtKeyObj(true, false, false, false, 'K');
    EXPECT_EQ(host.warnings.size(), 1);

    // A false set flag wins over the modifier and key given with it.
    k.ini_HtKeyObj(false, true, false, false, 'K');
    EXPECT_FALSE(k.hky_issetted);
}
