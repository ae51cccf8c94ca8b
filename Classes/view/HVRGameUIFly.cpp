// Reward flights of the main screen.
#include "view/HVRGameUI.h"
#include "view/HVRGameUIHelpers.h"


using namespace engine;
using namespace gameui;

Vec2 HVRGameUI::getHeadPicWorldPoint() const { return m_headPic->convertToWorldSpace(Vec2::ZERO); }

Vec2 HVRGameUI::getStoreWorldPoint() const { return m_storeBtn->convertToWorldSpace(Vec2::ZERO); }
