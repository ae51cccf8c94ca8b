#include "Ext/GUI/HVRBindMember.h"

namespace hvr_bind {

void reportBadMember(const std::string& memberName, const engine::Node* node, const char* file,
                     const char* function, int line) {
    engine::logMessage("layout member \"%s\" is %s: %s, %s, line %d", memberName.c_str(),
                       node ? ("a " + node->getDescription() + ", not the member's type").c_str() : "missing",
                       file, function, line);
}

}  // namespace hvr_bind
