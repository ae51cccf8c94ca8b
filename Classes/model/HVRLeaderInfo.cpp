/*
 * Fills a lord's record from server dictionaries, both at creation and for later partial updates.
 * The constructor simply runs update() on the default values, so both paths follow the same rules.
 */
#include "model/HVRLeaderInfo.h"

#include "model/HVRDictReader.h"

using R = HVRDictReader;

HVRLeaderInfo::HVRLeaderInfo(const engine::Dictionary* dict) { update(dict); }

void HVRLeaderInfo::update(const engine::Dictionary* d) {
    R::readIfPresent(d, "heroUid", heroUid);
    R::readIfPresent(d, "name", name);
    R::readIfPresent(d, "pic", pic);
    R::readIfPresent(d, "picVer", picVer);
    R::readIfPresent(d, "heroState", heroState);
    R::readIfPresent(d, "captureTime", captureTime);
    R::readIfPresent(d, "cdTime", cdTime);
    R::readIfPresent(d, "thrashTime", thrashTime);
    R::readIfPresent(d, "thrashNum", thrashNum);
    // getKillTime() returns this field, while the "killTime" value read further down is returned
    // by getKillNow().
    R::readIfPresent(d, "killCD", killCd);
    R::readIfPresent(d, "ownerUid", ownerUid);
    R::readIfPresent(d, "ownerName", ownerName);
    R::readIfPresent(d, "ownerPic", ownerPic);
    R::readIfPresent(d, "ownerPicVer", ownerPicVer);
    R::readIfPresent(d, "userLevel", userLevel);
    R::readIfPresent(d, "ownerPoint", ownerPoint);
    // A number that may carry a fraction; the record keeps its integer part.
    R::readIfPresent(d, "rotCD", rotCd);
    R::readIfPresent(d, "killTime", killTime);
    R::readIfPresent(d, "revivalCD", revivalCd);
    R::readIfPresent(d, "revivalTime", revivalTime);
    // Unlike the reads above, this one does not keep the old value: a partial update without the
    // key resets it to 0.
    canKill = R::getDouble(d, "canKill");
}
