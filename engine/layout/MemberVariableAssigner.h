#pragma once

#include <string>

namespace engine {

class Node;
class Ref;

// Implemented by layout owners that take named nodes of a layout file.
class MemberVariableAssigner {
public:
    virtual ~MemberVariableAssigner() = default;
    // Called once for every "member" of the file, in file order, once the whole tree is built.
    // Answers whether the name was taken; names nobody takes are reported by the reader.
    virtual bool onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) = 0;
};

}  // namespace engine
