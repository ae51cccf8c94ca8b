/*
 * Builds the dialog that lists the territory effects. Its init loads the sprite sheet and the
 * layout, stretches the background, fits the list area to the space gained, and fills a vertical
 * scroll view with one card for each usable database item. The geometry is computed in sequence,
 * each step using sizes left by the one before, so the order matters. The sheet is released by
 * cleanup or, failing that, by the destructor.
 */
#include "view/dialog/alliance/TerritoryFunctionView.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRXMLParser.h"
#include "controller/HVRLocalController.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/alliance/TerritoryFunctionCell.h"

using namespace engine;
namespace H = HVRRecordHelpers;
using R = HVRDictReader;

namespace {

constexpr int kEffectSheet = 504;

}  // namespace

TerritoryFunctionView* TerritoryFunctionView::create(int state) {
    auto* view = new (std::nothrow) TerritoryFunctionView(state);
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init(state));
}

TerritoryFunctionView::~TerritoryFunctionView() { releaseSheet(); }

void TerritoryFunctionView::releaseSheet() {
    // Both cleanup and the destructor come through here; clearing the flag afterwards makes the
    // second call do nothing.
    if (m_sheetHeld) HVRLoadSprite::doResourceByCommonIndex(kEffectSheet, false);
    m_sheetHeld = false;
}

void TerritoryFunctionView::cleanup() {
    releaseSheet();
    HVRBaseDialog::cleanup();
}

bool TerritoryFunctionView::init(int state) {
    if (!HVRBaseDialog::init()) return false;
    m_state = state;
    HVRLoadSprite::doResourceByCommonIndex(kEffectSheet, true);
    // Set before the layout load, so that the early returns below still lead to a release in the
    // destructor.
    m_sheetHeld = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    int d = 0;
    if (m_viewBg) {
        const float old = m_viewBg->getContentSize().height;
        changeBGHeight(m_viewBg.get());
        // The height the background gained from changeBGHeight; it stays 0 if the layout has no
        // such node.
        d = static_cast<int>(m_viewBg->getContentSize().height - old);
    }
    int h = 0;
    if (m_descriptionText) {
        m_descriptionText->setString(H::text("115372"));
        // Measured after the text is set, since the height depends on it. The label moves down by
        // half of this height, and the list below gives up the full height.
        h = static_cast<int>(m_descriptionText->getContentSize().height * m_descriptionText->getOriginScaleY());
        m_descriptionText->setPositionY(m_descriptionText->getPositionY() - static_cast<float>(h / 2));
    }
    if (!m_infoList) return true;
    const Size old = m_infoList->getContentSize();
    m_infoList->setPositionY(m_infoList->getPositionY() - static_cast<float>(d + 20));
    // With d = 200, an old height of 500 and h = 40, the list moves down 220 and becomes 720 high.
    // Its top plus 20 is then the old y + 520; d cancels out there, so the extra background height
    // extends the list downwards.
    m_infoList->setContentSize(Size(old.width, static_cast<float>(d) + old.height - static_cast<float>(h) + 60));
    m_listTop = m_infoList->getPositionY() + m_infoList->getContentSize().height + 20;
    if (m_viewBg2) m_viewBg2->setPositionY(m_listTop);
    const Size box = m_infoList->getContentSize();
    m_scrollView = ScrollView::create(box);
    if (!m_scrollView) return false;
    m_scrollView->setDirection(ScrollView::Direction::VERTICAL);
    m_infoList->addChild(m_scrollView.get());
    int count = 0;
    HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager();
    // Without a database or the group the dialog still opens, with an empty list.
    if (Dictionary* group = database ? database->getGroupByKey("territory_effect") : nullptr) {
        for (const auto& entry : *group) {
            auto* item = dynamic_cast<Dictionary*>(entry.second);
            if (!item) continue;
            TerritoryFunctionCell* card = TerritoryFunctionCell::create(
                    R::getString(item, "k2"), R::getString(item, "description"), R::getString(item, "title"), entry.first,
                    state);
            if (!card) continue;
            card->setAnchorPoint(Vec2(0.5f, 0.5f));
            // Placed by the number of cards made so far, so a skipped item leaves no gap. Cards
            // stack upwards: the first is at y 0, the fourth at 480.
            card->setPosition(Vec2(0, static_cast<float>(kCardHeight * count)));
            m_scrollView->getContainer()->addChild(card);
            ++count;
        }
    }
    setTitleName(H::text("115371"));
    m_contentHeight = kCardHeight * count;
    m_scrollView->setContainerSize(Size(box.width, static_cast<float>(m_contentHeight)));
    // Lines up the top of the content with the top of the box. In a box 700 high, six cards (960)
    // give an offset of -260 and four cards (640) give 60.
    m_scrollView->setContentOffset(Vec2(0, box.height - static_cast<float>(m_contentHeight)));
    return true;
}

bool TerritoryFunctionView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_viewBg", Node*, m_viewBg);
    HVR_BIND_MEMBER("m_viewBg2", Node*, m_viewBg2);
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_descriptionText", HVRLabel*, m_descriptionText);
    return false;
}
