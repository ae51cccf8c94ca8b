/*
 * Creates labels with the font file that a batch node keeps and adds them to that node as
 * children; without a batch no label is made.
 */
#include "Ext/GUI/HVRLabelBatch.h"

#include "Ext/GUI/HVRLabel.h"

using namespace engine;

HVRLabelBatchNode* HVRLabelBatchNode::create(const std::string& fontFile) {
    auto* node = new HVRLabelBatchNode();
    node->m_fontFile = fontFile;
    return autoreleasedOrNull(node, node->init());
}

HVRLabel* HVRLabelBatch::create(const std::string& text, HVRLabelBatchNode* batch) {
    if (!batch) return nullptr;
    HVRLabel* label = HVRLabel::create(text, batch->getFontFile());
    if (label) batch->addChild(label);
    return label;
}
