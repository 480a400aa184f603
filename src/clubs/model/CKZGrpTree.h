#pragma once
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class KZUsGrp_GUnit;
class KZUsGrp_GUser;

// One row of the club tree: a unit at the root, a member below it. The node shows its record
// and owns its children.
class TKZGrpTreeNode
{
public:
    KZUsGrp_GUnit *unit = nullptr;
    KZUsGrp_GUser *user = nullptr;
    int32_t imgidx = -1;
    QString text;
    bool expanded = false;
    TKZGrpTreeNode *parent = nullptr;
    std::vector<std::unique_ptr<TKZGrpTreeNode>> children;

    int32_t get_Count() const { return int32_t(children.size()); }
    TKZGrpTreeNode *get_Child(int32_t idx) const
    {
        return idx >= 0 && idx < get_Count() ? children[size_t(idx)].get() : nullptr;
    }
};

// The club tree's rows; the club frame draws them.
class TKZGrpTree
{
public:
    std::vector<std::unique_ptr<TKZGrpTreeNode>> roots;

    TKZGrpTreeNode *add_Root(KZUsGrp_GUnit *unit, const QString &text, int32_t imgidx);
    TKZGrpTreeNode *add_Child(TKZGrpTreeNode *parent, KZUsGrp_GUser *user, const QString &text, bool first);
    // Removes the node with its children; false when it is not in this tree.
    bool delete_Node(TKZGrpTreeNode *node);
    void clear() { roots.clear(); }
    int32_t get_Count() const { return int32_t(roots.size()); }
    TKZGrpTreeNode *get_Root(int32_t idx) const
    {
        return idx >= 0 && idx < get_Count() ? roots[size_t(idx)].get() : nullptr;
    }
};
