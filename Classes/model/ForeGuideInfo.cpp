/*
 * Copies the attributes of one guide entry into its members in a single step. Nothing is checked
 * here: type and goal stay plain integers, so a number outside their enums is kept as read.
 */
#include "model/ForeGuideInfo.h"

#include "model/HVRDictReader.h"

using R = HVRDictReader;

ForeGuideInfo::ForeGuideInfo(const engine::Dictionary* item)
    : m_itemId(R::getString(item, "id")),
      m_icon(R::getString(item, "icon")),
      m_bgPic(R::getString(item, "bgPic")),
      m_description(R::getString(item, "description")),
      m_type(R::getInt(item, "type")),
      m_para1(R::getString(item, "para1")),
      m_goal(R::getInt(item, "goal")),
      m_para2(R::getString(item, "para2")),
      m_guideId(R::getString(item, "guideId")),
      m_tip(R::getString(item, "tip")),
      m_next(R::getString(item, "next")),
      m_tip2(R::getString(item, "tip2")) {}
