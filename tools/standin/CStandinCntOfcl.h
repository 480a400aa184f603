#pragma once

class TStandinServer;
class TStandinTable;

// Official contests: every request of the score, knockout, team and double-score contests
// answered with its reply, or with its error reply while standin_CntOfclFail set a code.
void reg_StandinCntOfcl(TStandinTable &t);
// From now on the official contest requests of this server get their error replies with this
// code; 0 goes back to the replies.
void standin_CntOfclFail(TStandinServer &srv, int code);
