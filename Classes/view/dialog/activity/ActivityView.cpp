#include "view/dialog/activity/ActivityView.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRLuaController.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

constexpr int kSheets[] = {500, 502};  ///< held while the page lives
const Vec2 kNameAt(324, 280.2f);
const Vec2 kDescAt(324, 244.9f);
constexpr float kPictureTextSize = 22;

HVRLabel* centredLabel(const std::string& value, const Vec2& at) {
    HVRLabel* label = HVRLabel::create(value, kPictureTextSize);
    if (!label) return nullptr;
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    label->setPosition(at);
    return label;
}

}  // namespace

ActivityView* ActivityView::create(HVRActivityEventObj* event) {
    auto* view = new (std::nothrow) ActivityView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init(event));
}

ActivityView::~ActivityView() {
    if (m_sheetsLoaded)
        for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

bool ActivityView::init(HVRActivityEventObj* event) {
    if (!HVRBaseDialog::init() || !event || event->type != kLuaType) return false;
    m_event = event;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsLoaded = true;
    setContentSize(Size(kDesignWidth, kDesignHeight));
    CCBLoadFile(kLayout, this, this);

    const float extra = Director::getInstance()->getWinSize().height - kDesignHeight;
    if (m_bottomNode) m_bottomNode->setPositionY(m_bottomNode->getPositionY() - extra);
    if (m_listNode) {
        m_listNode->setPositionY(m_listNode->getPositionY() - extra);
        m_listNode->setContentSize(Size(m_listNode->getContentSize().width, m_listNode->getContentSize().height + extra));
    }

    if (m_rwdBtn) {
        m_rwdBtn->setVisible(event->exchange == "1" || event->exchange == "2");
        HVRCommonUtils::setButtonTitle(m_rwdBtn.get(), text("133076"));
    }
    setLabelText(m_titleLabel.get(), event->name);
    setLabelText(m_infoLabel.get(), text(event->story));

    if (m_listNode) {
        const Size area = m_listNode->getContentSize();
        m_scroll = ScrollView::create(area);
        m_scroll->setDirection(ScrollView::Direction::VERTICAL);
        m_scroll->setAnchorPoint(Vec2(0, 0));
        m_scroll->setPosition(Vec2(0, 0));
        m_listNode->addChild(m_scroll.get());
        if (m_labelNode) {
            HVRSafeObject<Node> keep(m_labelNode.get());
            m_labelNode->removeFromParentAndCleanup(false);
            m_labelNode->setPosition(Vec2(0, 0));
            m_scroll->getContainer()->addChild(m_labelNode.get());
        }
        const float storyHeight = m_infoLabel ? m_infoLabel->getContentSize().height : 0;
        m_scroll->setContainerSize(Size(area.width, storyHeight));
        m_scroll->setContentOffset(Vec2(0, area.height - storyHeight));
    }
    drawPicture();
    return true;
}

void ActivityView::drawPicture() {
    if (!m_picNode) return;
    HVRLuaController* lua = HVRLuaController::getInstance();
    if (lua->checkActLuaValid(m_event.get())) {
        Node* drawn = lua->createActivityAdCell(m_event.get());
        if (drawn && drawn->getChildrenCount() > 0) {
            m_picNode->addChild(drawn);
            return;
        }
    }
    if (Sprite* picture = HVRLoadSprite::createSprite("57000_ad1.png")) {
        picture->setAnchorPoint(Vec2(0, 0));
        picture->setPosition(Vec2(0, 0));
        m_picNode->addChild(picture);
    }
    if (HVRLabel* name = centredLabel(m_event->name, kNameAt)) m_picNode->addChild(name);
    if (HVRLabel* desc = centredLabel(m_event->desc, kDescAt)) m_picNode->addChild(desc);
}

void ActivityView::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(m_event->name);
}

SelectorResolver::ControlHandler ActivityView::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickRwdBtn", onClickRwdBtn);
    return {};
}

bool ActivityView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_titleLabel", HVRLabel*, m_titleLabel);
    HVR_BIND_MEMBER("m_labelNode", Node*, m_labelNode);
    HVR_BIND_MEMBER("m_infoLabel", HVRLabel*, m_infoLabel);
    HVR_BIND_MEMBER("m_listNode", LayerColor*, m_listNode);
    HVR_BIND_MEMBER("m_bottomNode", LayerColor*, m_bottomNode);
    HVR_BIND_MEMBER("m_rwdBtn", ControlButton*, m_rwdBtn);
    return false;
}
