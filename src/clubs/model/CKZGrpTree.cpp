/*
 * Edits a tree whose vectors own the nodes through unique_ptr. The raw pointers it returns survive
 * the adding or removal of siblings and die with their node.
 */
#include "CKZGrpTree.h"

#include <algorithm>

TKZGrpTreeNode *TKZGrpTree::add_Root(KZUsGrp_GUnit *unit, const QString &text, int32_t imgidx)
{
    auto node = std::make_unique<TKZGrpTreeNode>();
    node->unit = unit;
    node->text = text;
    node->imgidx = imgidx;
    roots.push_back(std::move(node));
    return roots.back().get();
}

TKZGrpTreeNode *TKZGrpTree::add_Child(TKZGrpTreeNode *parent, KZUsGrp_GUser *user, const QString &text, bool first)
{
    if (!parent)
        return nullptr;
    auto node = std::make_unique<TKZGrpTreeNode>();
    node->user = user;
    node->text = text;
    node->parent = parent;
    // Taken before the move, which leaves node empty.
    TKZGrpTreeNode *raw = node.get();
    if (first)
        parent->children.insert(parent->children.begin(), std::move(node));
    else
        parent->children.push_back(std::move(node));
    return raw;
}

bool TKZGrpTree::delete_Node(TKZGrpTreeNode *node)
{
    if (!node)
        return false;
    // A null parent marks a root, so the owning list follows from the node itself, which must
    // still exist here.
    auto &list = node->parent ? node->parent->children : roots;
    const auto it = std::find_if(list.begin(), list.end(), [node](const auto &p) { return p.get() == node; });
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}
