/*
 * Holds one hotkey, its modifiers, key and display text, and has the HOTKEY_HOST grab or release
 * it. The setters release the old grab, take the new values, call set_ShowStr and then
 * do_RgsHotkey. That order matters because set_ShowStr also computes the modifier bits that are
 * registered. Every object uses the same id, so releasing through one also releases a grab made
 * through another.
 */
#include "CKZHotKeySetting.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroUtils.h"
#include "IHotKeyHost.h"

#include <QHash>

namespace {
// The same name in every client, so every client derives the same id from it.
constexpr char kAtomName[] = "TENROHOTKEYATOMQX2026PEXA";

// An FNV-1a hash of the name. The unsigned arithmetic wraps around by definition, so the result is
// the same on every machine.
int32_t atomValue()
{
    uint32_t h = 2166136261u;
    for (const char *p = kAtomName; *p; ++p)
        h = (h ^ uint8_t(*p)) * 16777619u;
    // The remainder is 0 to 0x3FFF, which puts the value between 0xC000 and 0xFFFF; the
    // constructor subtracts 0xC000 again to get the id.
    return int32_t(0xC000 + (h % 0x4000));
}

constexpr uint32_t VK_BACK = 8;
constexpr uint32_t VK_DELETE = 46;
constexpr uint32_t VK_F1 = 112;
constexpr uint32_t VK_F12 = 123;

// The name of a key that is no letter or digit; the character of its code would be another key's
// ("$" for Home) or none at all.
QString keyName(uint32_t vk)
{
    static const QHash<uint32_t, const char *> names = {
        {8, "Backspace"}, {9, "Tab"},       {13, "Enter"},  {19, "Pause"},  {27, "Esc"},    {32, "Space"},
        {33, "PageUp"},   {34, "PageDown"}, {35, "End"},    {36, "Home"},   {37, "Left"},   {38, "Up"},
        {39, "Right"},    {40, "Down"},     {45, "Insert"}, {46, "Delete"}, {106, "Num *"}, {107, "Num +"},
        {109, "Num -"},   {110, "Num ."},   {111, "Num /"}, {186, ";"},     {187, "="},     {188, ","},
        {189, "-"},       {190, "."},       {191, "/"},     {192, "`"},     {219, "["},     {220, "\\"},
        {221, "]"},       {222, "'"},
    };
    // The digits of the number pad: 98 gives "Num 2".
    if (vk >= 96 && vk <= 105)
        return QStringLiteral("Num ") + QString::number(vk - 96);
    // An empty result tells set_ShowStr to fall back to the character of the code.
    const char *n = names.value(vk, nullptr);
    return n ? QString::fromLatin1(n) : QString();
}
} // namespace

TKZHotKeySetting::TKZHotKeySetting()
{
    gbatom_hkey = atomValue();
    FHotKeyId = gbatom_hkey - 0xC000;
    hkey_showstr = tenroText("CAP_HKNULL");
}

// Derives hkey_showstr and hky_setass from the flags and the key, so it has to run after any
// change to them. An unset hotkey also loses its key here.
void TKZHotKeySetting::set_ShowStr()
{
    if (!hky_issetted) {
        hkey_showstr = tenroText("CAP_HKNULL");
        hky_setass = 0;
        hky_setchr = KEY_NONE;
        return;
    }
    hky_setass = 0;
    QString s;
    if (hkyis_ctrl) {
        s += QStringLiteral("Ctrl + ");
        hky_setass |= HKMOD_CTRL;
    }
    if (hkyis_alt) {
        s += QStringLiteral("Alt + ");
        hky_setass |= HKMOD_ALT;
    }
    if (hkyis_shift) {
        s += QStringLiteral("Shift + ");
        hky_setass |= HKMOD_SHIFT;
    }
    // Key 116 gives F5. Without this branch it would reach the last one and show as the letter t,
    // since only for digits and capital letters is the key code also the character.
    if (hky_setchr >= VK_F1 && hky_setchr <= VK_F12)
        s += QLatin1Char('F') + QString::number(hky_setchr - 111);
    else if (const QString name = keyName(hky_setchr); !name.isEmpty())
        s += name;
    else if (hky_setchr != KEY_NONE)
        s += QChar(char16_t(hky_setchr));
    hkey_showstr = s;
}

void TKZHotKeySetting::do_RgsHotkey()
{
    IHotKeyHost *host = tenroCtx().HOTKEY_HOST;
    if (!hky_issetted || !host)
        return;
    if (host->register_HotKey(FHotKeyId, hky_setass, hky_setchr))
        return;
    // The display text is left alone at this point because the warning below quotes it.
    hky_issetted = false;
    // While the wait dialog is up the refusal is not reported; only the cleared flag shows it.
    if (!host->is_WaitDlgVisible())
        host->show_Warning(TTenroUtils::fill_Pmt(tenroText("CAP_HOTKEYRGSNO"), 1,
                                                 QString::fromUtf8("【") + hkey_showstr + QString::fromUtf8("】")));
}

void TKZHotKeySetting::do_UnRgsHotKey()
{
    if (IHotKeyHost *host = tenroCtx().HOTKEY_HOST)
        host->unregister_HotKey(FHotKeyId);
    // Cleared before set_ShowStr, which then resets the text, the modifier bits and the key.
    hky_issetted = false;
    set_ShowStr();
}

void TKZHotKeySetting::ini_HtKeyObj(bool isSet, bool ctrl, bool alt, bool shift, uint32_t key)
{
    // Released even when nothing new is to be set, so this call also serves to switch the hotkey
    // off.
    if (IHotKeyHost *host = tenroCtx().HOTKEY_HOST)
        host->unregister_HotKey(FHotKeyId);
    hky_issetted = isSet;
    if (!isSet)
        return;
    hkyis_ctrl = ctrl;
    hkyis_alt = alt;
    hkyis_shift = shift;
    hky_setchr = key;
    set_ShowStr();
    do_RgsHotkey();
}

void TKZHotKeySetting::set_HtKeyObj(const TKZHotKeySetting *other)
{
    if (IHotKeyHost *host = tenroCtx().HOTKEY_HOST)
        host->unregister_HotKey(FHotKeyId);
    // With null the old grab is already gone, but the fields and the stored settings stay.
    if (!other)
        return;
    hkyis_ctrl = other->hkyis_ctrl;
    hkyis_alt = other->hkyis_alt;
    hkyis_shift = other->hkyis_shift;
    hky_issetted = other->hky_issetted;
    hky_setchr = other->hky_setchr;
    set_ShowStr();
    do_RgsHotkey();
    // The user's choice is stored even when the grab was refused now: a refusal changes no setting.
    if (TTENROSettingInfoDic *st = tenroCtx().SETTING_DIC) {
        // Taken from other and not from this object, whose flag do_RgsHotkey may just have
        // cleared.
        st->INFO_HTKEY_ISSET = other->hky_issetted;
        st->INFO_HTKEY_CTRL = other->hkyis_ctrl;
        st->INFO_HTKEY_ALT = other->hkyis_alt;
        st->INFO_HTKEY_SHIFT = other->hkyis_shift;
        st->INFO_HTKEY_KECHR = static_cast<int32_t>(other->hky_setchr);
        st->saveSettingInfo();
    }
}

// Builds a candidate from a key press in an edit field. Nothing is registered or stored until it
// is passed to set_HtKeyObj.
std::unique_ptr<TKZHotKeySetting> TKZHotKeySetting::get_HtKeyObj_ByEditDown(uint16_t key, uint32_t shiftState)
{
    auto s = std::make_unique<TKZHotKeySetting>();
    s->hky_issetted = true;
    s->hkyis_ctrl = (shiftState & SS_CTRL) != 0;
    s->hkyis_alt = (shiftState & SS_ALT) != 0;
    s->hkyis_shift = (shiftState & SS_SHIFT) != 0;
    s->hky_setchr = key;
    // Delete or Backspace alone clears the hotkey, and set_ShowStr then drops the key as well;
    // with a modifier, as in Ctrl + Delete, they are ordinary keys.
    if ((key == VK_DELETE || key == VK_BACK) && !s->hkyis_ctrl && !s->hkyis_alt && !s->hkyis_shift)
        s->hky_issetted = false;
    s->set_ShowStr();
    return s;
}

// Releases the grab only. Unlike do_UnRgsHotKey it keeps the flag, key and text.
void TKZHotKeySetting::do_DelHtkeyAtom()
{
    if (IHotKeyHost *host = tenroCtx().HOTKEY_HOST)
        host->unregister_HotKey(FHotKeyId);
}
