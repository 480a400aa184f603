#pragma once

// What a desk may use of the main window: the part every game kind shares (sockets and the
// session, room tabs, the dialog hub, settings, dictionaries, title, tool bar). The main window
// implements it and hands it to the desks it makes; a desk never sees the window itself.
// Each desk's needs stand in its own block; what several desks use moves to the first block.
class IQXMCore
{
public:
    virtual ~IQXMCore() = default;

    // ---- every desk

    // ---- Go desk

    // ---- Chinese-chess desk

    // ---- chess and draughts desks

    // ---- wallet and shop desk

    // ---- contest desk
};
