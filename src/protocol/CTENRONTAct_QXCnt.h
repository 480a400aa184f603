#pragma once

// Registers every contest message class: official contests and double-score contests
// (reg_QXCntOfclTrs), contest games and club-organised contests (reg_QXCntCsmTrs).
void reg_QXCntTrs();
void reg_QXCntOfclTrs();
void reg_QXCntCsmTrs();
