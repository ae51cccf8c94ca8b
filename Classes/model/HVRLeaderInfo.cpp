#include "model/HVRLeaderInfo.h"

#include "model/HVRDictReader.h"

using R = HVRDictReader;

namespace {

void read(const engine::Dictionary* d, const char* key, std::string& field) {
    if (R::has(d, key)) field = R::getString(d, key);
}
void read(const engine::Dictionary* d, const char* key, int& field) {
    if (R::has(d, key)) field = R::getInt(d, key);
}
void read(const engine::Dictionary* d, const char* key, double& field) {
    if (R::has(d, key)) field = R::getDouble(d, key);
}

}  // namespace

HVRLeaderInfo::HVRLeaderInfo(const engine::Dictionary* dict) { update(dict); }

void HVRLeaderInfo::update(const engine::Dictionary* d) {
    read(d, "heroUid", heroUid);
    read(d, "name", name);
    read(d, "pic", pic);
    read(d, "picVer", picVer);
    read(d, "heroState", heroState);
    read(d, "captureTime", captureTime);
    read(d, "cdTime", cdTime);
    read(d, "thrashTime", thrashTime);
    read(d, "thrashNum", thrashNum);
    read(d, "killCD", killCd);
    read(d, "ownerUid", ownerUid);
    read(d, "ownerName", ownerName);
    read(d, "ownerPic", ownerPic);
    read(d, "ownerPicVer", ownerPicVer);
    read(d, "userLevel", userLevel);
    read(d, "ownerPoint", ownerPoint);
    // A number that may carry a fraction; the record keeps its integer part.
    read(d, "rotCD", rotCd);
    read(d, "killTime", killTime);
    read(d, "revivalCD", revivalCd);
    read(d, "revivalTime", revivalTime);
    canKill = R::getDouble(d, "canKill");
}
