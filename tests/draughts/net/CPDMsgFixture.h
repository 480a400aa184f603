#pragma once

#include "CPDRecRecv.h"

#include "CFrameRecWnd.h"
#include "CSerText.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROSEROBJ.h"

#include <gtest/gtest.h>

// A wire value from its compact text: 7, "s", T/F, N, [a,b]; null when the text is not one.
inline std::unique_ptr<TTENRONETSERObject> pd_SerParse(const QString &text)
{
    return ser_FromText(text);
}

// The draughts family registered alone, a main window recording frames and errors, and a
// receiver recording every call.
class PDMsgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TTENRONETTransActionRoot::clear_AllTrs();
        reg_PDTrs();
    }
    void TearDown() override { TTENRONETTransActionRoot::clear_AllTrs(); }
    // The frames a request writes, as text.
    QStringList sent(int trsid, const QStringList &p)
    {
        wnd.m_Frames.clear();
        TTENRONETTransActionRoot::do_SendTrs(trsid, p);
        return wnd.frame_Texts();
    }
    // The calls and errors one received message makes; "-" for no body.
    QStringList feed(int kind, int head, const QString &body)
    {
        rec.m_Calls.clear();
        wnd.m_Errors.clear();
        auto b = body == QLatin1String("-") ? nullptr : pd_SerParse(body);
        EXPECT_TRUE(b || body == QLatin1String("-")) << "bad body text " << body.toStdString();
        auto msg = ser_Message(kind, head, std::move(b));
        TTENRONETTransActionRoot::do_ReceiveTrs(*msg);
        return rec.m_Calls + wnd.m_Errors;
    }
    TFrameRecWnd wnd;
    TPDRecRecv rec;
};

// A consultation record in wire text: room 7, friendly game, 2 take-backs, colour 1, 600 s and
// 5 s per move.
inline const QString kPDConsult = QStringLiteral("[7,2,2,1,1,19,0,0,T,F,600,5,0,0]");
