#pragma once
#include <QByteArray>
#include <cstdint>
#include <vector>

// Window messages a Go room's board sends to the main window.
constexpr int32_t TENRO_WM_GOSTONE = 2025; // wParam room number (all 32 bits), lParam packed stone
constexpr int32_t TENRO_WM_GOMARK = 2026;  // wParam room number (all 32 bits), lParam packed mark

// What a Go board manager needs of the program around it: stone sounds, the territory engine and
// the main window's stone and mark messages. The main window implements it; tests record calls.
class IGoBoardHost
{
public:
    virtual ~IGoBoardHost() = default;

    // Plays a WAVE held in memory without waiting for it.
    virtual void play_GoSound(const QByteArray &wave) = 0;

    // Territory judgement: stones holds size*size values (index x*size+y; 0 empty, 1 black,
    // 2 white); owners gets one value per point, positive black's, negative white's, 0 neither.
    // False when there is no engine.
    virtual bool do_DllJudge(const std::vector<int32_t> &stones, std::vector<int32_t> &owners, int32_t size) = 0;

    // A window message to the main window; posted, it is handled after the sender has returned.
    virtual void send_WndMessage(int32_t msg, int32_t wparam, int32_t lparam) = 0;
};
