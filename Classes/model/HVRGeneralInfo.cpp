#include "model/HVRGeneralInfo.h"

#include "model/HVRDictReader.h"

using R = HVRDictReader;

HVRGeneralInfo* HVRGeneralInfo::create(const engine::Dictionary* dict) {
    auto* general = new HVRGeneralInfo(dict);
    general->autorelease();
    return general;
}

HVRGeneralInfo::HVRGeneralInfo(const engine::Dictionary* d)
    : uuid(R::getString(d, "uuid")),
      generalId(R::getString(d, "generalId")),
      level(R::getInt(d, "level")),
      attack(R::getInt(d, "att")),
      defence(R::getInt(d, "defence")),
      hp(R::getInt(d, "hp")),
      maxForces(R::getInt(d, "maxForces")),
      exp(R::getInt(d, "exp")),
      maxExp(R::getInt(d, "maxExp")),
      pos(R::getInt(d, "pos")),
      status(R::getInt(d, "status")),
      num(R::getInt(d, "num")),
      rank(R::getInt(d, "rank")) {}
