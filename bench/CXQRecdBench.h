#pragma once
// What the lesson replay benchmarks of the two chess games share: a main window that does
// nothing and an offscreen main (the sound is TSilentAudio).
#include "CFmXQRecdLkOnBase.h"
#include "CSilentAudio.h"
#include "IVoiceEnv.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

// The replay room's main window with nothing behind it; Host is the game's host interface, whose
// own study-window calls the benchmark adds.
template <class Host> class TXQRecdBenchHost : public Host, public IVoiceEnv
{
public:
    void post_CloseRoom(int32_t) override { }
    bool is_FullScreen() const override { return false; }
    void opt_FullScreen() override { }
    void Show_KZFMsgDlg(const QString &) override { }
    void show_RcdListDlg() override { }
    void close_RcdListDlg() override { }
    QString choose_RecdFile(QWidget *) override { return {}; }
    void dotrs_AppComInRoom(int32_t) override { }
    QString get_ShowChatMsg(const QString &text) override { return text.toHtmlEscaped(); }
    bool can_ChatAll() override { return true; }
    const IVoiceEnv *voice_Env() override { return this; }
    IVoiceCodec *voice_Decoder() override { return nullptr; }
    void show_VolCtrl(QWidget *, TACMWaveOut *) override { }
    int SDBFCT_ILBC() const override { return 3; }
    int SDBFUT_ILBC() const override { return 20; }
    int sdvol_wave() const override { return 100; }
};
