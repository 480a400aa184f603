#pragma once

// The server record and contest game families of the Go messages.

// Frames the record requests (2500-2505) have written since start; the handler compares the
// count around a send to tell the record dialog whether its request left.
int go_RecordFramesSent();

void reg_GoRecordTrs();
void reg_GoCntGmTrs();
