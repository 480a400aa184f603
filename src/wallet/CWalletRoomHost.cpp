/*
 * Keeps one shared host pointer, null until set and never deleted here.
 */
#include "IWalletRoomHost.h"

namespace walletroomhost {
IWalletRoomHost *g_host = nullptr;
} // namespace walletroomhost

void set_WalletRoomHost(IWalletRoomHost *host)
{
    walletroomhost::g_host = host;
}

IWalletRoomHost *walletRoomHost()
{
    return walletroomhost::g_host;
}
