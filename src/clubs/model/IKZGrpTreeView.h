#pragma once
#include "CKZHanvoLogicDef.h"

// The club frame's tree view as the club model sees it: the model keeps the tree's rows
// itself (TKZGrpTree) and asks the view to draw them again after each change.
class IKZGrpTreeView
{
public:
    virtual ~IKZGrpTreeView() = default;
    virtual void grpTree_Repaint() = 0;
    // The tree's background colour, and the darker shade that frames member rows.
    virtual TKZColor grpTree_Color() const = 0;
    virtual TKZColor grpTree_UsRowColor() const = 0;
};
