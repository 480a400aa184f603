#pragma once

// The official contest message families, registered by reg_QXCntOfclTrs in this order.
void reg_QXCntOfclScrTrs();
void reg_QXCntOfclPsJSTrs();
void reg_QXCntOfclGrpTrs();
void reg_QXCntOfclDBScrTrs();
