/*
 * Keeps two counts and rewrites the label after each change, so currnum 2 and sum 5 read "2/5".
 * Without a label the counts still advance.
 */
#include "levels/nodes/NodeCalculate.h"

#include <string>

#include "platform/core/GameObject.h"

namespace game {

engine::Ref<NodeCalculate> NodeCalculate::instance_;

NodeCalculate* NodeCalculate::GetInstance() {
    if (!instance_) instance_.Reset(engine::GameObject::FindObjectOfType<NodeCalculate>());
    return instance_.get();
}

void NodeCalculate::Start() { Refresh(); }

void NodeCalculate::SumNode() {
    ++sum;
    Refresh();
}

void NodeCalculate::NodeChange() {
    ++currnum;
    Refresh();
}

void NodeCalculate::Refresh() {
    if (showtext) showtext->text = std::to_string(currnum) + "/" + std::to_string(sum);
}

}  // namespace game
