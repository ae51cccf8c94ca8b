#pragma once

#include <string>

#include "Engine.h"

class HVRLabel;

// A node whose labels share one bitmap font (one draw of its page for all of them).
class HVRLabelBatchNode : public engine::Node {
public:
    static HVRLabelBatchNode* create(const std::string& fontFile);
    const std::string& getFontFile() const { return m_fontFile; }
    std::string getDescription() const override { return "HVRLabelBatchNode"; }

private:
    std::string m_fontFile;
};

// A bitmap-font label of a batch node's font, added to that node.
class HVRLabelBatch {
public:
    // The label (autoreleased, held by the node), or null without a node or a renderer.
    static HVRLabel* create(const std::string& text, HVRLabelBatchNode* batch);
};
